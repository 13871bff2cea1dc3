#include "Pages/VelmorCRP/velm-mock.h"

#include <QDateTime>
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

#include <chrono>

#include "Pages/Reusable/header_bar.h"
#include "Pages/Reusable/question_card.h"
#include "Pages/Reusable/study_screen.h"
#include "Pages/Reusable/window_drag_area.h"
#include "Pages/VelmorCRP/choice_buttons.h"
#include "Pages/VelmorCRP/examination_report.h"
#include "Pages/VelmorCRP/mock_band.h"
#include "core/examination_review.h"
#include "core/mock_rules.h"
#include "core/question_identity.h"
#include "core/study_state.h"
#include "services/app_services.h"
#include "services/countdown_ticker.h"
#include "store/results_store.h"
#include "store/save_status.h"
#include "style/colours.h"
#include "style/fonts.h"

namespace velmor {

namespace {

constexpr int kSideMargin = 24;
constexpr int kChoiceMargin = 8;
// Index of the card's row in the content column: band, card, choices, submit row.
constexpr int kCardIndex = 1;

}  // namespace

struct VelmMock::VelmMockState {
    VelmMockState(MockState& mode, AppServices& services) : mode(mode), services(services) {}

    MockState& mode;
    AppServices& services;
    std::chrono::microseconds remainingTime;
    std::unique_ptr<CountdownTicker> countdownTimer;
    ChoiceButtons* choiceButtons = nullptr;
    PreferencesStore* prefs = nullptr;
    SharedQuestionList bank;
    bool ended = false;

