#include "layout_probe.h"

#include "screen_root.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

#include "Pages/MenuPanel/menu-page.h"
#include "Pages/MenuPanel/window_control_bar.h"
#include "Pages/VelmorCRP/competence_history.h"
#include "core/catalogue.h"
#include "navigation/app_shell.h"
#include "navigation/navigator.h"
#include "services/app_services.h"
#include "store/preferences_registry.h"
#include "style/fonts.h"

namespace velmor::testing {

LayoutProbe::LayoutProbe(QSize windowSize) {
    static bool fontsRegistered = false;
    if (!fontsRegistered) {
        // The program's own font files, from the program folder.
        registerApplicationFonts(QString::fromStdString(assets_.filePath("assets/fonts")));
        fontsRegistered = true;
    }
    ScreenRoot screen = makeScreenRoot(windowSize, &windowManager_, assets_);
    services_ = std::move(screen.services);
    root_ = std::move(screen.widget);
    root_->setFixedSize(windowSize);
    navigator_ = screen.navigator;
    shell_ = screen.shell;

    screen.shell->showHome();
    page_ = qobject_cast<MenuPage*>(navigator_->top());
    root_->show();
    settle();
}

LayoutProbe::~LayoutProbe() {
    root_.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    services_.reset();
}

void LayoutProbe::settle() const {
    // Lets layouts, deferred deletions and the side menu's width animation (350 ms) finish.
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    root_->layout()->activate();
}

std::optional<QRect> LayoutProbe::rectOf(const QString& accessibleName) const {
    std::optional<QRect> best;
    for (QWidget* widget : root_->findChildren<QWidget*>()) {
        if (widget->accessibleName() != accessibleName || !widget->isVisibleTo(root_.get())) {
            continue;
        }
        const QRect area(widget->mapTo(root_.get(), QPoint(0, 0)), widget->size());
        const QRect shown = area.intersected(root_->rect());
        if (shown.isEmpty()) {
            continue;
        }
        // Covered by something else (scrolled out under a viewport's edge, for example)?
        QWidget* hit = root_->childAt(shown.center());
        if (hit != widget && (hit == nullptr || !widget->isAncestorOf(hit))) {
            continue;
        }
        if (!best || std::make_pair(shown.y(), shown.x()) < std::make_pair(best->y(), best->x())) {
            best = shown;
        }
    }
    return best;
}

std::optional<QPoint> LayoutProbe::centreOf(const QString& accessibleName) const {
    if (const std::optional<QRect> area = rectOf(accessibleName)) {
        return area->center();
    }
    return std::nullopt;
}

QPoint LayoutProbe::emptyPoint() const {
    QWidget* bar = page_->controlBar();
    const QPoint point = bar->mapTo(root_.get(), QPoint(40, bar->height() / 2));
    // Nothing but the bar itself may lie under the point.
    return root_->childAt(point) == bar ? point : QPoint(-1, -1);
}

void LayoutProbe::selectPage(int index) {
    page_->selectPage(index);
    settle();
}

void LayoutProbe::showWindowMaximized(bool maximized) {
    page_->controlBar()->showMaximized(maximized);
    settle();
}

void LayoutProbe::readResultsFrom(const QString& path) {
    services_->preferences.use(std::make_unique<PreferencesStore>(path));
}

bool LayoutProbe::readStudyRecordsFrom(const QString& path) {
    services_->memory.open(path);
    return waitUntil([this] { return services_->memory.state() != StudyMemory::State::Opening; }) &&
           services_->memory.state() == StudyMemory::State::Ready;
}

bool LayoutProbe::waitUntil(const std::function<bool()>& done) const {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 10'000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

void LayoutProbe::readBankOf(std::size_t index) {
    // The bank as the program reads it, from the program folder.
    const std::string path(catalogue().at(index).bankPath);
    QFile bank(QString::fromStdString(assets_.filePath(path)));
    if (bank.open(QIODevice::ReadOnly)) {
        assets_.texts[path] = bank.readAll().toStdString();
    }
}

bool LayoutProbe::openMode(StudyMode mode, std::size_t index) {
    readBankOf(index);
    shell_->openMode(mode, catalogue().at(index));
    // The question card, or the notice that there is nothing to practise.
    const bool shown = waitUntil([this] {
        for (const char* name : {"cardTitle", "noticeTitle"}) {
            auto* label = navigator_->top()->findChild<QLabel*>(QLatin1String(name));
            if (label != nullptr && label->isVisible()) {
                return true;
            }
        }
        return false;
    });
    settle();
    return shown;
}

bool LayoutProbe::openHistory(std::size_t index) {
    readBankOf(index);
    shell_->openHistory(catalogue().at(index));
    const bool shown = waitUntil([this] {
        auto* page = qobject_cast<CompetenceHistory*>(navigator_->top());
        return page != nullptr && page->showsHistory() &&
               page->findChild<QWidget*>(QStringLiteral("topicList")) != nullptr;
    });
    settle();
    return shown;
}

QImage LayoutProbe::render(const QRect& area) const {
    settle();
    return root_->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace velmor::testing
