#include "app_fixture.h"
#include "screen_root.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QVBoxLayout>

#include "style/fonts.h"

namespace velmor::testing {

void AppFixture::SetUp() {
    static bool fontsRegistered = false;
    if (!fontsRegistered) {
        registerApplicationFonts(QString::fromStdString(assets.filePath("assets/fonts")));
        fontsRegistered = true;
    }
    ScreenRoot screen = makeScreenRoot(QSize(1500, 1000), &windowManager, assets);
    services_ = std::move(screen.services);
    root = std::move(screen.widget);
    navigator = screen.navigator;
    shell = screen.shell;
}

void AppFixture::TearDown() {
    root.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    services_.reset();
}

void AppFixture::openStudyMemory() {
    studyFolder = std::make_unique<TempDir>("velmor-study");
    services_->memory.open(QString::fromStdString((studyFolder->path() / "study.sqlite").string()));
    ASSERT_TRUE(
        waitUntil([this] { return services_->memory.state() != StudyMemory::State::Opening; }));
    ASSERT_EQ(services_->memory.state(), StudyMemory::State::Ready)
        << services_->memory.problem().toStdString();
}

void AppFixture::addBank(const std::string& path, const std::string& json) {
    assets.texts[path] = json;
}

bool AppFixture::waitUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(5);
    }
    return done();
}

std::string makeBank(int count) {
    std::vector<std::string> titles;
    for (int i = 0; i < count; ++i) {
        titles.push_back("title " + std::to_string(i));
    }
    return makeBankWithTitles(titles);
}

std::string makeBankWithTitles(const std::vector<std::string>& titles) {
    std::string json = "[";
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const std::string n = std::to_string(i);
        json += (i > 0 ? "," : "") + std::string(R"({"title":")") + titles[i] +
                R"(","ques":"question )" + n + R"(","A":"answer )" + n + R"(","B":"wrong )" + n +
                R"( b","C":"wrong )" + n + R"( c","D":"wrong )" + n +
                R"( d","ans":"A","pic":"","points":1,"exp":"explanation )" + n + R"("})";
    }
    return json + "]";
}

}  // namespace velmor::testing
