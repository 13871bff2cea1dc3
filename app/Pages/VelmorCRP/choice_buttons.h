#pragma once
// The answer choice buttons ChoiceA to ChoiceD, in a practice and a mock variant. Each shows
// its letter's choice text for the question at its mode's current position, and a press makes
// its letter the mode's pick. The buttons take their bank from the shared bank cache when they
// are created and show "Loading. . . ." until it is there; they repaint when their mode's
// ChoiceStateNotifier announces a change, and never otherwise.

#include <QAbstractButton>

#include <array>
#include <optional>
#include <string>

#include "Pages/VelmorCRP/choice_colours.h"
#include "Pages/VelmorCRP/choice_letter.h"
#include "Pages/VelmorCRP/quiztion.h"

class QBoxLayout;

namespace velmor {

class ChoiceStateNotifier;

// What a variant reads and writes: its bank, its current position, its pick record.
struct ChoiceBinding {
    ChoiceVariant variant;
    const std::string& (*bankPath)();
    int (*position)();
    bool (*highlighted)(ChoiceLetter);
    bool (*correctMarked)(ChoiceLetter);
    void (*press)(ChoiceLetter);
    ChoiceStateNotifier& (*notifier)();
};

inline constexpr const char* kChoiceLoadingText = "Loading. . . .";

class ChoiceButton : public QAbstractButton {
    Q_OBJECT
public:
    ChoiceLetter letter() const { return letter_; }
    ChoiceVariant variant() const { return binding_.variant; }
    // Whether the button has its bank (before that it shows "Loading. . . .").
    bool hasBank() const { return bank_ != nullptr; }
    // Whether it shows a choice that can be picked: it has its bank and the current position
    // lies inside it.
    bool showsChoice() const;
    // The colours it paints with now.
    ChoiceColours currentColours() const;

    // Tells the button its place on screen (0 = top), which decides its keys in the tooltip.
    void setPlace(int place);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    ChoiceButton(ChoiceLetter letter, const ChoiceBinding& binding, QWidget* parent);

    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;

private:
    // Shows the current state: the text for the current position, and a repaint.
    void refresh();
    void pick();
    QString currentText() const;

    ChoiceLetter letter_;
    ChoiceBinding binding_;
    SharedQuestionList bank_;
};

// Puts the four buttons into `layout` from index `firstIndex` in the order given, moving the
// existing widgets (nothing is recreated), and tells each its place for its key hint.
void arrangeChoiceButtons(QBoxLayout* layout, int firstIndex,
                          const std::array<ChoiceButton*, 4>& order);

// The place on screen (0 = top) a key picks: A or 1 the top choice, ..., D or 4 the bottom one.
// The letters on the keys name places because the buttons show no letter and are shuffled.
std::optional<int> choicePlaceForKey(int key);

namespace practice {

// Announces a change of PracticeProgress or PracticeChoice to the practice buttons.
void announceChoiceStateChanged();

class ChoiceA final : public ChoiceButton {
    Q_OBJECT
public:
    explicit ChoiceA(QWidget* parent = nullptr);
};
class ChoiceB final : public ChoiceButton {
    Q_OBJECT
public:
    explicit ChoiceB(QWidget* parent = nullptr);
};
class ChoiceC final : public ChoiceButton {
    Q_OBJECT
public:
    explicit ChoiceC(QWidget* parent = nullptr);
};
class ChoiceD final : public ChoiceButton {
    Q_OBJECT
public:
    explicit ChoiceD(QWidget* parent = nullptr);
};

}  // namespace practice

namespace mock {

// Announces a change of velmor::random or MockChoice (a move to another item, cleared
// highlights) to the mock buttons.
void announceChoiceStateChanged();

class ChoiceA final : public ChoiceButton {
    Q_OBJECT
public:
    explicit ChoiceA(QWidget* parent = nullptr);
};
class ChoiceB final : public ChoiceButton {
    Q_OBJECT
public:
    explicit ChoiceB(QWidget* parent = nullptr);
};
class ChoiceC final : public ChoiceButton {
    Q_OBJECT
public:
    explicit ChoiceC(QWidget* parent = nullptr);
};
class ChoiceD final : public ChoiceButton {
    Q_OBJECT
public:
    explicit ChoiceD(QWidget* parent = nullptr);
};

}  // namespace mock

}  // namespace velmor
