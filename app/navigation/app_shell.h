#pragma once
// The flow between screens. Screens and cards say what the user asked (open a mode for a
// competence, leave a mode); the shell decides what follows: it fills the mode's selection,
// resets the window (not waited for) and shows the screen, or makes a fresh menu page, on
// "Reviewer", the only screen of the stack. It also makes the menu page's pages.

#include <QObject>

#include "Pages/MenuPanel/menu-page.h"
#include "core/mode_selections.h"

namespace velmor {

class Navigator;
struct AppServices;

class AppShell final : public QObject {
    Q_OBJECT
public:
    // Shows its screens on `navigator`; both outlive the shell's use of them.
    AppShell(AppServices& services, Navigator& navigator, QObject* parent = nullptr);

    // The first screen: a menu page on "Reviewer".
    void showHome();
    // A card's mode button: the mode's selection becomes the entry's, the window is reset and
    // the mode's screen is pushed.
    void openMode(StudyMode mode, const CompetenceEntry& entry);
    // The same with the mode's selection as it stands: resets the window, pushes the screen.
    void openSelected(StudyMode mode);
    // A mode's back arrow (or SAVE AND EXIT): the window is reset and a fresh menu page replaces
    // the whole stack.
    void leaveMode();
    // A row of "Mock Result": the competence's history, pushed above the menu page.
    void openHistory(const CompetenceEntry& entry);
    // A topic of a history page: a practice over that topic's questions.
    void openTopicPractice(const CompetenceEntry& entry, const QString& topic);
    // The history's back arrow: a fresh menu page on "Mock Result".
    void leaveHistory();

private:
    MenuPage* createMenuPage(MenuPage::Page page = MenuPage::Reviewer);
    QWidget* createPage(MenuPage::Page page);
    QWidget* createModeScreen(StudyMode mode);

    AppServices& services_;
    Navigator& navigator_;
};

}  // namespace velmor
