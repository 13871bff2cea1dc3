// The real program on a virtual X screen with the openbox window manager, used from outside as a
// user uses it: xdotool presses keys and clicks where the program draws its controls (places
// taken from the application's own layout, plus the window's position on the screen), and the
// tests look at the screen, the window manager's view of the window and the results file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QThread>

#include <optional>

#include "desktop_session.h"
#include "layout_probe.h"
#include "x_screen.h"

namespace velmor {
namespace {

using testing::DesktopSession;
using testing::LayoutProbe;
using testing::waitFor;

constexpr QSize kWindowSize(1500, 1000);
// The program on X and the probe offscreen draw the same screen pixel for pixel; this bound
// (mean difference per channel, 0 to 255) leaves room for a stray pixel or two. Another screen
// differs by far more; small details (a score) are compared on their own part of the window,
// where another number differs by about 2.
constexpr double kSameScreen = 0.02;

// A picture under the artefacts folder; the main screens also at the README's size.
void saveArtefact(const QImage& picture, const QString& name, bool forReadme = false) {
    const QDir folder(QStringLiteral(VELMOR_ARTIFACTS_DIR));
    folder.mkpath(QStringLiteral("readme"));
    picture.save(folder.filePath(name + QStringLiteral(".png")));
    if (forReadme) {
        picture.scaledToWidth(1000, Qt::SmoothTransformation)
            .save(folder.filePath(QStringLiteral("readme/") + name + QStringLiteral(".png")));
    }
}

// A study mode's screen: the blue header bar across the top, where the menu page has its white
// window-control bar.
bool showsModeHeader(const QImage& picture) {
    const QRgb pixel = picture.pixel(picture.width() / 2, 40);
    return qBlue(pixel) > 150 && qRed(pixel) < 120;
}

// The end-of-examination report: a white band across the middle of the dimmed screen.
bool showsExaminationReport(const QImage& picture) {
    const int middle = picture.height() / 2;
    const QRgb edge = picture.pixel(3, middle);
    const QRgb bottom = picture.pixel(picture.width() / 2, picture.height() - 5);
    return edge == qRgb(255, 255, 255) && qRed(bottom) < 160 && qGreen(bottom) < 160 &&
           qBlue(bottom) < 160;
}

// The mock examination with its countdown on the dark red field.
bool showsCountdown(const QImage& picture) {
    return testing::countColour(picture, picture.rect(), QColor(0xB7, 0x1C, 0x1C), 2) > 5000;
}

class EndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.problem().isEmpty()) << session.problem().toStdString();
    }

    // Starts the program and waits for its window at the standard size.
    QString startAndWait(QProcess** process = nullptr) {
        QProcess* started = session.startProgram();
        if (process != nullptr) {
            *process = started;
        }
        const QString window = session.waitForWindow();
        EXPECT_FALSE(window.isEmpty()) << "the window never appeared at 1500 x 1000";
        return window;
    }

    // Clicks the widget called `name` on a window laid out like `probe`.
    void clickOn(const QString& window, const LayoutProbe& probe, const QString& name,
                 int count = 1) {
        const std::optional<QPoint> centre = probe.centreOf(name);
        ASSERT_TRUE(centre.has_value()) << "no visible widget called " << name.toStdString();
        session.click(session.geometry(window).topLeft() + *centre, count);
    }

    // Waits until the window shows what `probe` draws in `area` (the whole window by default);
    // on failure the last picture is kept as an artefact.
    ::testing::AssertionResult waitUntilLooksLike(const QString& window, const LayoutProbe& probe,
                                                  const QString& what,
                                                  std::optional<QRect> area = std::nullopt) {
        const QRect part = area.value_or(QRect(QPoint(0, 0), session.geometry(window).size()));
        const QImage expected = probe.render(part);
        QImage shown;
        double difference = 255;
        waitFor([&] {
            shown = session.windowPicture(window).copy(part);
            difference = testing::meanDifference(shown, expected);
            return difference < kSameScreen;
        });
        if (difference < kSameScreen) {
            return ::testing::AssertionSuccess();
        }
        saveArtefact(shown, QStringLiteral("failed-") + what);
        saveArtefact(expected, QStringLiteral("failed-") + what + QStringLiteral("-expected"));
        return ::testing::AssertionFailure() << "the window does not show " << what.toStdString()
                                             << " (difference " << difference << ")";
    }

    // Waits until the window's picture satisfies `test` and two pictures 700 ms apart agree.
    QImage waitForSteadyPicture(const QString& window,
                                const std::function<bool(const QImage&)>& test) {
        QImage last;
        waitFor([&] {
            const QImage first = session.windowPicture(window);
            if (!test(first)) {
                last = first;
                return false;
            }
            QThread::msleep(700);
            last = session.windowPicture(window);
            return test(last) && testing::meanDifference(first, last) < 0.5;
        });
        return last;
    }

    DesktopSession session;
};

