#include "store/study_memory.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QStandardPaths>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace velmor {

// What the worker loads when the database opens.
struct StudyMemory::Loaded {
    std::vector<StudyDatabase::Mark> marks;
    std::vector<StudyDatabase::Tally> tallies;
    QString keptAside;
};

// One thread that owns the database and runs queued tasks in order.
struct StudyMemory::Worker {
    using Task = std::function<void(std::optional<StudyDatabase>&)>;

    Worker() : thread([this] { run(); }) {}
    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        thread.join();
    }

    void post(Task task) {
        {
            std::lock_guard lock(mutex);
            tasks.push_back(std::move(task));
        }
        wake.notify_all();
    }

    void waitUntilIdle() {
        std::unique_lock lock(mutex);
        idle.wait(lock, [this] { return tasks.empty() && !busy; });
    }

    void run() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || !tasks.empty(); });
            if (tasks.empty()) {
                return;  // stopping, with nothing left to write
            }
            Task task = std::move(tasks.front());
            tasks.pop_front();
            busy = true;
            lock.unlock();
            task(database);
            lock.lock();
            busy = false;
            if (tasks.empty()) {
                idle.notify_all();
            }
        }
    }

    std::optional<StudyDatabase> database;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Task> tasks;
    bool busy = false;
    bool stopping = false;
    std::thread thread;  // last: starts once everything above exists
};

namespace {

std::int64_t nowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

template <class T>
void logFailure(const char* what, const StudyResult<T>& result) {
    if (!result) {
        qWarning() << "study memory:" << what << "failed:" << result.error().detail;
    }
}

}  // namespace

StudyMemory::StudyMemory() = default;

StudyMemory::~StudyMemory() {
    worker_.reset();  // drains the queue, then joins
}

QString StudyMemory::defaultFilePath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString()
                            : QDir(folder).filePath(QLatin1String(StudyDatabase::kFileName));
}

void StudyMemory::open(const QString& path) {
    if (state_ != State::Closed) {
        return;
    }
    state_ = State::Opening;
    problem_.clear();
    worker_ = std::make_unique<Worker>();
    worker_->post([this, path](std::optional<StudyDatabase>& database) {
        StudyResult<Loaded> loaded = [&]() -> StudyResult<Loaded> {
            auto opened = StudyDatabase::open(path);
            if (!opened) {
                return unexpected(opened.error());
            }
            auto marks = opened->marks();
            if (!marks) {
                return unexpected(marks.error());
            }
            auto tallies = opened->tallies();
            if (!tallies) {
                return unexpected(tallies.error());
            }
            Loaded result{std::move(*marks), std::move(*tallies), opened->keptAside()};
            database.emplace(std::move(*opened));
            return result;
        }();
        QMetaObject::invokeMethod(
            this,
            [this, loaded = std::move(loaded)]() mutable { finishOpening(std::move(loaded)); },
            Qt::QueuedConnection);
    });
}

void StudyMemory::finishOpening(StudyResult<Loaded> loaded) {
    if (!loaded) {
        state_ = State::Unavailable;
        const StudyDatabaseProblem& problem = loaded.error();
        problem_ =
            problem.kind == StudyDatabaseProblem::Kind::NewerSchema
                ? QStringLiteral(
                      "Your study records were made by a newer version of the "
                      "reviewer. This version leaves them untouched and "
                      "records nothing new.")
                : QStringLiteral("Your study records cannot be kept: %1.").arg(problem.detail);
        qWarning() << "study memory: unavailable:" << problem.detail;
        answersWhileOpening_.clear();
        marksWhileOpening_.clear();
        marks_.clear();
        tallies_.clear();
        emit stateChanged();
        emit marksChanged();
        emit talliesChanged();
        return;
    }
    marks_.clear();
    tallies_.clear();
    for (const StudyDatabase::Mark& mark : loaded->marks) {
        marks_[mark.competence].insert(mark.question);
    }
    for (const StudyDatabase::Tally& tally : loaded->tallies) {
        tallies_[tally.competence][tally.tally.question] = tally.tally;
    }
    // What changed while the file was opening is already queued for it; show it too.
    for (const MarkChange& change : marksWhileOpening_) {
        applyMark(change);
    }
    for (const AnswerRecord& answer : answersWhileOpening_) {
        applyAnswer(answer);
    }
    marksWhileOpening_.clear();
    answersWhileOpening_.clear();
    keptAside_ = loaded->keptAside;
    state_ = State::Ready;
    emit stateChanged();
    emit marksChanged();
    emit talliesChanged();
}

