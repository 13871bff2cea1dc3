#pragma once
// A text-field filter that keeps only the digits 0 to 9: typed or pasted non-digits are
// dropped and the digits among them kept.

#include <QValidator>

namespace velmor {

class DigitsOnlyValidator final : public QValidator {
    Q_OBJECT
public:
    explicit DigitsOnlyValidator(QObject* parent = nullptr) : QValidator(parent) {}

    State validate(QString& input, int& position) const override;
};

}  // namespace velmor
