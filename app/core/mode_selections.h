#pragma once
// What a competence card hands to a study mode: one record per mode, overwritten by each launch
// of that mode and read by the mode's screen. Each mode's state (core/study_state.h) owns its
// record.

#include <string>

#include "core/catalogue.h"

namespace velmor {

enum class StudyMode {
    Scan,
    Search,
    Practice,
    Mock,
    // Practice over a part of the bank: the marked questions, or those answered wrongly.
    MarkedQuestions,
    WrongAnswers,
};

// Which questions of the bank a practice goes through.
enum class PracticeScope {
    WholeBank,        // every question, in bank order
    MarkedQuestions,  // the questions the user marked
    WrongAnswers,     // the questions answered wrongly and not yet put right
    Topic,            // the questions of one topic (their "title")
};

struct ScanSelectionRecord {
    std::string levelCaption;
    std::string bankPath;
    std::string itemCountText;
};

struct SearchSelectionRecord {
    std::string levelCaption;
    std::string bankPath;
    std::string itemCountText;
};

struct PracticeSelectionRecord {
    std::string levelCaption;
    std::string bankPath;
    // Whose study records the practice reads and adds to, and which questions it goes through.
    std::string resultKey;
    PracticeScope scope = PracticeScope::WholeBank;
    std::string topic;  // the topic's title when scope is Topic
};

struct MockSelectionRecord {
    std::string levelCaption;
    std::string bankPath;
    std::string resultKey;
    int mockItemCount = 0;
    int bankItemCount = 0;
};

// The fields of `entry` each mode needs, every one of them.
inline ScanSelectionRecord scanSelectionOf(const CompetenceEntry& entry) {
    return {std::string(entry.levelCaption), std::string(entry.bankPath),
            std::string(entry.itemCountText)};
}
inline SearchSelectionRecord searchSelectionOf(const CompetenceEntry& entry) {
    return {std::string(entry.levelCaption), std::string(entry.bankPath),
            std::string(entry.itemCountText)};
}
inline PracticeSelectionRecord practiceSelectionOf(const CompetenceEntry& entry,
                                                   PracticeScope scope = PracticeScope::WholeBank,
                                                   std::string topic = {}) {
    return {std::string(entry.levelCaption), std::string(entry.bankPath),
            std::string(entry.resultKey), scope, std::move(topic)};
}
inline MockSelectionRecord mockSelectionOf(const CompetenceEntry& entry) {
    return {std::string(entry.levelCaption), std::string(entry.bankPath),
            std::string(entry.resultKey), entry.mockItemCount, entry.bankItemCount};
}

}  // namespace velmor