bool StudyMemory::isMarked(std::string_view competence, QuestionId question) const {
    const auto found = marks_.find(std::string(competence));
    return found != marks_.end() && found->second.contains(question);
}

QuestionIdSet StudyMemory::marked(std::string_view competence) const {
    const auto found = marks_.find(std::string(competence));
    return found != marks_.end() ? found->second : QuestionIdSet{};
}

void StudyMemory::applyMark(const MarkChange& change) {
    if (change.marked) {
        marks_[change.competence].insert(change.question);
    } else if (const auto found = marks_.find(change.competence); found != marks_.end()) {
        found->second.erase(change.question);
    }
}

void StudyMemory::setMarked(std::string_view competence, QuestionId question, bool marked) {
    if (!accepting()) {
        return;
    }
    MarkChange change{std::string(competence), question, marked};
    applyMark(change);
    if (state_ == State::Opening) {
        marksWhileOpening_.push_back(change);
    }
    worker_->post([change, time = nowMs()](std::optional<StudyDatabase>& database) {
        if (database) {
            logFailure("keeping a mark", database->setMarked(change.competence, change.question,
                                                             change.marked, time));
        }
    });
    emit marksChanged();
}

const TallyMap& StudyMemory::tallies(std::string_view competence) const {
    static const TallyMap kNone;
    const auto found = tallies_.find(std::string(competence));
    return found != tallies_.end() ? found->second : kNone;
}

void StudyMemory::applyAnswer(const AnswerRecord& answer) {
    QuestionTally& tally = tallies_[answer.competence][answer.question];
    tally.question = answer.question;
    tallyAnswer(tally, answer.correct);
}

void StudyMemory::recordAnswer(AnswerRecord answer) {
    if (!accepting()) {
        return;
    }
    applyAnswer(answer);
    if (state_ == State::Opening) {
        answersWhileOpening_.push_back(answer);
    }
    worker_->post([answer = std::move(answer)](std::optional<StudyDatabase>& database) {
        if (database) {
            logFailure("recording an answer", database->recordAnswer(answer));
        }
    });
    emit talliesChanged();
}

void StudyMemory::saveAttempt(AttemptRecord attempt, std::vector<AttemptItem> items) {
    if (!accepting()) {
        return;
    }
    worker_->post([attempt = std::move(attempt),
                   items = std::move(items)](std::optional<StudyDatabase>& database) {
        if (database) {
            logFailure("saving an attempt", database->saveAttempt(attempt, items));
        }
    });
}

void StudyMemory::readAttempts(std::string_view competence, QObject* receiver,
                               AttemptsDelivery deliver) {
    QPointer<QObject> guard(receiver);
    auto handOver = [this, guard, deliver = std::move(deliver)](
                        StudyResult<std::vector<AttemptRecord>> attempts) {
        QMetaObject::invokeMethod(
            this,
            [guard, deliver, attempts = std::move(attempts)]() mutable {
                if (guard) {
                    deliver(std::move(attempts));
                }
            },
            Qt::QueuedConnection);
    };
    if (!worker_ || state_ == State::Unavailable) {
        handOver(
            unexpected(StudyDatabaseProblem{StudyDatabaseProblem::Kind::CannotOpen, problem_}));
        return;
    }
    worker_->post([competence = std::string(competence),
                   handOver = std::move(handOver)](std::optional<StudyDatabase>& database) {
        if (!database) {
            handOver(unexpected(
                StudyDatabaseProblem{StudyDatabaseProblem::Kind::CannotOpen,
                                     QStringLiteral("The study records could not be opened.")}));
            return;
        }
        handOver(database->attempts(competence));
    });
}

void StudyMemory::flush() {
    if (worker_) {
        worker_->waitUntilIdle();
    }
}

}  // namespace velmor
