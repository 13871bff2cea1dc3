#pragma once
// The scrollable review of a finished examination inside its report: for every submitted item
// the question, the candidate's pick (green when right, red when wrong), the right answer and
// the explanation.

#include <QScrollArea>

#include <vector>

#include "core/examination_review.h"

namespace velmor {

class ExaminationReviewList final : public QScrollArea {
    Q_OBJECT
public:
    ExaminationReviewList(const std::vector<ReviewedItem>& items, QWidget* parent = nullptr);

    // Scrolls as the keys Up, Down, Page Up, Page Down, Home and End do; true when `key` is one.
    bool scrollByKey(int key);
};

}  // namespace velmor
