#pragma once
// The study database: one SQLite file (WAL mode) beside the preferences file that keeps every
// answer, each question's tally, the marks and every saved mock attempt with its items. This
// class is the synchronous access used on one thread (the study memory's worker, the tools and
// the tests); it opens the file, brings an older schema up to date, keeps a damaged file aside
// and starts afresh, and refuses to write to a file of a newer schema.

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/study_records.h"
#include "store/sqlite_connection.h"
#include "velmor/expected.h"

namespace velmor {

struct StudyDatabaseProblem {
    enum class Kind {
        NewerSchema,  // written by a newer version: left untouched
        CannotOpen,   // cannot be opened or created (folder, permissions, a damaged file that
                      // could not be kept aside)
        Failed,       // an operation failed on an open database
    };
    Kind kind = Kind::Failed;
    QString detail;
};

template <class T>
using StudyResult = Expected<T, StudyDatabaseProblem>;

class StudyDatabase {
public:
    // The schema this program reads and writes (PRAGMA user_version).
    static constexpr std::int64_t kSchemaVersion = 1;
    // The file's name, beside the preferences file.
    static constexpr const char* kFileName = "study.sqlite";

    // Opens the database at `path`, creating it (and its folder) when missing, and migrates an
    // older schema. A file that is not a database or fails its integrity check is renamed to
    // `path` + ".damaged-<date>-<time>" (with its journal files) and a new one is started;
    // `keptAside` then names where it went.
    static StudyResult<StudyDatabase> open(const QString& path);

    StudyDatabase(StudyDatabase&&) noexcept = default;
    StudyDatabase& operator=(StudyDatabase&&) noexcept = default;

    const QString& keptAside() const { return keptAside_; }

    // One answer, and its question's tally, in one transaction.
    StudyResult<Done> recordAnswer(const AnswerRecord& answer);
    // Several answers in one transaction (the study memory writes what has queued up at once).
    StudyResult<Done> recordAnswers(const std::vector<AnswerRecord>& answers);
    StudyResult<Done> setMarked(std::string_view competence, QuestionId question, bool marked,
                                std::int64_t timeMs);
    // Saves an attempt with its items; returns the attempt's id.
    StudyResult<std::int64_t> saveAttempt(const AttemptRecord& attempt,
                                          const std::vector<AttemptItem>& items);

    struct Mark {
        std::string competence;
        QuestionId question = 0;
        bool operator==(const Mark&) const = default;
    };
    struct Tally {
        std::string competence;
        QuestionTally tally;
        bool operator==(const Tally&) const = default;
    };
    StudyResult<std::vector<Mark>> marks();
    StudyResult<std::vector<Tally>> tallies();
    // The attempts of one competence, oldest first.
    StudyResult<std::vector<AttemptRecord>> attempts(std::string_view competence);
    StudyResult<std::vector<AttemptItem>> attemptItems(std::int64_t attempt);
    StudyResult<std::int64_t> answerCount();

    // "ok" when the file passes SQLite's integrity check, else what it found.
    StudyResult<std::string> integrityCheck();

private:
    StudyDatabase(SqliteConnection connection, QString keptAside)
        : connection_(std::move(connection)), keptAside_(std::move(keptAside)) {}

    SqlResult<Done> insertAnswer(const AnswerRecord& answer);

    SqliteConnection connection_;
    QString keptAside_;
};

}  // namespace velmor