// The results file as the program left it: member name to value.
QJsonObject readResultsFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Start, first frame, a mock examination of ten items answered with the keyboard, SAVE AND EXIT,
// the result on "Mock Result"; close with the close control; start again and see the result.
TEST_F(EndToEndTest, MockExaminationResultIsShownAndSurvivesARestart) {
    QProcess* program = nullptr;
    QString window = startAndWait(&program);
    ASSERT_FALSE(window.isEmpty());
    const QRect screen = session.workArea();
    const QRect placed = session.geometry(window);
    EXPECT_EQ(placed.size(), kWindowSize);
    EXPECT_EQ(placed.center(), screen.center()) << "the window is not centred";

    // The first frame: the menu page on "Reviewer" with the level screen.
    {
        LayoutProbe menu;
        ASSERT_TRUE(waitUntilLooksLike(window, menu, QStringLiteral("menu-page")));
        saveArtefact(session.windowPicture(window), QStringLiteral("menu-page"), true);

        // "MOCK MODE" of the first card: deck management F1-C1, ten items.
        clickOn(window, menu, QStringLiteral("MOCK MODE"));
    }
    const QImage examination = waitForSteadyPicture(window, [](const QImage& picture) {
        return showsModeHeader(picture) && showsCountdown(picture);
    });
    ASSERT_TRUE(showsModeHeader(examination) && showsCountdown(examination))
        << "the mock examination did not open";
    saveArtefact(examination, QStringLiteral("mock-examination"));

    // Nine items picked and submitted with both sets of keys: no report yet.
    session.activate(window);
    const QStringList picks{"a", "b", "c", "d", "1", "2", "3", "4", "a", "b"};
    for (int item = 0; item < 9; ++item) {
        session.key(picks[item]);
        session.key(QStringLiteral("Return"));
    }
    QThread::msleep(1500);
    EXPECT_FALSE(showsExaminationReport(session.windowPicture(window)))
        << "the report opened before the tenth item";
    EXPECT_FALSE(QFile::exists(session.resultsFile())) << "a result was saved before the end";

    // The tenth submission ends the examination.
    session.key(picks[9]);
    session.key(QStringLiteral("Return"));
    QImage report;
    ASSERT_TRUE(waitFor([&] {
        report = session.windowPicture(window);
        return showsExaminationReport(report);
    })) << "the end-of-examination report did not open";
    saveArtefact(report, QStringLiteral("mock-report"), true);

    // SAVE AND EXIT (Enter on the report): the result reaches the file, a fresh menu page opens.
    session.key(QStringLiteral("Return"));
    QJsonObject results;
    ASSERT_TRUE(waitFor([&] {
        results = readResultsFile(session.resultsFile());
        return results.contains(QStringLiteral("velmor..deckmanc1"));
    })) << "no result in "
        << session.resultsFile().toStdString();
    const QJsonValue passed = results.value(QStringLiteral("velmor..gradingstatdeckmanc1"));
    const QString score = results.value(QStringLiteral("velmor..deckmanc1")).toString();
    ASSERT_TRUE(passed.isBool());
    ASSERT_TRUE(QRegularExpression(QStringLiteral("^\\d{1,3}\\.\\d\\d$")).match(score).hasMatch())
        << score.toStdString();
    EXPECT_EQ(passed.toBool(), score.toDouble() >= 70.0) << score.toStdString();
    {
        LayoutProbe menu;
        ASSERT_TRUE(waitUntilLooksLike(window, menu, QStringLiteral("menu-after-save")));
        EXPECT_EQ(session.geometry(window), placed);
    }

    // "Mock Result" shows what the file holds, in the first row of the deck management table.
    const QString copy = session.scratchPath(QStringLiteral("results-copy.json"));
    ASSERT_TRUE(QFile::copy(session.resultsFile(), copy));
    const auto expectResultPage = [&](const QString& what) {
        LayoutProbe resultPage;
        resultPage.readResultsFrom(copy);
        clickOn(window, resultPage, QStringLiteral("Mock Result"));
        resultPage.selectPage(1);
        EXPECT_TRUE(waitUntilLooksLike(window, resultPage, what));
        // The score cell in particular, which is small beside the whole page.
        const std::optional<QRect> scoreCell = resultPage.rectOf(QStringLiteral("deckmanc1 SCORE"));
        ASSERT_TRUE(scoreCell.has_value());
        EXPECT_TRUE(
            waitUntilLooksLike(window, resultPage, what + QStringLiteral("-score"), *scoreCell));
        const std::optional<QRect> grade = resultPage.rectOf(QStringLiteral("deckmanc1 GRADE"));
        ASSERT_TRUE(grade.has_value());
        const QImage shown = session.windowPicture(window);
        const QColor green(0x4C, 0xAF, 0x50);
        const QColor red(0xF4, 0x43, 0x36);
        EXPECT_GT(testing::countColour(shown, *grade, passed.toBool() ? green : red), 10)
            << "the grade of deck management F1-C1 is not shown as "
            << (passed.toBool() ? "PASSED" : "FAILED");
        EXPECT_EQ(testing::countColour(shown, *grade, passed.toBool() ? red : green), 0);
        saveArtefact(shown, what, what == QStringLiteral("mock-result"));
    };
    expectResultPage(QStringLiteral("mock-result"));

    // The close control ends the program with 0.
    {
        LayoutProbe page;
        clickOn(window, page, QStringLiteral("Close"));
    }
    ASSERT_TRUE(program->waitForFinished(30000)) << "the close control did not end the program";
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 0);

    // A new start with the same data folder shows the saved result.
    window = startAndWait(&program);
    ASSERT_FALSE(window.isEmpty());
    expectResultPage(QStringLiteral("mock-result-after-restart"));
    {
        LayoutProbe page;
        clickOn(window, page, QStringLiteral("Close"));
    }
    ASSERT_TRUE(program->waitForFinished(30000));
    EXPECT_EQ(program->exitCode(), 0);
}

