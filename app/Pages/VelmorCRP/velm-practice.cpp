#include "Pages/VelmorCRP/velm-practice.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "Pages/Reusable/header_bar.h"
#include "Pages/Reusable/question_card.h"
#include "Pages/Reusable/study_screen.h"
#include "Pages/Reusable/window_drag_area.h"
#include "Pages/VelmorCRP/answer_box.h"
#include "Pages/VelmorCRP/choice_buttons.h"
#include "Pages/VelmorCRP/practice_counts_band.h"
#include "core/study_memory_rules.h"
#include "core/study_state.h"
#include "services/app_services.h"
#include "style/colours.h"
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

// The header's third line: what this practice goes through.
QString modeName(const PracticeSelectionRecord& selection) {
    switch (selection.scope) {
        case PracticeScope::WholeBank:
            break;
        case PracticeScope::MarkedQuestions:
            return QStringLiteral("MARKED QUESTIONS");
        case PracticeScope::WrongAnswers:
            return QStringLiteral("WRONG ANSWERS");
        case PracticeScope::Topic:
            return QStringLiteral("TOPIC PRACTICE: ") +
                   QString::fromStdString(selection.topic).toUpper();
    }
    return QStringLiteral("PRACTICE TEST MODE");
}

}  // namespace

VelmPracticeTest::VelmPracticeTest(PracticeState& state, AppServices& services)
    : state_(state), services_(services) {
    setObjectName(QStringLiteral("velmPracticeTest"));
    auto* header = new HeaderBar(QString::fromStdString(state_.PracticeSelection().levelCaption),
                                 modeName(state_.PracticeSelection()), services.images, this);
    header->backButton()->setToolTip(QStringLiteral("Leave the practice (Esc)"));
    connect(header, &HeaderBar::backPressed, this, &VelmPracticeTest::leave);

    auto* content = new QWidget();
    content->setObjectName(QStringLiteral("practiceContent"));
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(0, 0, 0, 20);
    column_->setSpacing(12);

    counts_ = new PracticeCountsBand(content);
    column_->addWidget(counts_);
    column_->addSpacing(0);  // stands in the card's place until the bank is there

    // How a question leaves the wrong answers, said where they are practised.
    static_assert(kRightAnswersToClear == 2, "the note below says twice");
    reviewNote_ = new QLabel(
        QStringLiteral("A question leaves your wrong answers once you answer it right twice in a "
                       "row."),
        content);
    reviewNote_->setObjectName(QStringLiteral("reviewNote"));
    reviewNote_->setWordWrap(true);
    reviewNote_->setFont(textFont(14));
    reviewNote_->setContentsMargins(24, 0, 24, 0);
    reviewNote_->setStyleSheet(QStringLiteral("color: %1;").arg(colours::kRed.name()));
    reviewNote_->setVisible(state_.PracticeSelection().scope == PracticeScope::WrongAnswers);
    column_->addWidget(reviewNote_);

    answerBox_ = new AnswerBox(content);
    answerBox_->hide();
    auto* answerRow = new QHBoxLayout();
    answerRow->setContentsMargins(24, 0, 24, 0);
    answerRow->addWidget(answerBox_);
    column_->addLayout(answerRow);

    // The buttons are made once, in the order A, B, C, D; a submission moves them around.
    auto* choices = new QVBoxLayout();
    choices->setContentsMargins(24, kChoiceMargin, 24, kChoiceMargin);
    choices->setSpacing(2 * kChoiceMargin);
    practiceChoiceButtons_ = new ChoiceButtons(ChoiceVariant::Practice, content, choices);
    connect(practiceChoiceButtons_, &ChoiceButtons::picked, &state_, &PracticeState::press);
    column_->addLayout(choices);

    auto* row = new QHBoxLayout();
    row->setContentsMargins(24, 0, 24, 0);
    row->setSpacing(8);
    submit_ = createSubmitButton(content);
    connect(submit_, &QPushButton::clicked, this, &VelmPracticeTest::submitAnswer);
    row->addWidget(submit_, 1);

    bookmark_ = iconButton(QStringLiteral("Bookmark"), QString(), content);
    connect(bookmark_, &QToolButton::clicked, this, &VelmPracticeTest::toggleMark);
    row->addWidget(bookmark_);

    eye_ = iconButton(QStringLiteral("Show answer"), QString(), content);
    connect(eye_, &QToolButton::clicked, this, &VelmPracticeTest::toggleAnswerShown);
    row->addWidget(eye_);
    column_->addLayout(row);
    column_->addStretch();

    body_ = new StudyScreenBody(content, QStringLiteral("practiceScroll"), this);
    layOutStudyScreen(this, header, body_);

    WindowDragArea::install(this, services.windowManager);
    // Every change of the practice state (a pick, a submission, the answer shown) is shown once.
    connect(&state_, &PracticeState::changed, this, [this] {
        if (showsQuestion()) {
            render();
        }
    });
    connect(&services.memory, &StudyMemory::marksChanged, this, &VelmPracticeTest::showBookmark);
    connect(&services.memory, &StudyMemory::stateChanged, this, [this] {
        showBookmark();
        if (loadedBank_ != nullptr && bank_ == nullptr) {
            chooseQuestions();
        }
    });
    showBookmark();
    services.banks.load(
        state_.PracticeSelection().bankPath, this,
        [this](SharedQuestionList bank) { showBank(std::move(bank)); },
        [this](const BankFailure& failure) {
            body_->showUnreadable(failure);
            practiceChoiceButtons_->showAll(ChoiceView::Kind::Nothing);
        });
}

