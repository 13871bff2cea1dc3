#include "Pages/VelmorCRP/velm-mock.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <chrono>

#include "Pages/Reusable/header_bar.h"
#include "Pages/Reusable/mode_selections.h"
#include "Pages/Reusable/question_card.h"
#include "Pages/Reusable/study_screen.h"
#include "Pages/Reusable/window_drag_area.h"
#include "Pages/VelmorCRP/bank_cache.h"
#include "Pages/VelmorCRP/choice_buttons.h"
#include "Pages/VelmorCRP/choice_shuffler.h"
#include "Pages/VelmorCRP/countdown_ticker.h"
#include "Pages/VelmorCRP/examination_report.h"
#include "Pages/VelmorCRP/mock_band.h"
#include "Pages/VelmorCRP/mock_progress.h"
#include "Pages/VelmorCRP/mock_rules.h"
#include "Pages/VelmorCRP/mock_state.h"
#include "navigation/mode_navigation.h"
#include "store/preferences_registry.h"
#include "store/results_store.h"
#include "style/colors.h"
#include "style/fonts.h"

namespace velmor {

namespace {

constexpr int kSideMargin = 24;
constexpr int kChoiceMargin = 8;
// Index of the card's row in the content column: band, card, choices, submit row.
constexpr int kCardIndex = 1;

}  // namespace

struct VelmMock::VelmMockState {
    std::chrono::microseconds remainingTime;
    std::unique_ptr<CountdownTicker> countdownTimer;
    ChoiceShuffler shuffler;
    std::array<ChoiceButton*, 4> choiceButtons{};
    PreferencesStore* prefs = nullptr;
    SharedQuestionList bank;
    bool ended = false;

