// The study memory's rules without storage: question identity, tallies and the wrong-answer
// rule, choosing a review's questions, topic accuracy, and the review of an examination.
#include <gtest/gtest.h>

#include "core/examination_review.h"
#include "core/question_identity.h"
#include "core/study_memory_rules.h"

namespace velmor {
namespace {

Quiztion question(const std::string& title, const std::string& text) {
    return {title, text, text + " A", text + " B", text + " C", text + " D", "A", 1, "why " + text};
}

TEST(QuestionIdentity, FollowsTheCompetenceTheTextAndTheChoicesOnly) {
    const Quiztion base = question("Tides", "What is a spring tide?");
    const QuestionId id = questionIdentity("deckmanc1", base);

    Quiztion retitled = base;
    retitled.title = "Another title";
    retitled.exp = "Another explanation";
    retitled.points = 3;
    EXPECT_EQ(questionIdentity("deckmanc1", retitled), id) << "title, points and explanation";

    struct Case {
        const char* what;
        std::string competence;
        std::string Quiztion::*field;
        std::string value;
    };
    const Case changes[] = {
        {"competence", "deckmanc2", nullptr, ""},
        {"question", "deckmanc1", &Quiztion::ques, "What is a neap tide?"},
        {"choice A", "deckmanc1", &Quiztion::a, "other"},
        {"choice D", "deckmanc1", &Quiztion::d, "other"},
    };
    for (const Case& change : changes) {
        Quiztion changed = base;
        if (change.field != nullptr) {
            changed.*change.field = change.value;
        }
        EXPECT_NE(questionIdentity(change.competence, changed), id) << change.what;
    }
    // Text moved from one field to the next is another question.
    Quiztion shifted = base;
    shifted.ques = base.ques + base.a;
    shifted.a = "";
    EXPECT_NE(questionIdentity("deckmanc1", shifted), id);
}

TEST(WrongAnswerRule, AQuestionLeavesAfterTwoRightAnswersInARowSinceItsLastWrongOne) {
    struct Case {
        std::vector<bool> answers;  // true: right
        bool awaits;
    };
    const Case cases[] = {
        {{}, false},
        {{true, true}, false},
        {{false}, true},
        {{false, true}, true},
        {{false, true, true}, false},
        {{true, false, true, false, true}, true},
        {{false, true, true, false}, true},
        {{false, true, true, true}, false},
    };
    for (const Case& c : cases) {
        QuestionTally tally;
        for (const bool right : c.answers) {
            tallyAnswer(tally, right);
        }
        EXPECT_EQ(awaitsReview(tally), c.awaits) << ::testing::PrintToString(c.answers);
    }
}

TEST(ReviewQuestions, AreTheBanksOwnInBankOrderOncePerQuestion) {
    const QuestionList bank = {question("a", "one"), question("b", "two"), question("a", "three"),
                               question("b", "two")};
    const std::vector<QuestionId> ids = identitiesOf("k", bank);
    // "two" twice in the bank, and an identity the bank no longer holds.
    const QuestionIdSet wanted = {ids[3], ids[0], questionIdentity("k", question("a", "gone"))};
    const QuestionList chosen = questionsWithIdentity(bank, ids, wanted);
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0].ques, "one");
    EXPECT_EQ(chosen[1].ques, "two");

    EXPECT_EQ(questionsOfTopic(bank, "a").size(), 2u);
    EXPECT_TRUE(questionsOfTopic(bank, "c").empty());
}

TEST(TopicAccuracy, WeakestFirstThenTheUnanswered) {
    const QuestionList bank = {question("Tides", "t1"),   question("Radar", "r1"),
                               question("Tides", "t2"),   question("Charts", "c1"),
                               question("Buoyage", "b1"), question("Radar", "r2")};
    const std::vector<QuestionId> ids = identitiesOf("k", bank);
    TallyMap tallies;
    const auto add = [&](std::size_t index, int right, int wrong) {
        tallies[ids[index]] = {ids[index], right, wrong, 0};
    };
    add(0, 3, 1);  // Tides: 3 + 1 of 4 + 2
    add(2, 1, 1);
    add(1, 1, 1);  // Radar: 1 of 2 (50%)
    add(4, 2, 2);  // Buoyage: 2 of 4 (50%): more answers, so before Radar
    // Charts never answered; a tally of a question the bank lacks counts nowhere.
    tallies[99] = {99, 0, 50, 0};

    const std::vector<TopicAccuracy> topics = topicAccuracy(bank, ids, tallies);
    ASSERT_EQ(topics.size(), 4u);
    EXPECT_EQ(topics[0], (TopicAccuracy{"Buoyage", 1, 2, 2}));
    EXPECT_EQ(topics[1], (TopicAccuracy{"Radar", 2, 1, 1}));
    EXPECT_EQ(topics[2], (TopicAccuracy{"Tides", 2, 4, 2}));
    EXPECT_EQ(topics[3], (TopicAccuracy{"Charts", 1, 0, 0}));
    EXPECT_EQ(percentText(topics[2].accuracy()), "67%");
    EXPECT_EQ(percentText(0.125), "13%");
}

TEST(ExaminationReview, ShowsEveryItemWithThePickAndTheRightAnswer) {
    const QuestionList bank = {question("Tides", "t1"), question("Radar", "r1")};
    Quiztion oddKey = question("Odd", "o1");
    oddKey.ans = "a";
    const QuestionList withOdd = {bank[0], bank[1], oddKey};
    const std::vector<MockItemRecord> items = {{1, "A", true, 1},
                                               {0, "C", false, 2},
                                               {1, "H", false, 1},
                                               {7, "A", true, 1},
                                               {2, "B", false, 1}};
    const std::vector<ReviewedItem> review = reviewItems(withOdd, items);
    ASSERT_EQ(review.size(), 4u) << "an item outside the bank is left out";
    EXPECT_EQ(review[0], (ReviewedItem{1, "Radar", "r1", "A. r1 A", "A. r1 A", true, "why r1"}));
    EXPECT_EQ(review[1].pick, "C. t1 C");
    EXPECT_EQ(review[1].answer, "A. t1 A");
    EXPECT_FALSE(review[1].correct);
    EXPECT_EQ(review[2].pick, "No choice picked");
    EXPECT_EQ(review[3].number, 5);
    EXPECT_EQ(review[3].answer, "a") << "a key that names no choice shows as itself";
}

}  // namespace
}  // namespace velmor