// A copy of the program's study database (with its write-ahead log) that a probe can read while
// the program keeps the original open.
QString copyStudyDatabase(DesktopSession& session, const QString& name) {
    const QString original = QFileInfo(session.resultsFile()).dir().filePath("study.sqlite");
    const QString copy = session.scratchPath(name);
    for (const char* suffix : {"", "-wal"}) {
        QFile::remove(copy + suffix);
        if (QFile::exists(original + suffix)) {
            QFile::copy(original + suffix, copy + suffix);
        }
    }
    return copy;
}

// The study memory through real clicks and keys: mark two questions and practise them, answer
// one wrongly and find it under "WRONG ANSWERS", finish two mock examinations with their review,
// and see both attempts in the history after a restart.
TEST_F(EndToEndTest, StudyMemoryKeepsMarksWrongAnswersAndAttemptsAcrossARestart) {
    QProcess* program = nullptr;
    QString window = startAndWait(&program);
    ASSERT_FALSE(window.isEmpty());
    const auto backToMenu = [&](const QString& what) {
        session.activate(window);
        session.key(QStringLiteral("Escape"));
        LayoutProbe menu;
        ASSERT_TRUE(waitUntilLooksLike(window, menu, what));
    };
    {
        LayoutProbe menu;
        ASSERT_TRUE(waitUntilLooksLike(window, menu, QStringLiteral("menu-before-practice")));
        clickOn(window, menu, QStringLiteral("PRACTICE MODE"));
    }
    ASSERT_TRUE(showsModeHeader(waitForSteadyPicture(window, showsModeHeader)));
    // Question 1: marked, then answered wrongly (B, second from the top on the first question);
    // question 2: marked.
    session.activate(window);
    session.key(QStringLiteral("m"));
    session.key(QStringLiteral("b"));
    session.key(QStringLiteral("Return"));
    session.key(QStringLiteral("m"));
    QThread::msleep(500);
    backToMenu(QStringLiteral("menu-after-practice"));

    // "MARK FAVORITE": a practice over the two marked questions, as the records say.
    {
        LayoutProbe menu;
        clickOn(window, menu, QStringLiteral("MARK FAVORITE"));
    }
    ASSERT_TRUE(showsModeHeader(waitForSteadyPicture(window, showsModeHeader)));
    {
        LayoutProbe marked;
        ASSERT_TRUE(marked.readStudyRecordsFrom(copyStudyDatabase(session, "study-marked.sqlite")));
        ASSERT_TRUE(marked.openMode(StudyMode::MarkedQuestions, 0));
        EXPECT_TRUE(waitUntilLooksLike(window, marked, QStringLiteral("marked-questions")));
        saveArtefact(session.windowPicture(window), QStringLiteral("marked-questions"));
    }
    backToMenu(QStringLiteral("menu-after-marked"));

    // "WRONG ANSWERS": the question answered wrongly.
    {
        LayoutProbe menu;
        clickOn(window, menu, QStringLiteral("WRONG ANSWERS"));
    }
    ASSERT_TRUE(showsModeHeader(waitForSteadyPicture(window, showsModeHeader)));
    {
        LayoutProbe wrong;
        ASSERT_TRUE(wrong.readStudyRecordsFrom(copyStudyDatabase(session, "study-wrong.sqlite")));
        ASSERT_TRUE(wrong.openMode(StudyMode::WrongAnswers, 0));
        EXPECT_TRUE(waitUntilLooksLike(window, wrong, QStringLiteral("wrong-answers")));
        saveArtefact(session.windowPicture(window), QStringLiteral("wrong-answers"));
    }
    backToMenu(QStringLiteral("menu-after-wrong"));

    // Two mock examinations of ten items, each ending on its report with the review of every
    // item: the band now reaches from near the top to near the bottom of the window.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        {
            LayoutProbe menu;
            clickOn(window, menu, QStringLiteral("MOCK MODE"));
        }
        ASSERT_TRUE(showsCountdown(waitForSteadyPicture(window, showsCountdown)));
        session.activate(window);
        for (int item = 0; item < 10; ++item) {
            session.key(QString(QChar('a' + (item + attempt) % 4)));
            session.key(QStringLiteral("Return"));
        }
        QImage report;
        ASSERT_TRUE(waitFor([&] {
            report = session.windowPicture(window);
            return showsExaminationReport(report);
        }));
        EXPECT_EQ(report.pixel(3, 60), qRgb(255, 255, 255)) << "no room for the review";
        if (attempt == 0) {
            saveArtefact(report, QStringLiteral("mock-review"), true);
        }
        session.key(QStringLiteral("Return"));
        LayoutProbe menu;
        ASSERT_TRUE(waitUntilLooksLike(window, menu, QStringLiteral("menu-after-mock")));
    }

    // Closed and started again: the history of deck management F1-C1, from its row of
    // "Mock Result", lists both attempts.
    {
        LayoutProbe page;
        clickOn(window, page, QStringLiteral("Close"));
    }
    ASSERT_TRUE(program->waitForFinished(30000));
    EXPECT_EQ(program->exitCode(), 0);
    window = startAndWait(&program);
    ASSERT_FALSE(window.isEmpty());
    const QString results = session.scratchPath(QStringLiteral("results-history.json"));
    QFile::remove(results);
    ASSERT_TRUE(QFile::copy(session.resultsFile(), results));
    {
        LayoutProbe resultPage;
        resultPage.readResultsFrom(results);
        ASSERT_TRUE(waitUntilLooksLike(window, resultPage, QStringLiteral("menu-after-restart")));
        clickOn(window, resultPage, QStringLiteral("Mock Result"));
        resultPage.selectPage(1);
        ASSERT_TRUE(
            waitUntilLooksLike(window, resultPage, QStringLiteral("result-before-history")));
        clickOn(window, resultPage, QStringLiteral("deckmanc1 SCORE"));
    }
    ASSERT_TRUE(showsModeHeader(waitForSteadyPicture(window, showsModeHeader)));
    {
        LayoutProbe history;
        history.readResultsFrom(results);
        const QString records = copyStudyDatabase(session, "study-history.sqlite");
        ASSERT_TRUE(history.readStudyRecordsFrom(records));
        ASSERT_TRUE(history.openHistory(0));
        EXPECT_TRUE(waitUntilLooksLike(window, history, QStringLiteral("history")));
        saveArtefact(session.windowPicture(window), QStringLiteral("history"), true);
    }
    {
        // Escape leads back to "Mock Result".
        LayoutProbe page;
        page.readResultsFrom(results);
        page.selectPage(1);
        session.activate(window);
        session.key(QStringLiteral("Escape"));
        EXPECT_TRUE(waitUntilLooksLike(window, page, QStringLiteral("result-after-history")));
        clickOn(window, page, QStringLiteral("Close"));
    }
    ASSERT_TRUE(program->waitForFinished(30000));
    EXPECT_EQ(program->exitCode(), 0);
}

