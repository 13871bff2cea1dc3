#pragma once
// The frame the study screens that show one question at a time share: a white screen with the
// header bar at the top and, below it, a body that shows the loading animation until the bank
// has arrived, then the screen's scrolling content (or nothing, for an empty bank), or why the
// bank could not be read.

#include <QStackedWidget>
#include <QStringList>

class QPushButton;

namespace velmor {

struct BankFailure;

class StudyScreenBody final : public QStackedWidget {
    Q_OBJECT
public:
    enum Page { Loading = 0, Content = 1, Empty = 2, Unreadable = 3 };

    // `content` scrolls vertically inside a scroll area named `scrollName`.
    StudyScreenBody(QWidget* content, const QString& scrollName, QWidget* parent = nullptr);

    void showPage(Page page) { setCurrentIndex(page); }
    // In place of the loading animation: why the bank could not be read.
    void showUnreadable(const BankFailure& failure);
    // In place of the content: a plain message (nothing to practise, records unavailable).
    void showNotice(const QString& title, const QStringList& lines);
    bool showsContent() const { return currentIndex() == Content; }

private:
    void replaceNotice(QWidget* notice);
};

// The plain message a study screen shows when its bank cannot be read: that the competence's
// questions could not be read, the file, the reason, and how to leave.
QWidget* createBankProblemNotice(const BankFailure& failure, QWidget* parent = nullptr);

// A centred message: a bold title in `titleColour`, then each line, then how to leave.
QWidget* createNotice(const QString& title, const QColor& titleColour, const QStringList& lines,
                      QWidget* parent = nullptr);

// Paints `screen` white and stacks `header` over `body`, which takes the remaining height.
void layOutStudyScreen(QWidget* screen, QWidget* header, QWidget* body);

// "SUBMIT ANSWER" as practice and mock show it: blue fill, white text, rounded corners.
QPushButton* createSubmitButton(QWidget* parent);

}  // namespace velmor
