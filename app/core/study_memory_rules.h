#pragma once
// The rules of the study memory, apart from any storage: how an answer changes a question's
// tally, which questions are still to be reviewed as wrong answers, which questions of a bank a
// review practice goes through, and each topic's accuracy.

#include <QString>

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/quiztion.h"
#include "core/study_records.h"

namespace velmor {

// A question answered wrongly leaves the wrong answers once it has been answered right this many
// times in a row after its last wrong answer.
inline constexpr int kRightAnswersToClear = 2;

// Counts one answer into `tally`.
void tallyAnswer(QuestionTally& tally, bool correct);

// Whether a question with `tally` is among the wrong answers to review: answered wrongly at least
// once, and not yet right kRightAnswersToClear times in a row since.
bool awaitsReview(const QuestionTally& tally);

using TallyMap = std::unordered_map<QuestionId, QuestionTally>;
using QuestionIdSet = std::unordered_set<QuestionId>;

// The identity of every question of `bank`, in bank order.
std::vector<QuestionId> identitiesOf(std::string_view competenceKey, const QuestionList& bank);

// The questions of `bank` (given with their identities) whose identity is in `wanted`, in bank
// order. Records of questions that the bank no longer holds are left out by construction.
QuestionList questionsWithIdentity(const QuestionList& bank, const std::vector<QuestionId>& ids,
                                   const QuestionIdSet& wanted);

// The identities in `tallies` that await review.
QuestionIdSet awaitingReview(const TallyMap& tallies);

// The questions of `bank` whose title is `topic`, in bank order.
QuestionList questionsOfTopic(const QuestionList& bank, std::string_view topic);

struct TopicAccuracy {
    std::string topic;  // the questions' "title"
    int questions = 0;  // questions of the bank with this title
    int right = 0;      // right answers recorded for them
    int wrong = 0;

    int answers() const { return right + wrong; }
    // Right answers among all answers, 0 to 1 (0 with no answer).
    double accuracy() const;
    bool operator==(const TopicAccuracy&) const = default;
};

// Accuracy per topic over the tallies of the bank's questions. Topics with answers come first,
// weakest first (lowest accuracy; among equals the one with more answers, then by name); topics
// never answered follow, by name.
std::vector<TopicAccuracy> topicAccuracy(const QuestionList& bank,
                                         const std::vector<QuestionId>& ids,
                                         const TallyMap& tallies);

// "60%" for 0.6: the accuracy as a whole percentage, rounded half up.
QString percentText(double share);

}  // namespace velmor
