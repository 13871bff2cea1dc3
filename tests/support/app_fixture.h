#pragma once
// A test fixture that runs the application's screens without the engine: a recording window
// manager, an in-memory asset bundle, services of the test's own (fresh study state, bank cache,
// no preferences store until a test opens one), a navigator and the shell in a 1500 x 1000
// root, fonts registered.

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "memory_asset_bundle.h"
#include "navigation/app_shell.h"
#include "recording_window_manager.h"
#include "services/app_services.h"
#include "temp_dir.h"

namespace velmor::testing {

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Puts a bank text at `path` in the asset bundle.
    void addBank(const std::string& path, const std::string& json);
    // Processes events until `done` holds or `timeoutMs` passes; returns `done()`.
    bool waitUntil(const std::function<bool()>& done, int timeoutMs = 3000);

    // Opens the study memory on a database in a fresh folder of the test's own, and waits until
    // it is open.
    void openStudyMemory();

    AppServices& services() { return *services_; }
    StudyState& study() { return services_->study; }

    RecordingWindowManager windowManager;
    MemoryAssetBundle assets;
    std::unique_ptr<TempDir> studyFolder;
    std::unique_ptr<AppServices> services_;
    std::unique_ptr<QWidget> root;
    Navigator* navigator = nullptr;
    AppShell* shell = nullptr;
};

// A JSON bank of `count` questions: "title N", "question N", "answer N" as A, "wrong N b/c/d",
// "ans" "A", points 1, "explanation N".
std::string makeBank(int count);
// The same with the given titles: question N carries titles[N].
std::string makeBankWithTitles(const std::vector<std::string>& titles);

}  // namespace velmor::testing
