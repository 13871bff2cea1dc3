#include "Pages/VelmorCRP/choice_buttons.h"

#include <QBoxLayout>
#include <QKeySequence>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "Pages/Reusable/mode_selections.h"
#include "Pages/VelmorCRP/bank_cache.h"
#include "Pages/VelmorCRP/choice_state_notifier.h"
#include "Pages/VelmorCRP/mock_state.h"
#include "Pages/VelmorCRP/practice_rules.h"
#include "style/fonts.h"

namespace velmor {

namespace {

constexpr int kTextMargin = 8;
constexpr int kBorderWidth = 1;
constexpr qreal kRadius = 5.0;
constexpr int kTextPixelSize = 15;
constexpr int kMinimumHeight = 40;

const ChoiceBinding kPracticeBinding{
    ChoiceVariant::Practice,
    []() -> const std::string& { return PracticeSelection.bankPath; },
    [] { return PracticeProgress.position; },
    [](ChoiceLetter letter) { return highlightOf(PracticeChoice, letter); },
    [](ChoiceLetter letter) { return correctMarkOf(PracticeChoice, letter); },
    [](ChoiceLetter letter) { pressChoice(PracticeChoice, letter); },
    &practiceChoiceNotifier,
};

const ChoiceBinding kMockBinding{
    ChoiceVariant::Mock,
    []() -> const std::string& { return MockSelection.bankPath; },
    [] { return velmor::random; },
    [](ChoiceLetter letter) { return highlightOf(MockChoice, letter); },
    [](ChoiceLetter) { return false; },
    [](ChoiceLetter letter) { pressChoice(MockChoice, letter); },
    &mockChoiceNotifier,
};

int textWidthFor(int buttonWidth) {
    return std::max(1, buttonWidth - 2 * (kTextMargin + kBorderWidth));
}

}  // namespace

ChoiceButton::ChoiceButton(ChoiceLetter letter, const ChoiceBinding& binding, QWidget* parent)
    : QAbstractButton(parent), letter_(letter), binding_(binding) {
    const QString name = QStringLiteral("Choice") + QString::fromStdString(letterText(letter));
    setObjectName(name);
    setAccessibleName(name);
    setFont(textFont(kTextPixelSize));
    setFocusPolicy(Qt::NoFocus);  // the screen takes the keys, see choicePlaceForKey
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setPlace(static_cast<int>(letter));
    setText(QString::fromLatin1(kChoiceLoadingText));

    connect(this, &QAbstractButton::clicked, this, &ChoiceButton::pick);
    connect(&binding_.notifier(), &ChoiceStateNotifier::stateChanged, this, &ChoiceButton::refresh);
    BankCache::instance().load(binding_.bankPath(), this, [this](SharedQuestionList bank) {
        bank_ = std::move(bank);
        refresh();
    });
}

bool ChoiceButton::showsChoice() const {
    const int position = binding_.position();
    return bank_ != nullptr && position >= 0 && static_cast<std::size_t>(position) < bank_->size();
}

ChoiceColours ChoiceButton::currentColours() const {
    return choiceColours(binding_.variant, binding_.highlighted(letter_),
                         binding_.correctMarked(letter_));
}

QString ChoiceButton::currentText() const {
    if (bank_ == nullptr) {
        return QString::fromLatin1(kChoiceLoadingText);
    }
    if (!showsChoice()) {
        return {};  // no question at this position: an empty, unpickable button
    }
    const Quiztion& question = (*bank_)[static_cast<std::size_t>(binding_.position())];
    return QString::fromStdString(choiceText(question, letter_));
}

void ChoiceButton::refresh() {
    setText(currentText());  // relayouts when the text changed
    // setText makes an "&" in a choice an Alt shortcut that would pick this choice wherever it
    // stands; choices are picked by their place on screen only.
    setShortcut(QKeySequence());
    const Qt::CursorShape shape = showsChoice() ? Qt::PointingHandCursor : Qt::ArrowCursor;
    if (cursor().shape() != shape) {
        setCursor(shape);
    }
    update();
}

void ChoiceButton::pick() {
    if (!showsChoice()) {
        return;
    }
    binding_.press(letter_);
    binding_.notifier().announce();
}

void ChoiceButton::setPlace(int place) {
    const QChar key(QLatin1Char(static_cast<char>('A' + place)));
    setToolTip(QStringLiteral("Pick this choice (key %1 or %2)").arg(key).arg(place + 1));
}

bool ChoiceButton::hitButton(const QPoint& position) const {
    return showsChoice() && QAbstractButton::hitButton(position);
}

int ChoiceButton::heightForWidth(int width) const {
    const QFontMetrics metrics(font());
    const int textHeight = bank_ == nullptr
                               ? metrics.height()
                               : metrics
                                     .boundingRect(QRect(0, 0, textWidthFor(width), 100000),
                                                   Qt::TextWordWrap | Qt::AlignLeft, text())
                                     .height();
    return std::max(kMinimumHeight,
                    std::max(textHeight, metrics.height()) + 2 * (kTextMargin + kBorderWidth));
}

QSize ChoiceButton::sizeHint() const {
    const int width = 600;
    return {width, heightForWidth(width)};
}

QSize ChoiceButton::minimumSizeHint() const {
    return {100, kMinimumHeight};
}

void ChoiceButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font());
    if (bank_ == nullptr) {
        painter.setPen(Qt::black);
        painter.drawText(rect(), Qt::AlignCenter, text());
        return;
    }
    const ChoiceColours colours = currentColours();
    const qreal inset = kBorderWidth / 2.0;
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), kRadius, kRadius);
    painter.fillPath(outline, colours.fill);
    painter.setPen(QPen(colours.border, kBorderWidth));
    painter.drawPath(outline);
    painter.setPen(colours.text);
    const int margin = kTextMargin + kBorderWidth;
    painter.drawText(rect().adjusted(margin, margin, -margin, -margin),
                     Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, text());
}

