#include "Pages/Reusable/mode_launch.h"

#include <QWidget>

#include <string>

#include "Pages/Reusable/mode_selections.h"
#include "Pages/VelmorCRP/velm-mock.h"
#include "Pages/VelmorCRP/velm-practice.h"
#include "Pages/VelmorCRP/velm-scan.h"
#include "Pages/VelmorCRP/velm-search.h"
#include "navigation/mode_navigation.h"

namespace velmor {

void fillSelection(StudyMode mode, const CompetenceEntry& entry) {
    const std::string levelCaption(entry.levelCaption);
    const std::string bankPath(entry.bankPath);
    switch (mode) {
        case StudyMode::Scan:
            ScanSelection = {levelCaption, bankPath, std::string(entry.itemCountText)};
            break;
        case StudyMode::Search:
            SearchSelection = {levelCaption, bankPath, std::string(entry.itemCountText)};
            break;
        case StudyMode::Practice:
            PracticeSelection = {levelCaption, bankPath};
            break;
        case StudyMode::Mock:
            MockSelection = {levelCaption, bankPath, std::string(entry.resultKey),
                             entry.mockItemCount, entry.bankItemCount};
            break;
    }
}

namespace {

QWidget* createModeScreen(StudyMode mode) {
    switch (mode) {
        case StudyMode::Scan:
            return new VelmScan();
        case StudyMode::Search:
            return new VelmSearch();
        case StudyMode::Practice:
            return new VelmPracticeTest();
        case StudyMode::Mock:
            return new VelmMock();
    }
    return nullptr;
}

}  // namespace

void launchMode(StudyMode mode, const CompetenceEntry& entry) {
    fillSelection(mode, entry);
    if (QWidget* screen = createModeScreen(mode)) {
        openModeScreen(screen);
    }
}

}  // namespace velmor
