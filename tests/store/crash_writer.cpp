// Saves results into the preferences file given as its argument, without end, until it is
// killed. It continues the numbered sequence of saves from what the file already holds, prints
// "ready" once it has loaded the file, and then saves as fast as it can.
#include <QCoreApplication>
#include <cstdio>

#include "crash_scheme.h"
#include "store/preferences_store.h"
#include "store/results_store.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: crash_writer <preferences file>\n");
        return 2;
    }
    velmor::PreferencesStore store(QString::fromLocal8Bit(argv[1]));
    if (!store.load()) {
        return 3;
    }
    long long next = 0;
    for (std::size_t index = 0; index < velmor::kCatalogueSize; ++index) {
        const auto result = velmor::readResult(store, velmor::crash::resultKeyOf(index));
        if (const auto n = velmor::crash::saveNumberOf(result.score); n && *n + 1 > next) {
            next = *n + 1;
        }
    }
    std::printf("ready\n");
    std::fflush(stdout);
    for (long long n = next;; ++n) {
        velmor::saveResult(store, velmor::crash::resultKeyOf(static_cast<std::size_t>(n)),
                           velmor::crash::passedOf(n), velmor::crash::scoreOf(n));
    }
}
