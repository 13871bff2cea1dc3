#include "Pages/Reusable/reus_competence.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QVBoxLayout>

#include <algorithm>

#include "Pages/Reusable/card_badges.h"
#include "Pages/Reusable/card_button.h"
#include "services/image_assets.h"
#include "style/fonts.h"
#include "style/painting.h"

namespace velmor {

namespace {

constexpr int kRadius = 16;
constexpr int kFigureIconSize = 15;

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The card's background for a card of `size` at `ratio`: the rounded shape filled with the blue
// gradient, with the decoration scaled to the card's height and anchored at the bottom right,
// inside the shape. Drawn once per size and shared by every card of that size (most cards of a
// screen have one size), so painting a card is mostly one copy.
QPixmap cardBackground(ImageAssets& imageAssets, QSize size, qreal ratio) {
    const QString key =
        QStringLiteral("competence-card@%1x%2@%3").arg(size.width()).arg(size.height()).arg(ratio);
    QPixmap background;
    if (QPixmapCache::find(key, &background)) {
        return background;
    }
    background = QPixmap(size * ratio);
    background.setDevicePixelRatio(ratio);
    background.fill(Qt::transparent);
    QPainter painter(&background);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF rect(QPointF(0, 0), QSizeF(size));
    QPainterPath shape;
    shape.addRoundedRect(rect, kRadius, kRadius);
    painter.fillPath(shape, blueGradient(rect));
    const QPixmap source = imageAssets.pixmap(QLatin1String(images::kCardDecoration));
    if (!source.isNull() && size.height() > 0) {
        QPixmap picture =
            source.scaledToHeight(qRound(size.height() * ratio), Qt::SmoothTransformation);
        picture.setDevicePixelRatio(ratio);
        const QSizeF shown = picture.deviceIndependentSize();
        painter.setClipPath(shape);
        painter.drawPixmap(QPointF(size.width() - shown.width(), size.height() - shown.height()),
                           picture);
    }
    painter.end();
    QPixmapCache::insert(key, background);
    return background;
}

struct CardButtonKind {
    const char* objectName;
    Icon icon;
    const char* caption;
    CardButton::Tone (*tone)();
    StudyMode mode;
};

const CardButtonKind kButtons[] = {
    {"scanModeButton", Icon::Layers, "SCAN MODE", &CardButton::blueTone, StudyMode::Scan},
    {"searchModeButton", Icon::Search, "SEARCH MODE", &CardButton::blueTone, StudyMode::Search},
    {"practiceModeButton", Icon::Quiz, "PRACTICE MODE", &CardButton::blueTone, StudyMode::Practice},
    {"mockModeButton", Icon::Quiz, "MOCK MODE", &CardButton::blueTone, StudyMode::Mock},
    {"markFavoriteButton", Icon::BookmarkBorder, "MARK FAVORITE", &CardButton::goldTone,
     StudyMode::MarkedQuestions},
    {"wrongAnswersButton", Icon::Close, "WRONG ANSWERS", &CardButton::redTone,
     StudyMode::WrongAnswers},
};

}  // namespace

ReuseComptnce::ReuseComptnce(const CompetenceEntry& entry, ImageAssets& imageAssets,
                             QWidget* parent)
    : QWidget(parent), entry_(entry), images_(imageAssets) {
    setObjectName(QStringLiteral("competenceCard"));
    const QString levelCaption = toQString(entry_.levelCaption);
    const QString code = toQString(entry_.competenceCode);
    setAccessibleName(levelCaption + QLatin1Char(' ') + code);
    // Every text of the card is white; the labels inherit this. The card paints its own
    // background, so its roles do not follow the surface it is placed on (a scroll area's
    // viewport would make the labels draw in the base text colour).
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 18);
    column->setSpacing(10);

    auto* badges = new QHBoxLayout();
    badges->setSpacing(12);
    levelBadge_ = new CaptionBadge(levelCaption, this);
    const QString mockCount = QString::number(entry_.mockItemCount);
    countsBadge_ = new FiguresBadge(
        {
            {materialIcon(Icon::Storage, Qt::white, kFigureIconSize),
             QString::number(entry_.bankItemCount)},
            {materialIcon(Icon::CheckBox, Qt::white, kFigureIconSize), mockCount},
            {materialIcon(Icon::Timer, Qt::white, kFigureIconSize),
             mockCount + QStringLiteral(" MINUTES")},
        },
        this);
    badges->addWidget(levelBadge_);
    badges->addStretch(1);
    badges->addWidget(countsBadge_);
    column->addLayout(badges);

    auto* heading = new QHBoxLayout();
    heading->setSpacing(18);
    code_ = new QLabel(code, this);
    code_->setObjectName(QStringLiteral("competenceCode"));
    code_->setFont(bebasFont(50));
    code_->setTextFormat(Qt::PlainText);
    code_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    title_ = new QLabel(toQString(entry_.competenceTitle), this);
    title_->setObjectName(QStringLiteral("competenceTitle"));
    title_->setFont(textFont(20));
    title_->setTextFormat(Qt::PlainText);
    title_->setWordWrap(true);
    title_->setMinimumWidth(80);
    heading->addWidget(code_, 0, Qt::AlignVCenter);
    heading->addWidget(title_, 1, Qt::AlignVCenter);
    column->addLayout(heading);

    auto* row = new QHBoxLayout();
    row->setSpacing(10);
    for (const CardButtonKind& kind : kButtons) {
        auto* button = new CardButton(kind.icon, QLatin1String(kind.caption), kind.tone(), this);
        button->setObjectName(QLatin1String(kind.objectName));
        connect(button, &CardButton::clicked, this,
                [this, mode = kind.mode] { emit modeRequested(mode, entry_); });
        row->addWidget(button, 1);
        buttons_.push_back(button);
    }
    column->addLayout(row);
    int widestCaption = 0;
    for (CardButton* button : buttons_) {
        widestCaption = std::max(widestCaption, button->captionWidth());
    }
    for (CardButton* button : buttons_) {
        button->setRowCaptionWidth(widestCaption);
    }

    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ReuseComptnce::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, cardBackground(images_, size(), devicePixelRatioF()));
}

}  // namespace velmor
