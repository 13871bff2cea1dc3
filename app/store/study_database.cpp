#include "store/study_database.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>

#include "core/study_memory_rules.h"

namespace velmor {

namespace {

// Every step that brings the schema from the version before it to its own. A database is
// created by running them all; an older one runs those it lacks, in one transaction. Steps are
// only ever added: a released step never changes.
struct Migration {
    std::int64_t version;
    std::string_view sql;
};

constexpr std::array<Migration, 1> kMigrations{{
    {1, R"sql(
        CREATE TABLE answers (
            id INTEGER PRIMARY KEY,
            time INTEGER NOT NULL,
            competence TEXT NOT NULL,
            question INTEGER NOT NULL,
            pick TEXT NOT NULL,
            correct INTEGER NOT NULL,
            mode INTEGER NOT NULL
        );
        CREATE INDEX answers_by_question ON answers (competence, question);
        -- Each question's answers summed up, kept with every answer in the same transaction, so
        -- that the wrong answers and the topics never need to read the whole answer log.
        CREATE TABLE question_tallies (
            competence TEXT NOT NULL,
            question INTEGER NOT NULL,
            right_answers INTEGER NOT NULL,
            wrong_answers INTEGER NOT NULL,
            right_since_wrong INTEGER NOT NULL,
            PRIMARY KEY (competence, question)
        ) WITHOUT ROWID;
        CREATE TABLE marks (
            competence TEXT NOT NULL,
            question INTEGER NOT NULL,
            time INTEGER NOT NULL,
            PRIMARY KEY (competence, question)
        ) WITHOUT ROWID;
        CREATE TABLE attempts (
            id INTEGER PRIMARY KEY,
            time INTEGER NOT NULL,
            competence TEXT NOT NULL,
            items INTEGER NOT NULL,
            points_earned INTEGER NOT NULL,
            points_attempted INTEGER NOT NULL,
            score_text TEXT NOT NULL,
            passed INTEGER NOT NULL
        );
        CREATE INDEX attempts_by_competence ON attempts (competence, time);
        CREATE TABLE attempt_items (
            attempt INTEGER NOT NULL REFERENCES attempts (id),
            position INTEGER NOT NULL,
            question INTEGER NOT NULL,
            pick TEXT NOT NULL,
            correct INTEGER NOT NULL,
            points INTEGER NOT NULL,
            PRIMARY KEY (attempt, position)
        ) WITHOUT ROWID;
    )sql"},
}};

static_assert(kMigrations.back().version == StudyDatabase::kSchemaVersion);

StudyDatabaseProblem failed(const SqliteError& error) {
    return {StudyDatabaseProblem::Kind::Failed, error.message};
}

template <class T>
StudyResult<T> lift(SqlResult<T> result) {
    if (!result) {
        return unexpected(failed(result.error()));
    }
    return std::move(*result);
}

// Renames the file and its journal files aside. Returns the new name, or nothing when the
// file could not be moved.
std::optional<QString> keepAside(const QString& path) {
    const QString stem = path + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = stem;
    for (int attempt = 2; QFileInfo::exists(aside); ++attempt) {
        aside = stem + QLatin1Char('-') + QString::number(attempt);
    }
    if (QFileInfo::exists(path) && !QFile::rename(path, aside)) {
        return std::nullopt;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        const QString journal = path + QLatin1String(suffix);
        if (QFileInfo::exists(journal) && !QFile::rename(journal, aside + QLatin1String(suffix))) {
            QFile::remove(journal);
        }
    }
    return aside;
}

// Why opening stopped: a damaged or unreadable file (kept aside and started afresh), or a
// problem that stands.
struct OpenStop {
    bool damaged = false;
    StudyDatabaseProblem problem;
};

Expected<SqliteConnection, OpenStop> openAndMigrate(const QString& path) {
    const auto damaged = [](const SqliteError& error) {
        return unexpected(OpenStop{true, failed(error)});
    };
    auto connection = SqliteConnection::open(path);
    if (!connection) {
        // An existing file that cannot be opened is unreadable: it goes aside like a damaged one.
        if (QFileInfo::exists(path)) {
            return damaged(connection.error());
        }
        return unexpected(
            OpenStop{false, {StudyDatabaseProblem::Kind::CannotOpen, connection.error().message}});
    }
    // Read before anything writes: a newer schema is left exactly as it is.
    auto version = connection->queryInteger("PRAGMA user_version");
    if (!version) {
        return damaged(version.error());
    }
    if (*version > StudyDatabase::kSchemaVersion) {
        return unexpected(OpenStop{
            false,
            {StudyDatabaseProblem::Kind::NewerSchema,
             QStringLiteral("the study records were written by a newer version of the reviewer "
                            "(schema %1; this version knows %2)")
                 .arg(*version)
                 .arg(StudyDatabase::kSchemaVersion)}});
    }
    if (*version > 0) {
        auto check = connection->queryText("PRAGMA quick_check");
        if (!check) {
            return damaged(check.error());
        }
        if (*check != "ok") {
            return damaged(SqliteError{11, QString::fromStdString(*check)});
        }
    }
    auto mode = connection->queryText("PRAGMA journal_mode=WAL");
    if (!mode || *mode != "wal") {
        return damaged(mode ? SqliteError{8, QStringLiteral("the file cannot be written")}
                            : mode.error());
    }
    // In WAL mode a commit survives the process being killed at any moment; NORMAL syncs at
    // checkpoints, which keeps recording an answer cheap.
    if (auto set = connection->execute("PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON"); !set) {
        return damaged(set.error());
    }
    if (*version < StudyDatabase::kSchemaVersion) {
        auto migrated = inTransaction(*connection, [&]() -> SqlResult<Done> {
            for (const Migration& migration : kMigrations) {
                if (migration.version <= *version) {
                    continue;
                }
                if (auto step = connection->execute(migration.sql); !step) {
                    return step;
                }
            }
            return connection->execute("PRAGMA user_version = " +
                                       std::to_string(StudyDatabase::kSchemaVersion));
        });
        if (!migrated) {
            return damaged(migrated.error());
        }
    }
    return std::move(*connection);
}

// Steps `query` to its end, reading each row with `read`.
template <class Read>
auto collectRows(SqliteStatement& query, Read read)
    -> StudyResult<std::vector<decltype(read(query))>> {
    std::vector<decltype(read(query))> rows;
    for (;;) {
        auto row = query.step();
        if (!row) {
            return unexpected(failed(row.error()));
        }
        if (!*row) {
            return rows;
        }
        rows.push_back(read(query));
    }
}

}  // namespace

StudyResult<StudyDatabase> StudyDatabase::open(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        return unexpected(
            StudyDatabaseProblem{StudyDatabaseProblem::Kind::CannotOpen,
                                 QStringLiteral("the folder %1 could not be created").arg(folder)});
    }
    auto first = openAndMigrate(path);
    if (first) {
        return StudyDatabase(std::move(*first), QString());
    }
    if (!first.error().damaged) {
        return unexpected(first.error().problem);
    }
    const std::optional<QString> aside = keepAside(path);
    if (!aside) {
        return unexpected(StudyDatabaseProblem{
            StudyDatabaseProblem::Kind::CannotOpen,
            QStringLiteral("%1 cannot be read (%2) and could not be kept aside")
                .arg(path, first.error().problem.detail)});
    }
    qWarning() << "study memory: the unreadable database" << path << "("
               << first.error().problem.detail << ") was kept as" << *aside;
    auto second = openAndMigrate(path);
    if (!second) {
        StudyDatabaseProblem problem = second.error().problem;
        problem.kind = StudyDatabaseProblem::Kind::CannotOpen;
        return unexpected(std::move(problem));
    }
    return StudyDatabase(std::move(*second), *aside);
}

