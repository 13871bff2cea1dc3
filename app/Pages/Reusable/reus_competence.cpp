#include "Pages/Reusable/reus_competence.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

#include "Pages/Reusable/card_badges.h"
#include "Pages/Reusable/card_button.h"
#include "Pages/Reusable/icon_cache.h"
#include "Pages/Reusable/image_assets.h"
#include "Pages/Reusable/mode_launch.h"
#include "style/fonts.h"
#include "style/painting.h"

namespace velmor {

namespace {

constexpr int kRadius = 16;
constexpr int kFigureIconSize = 15;
const QString kDecorationPath = QStringLiteral("assets/images/carddesign1.png");

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The decoration scaled to `height` device-independent pixels, for `ratio`; scaled once per
// height and shared by every card of that height.
QPixmap decoration(int height, qreal ratio) {
    const QString key = QStringLiteral("carddesign@%1x%2").arg(height).arg(ratio);
    QPixmap scaled;
    if (QPixmapCache::find(key, &scaled)) {
        return scaled;
    }
    const QPixmap source = assetPixmap(kDecorationPath);
    if (source.isNull() || height <= 0) {
        return {};
    }
    scaled = source.scaledToHeight(qRound(height * ratio), Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    QPixmapCache::insert(key, scaled);
    return scaled;
}

struct CardButtonKind {
    const char* objectName;
    const char* icon;
    const char* caption;
    CardButton::Tone (*tone)();
    std::optional<StudyMode> mode;  // none: the press is accepted and nothing else happens
};

const CardButtonKind kButtons[] = {
    {"scanModeButton", "layers", "SCAN MODE", &CardButton::blueTone, StudyMode::Scan},
    {"searchModeButton", "search", "SEARCH MODE", &CardButton::blueTone, StudyMode::Search},
    {"practiceModeButton", "quiz", "PRACTICE MODE", &CardButton::blueTone, StudyMode::Practice},
    {"mockModeButton", "quiz", "MOCK MODE", &CardButton::blueTone, StudyMode::Mock},
    {"markFavoriteButton", "bookmark_border", "MARK FAVORITE", &CardButton::goldTone, std::nullopt},
    {"wrongAnswersButton", "close", "WRONG ANSWERS", &CardButton::redTone, std::nullopt},
};

}  // namespace

ReuseComptnce::ReuseComptnce(const CompetenceEntry& entry, QWidget* parent)
    : QWidget(parent), entry_(entry) {
    setObjectName(QStringLiteral("competenceCard"));
    const QString levelCaption = toQString(entry_.levelCaption);
    const QString code = toQString(entry_.competenceCode);
    setAccessibleName(levelCaption + QLatin1Char(' ') + code);
    // Every text of the card is white; the labels inherit this.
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
            {whiteIcon(QStringLiteral("storage"), kFigureIconSize),
             QString::number(entry_.bankItemCount)},
            {whiteIcon(QStringLiteral("check_box"), kFigureIconSize), mockCount},
            {whiteIcon(QStringLiteral("timer"), kFigureIconSize),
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
        auto* button = new CardButton(QLatin1String(kind.icon), QLatin1String(kind.caption),
                                      kind.tone(), this);
        button->setObjectName(QLatin1String(kind.objectName));
        if (kind.mode) {
            const StudyMode mode = *kind.mode;
            connect(button, &CardButton::clicked, this, [this, mode] { launchMode(mode, entry_); });
        }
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
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    painter.fillPath(shape, blueGradient(rect()));
    const QPixmap picture = decoration(height(), devicePixelRatioF());
    if (!picture.isNull()) {
        // Scaled to the card's height and anchored at the bottom right, inside the rounded shape.
        painter.setClipPath(shape);
        const QSizeF size = picture.deviceIndependentSize();
        painter.drawPixmap(QPointF(width() - size.width(), height() - size.height()), picture);
    }
}

}  // namespace velmor
