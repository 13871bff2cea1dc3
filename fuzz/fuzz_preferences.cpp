// Feeds arbitrary bytes to the preferences file reader. Besides crashes and sanitizer reports it
// checks that whatever the reader accepts is written back as a file the reader accepts again,
// with the same entries: otherwise a store would replace a good file with one it later treats
// as damaged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "store/preferences_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto parsed = velmor::parsePreferences(bytes);
    if (!parsed) {
        return 0;
    }
    const QByteArray written = velmor::serializePreferences(*parsed);
    const auto reread = velmor::parsePreferences(written);
    if (!reread) {
        std::abort();
    }
    if (velmor::serializePreferences(*reread) != written) {
        std::abort();
    }
    return 0;
}
