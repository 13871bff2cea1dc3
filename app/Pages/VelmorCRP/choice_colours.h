#pragma once
// The look of an answer choice button: fill, text and border colours by variant, by whether
// the button is the current pick and (practice only) whether it is marked as the correct one.

#include <QColor>

namespace velmor {

enum class ChoiceVariant { Practice, Mock };

struct ChoiceColours {
    QColor fill;  // Qt::transparent when the button is not filled
    QColor text;
    QColor border;

    bool operator==(const ChoiceColours&) const = default;
};

// The mock variant ignores `correctMark`: it never shows what is correct.
ChoiceColours choiceColours(ChoiceVariant variant, bool highlighted, bool correctMark);

}  // namespace velmor
