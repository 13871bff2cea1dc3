#include "Pages/VelmorCRP/velm-mockres.h"

#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <array>
#include <string_view>
#include <vector>

#include "core/catalogue.h"
#include "store/preferences_registry.h"
#include "store/results_store.h"
#include "style/colours.h"
#include "style/fonts.h"

namespace velmor {

namespace {

// The levels in the order the report stacks their tables, and the name each table goes by.
struct ReportLevel {
    std::string_view levelCaption;
    const char* tableName;
};
constexpr std::array<ReportLevel, 5> kReportLevels{{
    {"DECK MANAGEMENT LEVEL", "deckManagementTable"},
    {"ENGINE MANAGEMENT LEVEL", "engineManagementTable"},
    {"DECK OPERATIONAL LEVEL", "deckOperationalTable"},
    {"ENGINE OPERATIONAL LEVEL", "engineOperationalTable"},
    {"GMDSS", "gmdssTable"},
}};

constexpr std::array<const char*, 6> kHeaders{"FUNCTION", "COMPETENCE",   "SCORE",
                                              "ITEMS",    "PASSING RATE", "GRADE"};
constexpr std::array<const char*, 6> kCellNames{"function", "competence",  "score",
                                                "items",    "passingRate", "grade"};
enum Column { FunctionColumn, CompetenceColumn, ScoreColumn, ItemsColumn, RateColumn, GradeColumn };

constexpr int kTableGap = 28;
constexpr int kPageMargin = 28;
constexpr int kHeaderRowHeight = 52;
constexpr int kDataRowHeight = 44;
const QColor kDivider = QColor::fromRgb(0xE0, 0xE0, 0xE0);
const QColor kBodyText = QColor::fromRgba(0xDE000000);  // the default text: 87% black
const QString kHistoryTip =
    QStringLiteral("Open this competence's history: attempts, trend and topics (click, or Enter)");

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* makeCell(const QString& text, QWidget* parent, int height, bool lastRow) {
    auto* cell = new QLabel(text, parent);
    cell->setTextFormat(Qt::PlainText);
    cell->setMinimumHeight(height);
    cell->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cell->setContentsMargins(16, 0, 16, 0);
    cell->setProperty("lastRow", lastRow);
    return cell;
}

}  // namespace

struct VelmMockResult::VelmMockResultState {
    struct Row {
        const CompetenceEntry* entry = nullptr;
        bool gradingStatus = false;
        QString score;  // empty until the store has been read
        QLabel* scoreCell = nullptr;
        QLabel* gradeCell = nullptr;
    };
    explicit VelmMockResultState(PreferencesRegistry& registry) : preferences(registry) {}

