#pragma once
// A competence's history, opened from its row of "Mock Result": every saved mock attempt with
// its date, score and grade (newest first), a small trend chart of the scores, and the accuracy
// of every topic over the practice and mock answers, weakest first, each topic opening a
// practice over its questions.

#include <QWidget>

#include <vector>

#include "core/catalogue.h"
#include "core/quiztion.h"
#include "core/study_records.h"
#include "store/study_database.h"

class QLabel;
class QTableView;
class QVBoxLayout;

namespace velmor {

class AttemptTableModel;
class ScoreTrendChart;
class StudyScreenBody;
struct AppServices;

class CompetenceHistory final : public QWidget {
    Q_OBJECT
public:
    CompetenceHistory(const CompetenceEntry& entry, AppServices& services);

    // Whether the attempts have arrived and the page shows them.
    bool showsHistory() const;

signals:
    void leaveRequested();
    void topicPracticeRequested(const velmor::CompetenceEntry& entry, const QString& topic);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showAttempts(StudyResult<std::vector<AttemptRecord>> attempts);
    void showTopics();
    void showTopicsProblem(const QString& text);

    const CompetenceEntry entry_;
    AppServices& services_;
    SharedQuestionList bank_;

    StudyScreenBody* body_;
    QLabel* attemptsSummary_;
    ScoreTrendChart* trend_;
    QTableView* table_;
    AttemptTableModel* model_;
    QLabel* topicsNote_;
    QWidget* topics_ = nullptr;
    QVBoxLayout* topicsColumn_;
};

}  // namespace velmor
