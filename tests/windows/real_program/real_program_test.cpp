// The real Windows program (the host's window, the Qt engine, the application and its assets, as
// laid out in the program folder) under Wine, used as a user uses it: it opens scaled to the
// display's DPI, draws the menu page first, runs a mock examination picked by mouse and answered by
// keyboard, keeps the result in the user's roaming application data, shows it under "Mock Result"
// (also after a restart), and shuts the engine down when its close control is pressed. The host's
// message loop runs Qt's work: timers, results of worker threads, deferred deletions.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <cmath>

#include "real_program_session.h"
#include "test_support.h"

namespace velmor {
namespace {

using testing::closeWithTheCloseControl;
using testing::labelText;
using testing::openAndWaitForTheMenuPage;
using testing::RealProgramSession;

const QString kArtifacts = QStringLiteral(VELMOR_ARTIFACTS_DIR);

QJsonObject readResults() {
    QFile file(QString::fromStdWString(testing::resultsFilePath()));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QJsonDocument::fromJson(file.readAll()).object();
}

TEST(RealProgram, OpensScaledAndShowsTheMenuPageAsItsFirstFrame) {
    RealProgramSession session;
    ASSERT_TRUE(session.open());
    // Created hidden at (10, 10), 1280 x 720 logical units scaled to the display's DPI (at 144
    // dpi: (15, 15), 1920 x 1080 pixels), before the application has run.
    const double scale = testing::displayDpi() / 96.0;
    const RECT created = session.windowRect();
    EXPECT_EQ(created.left, static_cast<LONG>(10 * scale));
    EXPECT_EQ(created.top, static_cast<LONG>(10 * scale));
    EXPECT_EQ(created.right - created.left, static_cast<LONG>(1280 * scale));
    EXPECT_EQ(created.bottom - created.top, static_cast<LONG>(720 * scale));
    EXPECT_FALSE(IsWindowVisible(session.window()));

    ASSERT_TRUE(session.pumpUntil([&] { return IsWindowVisible(session.window()) != FALSE; }));
    // The menu page on "Reviewer": the side menu with its logo and items, the level screen's
    // competence cards.
    for (const char* name : {"Reviewer", "Mock Result", "Guidelines", "DECK MANAGEMENT LEVEL F1-C1",
                             "SCAN MODE", "MOCK MODE", "Close"}) {
        EXPECT_NE(session.waitFor(QString::fromLatin1(name)), nullptr) << name;
    }
    ASSERT_NE(session.findByClass("velmor::MenuPage"), nullptr);
    const QWidget* logo = session.findByClass("velmor::SideMenuLogo");
    ASSERT_NE(logo, nullptr);
    EXPECT_TRUE(logo->isVisible());

    // What the screen shows is what the application drew: the window's pixels against Qt's own
    // rendering of the view, once the window options have settled.
    openAndWaitForTheMenuPage(session);
    session.pumpFor(500);
    QDir().mkpath(kArtifacts);
    const QString shot = kArtifacts + QStringLiteral("/windows-menu-page.png");
    QWidget* view = session.findByClass("velmor::MenuPage")->window();
    ASSERT_TRUE(session.saveScreenshot(view, shot));
    const QImage onScreen = QImage(shot).convertToFormat(QImage::Format_RGB32);
    const QImage drawn = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(onScreen.size(), drawn.size());
    qint64 difference = 0;
    for (int y = 0; y < drawn.height(); y += 3) {
        for (int x = 0; x < drawn.width(); x += 3) {
            const QRgb a = onScreen.pixel(x, y);
            const QRgb b = drawn.pixel(x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b));
        }
    }
    const double perChannel =
        double(difference) / (3.0 * (drawn.width() / 3) * (drawn.height() / 3));
    EXPECT_LT(perChannel, 1.0) << "the screen does not show the application's frame";

