// The real launcher on a virtual display: the first frame appears, only one instance runs,
// and closing the window with the close control ends the process with 0.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

#include "x_display.h"

namespace velmor {
namespace {

const QString kLauncher = QStringLiteral(VELMOR_DIST_DIR "/velmor");
const QString kTitle = QStringLiteral("velmor_windows");

class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.isRunning()) << "Xvfb did not start";
        ASSERT_TRUE(scratch.isValid());
        QFile::setPermissions(scratch.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void TearDown() override {
        for (auto& process : processes) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(3000);
            }
        }
    }

    QProcess* start(const QStringList& arguments = {}) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display.name());
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("XDG_RUNTIME_DIR", scratch.path());
        environment.insert("XDG_DATA_HOME", scratch.filePath("data"));
        environment.insert("VELMOR_INSTANCE_NAME", "velmor-test");
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(kLauncher, arguments);
        process->waitForStarted(10000);
        processes.push_back(std::move(process));
        return processes.back().get();
    }

    testing::XDisplay display;
    QTemporaryDir scratch;
    std::vector<std::unique_ptr<QProcess>> processes;
};

TEST_F(LauncherTest, FirstFrameShowsTheWindowAndTheCloseControlEndsWithZero) {
    QProcess* first = start();
    ASSERT_TRUE(display.waitForWindows(kTitle, 1)) << "the window never appeared";
    const QString window = display.visibleWindows(kTitle).front();

    // The standard options: 1500 x 1000, centred on the 1920 x 1080 display.
    testing::WindowGeometry geometry;
    for (int i = 0; i < 50 && geometry.width != 1500; ++i) {
        QThread::msleep(100);
        geometry = testing::windowGeometry(display, window);
    }
    EXPECT_EQ(geometry.width, 1500);
    EXPECT_EQ(geometry.height, 1000);
    EXPECT_EQ(geometry.x, (1920 - 1500) / 2);
    EXPECT_EQ(geometry.y, (1080 - 1000) / 2);

    // The close control sits at the top right of the window-control bar.
    const int closeX = geometry.x + geometry.width - 29;
    const int closeY = geometry.y + 25;
    display.run("xdotool",
                {"mousemove", QString::number(closeX), QString::number(closeY), "click", "1"});
    ASSERT_TRUE(first->waitForFinished(20000)) << "closing did not end the program";
    EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first->exitCode(), 0);
}

TEST_F(LauncherTest, SecondStartExitsWithOneAndLeavesOneWindow) {
    QProcess* first = start();
    ASSERT_TRUE(display.waitForWindows(kTitle, 1));

    QProcess* second = start();
    ASSERT_TRUE(second->waitForFinished(20000));
    EXPECT_EQ(second->exitCode(), 1);
    EXPECT_EQ(display.visibleWindows(kTitle).size(), 1);
    EXPECT_FALSE(first->waitForFinished(200)) << "the first instance must keep running";
}

TEST_F(LauncherTest, TwoStartsAtTheSameMomentLeaveExactlyOneWindow) {
    QProcess* a = start();
    QProcess* b = start();
    // One of them loses the lock and exits with 1; the other keeps running.
    QProcess* loser = nullptr;
    for (int i = 0; i < 100 && loser == nullptr; ++i) {
        if (a->waitForFinished(100)) {
            loser = a;
        } else if (b->waitForFinished(100)) {
            loser = b;
        }
    }
    ASSERT_NE(loser, nullptr);
    EXPECT_EQ(loser->exitCode(), 1);
    ASSERT_TRUE(display.waitForWindows(kTitle, 1));
    QThread::msleep(500);
    EXPECT_EQ(display.visibleWindows(kTitle).size(), 1);
    EXPECT_FALSE((loser == a ? b : a)->waitForFinished(200));
}

TEST_F(LauncherTest, ScreenshotOptionSavesTheFirstScreen) {
    const QString shot = scratch.filePath("first.png");
    QProcess* process = start({"--screenshot", shot});
    ASSERT_TRUE(process->waitForFinished(30000));
    EXPECT_EQ(process->exitCode(), 0);
    const QImage image(shot);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(1500, 1000));
}

}  // namespace
}  // namespace velmor
