#include "Pages/VelmorCRP/attempt_table_model.h"

#include <QColor>
#include <QDateTime>

#include "style/colours.h"
#include "style/fonts.h"

namespace velmor {

AttemptTableModel::AttemptTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void AttemptTableModel::setAttempts(std::vector<AttemptRecord> attempts) {
    beginResetModel();
    attempts_ = std::move(attempts);
    endResetModel();
}

int AttemptTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(attempts_.size());
}

int AttemptTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

const AttemptRecord& AttemptTableModel::attemptAt(int row) const {
    return attempts_[attempts_.size() - 1 - static_cast<std::size_t>(row)];  // newest first
}

QVariant AttemptTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const AttemptRecord& attempt = attemptAt(index.row());
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        switch (index.column()) {
            case DateColumn:
                return attemptDateText(attempt.timeMs);
            case ScoreColumn:
                return QString::fromStdString(attempt.scoreText);
            case ItemsColumn:
                return QString::number(attempt.items);
            case GradeColumn:
                return attempt.passed ? QStringLiteral("PASSED") : QStringLiteral("FAILED");
            default:
                return {};
        }
    }
    if (index.column() == GradeColumn) {
        if (role == Qt::ForegroundRole) {
            return attempt.passed ? colours::kGreen : colours::kRed;
        }
        if (role == Qt::FontRole) {
            return textFont(14, true);
        }
    }
    return {};
}

QVariant AttemptTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    static const char* const kHeaders[ColumnCount] = {"DATE", "SCORE", "ITEMS", "GRADE"};
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(kHeaders[section])
                                                 : QVariant();
}

QString attemptDateText(std::int64_t timeMs) {
    return QDateTime::fromMSecsSinceEpoch(timeMs).toLocalTime().toString(
        QStringLiteral("yyyy-MM-dd HH:mm"));
}

}  // namespace velmor