// The window moved with the window manager: a drag on an empty part of the page moves it; a
// double-click maximizes and restores it; the maximize/restore button does the same and its
// icon follows the window's state.
TEST_F(EndToEndTest, DragAndDoubleClickMoveMaximizeAndRestoreTheWindow) {
    const QString window = startAndWait();
    ASSERT_FALSE(window.isEmpty());
    const QRect screen = session.workArea();
    const QRect before = session.geometry(window);
    std::optional<LayoutProbe> probe(std::in_place);
    const QPoint empty = probe->emptyPoint();
    ASSERT_NE(empty, QPoint(-1, -1)) << "no empty place on the page";
    ASSERT_TRUE(waitUntilLooksLike(window, *probe, QStringLiteral("menu-before-drag")));

    // Drag by (-150, +30): the window follows the pointer from where the move began.
    const QPoint from = before.topLeft() + empty;
    const QPoint to = from + QPoint(-150, 30);
    const QPoint began = session.drag(from, to);
    QRect moved;
    EXPECT_TRUE(waitFor([&] {
        moved = session.geometry(window);
        return (moved.topLeft() - (before.topLeft() + (to - began))).manhattanLength() <= 4;
    })) << "moved to ("
        << moved.x() << ", " << moved.y() << ") from (" << before.x() << ", " << before.y() << ")";
    EXPECT_EQ(moved.size(), kWindowSize);

    // Double-click on the page: maximized to the work area; again: back to 1500 x 1000.
    session.click(moved.topLeft() + empty, 2);
    EXPECT_TRUE(waitFor([&] {
        return session.isMaximized(window) && session.geometry(window) == screen;
    })) << "a double-click did not maximize the window";
    session.click(session.geometry(window).topLeft() + empty, 2);
    EXPECT_TRUE(waitFor([&] {
        return !session.isMaximized(window) && session.geometry(window).size() == kWindowSize;
    })) << "a second double-click did not restore the window";
    const QRect restored = session.geometry(window);

    // The maximize/restore button: maximizes, shows the "restore" icon, restores again.
    const std::optional<QRect> button = probe->rectOf(QStringLiteral("Maximize"));
    ASSERT_TRUE(button.has_value());
    ASSERT_TRUE(waitUntilLooksLike(window, *probe, QStringLiteral("maximize-icon"), *button));
    clickOn(window, *probe, QStringLiteral("Maximize"));
    EXPECT_TRUE(waitFor([&] {
        return session.isMaximized(window) && session.geometry(window) == screen;
    })) << "the maximize button did not maximize the window";

    probe.reset();  // one probe at a time: each owns the application's services
    probe.emplace(screen.size());
    probe->showWindowMaximized(true);
    const std::optional<QRect> restoreButton = probe->rectOf(QStringLiteral("Restore"));
    ASSERT_TRUE(restoreButton.has_value());
    EXPECT_TRUE(waitUntilLooksLike(window, *probe, QStringLiteral("restore-icon"), *restoreButton));
    saveArtefact(session.windowPicture(window), QStringLiteral("menu-page-maximized"));

    clickOn(window, *probe, QStringLiteral("Restore"));
    EXPECT_TRUE(waitFor([&] {
        return !session.isMaximized(window) && session.geometry(window) == restored;
    })) << "the restore button did not restore the window";
    probe.reset();
    probe.emplace();
    EXPECT_TRUE(waitUntilLooksLike(window, *probe, QStringLiteral("maximize-icon-again"), *button));
}

