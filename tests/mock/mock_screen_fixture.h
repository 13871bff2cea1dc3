#pragma once
// Runs the mock examination screen in the test application: a results store on a scratch file,
// a fake countdown clock in the services, and helpers that act as the user would (clicks and
// keys).

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "Pages/MenuPanel/menu-page.h"
#include "Pages/VelmorCRP/choice_buttons.h"
#include "Pages/VelmorCRP/examination_report.h"
#include "Pages/VelmorCRP/velm-mock.h"
#include "app_fixture.h"
#include "blocked_store.h"
#include "core/mode_selections.h"
#include "core/study_state.h"
#include "fake_countdown_clock.h"
#include "navigation/navigator.h"
#include "store/preferences_registry.h"
#include "store/results_store.h"

namespace velmor::testing {

class MockScreenFixture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
        services().countdownTickers = clock.factory();
        services().preferences.use(std::make_unique<PreferencesStore>(storePath()));
        root->show();
    }

    void TearDown() override {
        // Leaving asks the window manager for its ready callback on the next turn of the event
        // loop; let it run while this fixture's window manager still exists.
        waitUntil([&] { return windowManager.pendingReady.empty(); });
        AppFixture::TearDown();
    }

    QString storePath() const { return QDir(folder.path()).filePath(QStringLiteral("prefs.json")); }

    PreferencesStore& store() { return *services().preferences.obtain().value(); }
    MockState& mock() { return study().mock; }

    // Opens a mock examination of `mockItemCount` items on `bankJson`, as a competence card
    // does, and waits until the bank has loaded (unless told not to). An empty `bankJson` puts
    // no bank in the assets.
    VelmMock* openMock(const std::string& bankJson, int mockItemCount, int bankItemCount,
                       bool waitForBank = true) {
        const std::string path = "assets/data/deckman/competence1.json";
        if (!bankJson.empty()) {
            addBank(path, bankJson);
        }
        mock().select(MockSelectionRecord{"DECK MANAGEMENT LEVEL", path, "deckmanc1", mockItemCount,
                                          bankItemCount});
        shell->openSelected(StudyMode::Mock);
        auto* screen = qobject_cast<VelmMock*>(navigator->top());
        EXPECT_NE(screen, nullptr);
        if (screen != nullptr && waitForBank) {
            EXPECT_TRUE(waitUntil([&] { return !countdown(screen).isEmpty(); }));
        }
        return screen;
    }

    // Waits for a fresh menu page (the examination screen is discarded with the old stack).
    bool backOnMenuPage() {
        return waitUntil([&] { return qobject_cast<MenuPage*>(navigator->top()) != nullptr; });
    }

    static QString countdown(QWidget* screen) { return labelText(screen, "countdown"); }
    static QString counter(QWidget* screen) { return labelText(screen, "itemCounter"); }

    static QString labelText(QWidget* screen, const char* name) {
        auto* label = screen->findChild<QLabel*>(name);
        return label != nullptr && label->isVisible() ? label->text() : QString();
    }

    static ChoiceButton* choice(QWidget* screen, char letter) {
        return screen->findChild<ChoiceButton*>(
            QStringLiteral("Choice%1").arg(QLatin1Char(letter)));
    }

    static void click(QWidget* widget) {
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(widget->isVisible());
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    static void clickChoice(QWidget* screen, char letter) { click(choice(screen, letter)); }

    static void submit(QWidget* screen) {
        click(screen->findChild<QPushButton*>(QStringLiteral("SUBMIT ANSWER")));
    }

    static ExaminationReport* report(QWidget* screen) {
        auto* shown = screen->findChild<ExaminationReport*>();
        return shown != nullptr && shown->isVisible() ? shown : nullptr;
    }

    // The answer letter of the item on screen, from the bank the test wrote.
    char answerOfItemOnScreen(const std::string& answers) {
        return answers.at(static_cast<std::size_t>(mock().random()));
    }

    QTemporaryDir folder;
    FakeCountdownClock clock;
};

// A bank of `answers.size()` questions: question i has answer answers[i] and points
// points[i % points.size()].
std::string bankWith(const std::string& answers, const std::vector<int>& points);

}  // namespace velmor::testing