void VelmPracticeTest::reseedShuffler(std::uint64_t seed) {
    practiceChoiceButtons_->reseed(seed);
}

bool VelmPracticeTest::showsQuestion() const {
    return bank_ != nullptr && !bank_->empty();
}

const Quiztion& VelmPracticeTest::currentQuestion() const {
    return (*bank_)[static_cast<std::size_t>(state_.PracticeProgress().position)];
}

void VelmPracticeTest::showBank(SharedQuestionList bank) {
    if (loadedBank_ != nullptr) {
        return;  // the practice goes on with the questions it chose
    }
    loadedBank_ = std::move(bank);
    if (loadedBank_->empty()) {
        bank_ = loadedBank_;
        practiceChoiceButtons_->showAll(ChoiceView::Kind::Nothing);
        body_->showPage(StudyScreenBody::Empty);
        return;
    }
    chooseQuestions();
}

void VelmPracticeTest::chooseQuestions() {
    const PracticeSelectionRecord& selection = state_.PracticeSelection();
    if (selection.scope == PracticeScope::WholeBank) {
        practise(loadedBank_);
        return;
    }
    if (selection.scope == PracticeScope::Topic) {
        auto questions =
            std::make_shared<const QuestionList>(questionsOfTopic(*loadedBank_, selection.topic));
        if (questions->empty()) {
            body_->showNotice(QStringLiteral("This topic has no questions in the bank."),
                              {QString::fromStdString(selection.topic)});
            return;
        }
        practise(std::move(questions));
        return;
    }
    const StudyMemory& memory = services_.memory;
    if (memory.state() == StudyMemory::State::Opening) {
        return;  // chosen once the records are open (stateChanged)
    }
    if (memory.state() != StudyMemory::State::Ready) {
        body_->showNotice(QStringLiteral("Your study records are not available."),
                          {memory.problem()});
        return;
    }
    const bool marked = selection.scope == PracticeScope::MarkedQuestions;
    const QuestionIdSet wanted = marked ? memory.marked(selection.resultKey)
                                        : awaitingReview(memory.tallies(selection.resultKey));
    auto questions = std::make_shared<const QuestionList>(questionsWithIdentity(
        *loadedBank_, identitiesOf(selection.resultKey, *loadedBank_), wanted));
    if (!questions->empty()) {
        practise(std::move(questions));
    } else if (marked) {
        body_->showNotice(
            QStringLiteral("No marked questions yet."),
            {QStringLiteral("To mark a question, open PRACTICE MODE and press the bookmark beside "
                            "SUBMIT ANSWER (or the M key) while it is shown."),
             QStringLiteral("Marked questions of this competence are practised here.")});
    } else {
        body_->showNotice(
            QStringLiteral("No wrong answers to review."),
            {QStringLiteral("Questions you answer wrongly in practice or in a mock examination "
                            "come here, until you answer them right twice in a row.")});
    }
}

