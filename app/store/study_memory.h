#pragma once
// The study memory as the screens use it: the marks and every question's tally held in memory
// (so a bookmark or a review list answers at once), every change written to the study database
// by a worker thread, in order, so that recording an answer costs the UI thread only a queue
// push. Attempts are read from the database on the worker and delivered back on the UI thread.
//
// The database is opened on the worker too. Until it is open the memory is Opening (marks and
// tallies read as empty; changes made meanwhile are kept and written once it is open). A
// database that cannot be opened, or was written by a newer version, leaves the memory
// Unavailable with the reason, which the screens show; nothing is then written.

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/study_memory_rules.h"
#include "core/study_records.h"
#include "store/study_database.h"

namespace velmor {

class StudyMemory final : public QObject {
    Q_OBJECT
public:
    enum class State { Closed, Opening, Ready, Unavailable };

    StudyMemory();
    // Writes everything still queued, then closes the database.
    ~StudyMemory() override;

    StudyMemory(const StudyMemory&) = delete;
    StudyMemory& operator=(const StudyMemory&) = delete;

    // The database beside the preferences file in the per-user application data folder.
    static QString defaultFilePath();

    // Starts opening the database at `path` (on the worker). Only the first call counts.
    void open(const QString& path);

    State state() const { return state_; }
    // Why the memory keeps nothing (Closed or Unavailable), in a sentence for the user; empty
    // while it is Opening or Ready.
    const QString& problem() const { return problem_; }
    // Where a damaged database was kept aside when this one was started; empty otherwise.
    const QString& keptAside() const { return keptAside_; }
    // Whether changes are kept (Opening or Ready).
    bool accepting() const { return state_ == State::Opening || state_ == State::Ready; }

    bool isMarked(std::string_view competence, QuestionId question) const;
    // The marked questions of `competence`.
    QuestionIdSet marked(std::string_view competence) const;
    void setMarked(std::string_view competence, QuestionId question, bool marked);

    // The tallies of `competence`'s questions.
    const TallyMap& tallies(std::string_view competence) const;

    void recordAnswer(AnswerRecord answer);
    void saveAttempt(AttemptRecord attempt, std::vector<AttemptItem> items);

    using AttemptsDelivery = std::function<void(StudyResult<std::vector<AttemptRecord>>)>;
    // Reads `competence`'s attempts, oldest first, after every change queued before this call;
    // `deliver` runs on the UI thread unless `receiver` is gone by then.
    void readAttempts(std::string_view competence, QObject* receiver, AttemptsDelivery deliver);

    // Waits until every queued change has been written (tests, and before the program ends).
    void flush();

signals:
    // The state changed (opened, or found unavailable).
    void stateChanged();
    // A mark was set or cleared, or the marks were loaded.
    void marksChanged();
    // An answer was recorded, or the tallies were loaded.
    void talliesChanged();

private:
    struct Worker;
    struct Loaded;
    struct MarkChange {
        std::string competence;
        QuestionId question = 0;
        bool marked = false;
    };

    void finishOpening(StudyResult<Loaded> loaded);
    void applyMark(const MarkChange& change);
    void applyAnswer(const AnswerRecord& answer);

    State state_ = State::Closed;
    QString problem_ = QStringLiteral("No study records are open.");
    QString keptAside_;
    std::unordered_map<std::string, QuestionIdSet> marks_;
    std::unordered_map<std::string, TallyMap> tallies_;
    // Changes made while the database was opening: applied again over what it loads.
    std::vector<AnswerRecord> answersWhileOpening_;
    std::vector<MarkChange> marksWhileOpening_;
    std::unique_ptr<Worker> worker_;
};

}  // namespace velmor
