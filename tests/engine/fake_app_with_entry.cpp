// An application library whose entry records that it ran and puts one label into the view.
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "velmor/app_environment.h"
#include "velmor/engine.h"

extern "C" __attribute__((visibility("default"))) int velmor_app_main(
    velmor::AppEnvironment* environment, int, const char**) {
    QWidget* view = environment->view();
    auto* layout = new QVBoxLayout(view);
    auto* label = new QLabel(QStringLiteral("started"), view);
    label->setObjectName(QStringLiteral("fakeAppLabel"));
    layout->addWidget(label);
    return 0;
}
