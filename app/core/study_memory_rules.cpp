#include "core/study_memory_rules.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace velmor {

void tallyAnswer(QuestionTally& tally, bool correct) {
    if (correct) {
        ++tally.right;
        ++tally.rightSinceWrong;
    } else {
        ++tally.wrong;
        tally.rightSinceWrong = 0;
    }
}

bool awaitsReview(const QuestionTally& tally) {
    return tally.wrong > 0 && tally.rightSinceWrong < kRightAnswersToClear;
}

std::vector<QuestionId> identitiesOf(std::string_view competenceKey, const QuestionList& bank) {
    std::vector<QuestionId> ids;
    ids.reserve(bank.size());
    for (const Quiztion& question : bank) {
        ids.push_back(questionIdentity(competenceKey, question));
    }
    return ids;
}

QuestionList questionsWithIdentity(const QuestionList& bank, const std::vector<QuestionId>& ids,
                                   const QuestionIdSet& wanted) {
    QuestionList chosen;
    QuestionIdSet taken;
    for (std::size_t i = 0; i < bank.size() && i < ids.size(); ++i) {
        // A bank that holds the same question twice reviews it once.
        if (wanted.contains(ids[i]) && taken.insert(ids[i]).second) {
            chosen.push_back(bank[i]);
        }
    }
    return chosen;
}

QuestionIdSet awaitingReview(const TallyMap& tallies) {
    QuestionIdSet ids;
    for (const auto& [id, tally] : tallies) {
        if (awaitsReview(tally)) {
            ids.insert(id);
        }
    }
    return ids;
}

QuestionList questionsOfTopic(const QuestionList& bank, std::string_view topic) {
    QuestionList chosen;
    std::copy_if(bank.begin(), bank.end(), std::back_inserter(chosen),
                 [topic](const Quiztion& question) { return question.title == topic; });
    return chosen;
}

double TopicAccuracy::accuracy() const {
    return answers() == 0 ? 0.0 : static_cast<double>(right) / answers();
}

std::vector<TopicAccuracy> topicAccuracy(const QuestionList& bank,
                                         const std::vector<QuestionId>& ids,
                                         const TallyMap& tallies) {
    std::map<std::string, TopicAccuracy> byTopic;
    QuestionIdSet counted;
    for (std::size_t i = 0; i < bank.size() && i < ids.size(); ++i) {
        TopicAccuracy& topic = byTopic[bank[i].title];
        topic.topic = bank[i].title;
        ++topic.questions;
        // A question the bank holds twice has one tally: count its answers once.
        if (!counted.insert(ids[i]).second) {
            continue;
        }
        if (const auto found = tallies.find(ids[i]); found != tallies.end()) {
            topic.right += found->second.right;
            topic.wrong += found->second.wrong;
        }
    }
    std::vector<TopicAccuracy> topics;
    topics.reserve(byTopic.size());
    for (auto& [name, topic] : byTopic) {
        topics.push_back(std::move(topic));
    }
    std::stable_sort(topics.begin(), topics.end(),
                     [](const TopicAccuracy& a, const TopicAccuracy& b) {
                         if ((a.answers() == 0) != (b.answers() == 0)) {
                             return a.answers() != 0;
                         }
                         if (a.answers() == 0) {
                             return false;  // both unanswered: by name, as they stand
                         }
                         // a.right / a.answers < b.right / b.answers, without rounding.
                         const long long left = static_cast<long long>(a.right) * b.answers();
                         const long long right = static_cast<long long>(b.right) * a.answers();
                         if (left != right) {
                             return left < right;
                         }
                         return a.answers() > b.answers();
                     });
    return topics;
}

QString percentText(double share) {
    return QStringLiteral("%1%").arg(static_cast<long long>(std::floor(share * 100.0 + 0.5)));
}

}  // namespace velmor