// A second start leaves one program: it exits with 1 and brings the first window forward,
// above a covering window, out of the minimized state and out of the maximized state.
TEST_F(EndToEndTest, SecondStartExitsWithOneAndBringsTheFirstWindowForward) {
    QProcess* first = nullptr;
    const QString window = startAndWait(&first);
    ASSERT_FALSE(window.isEmpty());
    const QRect placed = session.geometry(window);
    const auto secondStartExitsWithOne = [&] {
        QProcess* second = session.startProgram();
        EXPECT_TRUE(second->waitForFinished(30000)) << "the second start did not end";
        EXPECT_EQ(second->exitCode(), 1);
        EXPECT_EQ(first->state(), QProcess::Running) << "the first program ended";
    };

    // Covered by another window.
    {
        const QColor magenta(255, 0, 255);
        testing::CoveringWindow cover(session.display().name(), placed.adjusted(-20, -20, 20, 20),
                                      magenta);
        ASSERT_TRUE(cover.isMapped());
        ASSERT_TRUE(waitFor([&] {
            return session.screen().pixel(placed.center()) == magenta.rgb();
        })) << "the covering window did not cover the program";

        secondStartExitsWithOne();
        EXPECT_TRUE(waitFor([&] {
            const QStringList order = session.stackingOrder();
            return !order.isEmpty() && order.back() == window;
        })) << "the first window was not raised";
        EXPECT_TRUE(waitFor([&] {
            return session.screen().pixel(placed.center()) != magenta.rgb();
        })) << "the first window is still hidden under the covering window";
        EXPECT_EQ(session.display().visibleWindows(QStringLiteral("velmor_windows")).size(), 1);
    }

    // Minimized.
    session.display().run(QStringLiteral("xdotool"), {"windowminimize", "--sync", window});
    ASSERT_TRUE(waitFor([&] { return session.mappingState(window) == "Iconic"; }));
    secondStartExitsWithOne();
    EXPECT_TRUE(waitFor([&] {
        return session.mappingState(window) == "Normal" &&
               session.display().visibleWindows(QStringLiteral("velmor_windows")).size() == 1;
    })) << "the minimized window was not restored";
    EXPECT_EQ(session.geometry(window), placed);

    // Maximized (double-click on the page).
    {
        LayoutProbe probe;
        session.click(placed.topLeft() + probe.emptyPoint(), 2);
    }
    ASSERT_TRUE(waitFor([&] { return session.isMaximized(window); }));
    secondStartExitsWithOne();
    EXPECT_TRUE(waitFor([&] {
        return !session.isMaximized(window) && session.geometry(window).size() == kWindowSize;
    })) << "the maximized window was not restored";
}

