#include "store/preferences_writer.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace velmor {

PreferencesWriter::PreferencesWriter(QString filePath) : filePath_(std::move(filePath)) {}

PreferencesWriter::~PreferencesWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void PreferencesWriter::keepCurrentFileAside() {
    std::lock_guard lock(mutex_);
    keepAside_ = true;
}

void PreferencesWriter::submit(PreferencesContent content) {
    {
        std::lock_guard lock(mutex_);
        waiting_ = std::move(content);
        ++submitted_;
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { run(); });
        }
    }
    wake_.notify_one();
}

void PreferencesWriter::flush() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return finished_ == submitted_; });
}

void PreferencesWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return waiting_.has_value() || stopping_; });
        if (!waiting_) {
            return;
        }
        PreferencesContent content = std::move(*waiting_);
        waiting_.reset();
        const std::uint64_t generation = submitted_;
        const bool keepAside = keepAside_;
        lock.unlock();

        bool mayWrite = true;
        if (keepAside) {
            mayWrite = moveDamagedFileAside();
        }
        if (mayWrite) {
            writeFile(content);
        }

        lock.lock();
        if (keepAside && mayWrite) {
            keepAside_ = false;
        }
        finished_ = generation;
        done_.notify_all();
    }
}

bool PreferencesWriter::moveDamagedFileAside() const {
    if (!QFileInfo::exists(filePath_)) {
        return true;
    }
    const QString stem = filePath_ + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = stem;
    for (int attempt = 2; QFileInfo::exists(aside); ++attempt) {
        aside = stem + QLatin1Char('-') + QString::number(attempt);
    }
    if (!QFile::rename(filePath_, aside)) {
        qWarning() << "preferences: could not keep the unreadable file" << filePath_
                   << "aside; it is left as it is and nothing is written";
        return false;
    }
    qWarning() << "preferences: the unreadable file" << filePath_ << "was kept as" << aside;
    return true;
}

void PreferencesWriter::writeFile(const PreferencesContent& content) const {
    const QString folder = QFileInfo(filePath_).absolutePath();
    if (!QDir().mkpath(folder)) {
        qWarning() << "preferences: could not create the folder" << folder;
        return;
    }
    QSaveFile file(filePath_);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "preferences: could not open" << filePath_
                   << "for writing:" << file.errorString();
        return;
    }
    const QByteArray bytes = serializePreferences(content);
    if (file.write(bytes) != bytes.size()) {
        qWarning() << "preferences: could not write" << filePath_ << ":" << file.errorString();
        file.cancelWriting();
        file.commit();
        return;
    }
    if (!file.commit()) {
        qWarning() << "preferences: could not save" << filePath_ << ":" << file.errorString();
    }
}

}  // namespace velmor
