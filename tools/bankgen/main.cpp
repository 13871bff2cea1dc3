// velmor-bankgen ASSETS_DIR: writes the 59 question banks of the catalogue under ASSETS_DIR,
// each at its catalogue path (ASSETS_DIR/assets/data/<folder>/competenceN.json).

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "bankgen.h"

namespace fs = std::filesystem;

namespace {

// Writes `text` to `path` through a temporary file renamed over it, so a reader never sees half
// a bank; an unchanged file is left alone (its time stamp too).
bool writeIfChanged(const fs::path& path, const std::string& text) {
    {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (old == text)
                return true;
        }
    }
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    const fs::path tmp = path.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush())
            return false;
    }
    fs::rename(tmp, path, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || std::string(argv[1]) == "--help") {
        std::fprintf(stderr,
                     "usage: velmor-bankgen ASSETS_DIR\n"
                     "Writes the 59 question banks to ASSETS_DIR/<bankPath of the catalogue>.\n");
        return 2;
    }
    const fs::path root = argv[1];
    int failures = 0;
    for (const auto& entry : velmor::catalogue()) {
        try {
            const auto bank = velmor::bankgen::generateBank(entry);
            const fs::path path = root / std::string(entry.bankPath);
            if (!writeIfChanged(path, velmor::bankgen::bankToJson(bank))) {
                std::fprintf(stderr, "velmor-bankgen: cannot write %s\n", path.string().c_str());
                ++failures;
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "velmor-bankgen: %s: %s\n", std::string(entry.resultKey).c_str(),
                         e.what());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
