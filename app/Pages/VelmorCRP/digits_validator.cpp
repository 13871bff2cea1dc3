#include "Pages/VelmorCRP/digits_validator.h"

namespace velmor {

namespace {
bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
}  // namespace

QValidator::State DigitsOnlyValidator::validate(QString& input, int& position) const {
    QString digits;
    digits.reserve(input.size());
    int newPosition = 0;
    for (int i = 0; i < input.size(); ++i) {
        if (isAsciiDigit(input[i])) {
            digits.append(input[i]);
            if (i < position) {
                ++newPosition;
            }
        }
    }
    input = digits;
    position = newPosition;
    return Acceptable;
}

}  // namespace velmor
