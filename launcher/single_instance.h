#pragma once
// One running reviewer per user. A lock file decides which start is the first, so two quick
// starts cannot both win; a local socket lets a later start ask the first to come forward.

#include <QLocalServer>
#include <QLockFile>
#include <QObject>

#include <functional>
#include <memory>

namespace velmor {

class SingleInstance final : public QObject {
    Q_OBJECT
public:
    // `name` tells instances of different users or test runs apart.
    explicit SingleInstance(const QString& name);

    // True for the first instance, which then listens for later starts.
    bool claim();
    // Asks the running instance to bring its window forward. True when it answered.
    bool askRunningInstanceToShow(int timeoutMs = 3000);

    // Called in the first instance whenever a later start asks for the window.
    void onShowRequested(std::function<void()> handler) { showRequested_ = std::move(handler); }

private:
    QString serverName_;
    QLockFile lock_;
    QLocalServer server_;
    std::function<void()> showRequested_;
};

}  // namespace velmor