    StudyScreenBody* body = nullptr;
    QVBoxLayout* column = nullptr;
    MockBand* band = nullptr;
    QuestionCard* card = nullptr;
    QPushButton* submit = nullptr;
    HeaderBar* header = nullptr;
    QPointer<ExaminationReport> report;
};

VelmMock::VelmMock(MockState& state, AppServices& services)
    : state_(std::make_unique<VelmMockState>(state, services)) {
    setObjectName(QStringLiteral("velmMock"));

    VelmMockState& s = *state_;
    const MockSelectionRecord& selection = s.mode.MockSelection();
    s.remainingTime = examinationLength(selection.mockItemCount);
    s.countdownTimer = services.countdownTickers();

    s.header = new HeaderBar(QString::fromStdString(selection.levelCaption),
                             QStringLiteral("MOCK EXAMINATION"), services.images, this);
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
    auto* choices = new QVBoxLayout();
    choices->setContentsMargins(kSideMargin, kChoiceMargin, kSideMargin, kChoiceMargin);
    choices->setSpacing(2 * kChoiceMargin);
    s.choiceButtons = new ChoiceButtons(ChoiceVariant::Mock, content, choices);
    connect(s.choiceButtons, &ChoiceButtons::picked, &s.mode, &MockState::press);
    s.column->addLayout(choices);

    s.submit = createSubmitButton(content);
    connect(s.submit, &QPushButton::clicked, this, &VelmMock::submitAnswer);
    auto* submitRow = new QHBoxLayout();
    submitRow->setContentsMargins(kSideMargin, 0, kSideMargin, 0);
    submitRow->addWidget(s.submit);
    s.column->addLayout(submitRow);
    s.column->addStretch();

    s.body = new StudyScreenBody(content, QStringLiteral("mockScroll"), this);
    layOutStudyScreen(this, s.header, s.body);

    WindowDragArea::install(this, services.windowManager);
    // A pick, a move to another item, a cleared pick: the choices show it once.
    connect(&s.mode, &MockState::changed, this, &VelmMock::showChoices);
    // The examination (and its countdown) begins once the bank is there; a bank that cannot be
    // read says why, and no countdown starts.
    services.banks.load(
        selection.bankPath, this, [this](SharedQuestionList bank) { showBank(std::move(bank)); },
        [this](const BankFailure& failure) {
            state_->body->showUnreadable(failure);
            state_->choiceButtons->showAll(ChoiceView::Kind::Nothing);
        });
}

VelmMock::~VelmMock() = default;

void VelmMock::showBank(SharedQuestionList bank) {
    VelmMockState& s = *state_;
    if (s.bank != nullptr) {
        return;  // the examination runs on the bank it started with
    }
    s.bank = std::move(bank);
    if (!drawBound(s.mode.MockSelection().bankItemCount, s.bank->size())) {
        s.choiceButtons->showAll(ChoiceView::Kind::Nothing);
        s.body->showPage(StudyScreenBody::Empty);
        return;
    }
    // A new examination: item 1, no points, no pick carried over from anywhere.
    s.mode.resetExamination();
    drawItem();
    showCountdown();
    s.body->showPage(StudyScreenBody::Content);
    startTimer();
}

void VelmMock::drawItem() {
    VelmMockState& s = *state_;
    s.choiceButtons->shuffle();
    if (const std::optional<int> position = drawItemPosition(
            s.mode.MockSelection().bankItemCount, s.bank->size(), *QRandomGenerator::global())) {
        s.mode.moveTo(*position);
    }
    showCounter();
    showQuestion();
}

void VelmMock::showCounter() {
    state_->band->setCounter(state_->mode.MockProgress().itemNumber,
                             state_->mode.MockSelection().mockItemCount);
}

void VelmMock::showChoices() {
    VelmMockState& s = *state_;
    if (s.bank == nullptr) {
        return;
    }
    const auto position = static_cast<std::size_t>(s.mode.random());
    if (position < s.bank->size()) {
        s.choiceButtons->showQuestion((*s.bank)[position], s.mode.MockChoice());
    } else {
        s.choiceButtons->showAll(ChoiceView::Kind::Nothing);
    }
}

void VelmMock::showCountdown() {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(state_->remainingTime).count();
    state_->band->setCountdown(countdownText(seconds));
}

void VelmMock::showQuestion() {
    VelmMockState& s = *state_;
    const Quiztion& question = (*s.bank)[static_cast<std::size_t>(s.mode.random())];
    auto* card =
        new QuestionCard(QString::fromStdString(question.title), QString(), s.band->parentWidget());
    card->addText(QString::fromStdString(question.ques), Qt::black, 15, true)
        ->setObjectName(QStringLiteral("cardQuestion"));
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
    const Quiztion& item = (*s.bank)[static_cast<std::size_t>(s.mode.random())];
    const std::string& key = s.mode.MockSelection().resultKey;
    const std::string pick = s.mode.MockChoice().selectedLetter;
    s.services.memory.recordAnswer({QDateTime::currentMSecsSinceEpoch(), key,
                                    questionIdentity(key, item), pick, item.ans == pick,
                                    AnswerMode::Mock});
    if (s.mode.submit(item) == SubmissionOutcome::Completed) {
        // The counter stays at N / N beneath the report.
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
    s.mode.settleVerdict();
    // A store that cannot write says so on the report, before the user relies on the result
    // being kept. Loading the store is what checks its folder.
    QString saveProblem;
    if (auto store = s.services.preferences.obtain();
        store && (*store)->saveStatus().state() == SaveStatus::State::Failing) {
        saveProblem = saveStatusText((*store)->saveStatus());
    }
    const MockProgressRecord& progress = s.mode.MockProgress();
    ExaminationOutcome outcome{
        scoreText(progress.pointsEarned, progress.pointsAttempted), progress.passed, {}};
    if (s.bank != nullptr) {
        outcome.items = reviewItems(*s.bank, s.mode.answeredItems());
    }
    s.report = new ExaminationReport(saveProblem, outcome, this);
    connect(s.report, &ExaminationReport::saveAndExitPressed, this, &VelmMock::saveAndExit);
}

void VelmMock::saveAndExit() {
    VelmMockState& s = *state_;
    auto store = s.services.preferences.obtain();
    if (store) {
        s.prefs = *store;
        const MockProgressRecord& progress = s.mode.MockProgress();
        saveResult(*s.prefs, QString::fromStdString(s.mode.MockSelection().resultKey),
                   progress.passed, scoreText(progress.pointsEarned, progress.pointsAttempted));
    } else {
        qDebug() << "mock examination: the result cannot be saved:" << store.error().detail;
    }
    saveAttempt();
    leaveExamination();
}

void VelmMock::saveAttempt() {
    VelmMockState& s = *state_;
    const MockProgressRecord& progress = s.mode.MockProgress();
    const std::string& key = s.mode.MockSelection().resultKey;
    std::vector<AttemptItem> items;
    for (const MockItemRecord& item : s.mode.answeredItems()) {
        if (s.bank != nullptr && static_cast<std::size_t>(item.position) < s.bank->size()) {
            items.push_back(
                {questionIdentity(key, (*s.bank)[static_cast<std::size_t>(item.position)]),
                 item.pick, item.correct, item.points});
        }
    }
    const QString score = scoreText(progress.pointsEarned, progress.pointsAttempted);
    s.services.memory.saveAttempt(
        {0, QDateTime::currentMSecsSinceEpoch(), key,
         static_cast<int>(s.mode.answeredItems().size()), progress.pointsEarned,
         progress.pointsAttempted, score.toStdString(), progress.passed},
        std::move(items));
}

void VelmMock::leaveExamination() {
    stopTimer();
    state_->mode.resetExamination();
    emit leaveRequested();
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
    } else if (!s.choiceButtons->pressKey(key)) {
        QWidget::keyPressEvent(event);
    }
}

}  // namespace velmor