    closeWithTheCloseControl(session);
}

TEST(RealProgram, MockExaminationByMouseAndKeyboardIsSavedAndShown) {
    QFile::remove(QString::fromStdWString(testing::resultsFilePath()));
    RealProgramSession session;
    openAndWaitForTheMenuPage(session);

    // "MOCK MODE" of the first card (deck management F1-C1, ten items), by mouse.
    session.click(session.find(QStringLiteral("MOCK MODE")));
    // The bank is decoded on a worker thread; its questions reach the screen through the host's
    // message loop.
    ASSERT_NE(session.waitFor(QStringLiteral("countdown")), nullptr)
        << "the examination did not open";
    ASSERT_TRUE(session.pumpUntil([&] {
        return session.find(QStringLiteral("Loading")) == nullptr &&
               labelText(session.find(QStringLiteral("itemCounter"))).startsWith(QLatin1Char('1'));
    })) << "the bank never arrived on screen";
    QPointer<QWidget> examination = session.findByClass("velmor::VelmMock");
    ASSERT_FALSE(examination.isNull());

    // The countdown ticks on Qt's timer.
    const QString started = labelText(session.find(QStringLiteral("countdown")));
    EXPECT_TRUE(session.pumpUntil(
        [&] { return labelText(session.find(QStringLiteral("countdown"))) != started; }, 4000))
        << "the countdown stays at " << started.toStdString();

    // Ten items picked and submitted by keyboard.
    const WORD picks[] = {'A', 'B', 'C', 'D', '1', '2', '3', '4', 'A', 'B'};
    for (const WORD pick : picks) {
        session.press(pick);
        session.press(VK_RETURN);
    }
    QWidget* save = session.waitFor(QStringLiteral("SAVE AND EXIT"));
    ASSERT_NE(save, nullptr) << "the end-of-examination report did not open";
    EXPECT_TRUE(readResults().isEmpty()) << "a result was saved before SAVE AND EXIT";
    session.click(save);

    // The result is in the user's roaming application data, under the company's folder.
    QJsonObject results;
    ASSERT_TRUE(session.pumpUntil([&] {
        results = readResults();
        return results.contains(QStringLiteral("velmor..deckmanc1"));
    })) << "no result in "
        << QString::fromStdWString(testing::resultsFilePath()).toStdString();
    const QString score = results.value(QStringLiteral("velmor..deckmanc1")).toString();
    EXPECT_EQ(results.value(QStringLiteral("velmor..gradingstatdeckmanc1")).toBool(),
              score.toDouble() >= 70.0);

    // Leaving the examination freed its screen: deferred deletions ran under the host's loop.
    EXPECT_TRUE(session.pumpUntil([&] { return examination.isNull(); }, 5000))
        << "the examination screen was never deleted";

    // "Mock Result" shows the score.
    ASSERT_NE(session.waitFor(QStringLiteral("Mock Result")), nullptr);
    session.click(session.find(QStringLiteral("Mock Result")));
    EXPECT_TRUE(session.pumpUntil([&] {
        return labelText(session.find(QStringLiteral("deckmanc1 SCORE"))) == score;
    })) << "Mock Result does not show "
        << score.toStdString();

    closeWithTheCloseControl(session);
}

// Run after the examination above (a CTest fixture): a new start shows the saved result.
TEST(RealProgram, TheSavedResultIsShownAfterARestart) {
    const QJsonObject results = readResults();
    ASSERT_TRUE(results.contains(QStringLiteral("velmor..deckmanc1")))
        << "no saved result to show: the examination test runs first";
    const QString score = results.value(QStringLiteral("velmor..deckmanc1")).toString();
    RealProgramSession session;
    openAndWaitForTheMenuPage(session);
    session.click(session.find(QStringLiteral("Mock Result")));
    EXPECT_TRUE(session.pumpUntil([&] {
        return labelText(session.find(QStringLiteral("deckmanc1 SCORE"))) == score;
    })) << "Mock Result does not show "
        << score.toStdString();
    const QString grade = labelText(session.find(QStringLiteral("deckmanc1 GRADE")));
    EXPECT_EQ(grade,
              score.toDouble() >= 70.0 ? QStringLiteral("PASSED") : QStringLiteral("FAILED"));
    closeWithTheCloseControl(session);
}

}  // namespace
}  // namespace velmor
