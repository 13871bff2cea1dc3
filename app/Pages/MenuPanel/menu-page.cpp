#include "Pages/MenuPanel/menu-page.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "Pages/ByRank/byrank-reuse.h"
#include "Pages/MenuPanel/side_menu.h"
#include "Pages/MenuPanel/window_control_bar.h"
#include "Pages/Reusable/window_drag_area.h"
#include "Pages/VelmorCRP/velm-mockres.h"
#include "services/app_services.h"
#include "style/fonts.h"
#include "velmor/window_manager.h"

namespace velmor {

bool windowMaximized = false;

namespace {

QWidget* createPage(int index) {
    switch (index) {
        case MenuPage::Reviewer:
            return new ByRankReuse();
        case MenuPage::MockResult:
            return new VelmMockResult();
        default: {
            auto* label = new QLabel(QStringLiteral("Guidelines"));
            label->setObjectName(QStringLiteral("guidelinesPage"));
            label->setFont(textFont(35));
            label->setAlignment(Qt::AlignCenter);
            return label;
        }
    }
}

}  // namespace

MenuPage::MenuPage() {
    setObjectName(QStringLiteral("menuPage"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    sideMenu_ = new SideMenu(this);
    row->addWidget(sideMenu_);

    auto* column = new QVBoxLayout();
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    controlBar_ = new WindowControlBar(this);
    controlBar_->showMaximized(windowMaximized);
    column->addWidget(controlBar_);
    pageArea_ = new QWidget(this);
    pageArea_->setObjectName(QStringLiteral("pageArea"));
    auto* pageLayout = new QVBoxLayout(pageArea_);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(pageArea_, 1);
    row->addLayout(column, 1);

    connect(sideMenu_, &SideMenu::itemPressed, this, &MenuPage::selectPage);
    connect(controlBar_, &WindowControlBar::minimizePressed, this, [] {
        if (WindowManager* wm = appServices().windowManager) {
            wm->minimize();
        }
    });
    connect(controlBar_, &WindowControlBar::maximizePressed, this, &MenuPage::toggleMaximized);
    connect(controlBar_, &WindowControlBar::closePressed, this, [] {
        if (WindowManager* wm = appServices().windowManager) {
            wm->close();
        }
    });

    WindowDragArea::install(this);
    currentPage_ = createPage(Reviewer);
    pageLayout->addWidget(currentPage_);
}

void MenuPage::selectPage(int index) {
    // Pressing the item already selected keeps its page as it is (the level screen where it was
    // scrolled to, the report as it was read).
    if (index == selectedIndex_ && currentPage_ != nullptr) {
        return;
    }
    sideMenu_->setSelectedIndex(index);
    selectedIndex_ = index;
    // Only the shown page exists: the old one is discarded, the new one made afresh.
    if (currentPage_ != nullptr) {
        currentPage_->hide();
        currentPage_->deleteLater();
    }
    currentPage_ = createPage(index);
    pageArea_->layout()->addWidget(currentPage_);
}

void MenuPage::toggleMaximized() {
    WindowManager* wm = appServices().windowManager;
    if (wm != nullptr) {
        WindowDragArea::toggleMaximized();
        windowMaximized = wm->isMaximized();
    } else {
        windowMaximized = !windowMaximized;
    }
    controlBar_->showMaximized(windowMaximized);
}

void MenuPage::followWindowState() {
    if (watchedWindow_ != nullptr) {
        windowMaximized = watchedWindow_->isMaximized();
        controlBar_->showMaximized(windowMaximized);
    }
}

void MenuPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    sideMenu_->followWindowWidth(window()->width());
}

void MenuPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    sideMenu_->followWindowWidth(window()->width(), false);
    if (window() != this && watchedWindow_ != window()) {
        if (watchedWindow_ != nullptr) {
            watchedWindow_->removeEventFilter(this);
        }
        watchedWindow_ = window();
        watchedWindow_->installEventFilter(this);
    }
}

bool MenuPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedWindow_ && event->type() == QEvent::WindowStateChange) {
        followWindowState();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace velmor