    PreferencesRegistry& preferences;
    PreferencesStore* prefs = nullptr;
    std::vector<Row> rows;
    QLabel* saveNotice = nullptr;
};

VelmMockResult::VelmMockResult(PreferencesRegistry& preferences)
    : state_(std::make_unique<VelmMockResultState>(preferences)) {
    setObjectName(QStringLiteral("mockResultReport"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("mockResultScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(scroll);

    auto* content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("mockResultContent"));
    content->setStyleSheet(
        QStringLiteral(
            "#mockResultContent { background: white; }"
            "QFrame[reportTable=\"true\"] { background: white; border: 1px solid %1;"
            " border-radius: 8px; }"
            "QLabel { border: none; border-bottom: 1px solid %1; background: transparent;"
            " color: %2; }"
            "QLabel[lastRow=\"true\"] { border-bottom-color: transparent; }"
            "QLabel:focus { background: #E3F2FD; }")
            .arg(kDivider.name(), kBodyText.name(QColor::HexArgb)));
    buildTables(content);
    scroll->setWidget(content);

    retrieve();
    if (PreferencesStore* store = state_->preferences.store()) {
        connect(&store->saveStatus(), &SaveStatus::changed, this, &VelmMockResult::showSaveStatus);
    }
    showSaveStatus();
}

void VelmMockResult::showSaveStatus() {
    PreferencesStore* store = state_->preferences.store();
    const QString text = store != nullptr ? saveStatusText(store->saveStatus()) : QString();
    QLabel* notice = state_->saveNotice;
    notice->setText(text);
    const bool failing =
        store != nullptr && store->saveStatus().state() == SaveStatus::State::Failing;
    // Set on the label itself, so the page's rule for every label does not override it.
    notice->setStyleSheet(QStringLiteral("QLabel#saveNotice { color: %1; border: none; }")
                              .arg((failing ? colours::kRed : colours::kGreen).name()));
    notice->setVisible(!text.isEmpty());
}

VelmMockResult::~VelmMockResult() = default;

void VelmMockResult::buildTables(QWidget* content) {
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
    column->setSpacing(kTableGap);

    state_->saveNotice = new QLabel(content);
    state_->saveNotice->setObjectName(QStringLiteral("saveNotice"));
    state_->saveNotice->setTextFormat(Qt::PlainText);
    state_->saveNotice->setWordWrap(true);
    state_->saveNotice->setFont(textFont(15, true));
    state_->saveNotice->hide();
    column->addWidget(state_->saveNotice);

    for (const ReportLevel& level : kReportLevels) {
        const std::span<const CompetenceEntry> entries = entriesOfLevel(level.levelCaption);
        auto* table = new QFrame(content);
        table->setObjectName(QString::fromLatin1(level.tableName));
        table->setAccessibleName(toQString(level.levelCaption));
        table->setProperty("reportTable", true);
        auto* grid = new QGridLayout(table);
        grid->setContentsMargins(1, 1, 1, 1);
        grid->setSpacing(0);

        for (int col = 0; col < static_cast<int>(kHeaders.size()); ++col) {
            QLabel* header =
                makeCell(QString::fromLatin1(kHeaders[col]), table, kHeaderRowHeight, false);
            header->setObjectName(QStringLiteral("header_%1").arg(kCellNames[col]));
            header->setFont(textFont(14, true));
            header->setStyleSheet(QStringLiteral("color: #000000;"));
            grid->addWidget(header, 0, col);
            grid->setColumnStretch(col, 1);
        }

        const int rowCount = static_cast<int>(entries.size());
        for (int i = 0; i < rowCount; ++i) {
            const CompetenceEntry& entry = entries[i];
            const QString key = toQString(entry.resultKey);
            const bool lastRow = i == rowCount - 1;
            const std::array<QString, 6> texts{
                QStringLiteral("FUNCTION %1").arg(functionNumber(entry)),
                QStringLiteral("COMPETENCE %1").arg(competenceNumberValue(entry)),
                QString(),
                QString::number(entry.mockItemCount),
                QStringLiteral("70%"),
                QString()};
            std::array<QLabel*, 6> cells{};
            for (int col = 0; col < static_cast<int>(texts.size()); ++col) {
                cells[col] = makeCell(texts[col], table, kDataRowHeight, lastRow);
                cells[col]->setFont(textFont(14));
                cells[col]->setObjectName(QStringLiteral("%1_%2").arg(kCellNames[col], key));
                cells[col]->setAccessibleName(
                    QStringLiteral("%1 %2").arg(key, QString::fromLatin1(kHeaders[col])));
                // Every cell opens the row's history.
                cells[col]->setProperty("resultKey", key);
                cells[col]->setCursor(Qt::PointingHandCursor);
                cells[col]->setToolTip(kHistoryTip);
                cells[col]->installEventFilter(this);
                grid->addWidget(cells[col], i + 1, col);
            }
            // The row is reached by Tab on its first cell; Enter or Space opens the history.
            cells[FunctionColumn]->setFocusPolicy(Qt::StrongFocus);
            cells[FunctionColumn]->setAccessibleDescription(kHistoryTip);
            cells[GradeColumn]->setFont(textFont(14, true));
            state_->rows.push_back(
                {&entry, false, QString(), cells[ScoreColumn], cells[GradeColumn]});
        }
        column->addWidget(table);
    }
    column->addStretch(1);
    showRows();
}

bool VelmMockResult::eventFilter(QObject* watched, QEvent* event) {
    const QVariant key = watched->property("resultKey");
    if (!key.isValid()) {
        return QWidget::eventFilter(watched, event);
    }
    bool open = false;
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        open = mouse->button() == Qt::LeftButton &&
               static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
    } else if (event->type() == QEvent::KeyPress) {
        const int pressed = static_cast<QKeyEvent*>(event)->key();
        open = pressed == Qt::Key_Return || pressed == Qt::Key_Enter || pressed == Qt::Key_Space;
    }
    if (!open) {
        return QWidget::eventFilter(watched, event);
    }
    for (const VelmMockResultState::Row& row : state_->rows) {
        if (toQString(row.entry->resultKey) == key.toString()) {
            emit historyRequested(*row.entry);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void VelmMockResult::retrieve() {
    auto store = state_->preferences.obtain();
    if (!store) {
        // The rows keep their empty scores; nothing is shown to the user.
        qDebug() << "mock result: the results store cannot be read:" << store.error().detail;
        return;
    }
    state_->prefs = *store;
    for (VelmMockResultState::Row& row : state_->rows) {
        const MockResult result = readResult(*state_->prefs, toQString(row.entry->resultKey));
        row.gradingStatus = result.passed;
        row.score = result.score;
    }
    showRows();
}

void VelmMockResult::showRows() {
    for (const VelmMockResultState::Row& row : state_->rows) {
        row.scoreCell->setText(row.score);
        row.gradeCell->setText(row.gradingStatus ? QStringLiteral("PASSED")
                                                 : QStringLiteral("FAILED"));
        const QColor colour = row.gradingStatus ? colours::kGreen : colours::kRed;
        row.gradeCell->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    }
}

}  // namespace velmor
