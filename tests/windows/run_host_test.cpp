// The whole start-up and shut-down sequence, run in this process with the stand-in engine.
#include <gtest/gtest.h>

#include "startup.h"
#include "test_support.h"
#include "win32_window.h"

namespace velmor {
namespace {

using testing::EngineLog;
using testing::ScopedEnvironment;

// No console calls reach the real system from a test.
class QuietConsole final : public ConsoleSystem {
public:
    int attachCalls = 0;
    bool AttachToParentConsole() override {
        ++attachCalls;
        return true;
    }
    bool DebuggerPresent() override { return false; }
    bool AllocateConsole() override { return false; }
    bool ReopenOnConsole(std::FILE*) override { return false; }
    void DuplicateStandardOutputOnto(int) override {}
    void SynchronizeStreams() override {}
};

bool ClassRegistered() {
    WNDCLASSEXW info{};
    info.cbSize = sizeof(info);
    return GetClassInfoExW(GetModuleHandleW(nullptr), kWindowClassName, &info) != 0;
}

TEST(RunHost, ClosingEndsWith0AfterTheEngineAndTheClassAreGone) {
    EngineLog log;
    ScopedEnvironment closing(L"VELMOR_STANDIN_CLOSE_AFTER_FRAME", L"1");
    QuietConsole console;
    EXPECT_EQ(RunHost(console), 0);
    EXPECT_EQ(console.attachCalls, 1);
    EXPECT_EQ(log.Count("next-frame callback runs"), 1);
    EXPECT_EQ(log.Count("VelmorViewControllerDestroy"), 1);
    EXPECT_EQ(LiveWindowCount(), 0);
    EXPECT_FALSE(ClassRegistered());
    EXPECT_TRUE(testing::HostWindows().empty());
}

TEST(RunHost, EngineThatCannotStartEndsWith1) {
    for (const wchar_t* failure : {L"engine", L"view"}) {
        EngineLog log;
        ScopedEnvironment failing(L"VELMOR_STANDIN_FAIL", failure);
        QuietConsole console;
        EXPECT_EQ(RunHost(console), 1);
        EXPECT_EQ(LiveWindowCount(), 0);
        EXPECT_FALSE(ClassRegistered());
        EXPECT_TRUE(testing::HostWindows().empty());
    }
}

TEST(RunHost, ProjectPointsAtTheDataFolderBesideTheExecutable) {
    EngineLog log;
    ScopedEnvironment closing(L"VELMOR_STANDIN_CLOSE_AFTER_FRAME", L"1");
    QuietConsole console;
    ASSERT_EQ(RunHost(console), 0);
    const auto created = log.LinesStartingWith("VelmorEngineCreate assets=");
    ASSERT_EQ(created.size(), 1u);
    std::string folder;
    for (const wchar_t c : testing::BinaryFolder()) {
        folder += c == L'\\' ? std::string("\\x5C") : std::string(1, static_cast<char>(c));
    }
    EXPECT_NE(created[0].find("assets=\"" + folder + "\\x5Cdata\\x5Capp_assets\""),
              std::string::npos)
        << created[0];
}

}  // namespace
}  // namespace velmor