// Every screen once, each saved as an artefact: the level screen (also scrolled), scan, search
// and practice of the first card, each left with Escape for a fresh menu page, and the
// guidelines page.
TEST_F(EndToEndTest, EveryScreenOpensAndLeavesForAFreshMenuPage) {
    const QString window = startAndWait();
    ASSERT_FALSE(window.isEmpty());
    LayoutProbe probe;
    ASSERT_TRUE(waitUntilLooksLike(window, probe, QStringLiteral("level-screen")));
    const QImage top = session.windowPicture(window);
    saveArtefact(top, QStringLiteral("level-screen"));

    // The level screen scrolls on to the other levels under the mouse wheel.
    const std::optional<QRect> firstCard =
        probe.rectOf(QStringLiteral("DECK MANAGEMENT LEVEL F1-C1"));
    ASSERT_TRUE(firstCard.has_value());
    const QPoint onCards = session.geometry(window).topLeft() + firstCard->center();
    session.display().run(QStringLiteral("xdotool"),
                          {"mousemove", QString::number(onCards.x()), QString::number(onCards.y()),
                           "click", "--repeat", "40", "--delay", "30", "5"});
    const QImage scrolled = waitForSteadyPicture(
        window, [&](const QImage& picture) { return testing::meanDifference(picture, top) > 5; });
    EXPECT_GT(testing::meanDifference(scrolled, top), 5) << "the level screen did not scroll";
    saveArtefact(scrolled, QStringLiteral("level-screen-scrolled"), true);

    // Back at the top for the card's buttons.
    session.display().run(QStringLiteral("xdotool"),
                          {"mousemove", QString::number(onCards.x()), QString::number(onCards.y()),
                           "click", "--repeat", "60", "--delay", "20", "4", "mousemove", "0", "0"});
    ASSERT_TRUE(waitUntilLooksLike(window, probe, QStringLiteral("level-screen-top")));

    struct Mode {
        const char* button;
        const char* artefact;
        const char* keys;  // what the user does on the screen before leaving it
        bool forReadme;
    };
    for (const Mode& mode :
         {Mode{"SCAN MODE", "scan", "", false}, Mode{"SEARCH MODE", "search", "Right", false},
          Mode{"PRACTICE MODE", "practice", "b Return", true}}) {
        SCOPED_TRACE(mode.button);
        clickOn(window, probe, QString::fromLatin1(mode.button));
        QImage shown = waitForSteadyPicture(window, showsModeHeader);
        ASSERT_TRUE(showsModeHeader(shown)) << "the mode screen did not open";
        if (*mode.keys != '\0') {
            session.activate(window);
            for (const QString& key : QString::fromLatin1(mode.keys).split(' ')) {
                session.key(key);
            }
            QThread::msleep(500);
            shown = waitForSteadyPicture(window, showsModeHeader);
        }
        saveArtefact(shown, QString::fromLatin1(mode.artefact), mode.forReadme);
        session.activate(window);
        session.key(QStringLiteral("Escape"));
        ASSERT_TRUE(
            waitUntilLooksLike(window, probe, QString::fromLatin1(mode.artefact) + "-left"));
    }

    // "Guidelines" shows its text; "Reviewer" brings the level screen back.
    clickOn(window, probe, QStringLiteral("Guidelines"));
    probe.selectPage(2);
    ASSERT_TRUE(waitUntilLooksLike(window, probe, QStringLiteral("guidelines")));
    saveArtefact(session.windowPicture(window), QStringLiteral("guidelines"));
    clickOn(window, probe, QStringLiteral("Reviewer"));
    probe.selectPage(0);
    EXPECT_TRUE(waitUntilLooksLike(window, probe, QStringLiteral("reviewer-again")));
}

}  // namespace
}  // namespace velmor