SqlResult<Done> StudyDatabase::insertAnswer(const AnswerRecord& answer) {
    auto insert = connection_.prepare(
        "INSERT INTO answers (time, competence, question, pick, correct, mode) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    if (!insert) {
        return unexpected(insert.error());
    }
    insert->bind(1, answer.timeMs)
        .bind(2, answer.competence)
        .bind(3, answer.question)
        .bind(4, answer.pick)
        .bind(5, std::int64_t{answer.correct})
        .bind(6, static_cast<std::int64_t>(answer.mode));
    if (auto ran = insert->run(); !ran) {
        return ran;
    }
    // The tally follows the same rule as the one kept in memory.
    const std::int64_t right = answer.correct ? 1 : 0;
    auto tally = connection_.prepare(
        "INSERT INTO question_tallies "
        "(competence, question, right_answers, wrong_answers, right_since_wrong) "
        "VALUES (?1, ?2, ?3, ?4, ?3) "
        "ON CONFLICT (competence, question) DO UPDATE SET "
        "right_answers = right_answers + ?3, wrong_answers = wrong_answers + ?4, "
        "right_since_wrong = CASE WHEN ?3 = 1 THEN right_since_wrong + 1 ELSE 0 END");
    if (!tally) {
        return unexpected(tally.error());
    }
    tally->bind(1, answer.competence).bind(2, answer.question).bind(3, right).bind(4, 1 - right);
    return tally->run();
}

StudyResult<Done> StudyDatabase::recordAnswer(const AnswerRecord& answer) {
    return recordAnswers({answer});
}

StudyResult<Done> StudyDatabase::recordAnswers(const std::vector<AnswerRecord>& answers) {
    return lift(inTransaction(connection_, [&]() -> SqlResult<Done> {
        for (const AnswerRecord& answer : answers) {
            if (auto inserted = insertAnswer(answer); !inserted) {
                return inserted;
            }
        }
        return Done{};
    }));
}

