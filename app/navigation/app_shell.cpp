#include "navigation/app_shell.h"

#include "Pages/ByRank/byrank-reuse.h"
#include "Pages/VelmorCRP/competence_history.h"
#include "Pages/VelmorCRP/velm-mock.h"
#include "Pages/VelmorCRP/velm-mockres.h"
#include "Pages/VelmorCRP/velm-practice.h"
#include "Pages/VelmorCRP/velm-scan.h"
#include "Pages/VelmorCRP/velm-search.h"
#include "navigation/navigator.h"
#include "navigation/window_options.h"
#include "services/app_services.h"

namespace velmor {

AppShell::AppShell(AppServices& services, Navigator& navigator, QObject* parent)
    : QObject(parent), services_(services), navigator_(navigator) {}

void AppShell::showHome() {
    navigator_.resetTo(createMenuPage());
}

void AppShell::openMode(StudyMode mode, const CompetenceEntry& entry) {
    services_.study.select(mode, entry);
    openSelected(mode);
}

void AppShell::openSelected(StudyMode mode) {
    WindowManager* wm = services_.windowManager;
    applyWindowOptions(wm, [wm] { reshowWindow(wm); });
    navigator_.push(createModeScreen(mode));
}

void AppShell::leaveMode() {
    WindowManager* wm = services_.windowManager;
    applyWindowOptions(wm, [wm] { reshowWindow(wm); });
    navigator_.resetTo(createMenuPage());
}

void AppShell::openHistory(const CompetenceEntry& entry) {
    WindowManager* wm = services_.windowManager;
    applyWindowOptions(wm, [wm] { reshowWindow(wm); });
    auto* screen = new CompetenceHistory(entry, services_);
    connect(screen, &CompetenceHistory::leaveRequested, this, &AppShell::leaveHistory);
    connect(screen, &CompetenceHistory::topicPracticeRequested, this, &AppShell::openTopicPractice);
    navigator_.push(screen);
}

void AppShell::openTopicPractice(const CompetenceEntry& entry, const QString& topic) {
    services_.study.practice.select(
        practiceSelectionOf(entry, PracticeScope::Topic, topic.toStdString()));
    openSelected(StudyMode::Practice);
}

void AppShell::leaveHistory() {
    WindowManager* wm = services_.windowManager;
    applyWindowOptions(wm, [wm] { reshowWindow(wm); });
    navigator_.resetTo(createMenuPage(MenuPage::MockResult));
}

MenuPage* AppShell::createMenuPage(MenuPage::Page page) {
    auto* menu = new MenuPage(services_.windowManager, services_.window, services_.images,
                              [this](MenuPage::Page shown) { return createPage(shown); });
    if (page != MenuPage::Reviewer) {
        menu->selectPage(page);
    }
    return menu;
}

QWidget* AppShell::createPage(MenuPage::Page page) {
    switch (page) {
        case MenuPage::Reviewer: {
            auto* levels = new ByRankReuse(services_.images);
            connect(levels, &ByRankReuse::modeRequested, this, &AppShell::openMode);
            return levels;
        }
        case MenuPage::MockResult: {
            auto* report = new VelmMockResult(services_.preferences);
            connect(report, &VelmMockResult::historyRequested, this, &AppShell::openHistory);
            return report;
        }
        case MenuPage::Guidelines:
            break;
    }
    return MenuPage::createGuidelinesPage();
}

QWidget* AppShell::createModeScreen(StudyMode mode) {
    StudyState& study = services_.study;
    switch (mode) {
        case StudyMode::Scan: {
            auto* screen = new VelmScan(study.scan, services_);
            connect(screen, &VelmScan::leaveRequested, this, &AppShell::leaveMode);
            return screen;
        }
        case StudyMode::Search: {
            auto* screen = new VelmSearch(study.search, services_);
            connect(screen, &VelmSearch::leaveRequested, this, &AppShell::leaveMode);
            return screen;
        }
        case StudyMode::Practice:
        case StudyMode::MarkedQuestions:
        case StudyMode::WrongAnswers: {
            auto* screen = new VelmPracticeTest(study.practice, services_);
            connect(screen, &VelmPracticeTest::leaveRequested, this, &AppShell::leaveMode);
            return screen;
        }
        case StudyMode::Mock:
            break;
    }
    auto* screen = new VelmMock(study.mock, services_);
    connect(screen, &VelmMock::leaveRequested, this, &AppShell::leaveMode);
    return screen;
}

}  // namespace velmor
