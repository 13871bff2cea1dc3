#pragma once
// Puts snapshots of the preferences on disk from one background thread, in the order they were
// handed over. A snapshot that is still waiting when a newer one arrives is replaced by it, so a
// burst of writes costs one file write. Each file write is atomic (QSaveFile).

#include <QString>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

#include "store/preferences_format.h"

namespace velmor {

class PreferencesWriter {
public:
    explicit PreferencesWriter(QString filePath);
    // Writes what is still waiting, then stops the thread.
    ~PreferencesWriter();

    PreferencesWriter(const PreferencesWriter&) = delete;
    PreferencesWriter& operator=(const PreferencesWriter&) = delete;

    // The file on disk could not be read as preferences: before the next write replaces it, it
    // is renamed aside so that its content is never lost.
    void keepCurrentFileAside();

    // Hands over the complete content to write; returns at once.
    void submit(PreferencesContent content);

    // Blocks until every snapshot submitted so far has been written (or has failed).
    void flush();

private:
    void run();
    bool moveDamagedFileAside() const;
    void writeFile(const PreferencesContent& content) const;

    const QString filePath_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::optional<PreferencesContent> waiting_;
    bool keepAside_ = false;
    bool stopping_ = false;
    std::uint64_t submitted_ = 0;
    std::uint64_t finished_ = 0;
    std::thread thread_;
};

}  // namespace velmor
