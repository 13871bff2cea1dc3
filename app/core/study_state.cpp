#include "core/study_state.h"

#include "core/search_rules.h"

namespace velmor {

void ScanState::select(const CompetenceEntry& entry) {
    select(scanSelectionOf(entry));
}

void ScanState::select(ScanSelectionRecord selection) {
    selection_ = std::move(selection);
    announce();
}

void SearchState::select(const CompetenceEntry& entry) {
    select(searchSelectionOf(entry));
}

void SearchState::select(SearchSelectionRecord selection) {
    selection_ = std::move(selection);
    announce();
}

void SearchState::drawBank(std::int64_t length) {
    bankLength_ = length;
    if (length > 0) {
        position_ = positionInBank(position_, length);
    }
    announce();
}

void SearchState::moveTo(std::int64_t position) {
    position_ = bankLength_ > 0 ? positionInBank(position, bankLength_) : position;
    announce();
}

const std::string& SearchState::rewriteField(std::string_view text) {
    fieldText_ = updateitemWronganstxtfield(text, bankLength_);
    announce();
    return fieldText_;
}

void PracticeState::select(const CompetenceEntry& entry) {
    select(practiceSelectionOf(entry));
}

void PracticeState::select(PracticeSelectionRecord selection) {
    selection_ = std::move(selection);
    if (selection_.scope != PracticeScope::WholeBank) {
        // A review goes through its questions from the first, with fresh counts.
        leavePractice(progress_, choice_);
        progress_.position = practiceStartPosition(0, selection_.scope);
    }
    announce();
}

void PracticeState::press(ChoiceLetter letter) {
    pressChoice(choice_, letter);
    announce();
}

void PracticeState::keepPositionInBank(std::size_t bankSize) {
    if (keepPracticePositionInBank(progress_, bankSize, selection_.scope)) {
        announce();
    }
}

PracticeVerdict PracticeState::submit(const QuestionList& bank) {
    const PracticeVerdict verdict =
        submitPracticeAnswer(progress_, choice_, bank, selection_.scope);
    announce();
    return verdict;
}

void PracticeState::toggleAnswer(const Quiztion& question) {
    velmor::toggleAnswer(progress_, choice_, question);
    announce();
}

void PracticeState::leave() {
    leavePractice(progress_, choice_);
    announce();
}

void MockState::select(const CompetenceEntry& entry) {
    select(mockSelectionOf(entry));
}

void MockState::select(MockSelectionRecord selection) {
    selection_ = std::move(selection);
    announce();
}

void MockState::press(ChoiceLetter letter) {
    pressChoice(choice_, letter);
    announce();
}

void MockState::resetExamination() {
    velmor::resetExamination(progress_, choice_);
    answered_.clear();
    announce();
}

void MockState::moveTo(int position) {
    random_ = position;
    announce();
}

SubmissionOutcome MockState::submit(const Quiztion& item) {
    answered_.push_back(
        {random_, choice_.selectedLetter, item.ans == choice_.selectedLetter, item.points});
    const SubmissionOutcome outcome =
        submitMockAnswer(progress_, choice_, item, selection_.mockItemCount);
    announce();
    return outcome;
}

void MockState::settleVerdict() {
    velmor::settleVerdict(progress_);
    announce();
}

void StudyState::select(StudyMode mode, const CompetenceEntry& entry) {
    switch (mode) {
        case StudyMode::Scan:
            scan.select(entry);
            break;
        case StudyMode::Search:
            search.select(entry);
            break;
        case StudyMode::Practice:
            practice.select(entry);
            break;
        case StudyMode::MarkedQuestions:
            practice.select(practiceSelectionOf(entry, PracticeScope::MarkedQuestions));
            break;
        case StudyMode::WrongAnswers:
            practice.select(practiceSelectionOf(entry, PracticeScope::WrongAnswers));
            break;
        case StudyMode::Mock:
            mock.select(entry);
            break;
    }
}

}  // namespace velmor
