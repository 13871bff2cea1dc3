// The study memory's costs:
//   - recording an answer on the UI thread (the worker writes it; target: well under 1 ms);
//   - opening a competence's history page (attempts, trend, topics) over a database of 10,000
//     saved attempts and 1,000,000 recorded answers, from construction to a painted page
//     (target: 100 ms).
// The database is made once, in a scratch folder, before the measurements.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

#include "Pages/VelmorCRP/competence_history.h"
#include "core/catalogue.h"
#include "core/question_identity.h"
#include "memory_asset_bundle.h"
#include "recording_window_manager.h"
#include "screen_root.h"
#include "services/app_services.h"
#include "store/study_database.h"
#include "style/fonts.h"

namespace {

using namespace velmor;

constexpr int kAttempts = 10'000;
constexpr int kAnswers = 1'000'000;
constexpr double kHistoryTargetMs = 100.0;

// GMDSS F1 - C1: the largest bank, so the topics cover the most questions.
const CompetenceEntry& historyEntry() {
    for (const CompetenceEntry& entry : catalogue()) {
        if (entry.resultKey == "gmdssc1") {
            return entry;
        }
    }
    return catalogue()[0];
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs = 20'000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return done();
}

// A database with the long history, for the bank's questions.
bool makeHistory(const QString& file, const QuestionList& bank, const std::string& key) {
    auto database = StudyDatabase::open(file);
    if (!database) {
        return false;
    }
    const std::vector<QuestionId> ids = identitiesOf(key, bank);
    constexpr std::size_t kBatch = 10'000;  // answers per transaction
    std::vector<AnswerRecord> batch;
    batch.reserve(kBatch);
    for (std::int64_t i = 0; i < kAnswers; ++i) {
        const auto question = static_cast<std::size_t>(i * 7919) % ids.size();
        batch.push_back({i, key, ids[question], "A", (i % 5) != 0,
                         i % 3 == 0 ? AnswerMode::Mock : AnswerMode::Practice});
        if (batch.size() == kBatch) {
            if (!database->recordAnswers(batch)) {
                return false;
            }
            batch.clear();
        }
    }
    for (int i = 0; i < kAttempts; ++i) {
        const int earned = 50 + (i * 37) % 51;
        if (!database->saveAttempt({0, 1'700'000'000'000LL + i * 60'000LL, key, 85, earned, 100,
                                    std::to_string(earned) + ".00", earned >= 70},
                                   {})) {
            return false;
        }
    }
    return true;
}

struct HistoryHost {
    testing::RecordingWindowManager windowManager;
    testing::MemoryAssetBundle assets;
    QTemporaryDir folder;
    testing::ScreenRoot root;  // last: its services close the database before the folder goes
    bool ready = false;

    HistoryHost() {
        registerApplicationFonts(QString::fromStdString(assets.filePath("assets/fonts")));
        const std::string bankPath(historyEntry().bankPath);
        QFile bankFile(QString::fromStdString(assets.filePath(bankPath)));
        if (!bankFile.open(QIODevice::ReadOnly)) {
            return;
        }
        assets.texts[bankPath] = bankFile.readAll().toStdString();
        root = testing::makeScreenRoot(QSize(1500, 1000), &windowManager, assets);
        AppServices& services = *root.services;
        SharedQuestionList bank;
        services.banks.load(bankPath, root.widget.get(),
                            [&bank](SharedQuestionList loaded) { bank = std::move(loaded); });
        if (!waitUntil([&] { return bank != nullptr; })) {
            return;
        }
        const QString file = folder.filePath(QStringLiteral("study.sqlite"));
        if (!makeHistory(file, *bank, std::string(historyEntry().resultKey))) {
            return;
        }
        services.memory.open(file);
        root.widget->show();
        ready = waitUntil([&] { return services.memory.state() == StudyMemory::State::Ready; });
    }
};

// Made on first use and released before the application object goes.
std::unique_ptr<HistoryHost> historyHost;

HistoryHost& host() {
    if (!historyHost) {
        historyHost = std::make_unique<HistoryHost>();
    }
    return *historyHost;
}

void BM_RecordAnswerOnTheUiThread(benchmark::State& state) {
    QTemporaryDir folder;
    StudyMemory memory;
    memory.open(folder.filePath(QStringLiteral("study.sqlite")));
    waitUntil([&] { return memory.state() == StudyMemory::State::Ready; });
    std::int64_t n = 0;
    for (auto _ : state) {
        memory.recordAnswer({n, "deckmanc1", n % 266, "A", n % 3 != 0, AnswerMode::Mock});
        ++n;
    }
    // The worker's writes are not the UI thread's cost: they finish after the timed loop.
    memory.flush();
    state.counters["target_us"] = 1000.0;
}
BENCHMARK(BM_RecordAnswerOnTheUiThread)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_OpenHistoryOfTenThousandAttempts(benchmark::State& state) {
    HistoryHost& h = host();
    if (!h.ready) {
        state.SkipWithError("the history database or the bank could not be made");
        return;
    }
    AppServices& services = *h.root.services;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto page = std::make_unique<CompetenceHistory>(historyEntry(), services);
        page->resize(1500, 1000);
        page->show();
        const bool shown = waitUntil([&] {
            return page->showsHistory() && page->findChild<QWidget*>("topicList") != nullptr;
        });
        page->grab();  // laid out and painted
        const auto elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
        if (!shown) {
            state.SkipWithError("the history page did not show");
            return;
        }
        state.SetIterationTime(elapsed.count());
        page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["target_ms"] = kHistoryTargetMs;
}
BENCHMARK(BM_OpenHistoryOfTenThousandAttempts)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    historyHost.reset();
    return 0;
}
