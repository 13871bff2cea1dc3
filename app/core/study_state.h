#pragma once
// The study state of every mode: what a competence card handed to it, how far it has gone, what
// is picked. One object per mode, owned by the application's services for the whole run (what
// a mode keeps across leaving and coming back stays kept) and handed to the screen that shows
// it. Every change goes through these objects and is announced once through changed(), so what
// shows the state repaints on a change and never polls.

#include <QObject>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/choice_letter.h"
#include "core/mock_records.h"
#include "core/mock_rules.h"
#include "core/mode_selections.h"
#include "core/practice_rules.h"

namespace velmor {

class ModeState : public QObject {
    Q_OBJECT
signals:
    void changed();

protected:
    void announce() { emit changed(); }
};

class ScanState final : public ModeState {
public:
    const ScanSelectionRecord& ScanSelection() const { return selection_; }
    void select(const CompetenceEntry& entry);
    void select(ScanSelectionRecord selection);

private:
    ScanSelectionRecord selection_;
};

// Search mode keeps its position and its field's text across screens and competences.
class SearchState final : public ModeState {
public:
    const SearchSelectionRecord& SearchSelection() const { return selection_; }
    // The 0-based bank position of the question shown; 1 at start, never reset by leaving.
    std::int64_t searchPosition() const { return position_; }
    // How many questions the bank drawn last holds.
    std::int64_t searchBankLength() const { return bankLength_; }
    // The position field's text.
    const std::string& txtbxindexSelector() const { return fieldText_; }

    void select(const CompetenceEntry& entry);
    void select(SearchSelectionRecord selection);
    // A bank of `length` questions is shown: a kept position beyond it moves to its last one.
    void drawBank(std::int64_t length);
    // Shows the question at `position`, or the bank's last one when the bank has no such
    // position.
    void moveTo(std::int64_t position);
    // The field's text after the user changed it to `text`, rewritten by the field's rule.
    const std::string& rewriteField(std::string_view text);

private:
    SearchSelectionRecord selection_;
    std::int64_t position_ = 1;
    std::int64_t bankLength_ = 0;
    std::string fieldText_;
};

class PracticeState final : public ModeState {
public:
    const PracticeSelectionRecord& PracticeSelection() const { return selection_; }
    const PracticeProgressRecord& PracticeProgress() const { return progress_; }
    const PracticeChoiceRecord& PracticeChoice() const { return choice_; }

    void select(const CompetenceEntry& entry);
    void select(PracticeSelectionRecord selection);
    // A press on the choice button of `letter`.
    void press(ChoiceLetter letter);
    // Brings a position kept from a larger bank back into a bank of `bankSize` questions.
    void keepPositionInBank(std::size_t bankSize);
    PracticeVerdict submit(const QuestionList& bank);
    void toggleAnswer(const Quiztion& question);
    void leave();

private:
    PracticeSelectionRecord selection_;
    PracticeProgressRecord progress_;
    PracticeChoiceRecord choice_;
};

class MockState final : public ModeState {
public:
    const MockSelectionRecord& MockSelection() const { return selection_; }
    const MockProgressRecord& MockProgress() const { return progress_; }
    const MockChoiceRecord& MockChoice() const { return choice_; }
    // The 0-based bank position of the item shown.
    int random() const { return random_; }
    // The items submitted in this examination, in order.
    const std::vector<MockItemRecord>& answeredItems() const { return answered_; }

    void select(const CompetenceEntry& entry);
    void select(MockSelectionRecord selection);
    void press(ChoiceLetter letter);
    // Item 1, no points, no verdict, no pick: a new examination, and what leaving one leaves.
    void resetExamination();
    // Shows the item at `position`.
    void moveTo(int position);
    // Counts `item` against the pick and clears the pick.
    SubmissionOutcome submit(const Quiztion& item);
    // Sets the verdict from the points so far (at time-out).
    void settleVerdict();

private:
    MockSelectionRecord selection_;
    MockProgressRecord progress_;
    MockChoiceRecord choice_;
    int random_ = 0;
    std::vector<MockItemRecord> answered_;
};

// The four modes' states together, as the services hold them.
struct StudyState {
    ScanState scan;
    SearchState search;
    PracticeState practice;
    MockState mock;

    // A launch from a card: overwrites every field of `mode`'s selection with the entry's; the
    // other modes' selections keep their values.
    void select(StudyMode mode, const CompetenceEntry& entry);
};

}  // namespace velmor