StudyResult<Done> StudyDatabase::setMarked(std::string_view competence, QuestionId question,
                                           bool marked, std::int64_t timeMs) {
    auto statement = connection_.prepare(
        marked ? "INSERT OR IGNORE INTO marks (competence, question, time) VALUES (?1, ?2, ?3)"
               : "DELETE FROM marks WHERE competence = ?1 AND question = ?2");
    if (!statement) {
        return unexpected(failed(statement.error()));
    }
    statement->bind(1, competence).bind(2, question);
    if (marked) {
        statement->bind(3, timeMs);
    }
    return lift(statement->run());
}

StudyResult<std::int64_t> StudyDatabase::saveAttempt(const AttemptRecord& attempt,
                                                     const std::vector<AttemptItem>& items) {
    std::int64_t id = 0;
    auto outcome = inTransaction(connection_, [&]() -> SqlResult<Done> {
        auto insert = connection_.prepare(
            "INSERT INTO attempts (time, competence, items, points_earned, points_attempted, "
            "score_text, passed) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
        if (!insert) {
            return unexpected(insert.error());
        }
        insert->bind(1, attempt.timeMs)
            .bind(2, attempt.competence)
            .bind(3, std::int64_t{attempt.items})
            .bind(4, attempt.pointsEarned)
            .bind(5, attempt.pointsAttempted)
            .bind(6, attempt.scoreText)
            .bind(7, std::int64_t{attempt.passed});
        if (auto ran = insert->run(); !ran) {
            return ran;
        }
        id = connection_.lastInsertId();
        auto item = connection_.prepare(
            "INSERT INTO attempt_items (attempt, position, question, pick, correct, points) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
        if (!item) {
            return unexpected(item.error());
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            item->reset();
            item->bind(1, id)
                .bind(2, static_cast<std::int64_t>(i))
                .bind(3, items[i].question)
                .bind(4, items[i].pick)
                .bind(5, std::int64_t{items[i].correct})
                .bind(6, items[i].points);
            if (auto ran = item->run(); !ran) {
                return ran;
            }
        }
        return Done{};
    });
    if (!outcome) {
        return unexpected(failed(outcome.error()));
    }
    return id;
}

StudyResult<std::vector<StudyDatabase::Mark>> StudyDatabase::marks() {
    auto query = connection_.prepare("SELECT competence, question FROM marks");
    if (!query) {
        return unexpected(failed(query.error()));
    }
    return collectRows(*query, [](const SqliteStatement& row) {
        return Mark{row.text(0), row.integer(1)};
    });
}

StudyResult<std::vector<StudyDatabase::Tally>> StudyDatabase::tallies() {
    auto query = connection_.prepare(
        "SELECT competence, question, right_answers, wrong_answers, right_since_wrong "
        "FROM question_tallies");
    if (!query) {
        return unexpected(failed(query.error()));
    }
    return collectRows(*query, [](const SqliteStatement& row) {
        return Tally{row.text(0),
                     {row.integer(1), static_cast<int>(row.integer(2)),
                      static_cast<int>(row.integer(3)), static_cast<int>(row.integer(4))}};
    });
}

StudyResult<std::vector<AttemptRecord>> StudyDatabase::attempts(std::string_view competence) {
    auto query = connection_.prepare(
        "SELECT id, time, competence, items, points_earned, points_attempted, score_text, passed "
        "FROM attempts WHERE competence = ?1 ORDER BY time, id");
    if (!query) {
        return unexpected(failed(query.error()));
    }
    query->bind(1, competence);
    return collectRows(*query, [](const SqliteStatement& row) {
        return AttemptRecord{
            row.integer(0), row.integer(1), row.text(2), static_cast<int>(row.integer(3)),
            row.integer(4), row.integer(5), row.text(6), row.integer(7) != 0};
    });
}

StudyResult<std::vector<AttemptItem>> StudyDatabase::attemptItems(std::int64_t attempt) {
    auto query = connection_.prepare(
        "SELECT question, pick, correct, points FROM attempt_items WHERE attempt = ?1 "
        "ORDER BY position");
    if (!query) {
        return unexpected(failed(query.error()));
    }
    query->bind(1, attempt);
    return collectRows(*query, [](const SqliteStatement& row) {
        return AttemptItem{row.integer(0), row.text(1), row.integer(2) != 0, row.integer(3)};
    });
}

StudyResult<std::int64_t> StudyDatabase::answerCount() {
    return lift(connection_.queryInteger("SELECT count(*) FROM answers"));
}

StudyResult<std::string> StudyDatabase::integrityCheck() {
    return lift(connection_.queryText("PRAGMA integrity_check"));
}

}  // namespace velmor
