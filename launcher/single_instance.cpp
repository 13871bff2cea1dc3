#include "single_instance.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace velmor {

namespace {

QString runtimeFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    QDir().mkpath(folder);
    return folder;
}

constexpr char kShowRequest[] = "show\n";

}  // namespace

SingleInstance::SingleInstance(const QString& name)
    : serverName_(QDir(runtimeFolder()).filePath(name + QStringLiteral(".socket"))),
      lock_(QDir(runtimeFolder()).filePath(name + QStringLiteral(".lock"))) {
    // The lock is held for the life of the process; a crashed holder's lock goes stale at once
    // because its process no longer exists.
    lock_.setStaleLockTime(0);
}

bool SingleInstance::claim() {
    if (!lock_.tryLock(0)) {
        return false;
    }
    QLocalServer::removeServer(serverName_);  // left behind by a crashed instance
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(serverName_)) {
        qWarning() << "single instance: cannot listen on" << serverName_ << "-"
                   << server_.errorString();
    }
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                if (socket->readAll().startsWith("show")) {
                    if (showRequested_) {
                        showRequested_();
                    }
                    socket->write("ok\n");
                    socket->flush();
                }
                socket->disconnectFromServer();
            });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    return true;
}

bool SingleInstance::askRunningInstanceToShow(int timeoutMs) {
    // The first instance may still be starting: try until it listens.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        QLocalSocket socket;
        socket.connectToServer(serverName_);
        if (socket.waitForConnected(200)) {
            socket.write(kShowRequest);
            socket.flush();
            const bool answered =
                socket.waitForReadyRead(timeoutMs) && socket.readAll().startsWith("ok");
            socket.disconnectFromServer();
            return answered;
        }
        QThread::msleep(50);
    }
    return false;
}

}  // namespace velmor
