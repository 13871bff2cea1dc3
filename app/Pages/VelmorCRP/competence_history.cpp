#include "Pages/VelmorCRP/competence_history.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "Pages/Reusable/header_bar.h"
#include "Pages/Reusable/study_screen.h"
#include "Pages/Reusable/window_drag_area.h"
#include "Pages/VelmorCRP/attempt_table_model.h"
#include "Pages/VelmorCRP/score_trend_chart.h"
#include "core/study_memory_rules.h"
#include "services/app_services.h"
#include "style/colours.h"
#include "style/fonts.h"

namespace velmor {

namespace {

constexpr int kSideMargin = 28;
constexpr int kTableRowHeight = 34;
constexpr int kTableRowsShown = 8;

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* textLine(const QString& text, int pixelSize, bool bold, const QColor& colour,
                 const QString& name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(textFont(pixelSize, bold));
    label->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    return label;
}

QLabel* sectionTitle(const QString& text, const QString& name, QWidget* parent) {
    auto* label = textLine(text, 20, false, colours::kTeal, name, parent);
    label->setFont(bebasFont(24));
    return label;
}

}  // namespace

CompetenceHistory::CompetenceHistory(const CompetenceEntry& entry, AppServices& services)
    : entry_(entry), services_(services) {
    setObjectName(QStringLiteral("competenceHistory"));
    setAccessibleName(QStringLiteral("History of ") + toQString(entry.competenceCode));
    auto* header = new HeaderBar(toQString(entry.levelCaption), QStringLiteral("RESULT HISTORY"),
                                 services.images, this);
    header->backButton()->setToolTip(QStringLiteral("Back to Mock Result (Esc)"));
    connect(header, &HeaderBar::backPressed, this, &CompetenceHistory::leaveRequested);

    auto* content = new QWidget();
    content->setObjectName(QStringLiteral("historyContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(kSideMargin, 20, kSideMargin, 28);
    column->setSpacing(10);

    auto* heading = textLine(
        toQString(entry.competenceCode) + QStringLiteral("  ") + toQString(entry.competenceTitle),
        20, true, Qt::black, QStringLiteral("historyHeading"), content);
    column->addWidget(heading);

    column->addWidget(sectionTitle(QStringLiteral("MOCK EXAMINATIONS"),
                                   QStringLiteral("attemptsTitle"), content));
    attemptsSummary_ =
        textLine(QString(), 15, false, Qt::black, QStringLiteral("attemptsSummary"), content);
    column->addWidget(attemptsSummary_);
    trend_ = new ScoreTrendChart(content);
    column->addWidget(trend_);

    model_ = new AttemptTableModel(this);
    table_ = new QTableView(content);
    table_->setObjectName(QStringLiteral("attemptsTable"));
    table_->setAccessibleName(QStringLiteral("Saved attempts, newest first"));
    table_->setToolTip(QStringLiteral("Saved attempts, newest first (arrow keys scroll)"));
    table_->setModel(model_);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setFocusPolicy(Qt::StrongFocus);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(kTableRowHeight);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->horizontalHeader()->setFont(textFont(14, true));
    table_->setFont(textFont(14));
    table_->setShowGrid(false);
    table_->setAlternatingRowColors(true);
    table_->setStyleSheet(
        QStringLiteral("QTableView { border: 1px solid #E0E0E0; "
                       "border-radius: 8px; alternate-background-color: "
                       "#F5FAFC; }"));
    column->addWidget(table_);

    column->addSpacing(10);
    column->addWidget(
        sectionTitle(QStringLiteral("ACCURACY BY TOPIC"), QStringLiteral("topicsTitle"), content));
    topicsNote_ =
        textLine(QString(), 15, false, Qt::darkGray, QStringLiteral("topicsNote"), content);
    column->addWidget(topicsNote_);
    topicsColumn_ = new QVBoxLayout();
    topicsColumn_->setSpacing(6);
    column->addLayout(topicsColumn_);
    column->addStretch(1);

    body_ = new StudyScreenBody(content, QStringLiteral("historyScroll"), this);
    layOutStudyScreen(this, header, body_);
    WindowDragArea::install(this, services.windowManager);

    connect(&services.memory, &StudyMemory::talliesChanged, this, &CompetenceHistory::showTopics);
    services.memory.readAttempts(entry.resultKey, this,
                                 [this](StudyResult<std::vector<AttemptRecord>> attempts) {
                                     showAttempts(std::move(attempts));
                                 });
    services.banks.load(
        std::string(entry.bankPath), this,
        [this](SharedQuestionList bank) {
            bank_ = std::move(bank);
            showTopics();
        },
        [this](const BankFailure& failure) {
            showTopicsProblem(QStringLiteral("The questions of this competence could not be read "
                                             "(%1: %2).")
                                  .arg(QString::fromStdString(failure.file),
                                       QString::fromStdString(failure.reason)));
        });
}

bool CompetenceHistory::showsHistory() const {
    return body_->showsContent();
}

void CompetenceHistory::showAttempts(StudyResult<std::vector<AttemptRecord>> attempts) {
    if (!attempts) {
        attemptsSummary_->setText(QStringLiteral("Your study records are not available. ") +
                                  attempts.error().detail);
        trend_->hide();
        table_->hide();
    } else if (attempts->empty()) {
        attemptsSummary_->setText(
            QStringLiteral("No mock examination of this competence has been saved yet. Finish one "
                           "in MOCK MODE and press SAVE AND EXIT to see it here."));
        trend_->hide();
        table_->hide();
    } else {
        std::vector<double> scores;
        scores.reserve(attempts->size());
        int passed = 0;
        for (const AttemptRecord& attempt : *attempts) {
            scores.push_back(QString::fromStdString(attempt.scoreText).toDouble());
            passed += attempt.passed ? 1 : 0;
        }
        const AttemptRecord& last = attempts->back();
        attemptsSummary_->setText(
            QStringLiteral("%1 saved %2, %3 passed. Best %4, last %5 (%6).")
                .arg(attempts->size())
                .arg(attempts->size() == 1 ? QStringLiteral("attempt") : QStringLiteral("attempts"))
                .arg(passed)
                .arg(*std::max_element(scores.begin(), scores.end()), 0, 'f', 2)
                .arg(QString::fromStdString(last.scoreText),
                     last.passed ? QStringLiteral("PASSED") : QStringLiteral("FAILED")));
        trend_->setScores(std::move(scores));
        const int rows = static_cast<int>(std::min<std::size_t>(attempts->size(), kTableRowsShown));
        model_->setAttempts(std::move(*attempts));
        table_->setFixedHeight(table_->horizontalHeader()->sizeHint().height() +
                               rows * kTableRowHeight + 4);
    }
    body_->showPage(StudyScreenBody::Content);
}

void CompetenceHistory::showTopicsProblem(const QString& text) {
    topicsNote_->setText(text);
    delete topics_;
    topics_ = nullptr;
}

void CompetenceHistory::showTopics() {
    if (bank_ == nullptr) {
        return;
    }
    const StudyMemory& memory = services_.memory;
    if (memory.state() == StudyMemory::State::Unavailable) {
        showTopicsProblem(QStringLiteral("Your study records are not available. ") +
                          memory.problem());
        return;
    }
    const std::vector<TopicAccuracy> topics = topicAccuracy(
        *bank_, identitiesOf(entry_.resultKey, *bank_), memory.tallies(entry_.resultKey));
    const bool answered = !topics.empty() && topics.front().answers() > 0;
    topicsNote_->setText(answered ? QStringLiteral("Over your practice and mock answers, weakest "
                                                   "first. PRACTISE goes through a topic's "
                                                   "questions.")
                                  : QStringLiteral("No question of this competence has been "
                                                   "answered yet. PRACTISE goes through a "
                                                   "topic's questions."));
    delete topics_;
    topics_ = new QWidget(topicsNote_->parentWidget());
    topics_->setObjectName(QStringLiteral("topicList"));
    auto* rows = new QVBoxLayout(topics_);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(6);
    for (const TopicAccuracy& topic : topics) {
        const QString name = QString::fromStdString(topic.topic);
        auto* row = new QWidget(topics_);
        row->setObjectName(QStringLiteral("topicRow"));
        row->setAccessibleName(name);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 2, 0, 2);
        line->setSpacing(12);
        auto* title = textLine(name, 15, true, Qt::black, QStringLiteral("topicName"), row);
        line->addWidget(title, 3);
        const bool hasAnswers = topic.answers() > 0;
        auto* bar = new QProgressBar(row);
        bar->setObjectName(QStringLiteral("topicAccuracy"));
        bar->setRange(0, 100);
        bar->setValue(hasAnswers ? static_cast<int>(topic.accuracy() * 100.0 + 0.5) : 0);
        bar->setTextVisible(false);
        bar->setFixedHeight(10);
        const QColor barColour = topic.accuracy() * 100.0 >= 70.0 ? colours::kGreen : colours::kRed;
        bar->setStyleSheet(QStringLiteral("QProgressBar { background: #EEEEEE; border: none; "
                                          "border-radius: 5px; } QProgressBar::chunk { "
                                          "background: %1; border-radius: 5px; }")
                               .arg(barColour.name()));
        line->addWidget(bar, 2);
        const QString figures = hasAnswers ? QStringLiteral("%1  (%2 of %3 right)")
                                                 .arg(percentText(topic.accuracy()))
                                                 .arg(topic.right)
                                                 .arg(topic.answers())
                                           : QStringLiteral("not answered yet");
        auto* numbers =
            textLine(figures, 14, false, Qt::darkGray, QStringLiteral("topicFigures"), row);
        numbers->setWordWrap(false);
        line->addWidget(numbers, 2);
        auto* practise = new QPushButton(QStringLiteral("PRACTISE"), row);
        practise->setObjectName(QStringLiteral("practiseTopic"));
        practise->setAccessibleName(QStringLiteral("Practise ") + name);
        practise->setToolTip(
            QStringLiteral("Practise the %1 questions of this topic (Enter)").arg(topic.questions));
        practise->setCursor(Qt::PointingHandCursor);
        practise->setFont(textFont(13));
        practise->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; "
                                               "border: none; border-radius: 8px; padding: 6px "
                                               "14px; } QPushButton:focus { background: %2; }")
                                    .arg(colours::kBlue.name(), colours::kButtonBlueDark.name()));
        connect(practise, &QPushButton::clicked, this,
                [this, name] { emit topicPracticeRequested(entry_, name); });
        line->addWidget(practise);
        bar->setAccessibleName(name + QStringLiteral(": ") + figures);
        rows->addWidget(row);
    }
    topicsColumn_->addWidget(topics_);
}

void CompetenceHistory::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        emit leaveRequested();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
            button->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

}  // namespace velmor
