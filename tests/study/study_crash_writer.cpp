// Saves mock attempts into the study database given as its argument, without end, until it is
// killed. Attempt n (from 0, continuing what the file holds) has time n, three items and three
// recorded answers, all in the competence "crashc"; after each commit it prints "committed n".
#include <QCoreApplication>

#include <cstdio>
#include <string>

#include "store/study_database.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: study_crash_writer <database file>\n");
        return 2;
    }
    auto database = velmor::StudyDatabase::open(QString::fromLocal8Bit(argv[1]));
    if (!database) {
        std::fprintf(stderr, "cannot open: %s\n", database.error().detail.toUtf8().constData());
        return 3;
    }
    auto saved = database->attempts("crashc");
    if (!saved) {
        return 4;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    for (auto n = static_cast<std::int64_t>(saved->size());; ++n) {
        std::vector<velmor::AttemptItem> items;
        std::vector<velmor::AnswerRecord> answers;
        for (std::int64_t i = 0; i < 3; ++i) {
            const velmor::QuestionId question = n * 3 + i;
            items.push_back({question, "A", i != 2, 1});
            answers.push_back({n, "crashc", question, "A", i != 2, velmor::AnswerMode::Mock});
        }
        if (!database->recordAnswers(answers) ||
            !database->saveAttempt({0, n, "crashc", 3, 2, 3, "66.67", false}, items)) {
            return 5;
        }
        std::printf("committed %lld\n", static_cast<long long>(n));
        std::fflush(stdout);
    }
}
