#pragma once
// A test fixture that runs the application's screens without the engine: a recording window
// manager, an in-memory asset bundle, a navigator in a 1500 x 1000 root, fonts registered, and
// every module-level record reset between tests.

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>
#include <string>

#include "memory_asset_bundle.h"
#include "recording_window_manager.h"

namespace velmor {
class Navigator;
}

namespace velmor::testing {

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Puts a bank text at `path` in the asset bundle.
    void addBank(const std::string& path, const std::string& json);
    // Processes events until `done` holds or `timeoutMs` passes; returns `done()`.
    bool waitUntil(const std::function<bool()>& done, int timeoutMs = 3000);

    RecordingWindowManager windowManager;
    MemoryAssetBundle assets;
    std::unique_ptr<QWidget> root;
    Navigator* navigator = nullptr;
};

// A JSON bank of `count` questions: "title N", "question N", "answer N" as A, "wrong N b/c/d",
// "ans" "A", points 1, "explanation N".
std::string makeBank(int count);

}  // namespace velmor::testing
