#include "Pages/VelmorCRP/choice_colours.h"

#include "style/colors.h"

namespace velmor {

ChoiceColours choiceColours(ChoiceVariant variant, bool highlighted, bool correctMark) {
    const bool showCorrect = variant == ChoiceVariant::Practice && correctMark;
    if (highlighted) {
        return {colors::kTeal, Qt::white, showCorrect ? colors::kGreen : colors::kTeal};
    }
    if (showCorrect) {
        return {Qt::transparent, colors::kGreen, colors::kGreen};
    }
    return {Qt::transparent, Qt::black, colors::kTeal};
}

}  // namespace velmor
