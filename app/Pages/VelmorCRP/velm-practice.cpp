#include "Pages/VelmorCRP/velm-practice.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "Pages/Reusable/header_bar.h"
#include "Pages/Reusable/mode_selections.h"
#include "Pages/Reusable/question_card.h"
#include "Pages/Reusable/study_screen.h"
#include "Pages/Reusable/window_drag_area.h"
#include "Pages/VelmorCRP/answer_box.h"
#include "Pages/VelmorCRP/bank_cache.h"
#include "Pages/VelmorCRP/choice_buttons.h"
#include "Pages/VelmorCRP/practice_counts_band.h"
#include "Pages/VelmorCRP/practice_rules.h"
#include "navigation/mode_navigation.h"
#include "style/colors.h"
#include "style/fonts.h"

namespace velmor {

namespace {

constexpr int kIconSize = 35;
constexpr int kChoiceMargin = 8;
// Index of the card in the content column: counts band, card, answer box, choices, row.
constexpr int kCardIndex = 1;

QToolButton* iconButton(const QString& name, const QString& tip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAccessibleName(name);
    button->setToolTip(tip);
    button->setIconSize(QSize(kIconSize, kIconSize));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        QStringLiteral("QToolButton { border: none; background: transparent; padding: 2px; }"
                       "QToolButton:hover { background: #eef6fa; border-radius: 8px; }"));
    return button;
}

}  // namespace

VelmPracticeTest::VelmPracticeTest() {
    setObjectName(QStringLiteral("velmPracticeTest"));
    auto* header = new HeaderBar(QString::fromStdString(PracticeSelection.levelCaption),
                                 QStringLiteral("PRACTICE TEST MODE"), this);
    connect(header, &HeaderBar::backPressed, this, &VelmPracticeTest::leave);

    auto* content = new QWidget();
    content->setObjectName(QStringLiteral("practiceContent"));
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(0, 0, 0, 20);
    column_->setSpacing(12);

    counts_ = new PracticeCountsBand(content);
    column_->addWidget(counts_);
    column_->addSpacing(0);  // stands in the card's place until the bank is there

    answerBox_ = new AnswerBox(content);
    answerBox_->hide();
    auto* answerRow = new QHBoxLayout();
    answerRow->setContentsMargins(24, 0, 24, 0);
    answerRow->addWidget(answerBox_);
    column_->addLayout(answerRow);

    // The buttons are made once, in the order A, B, C, D; a submission moves them around.
    practiceChoiceButtons_ = {new practice::ChoiceA(content), new practice::ChoiceB(content),
                              new practice::ChoiceC(content), new practice::ChoiceD(content)};
    choices_ = new QVBoxLayout();
    choices_->setContentsMargins(24, kChoiceMargin, 24, kChoiceMargin);
    choices_->setSpacing(2 * kChoiceMargin);
    arrangeChoiceButtons(choices_, 0, practiceChoiceButtons_);
    column_->addLayout(choices_);

    auto* row = new QHBoxLayout();
    row->setContentsMargins(24, 0, 24, 0);
    row->setSpacing(8);
    submit_ = createSubmitButton(content);
    connect(submit_, &QPushButton::clicked, this, &VelmPracticeTest::submitAnswer);
    row->addWidget(submit_, 1);

    bookmark_ = iconButton(QStringLiteral("Bookmark"), QStringLiteral("Bookmark"), content);
    bookmark_->setIcon(materialIcon(QStringLiteral("bookmark_border"), colors::kGold, kIconSize));
    connect(bookmark_, &QToolButton::clicked, this, qOverload<>(&QWidget::update));
    row->addWidget(bookmark_);

    eye_ = iconButton(QStringLiteral("Show answer"), QString(), content);
    connect(eye_, &QToolButton::clicked, this, &VelmPracticeTest::toggleAnswerShown);
    row->addWidget(eye_);
    column_->addLayout(row);
    column_->addStretch();

    body_ = new StudyScreenBody(content, QStringLiteral("practiceScroll"), this);
    layOutStudyScreen(this, header, body_);

    WindowDragArea::install(this);
    BankCache::instance().load(PracticeSelection.bankPath, this,
                               [this](SharedQuestionList bank) { showBank(std::move(bank)); });
}

bool VelmPracticeTest::showsQuestion() const {
    return bank_ != nullptr && !bank_->empty();
}

const Quiztion& VelmPracticeTest::currentQuestion() const {
    return (*bank_)[static_cast<std::size_t>(PracticeProgress.position)];
}

void VelmPracticeTest::showBank(SharedQuestionList bank) {
    bank_ = std::move(bank);
    if (bank_->empty()) {
        body_->showPage(StudyScreenBody::Empty);
        return;
    }
    if (keepPracticePositionInBank(PracticeProgress, bank_->size())) {
        practice::announceChoiceStateChanged();
    }
    render();
    body_->showPage(StudyScreenBody::Content);
}

void VelmPracticeTest::render() {
    const int position = PracticeProgress.position;
    const Quiztion& question = currentQuestion();
    counts_->setCounts(position, static_cast<int>(bank_->size()), PracticeProgress.wrongCount,
                       PracticeProgress.correctCount);

    if (position != cardPosition_) {
        auto* card = new QuestionCard(QString::fromStdString(question.title), QString(),
                                      counts_->parentWidget());
        card->addText(QString::fromStdString(question.ques), Qt::black, 15, true);
        auto* cardRow = new QHBoxLayout();
        cardRow->setContentsMargins(24, 0, 24, 0);
        cardRow->addWidget(card);
        QLayoutItem* old = column_->takeAt(kCardIndex);
        if (card_ != nullptr) {
            delete card_;
        }
        delete old;
        column_->insertLayout(kCardIndex, cardRow);
        card_ = card;
        cardPosition_ = position;
    }

    answerBox_->setExplanation(QString::fromStdString(question.exp));
    answerBox_->setVisible(PracticeProgress.answerShown);
    const bool shown = PracticeProgress.answerShown;
    eye_->setIcon(
        materialIcon(shown ? QStringLiteral("visibility") : QStringLiteral("visibility_off"),
                     colors::kBlue, kIconSize));
    eye_->setToolTip(shown ? QStringLiteral("Hide the answer (Space or E)")
                           : QStringLiteral("Show the answer (Space or E)"));
}

void VelmPracticeTest::submitAnswer() {
    if (!showsQuestion()) {
        return;
    }
    submitPracticeAnswer(PracticeProgress, PracticeChoice, *bank_);
    practiceShuffler_.shuffle(practiceChoiceButtons_);
    arrangeChoiceButtons(choices_, 0, practiceChoiceButtons_);
    render();
    practice::announceChoiceStateChanged();
}

void VelmPracticeTest::toggleAnswerShown() {
    if (!showsQuestion()) {
        return;
    }
    toggleAnswer(PracticeProgress, PracticeChoice, currentQuestion());
    render();
    practice::announceChoiceStateChanged();
}

void VelmPracticeTest::leave() {
    leavePractice(PracticeProgress, PracticeChoice);
    practice::announceChoiceStateChanged();
    returnToMenuPage();
}

void VelmPracticeTest::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        leave();
        return;
    }
    if (!showsQuestion() || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        submitAnswer();
    } else if (key == Qt::Key_Space || key == Qt::Key_E) {
        toggleAnswerShown();
    } else if (const auto place = choicePlaceForKey(key)) {
        practiceChoiceButtons_[static_cast<std::size_t>(*place)]->click();
    } else {
        QWidget::keyPressEvent(event);
    }
}

}  // namespace velmor
