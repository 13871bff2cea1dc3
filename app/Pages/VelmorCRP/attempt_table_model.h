#pragma once
// The saved attempts of a competence as a table for a view: newest first, with the date, the
// score, the items and the grade. A model, so a view shows ten thousand attempts by building only
// the rows on screen.

#include <QAbstractTableModel>

#include <vector>

#include "core/study_records.h"

namespace velmor {

class AttemptTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { DateColumn, ScoreColumn, ItemsColumn, GradeColumn, ColumnCount };

    explicit AttemptTableModel(QObject* parent = nullptr);

    // `attempts` oldest first, as the study memory gives them.
    void setAttempts(std::vector<AttemptRecord> attempts);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const AttemptRecord& attemptAt(int row) const;

    std::vector<AttemptRecord> attempts_;
};

// "2026-12-15 14:05": when an attempt was saved, in local time.
QString attemptDateText(std::int64_t timeMs);

}  // namespace velmor
