#pragma once
// The bar under the search card: the previous arrow, the position field with the magnifier,
// and the next arrow, on the blue gradient.

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace velmor {

class SearchNavigationBar final : public QWidget {
    Q_OBJECT
public:
    explicit SearchNavigationBar(QWidget* parent = nullptr);

    QLineEdit* positionField() const { return field_; }

signals:
    void previousPressed();
    void nextPressed();
    void magnifierPressed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLineEdit* field_;
};

}  // namespace velmor
