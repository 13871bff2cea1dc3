#pragma once
// The two badges in the top row of a competence card: the gold caption badge with the level,
// and the green badge with the bank's size, the mock examination's items and its minutes.
// Both paint themselves (no child widgets), so a card stays cheap to build.

#include <QIcon>
#include <QWidget>

#include <vector>

namespace velmor {

class CaptionBadge final : public QWidget {
    Q_OBJECT
public:
    CaptionBadge(const QString& text, QWidget* parent = nullptr);

    const QString& text() const { return text_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

class FiguresBadge final : public QWidget {
    Q_OBJECT
public:
    struct Figure {
        QIcon icon;
        QString text;
    };
    FiguresBadge(std::vector<Figure> figures, QWidget* parent = nullptr);

    // The texts shown, left to right.
    QStringList texts() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Figure> figures_;
};

}  // namespace velmor
