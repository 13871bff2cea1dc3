#pragma once
// Where the real program draws its controls. The probe builds the application's own menu page
// offscreen, in a root of the window's size with the program's fonts, and reports the place of a
// widget by its accessible name in window coordinates, or renders a part of the page. The tests
// add the window's position on the X screen, so no screen coordinate is written down anywhere.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "core/mode_selections.h"
#include "memory_asset_bundle.h"
#include "recording_window_manager.h"

namespace velmor {
class AppShell;
class MenuPage;
class Navigator;
struct AppServices;
}  // namespace velmor

namespace velmor::testing {

class LayoutProbe {
public:
    explicit LayoutProbe(QSize windowSize = QSize(1500, 1000));
    ~LayoutProbe();
    LayoutProbe(const LayoutProbe&) = delete;
    LayoutProbe& operator=(const LayoutProbe&) = delete;

    // The visible widget called `accessibleName` that lies highest (then leftmost) in the
    // window and is not covered by another widget; its rectangle in window coordinates.
    std::optional<QRect> rectOf(const QString& accessibleName) const;
    std::optional<QPoint> centreOf(const QString& accessibleName) const;
    // A point of the page where no control lies (in the window-control bar, left of its
    // buttons): a press there belongs to the page itself.
    QPoint emptyPoint() const;

    // The menu page's side-menu selection (0 "Reviewer", 1 "Mock Result", 2 "Guidelines").
    void selectPage(int index);
    // Shows the maximize/restore button as the page shows it in that window state.
    void showWindowMaximized(bool maximized);
    // Reads results from a copy of the preferences file at `path` (for the "Mock Result" page).
    void readResultsFrom(const QString& path);
    // Reads the study records from a copy of the study database at `path`; false when they
    // could not be opened.
    bool readStudyRecordsFrom(const QString& path);

    // Shows `mode` for the catalogue entry at `index` as its card would, or the entry's history
    // as its row of "Mock Result" would, and waits until the screen shows its content. False when
    // it never does.
    bool openMode(StudyMode mode, std::size_t index);
    bool openHistory(std::size_t index);

    // The page as the probe draws it, `area` in window coordinates.
    QImage render(const QRect& area) const;

private:
    void settle() const;
    bool waitUntil(const std::function<bool()>& done) const;
    void readBankOf(std::size_t index);

    RecordingWindowManager windowManager_;
    MemoryAssetBundle assets_;
    // Made before the root, so it outlives every screen in it.
    std::unique_ptr<AppServices> services_;
    std::unique_ptr<QWidget> root_;
    Navigator* navigator_ = nullptr;
    AppShell* shell_ = nullptr;
    MenuPage* page_ = nullptr;
};

}  // namespace velmor::testing