void VelmPracticeTest::practise(SharedQuestionList questions) {
    identities_ = identitiesOf(state_.PracticeSelection().resultKey, *questions);
    // Brought into the list before the screen has it, so the change is drawn once, below.
    state_.keepPositionInBank(questions->size());
    bank_ = std::move(questions);
    render();
    body_->showPage(StudyScreenBody::Content);
}

void VelmPracticeTest::showBookmark() {
    const StudyMemory& memory = services_.memory;
    const bool marked =
        showsQuestion() &&
        memory.isMarked(state_.PracticeSelection().resultKey,
                        identities_[static_cast<std::size_t>(state_.PracticeProgress().position)]);
    bookmark_->setIcon(
        materialIcon(marked ? Icon::Bookmark : Icon::BookmarkBorder, colours::kGold, kIconSize));
    QString tip;
    if (!memory.accepting()) {
        tip = QStringLiteral("Marks cannot be kept. ") + memory.problem();
    } else if (marked) {
        tip = QStringLiteral("Marked: it is in MARK FAVORITE. Press to unmark it (M)");
    } else {
        tip = QStringLiteral("Mark this question for MARK FAVORITE (M)");
    }
    bookmark_->setToolTip(tip);
    bookmark_->setAccessibleName(marked ? QStringLiteral("Unmark question")
                                        : QStringLiteral("Mark question"));
    bookmark_->setEnabled(memory.accepting());
}

void VelmPracticeTest::toggleMark() {
    if (!showsQuestion()) {
        return;
    }
    const std::string& key = state_.PracticeSelection().resultKey;
    const QuestionId id = identities_[static_cast<std::size_t>(state_.PracticeProgress().position)];
    services_.memory.setMarked(key, id, !services_.memory.isMarked(key, id));
}

void VelmPracticeTest::render() {
    const PracticeProgressRecord& progress = state_.PracticeProgress();
    const int position = progress.position;
    if (position < 0 || static_cast<std::size_t>(position) >= bank_->size()) {
        // Leaving puts the position back to 1, which a list of one question lacks; the screen
        // is on its way out and keeps what it shows.
        return;
    }
    const Quiztion& question = currentQuestion();
    counts_->setCounts(practiceItemNumber(position, state_.PracticeSelection().scope),
                       static_cast<int>(bank_->size()), progress.wrongCount, progress.correctCount);
    showBookmark();
    practiceChoiceButtons_->showQuestion(question, state_.PracticeChoice(), &correctMarkOf);

    if (position != cardPosition_) {
        auto* card = new QuestionCard(QString::fromStdString(question.title), QString(),
                                      counts_->parentWidget());
        card->addText(QString::fromStdString(question.ques), Qt::black, 15, true)
            ->setObjectName(QStringLiteral("cardQuestion"));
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
    answerBox_->setVisible(progress.answerShown);
    const bool shown = progress.answerShown;
    eye_->setIcon(
        materialIcon(shown ? Icon::Visibility : Icon::VisibilityOff, colours::kBlue, kIconSize));
    eye_->setToolTip(shown ? QStringLiteral("Hide the answer (Space or E)")
                           : QStringLiteral("Show the answer (Space or E)"));
}

void VelmPracticeTest::submitAnswer() {
    if (!showsQuestion()) {
        return;
    }
    const std::size_t position = static_cast<std::size_t>(state_.PracticeProgress().position);
    const QuestionId question = identities_[position];
    const std::string pick = state_.PracticeChoice().selectedLetter;
    practiceChoiceButtons_->shuffle();
    const PracticeVerdict verdict = state_.submit(*bank_);
    services_.memory.recordAnswer({QDateTime::currentMSecsSinceEpoch(),
                                   state_.PracticeSelection().resultKey, question, pick,
                                   verdict == PracticeVerdict::Correct, AnswerMode::Practice});
}

void VelmPracticeTest::toggleAnswerShown() {
    if (!showsQuestion()) {
        return;
    }
    state_.toggleAnswer(currentQuestion());
}

void VelmPracticeTest::leave() {
    state_.leave();
    emit leaveRequested();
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
    } else if (key == Qt::Key_M) {
        toggleMark();
    } else if (!practiceChoiceButtons_->pressKey(key)) {
        QWidget::keyPressEvent(event);
    }
}

}  // namespace velmor