    StudyScreenBody* body = nullptr;
    QVBoxLayout* column = nullptr;
    MockBand* band = nullptr;
    QuestionCard* card = nullptr;
    QVBoxLayout* choices = nullptr;
    QPushButton* submit = nullptr;
    HeaderBar* header = nullptr;
    QPointer<ExaminationReport> report;
};

VelmMock::VelmMock() : state_(std::make_unique<VelmMockState>()) {
    setObjectName(QStringLiteral("velmMock"));

    VelmMockState& s = *state_;
    s.remainingTime = examinationLength(MockSelection.mockItemCount);
    s.countdownTimer = makeCountdownTicker();

    s.header = new HeaderBar(QString::fromStdString(MockSelection.levelCaption),
                             QStringLiteral("MOCK EXAMINATION"), this);
    s.header->backButton()->setToolTip(QStringLiteral("Leave the examination (Esc)"));
    connect(s.header, &HeaderBar::backPressed, this, &VelmMock::leaveExamination);

    auto* content = new QWidget();
    content->setObjectName(QStringLiteral("mockContent"));
    s.column = new QVBoxLayout(content);
    s.column->setContentsMargins(0, 0, 0, 20);
    s.column->setSpacing(12);

    s.band = new MockBand(content);
    s.column->addWidget(s.band);
    s.column->addSpacing(0);  // stands in the card's place until the first item is drawn

    // The buttons are made once, in the order A, B, C, D; the shuffles move them around.
    s.choiceButtons = {new mock::ChoiceA(content), new mock::ChoiceB(content),
                       new mock::ChoiceC(content), new mock::ChoiceD(content)};
    s.choices = new QVBoxLayout();
    s.choices->setContentsMargins(kSideMargin, kChoiceMargin, kSideMargin, kChoiceMargin);
    s.choices->setSpacing(2 * kChoiceMargin);
    arrangeChoiceButtons(s.choices, 0, s.choiceButtons);
    s.column->addLayout(s.choices);

    s.submit = createSubmitButton(content);
    connect(s.submit, &QPushButton::clicked, this, &VelmMock::submitAnswer);
    auto* submitRow = new QHBoxLayout();
    submitRow->setContentsMargins(kSideMargin, 0, kSideMargin, 0);
    submitRow->addWidget(s.submit);
    s.column->addLayout(submitRow);
    s.column->addStretch();

    s.body = new StudyScreenBody(content, QStringLiteral("mockScroll"), this);
    layOutStudyScreen(this, s.header, s.body);

    WindowDragArea::install(this);
    // The examination (and its countdown) begins once the bank is there; a bank that never
    // loads leaves the loading animation, no countdown and no report.
    BankCache::instance().load(MockSelection.bankPath, this,
                               [this](SharedQuestionList bank) { showBank(std::move(bank)); });
}

VelmMock::~VelmMock() = default;

void VelmMock::showBank(SharedQuestionList bank) {
    VelmMockState& s = *state_;
    if (s.bank != nullptr) {
        return;  // the examination runs on the bank it started with
    }
    s.bank = std::move(bank);
    if (!drawBound(MockSelection.bankItemCount, s.bank->size())) {
        s.body->showPage(StudyScreenBody::Empty);
        return;
    }
    // A new examination: item 1, no points, no pick carried over from anywhere.
    resetExamination(MockProgress, MockChoice);
    drawItem();
    showCountdown();
    s.body->showPage(StudyScreenBody::Content);
    startTimer();
}

void VelmMock::drawItem() {
    VelmMockState& s = *state_;
    if (const std::optional<int> position = drawItemPosition(
            MockSelection.bankItemCount, s.bank->size(), *QRandomGenerator::global())) {
        velmor::random = *position;
    }
    s.shuffler.shuffle(s.choiceButtons);
    arrangeChoiceButtons(s.choices, 0, s.choiceButtons);
    showCounter();
    showQuestion();
    mock::announceChoiceStateChanged();
}

void VelmMock::showCounter() {
    state_->band->setCounter(MockProgress.itemNumber, MockSelection.mockItemCount);
}

void VelmMock::showCountdown() {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(state_->remainingTime).count();
    state_->band->setCountdown(countdownText(seconds));
}

void VelmMock::showQuestion() {
    VelmMockState& s = *state_;
    const Quiztion& question = (*s.bank)[static_cast<std::size_t>(velmor::random)];
    auto* card =
        new QuestionCard(QString::fromStdString(question.title), QString(), s.band->parentWidget());
    card->addText(QString::fromStdString(question.ques), Qt::black, 15, true);
    auto* cardRow = new QHBoxLayout();
    cardRow->setContentsMargins(kSideMargin, 0, kSideMargin, 0);
    cardRow->addWidget(card);
    QLayoutItem* old = s.column->takeAt(kCardIndex);
    delete s.card;
    delete old;
    s.column->insertLayout(kCardIndex, cardRow);
    s.card = card;
}

void VelmMock::startTimer() {
    state_->countdownTimer->start([this] { setCountDown(); });
}

void VelmMock::setCountDown() {
    VelmMockState& s = *state_;
    if (countDown(s.remainingTime) == TickOutcome::Counted) {
        showCountdown();
        return;
    }
    endExamination();
}

void VelmMock::stopTimer() {
    state_->countdownTimer->stop();
}

void VelmMock::submitAnswer() {
    VelmMockState& s = *state_;
    if (s.ended || !s.body->showsContent()) {
        return;
    }
    const Quiztion& item = (*s.bank)[static_cast<std::size_t>(velmor::random)];
    const SubmissionOutcome outcome =
        submitMockAnswer(MockProgress, MockChoice, item, MockSelection.mockItemCount);
    if (outcome == SubmissionOutcome::Completed) {
        // The counter stays at N / N beneath the report.
        mock::announceChoiceStateChanged();
        endExamination();
        return;
    }
    drawItem();
}

void VelmMock::endExamination() {
    VelmMockState& s = *state_;
    if (s.ended) {
        return;
    }
    s.ended = true;
    // The countdown stops with the examination, so no second report can open over this one.
    stopTimer();
    settleVerdict(MockProgress);
    s.report = new ExaminationReport(this);
    connect(s.report, &ExaminationReport::saveAndExitPressed, this, &VelmMock::saveAndExit);
}

void VelmMock::saveAndExit() {
    VelmMockState& s = *state_;
    auto store = obtainPreferencesStore();
    if (store) {
        s.prefs = *store;
        saveResult(*s.prefs, QString::fromStdString(MockSelection.resultKey), MockProgress.passed,
                   scoreText(MockProgress.pointsEarned, MockProgress.pointsAttempted));
    } else {
        qDebug() << "mock examination: the result cannot be saved:" << store.error().detail;
    }
    resetExamination(MockProgress, MockChoice);
    mock::announceChoiceStateChanged();
    stopTimer();
    returnToMenuPage();
}

void VelmMock::leaveExamination() {
    resetExamination(MockProgress, MockChoice);
    mock::announceChoiceStateChanged();
    stopTimer();
    returnToMenuPage();
}

void VelmMock::keyPressEvent(QKeyEvent* event) {
    VelmMockState& s = *state_;
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (s.report != nullptr) {
        // The report is modal: Enter saves and exits, every other key does nothing.
        if (enter) {
            saveAndExit();
        }
        event->accept();
        return;
    }
    if (key == Qt::Key_Escape) {
        leaveExamination();
        return;
    }
    if (!s.body->showsContent() || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (enter) {
        submitAnswer();
    } else if (const auto place = choicePlaceForKey(key)) {
        s.choiceButtons[static_cast<std::size_t>(*place)]->click();
    } else {
        QWidget::keyPressEvent(event);
    }
}

}  // namespace velmor