void arrangeChoiceButtons(QBoxLayout* layout, int firstIndex,
                          const std::array<ChoiceButton*, 4>& order) {
    for (ChoiceButton* button : order) {
        layout->removeWidget(button);
    }
    for (int place = 0; place < static_cast<int>(order.size()); ++place) {
        layout->insertWidget(firstIndex + place, order[static_cast<std::size_t>(place)]);
        order[static_cast<std::size_t>(place)]->setPlace(place);
    }
}

std::optional<int> choicePlaceForKey(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_D) {
        return key - Qt::Key_A;
    }
    if (key >= Qt::Key_1 && key <= Qt::Key_4) {
        return key - Qt::Key_1;
    }
    return std::nullopt;
}

namespace practice {

void announceChoiceStateChanged() {
    practiceChoiceNotifier().announce();
}

ChoiceA::ChoiceA(QWidget* parent) : ChoiceButton(ChoiceLetter::A, kPracticeBinding, parent) {}
ChoiceB::ChoiceB(QWidget* parent) : ChoiceButton(ChoiceLetter::B, kPracticeBinding, parent) {}
ChoiceC::ChoiceC(QWidget* parent) : ChoiceButton(ChoiceLetter::C, kPracticeBinding, parent) {}
ChoiceD::ChoiceD(QWidget* parent) : ChoiceButton(ChoiceLetter::D, kPracticeBinding, parent) {}

}  // namespace practice

namespace mock {

void announceChoiceStateChanged() {
    mockChoiceNotifier().announce();
}

ChoiceA::ChoiceA(QWidget* parent) : ChoiceButton(ChoiceLetter::A, kMockBinding, parent) {}
ChoiceB::ChoiceB(QWidget* parent) : ChoiceButton(ChoiceLetter::B, kMockBinding, parent) {}
ChoiceC::ChoiceC(QWidget* parent) : ChoiceButton(ChoiceLetter::C, kMockBinding, parent) {}
ChoiceD::ChoiceD(QWidget* parent) : ChoiceButton(ChoiceLetter::D, kMockBinding, parent) {}

}  // namespace mock

}  // namespace velmor
