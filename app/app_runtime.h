#pragma once
// What the application sets up before its UI starts and tears down when the engine shuts it
// down: the services screens reach (window manager, assets, preferences store, bank cache).

#include <QObject>

namespace velmor {

class AppEnvironment;

class AppRuntime final : public QObject {
    Q_OBJECT
public:
    // Parented to the engine's view, so it lives exactly as long as the application.
    AppRuntime(AppEnvironment& environment, QObject* parent);
    ~AppRuntime() override;
};

}  // namespace velmor
