#include "navigation/mode_navigation.h"

#include <QDebug>

#include "Pages/MenuPanel/menu-page.h"
#include "main.h"
#include "navigation/navigator.h"
#include "services/app_services.h"

namespace velmor {

void openModeScreen(QWidget* screen) {
    applyWindowOptions(reshowWindow);
    if (Navigator* navigator = appServices().navigator) {
        navigator->push(screen);
    } else {
        qDebug() << "navigation: no navigator";
        delete screen;
    }
}

void returnToMenuPage() {
    applyWindowOptions(reshowWindow);
    if (Navigator* navigator = appServices().navigator) {
        navigator->resetTo(new MenuPage());
    } else {
        qDebug() << "navigation: no navigator";
    }
}

}  // namespace velmor
