// The shared cache of decoded banks: one decode per bank, delivery on the UI thread, and
// owners that are gone or banks that fail receive nothing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QThread>
#include <QThreadPool>

#include <map>
#include <memory>
#include <string>

#include "Pages/VelmorCRP/bank_cache.h"
#include "bank_text.h"
#include "velmor/app_environment.h"

namespace velmor {
namespace {

// Serves texts from memory and counts the reads.
class FakeAssets : public AssetBundle {
public:
    std::map<std::string, std::string, std::less<>> texts;
    int reads = 0;

    Expected<std::shared_ptr<const std::string>, AssetError> text(std::string_view path) override {
        ++reads;
        const auto it = texts.find(path);
        if (it == texts.end()) {
            return unexpected(AssetError::NotFound);
        }
        return std::make_shared<const std::string>(it->second);
    }
    std::string filePath(std::string_view path) const override { return std::string(path); }
};

// Lets every started decode finish and its result reach the UI thread.
void settle() {
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

// Records what an owner was given.
struct Owner {
    std::unique_ptr<QObject> object = std::make_unique<QObject>();
    int deliveries = 0;
    SharedQuestionList list;
    bool onUiThread = true;

    BankCache::Delivery delivery() {
        return [this](SharedQuestionList l) {
            ++deliveries;
            list = std::move(l);
            onUiThread = onUiThread && QThread::currentThread() == qApp->thread();
        };
    }
};

class BankCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        settle();
        cache.reset();
        assets.texts["good"] = test::bankOf(3);
        assets.texts["other"] = test::bankOf(5);
        assets.texts["broken"] = test::bank({test::questionWith("points", "2.0")});
        cache.setAssetBundle(&assets);
    }
    void TearDown() override {
        settle();
        cache.reset();
        cache.setAssetBundle(nullptr);
    }

    BankCache& cache = BankCache::instance();
    FakeAssets assets;
};

TEST_F(BankCacheTest, FirstLoadIsAsyncLaterLoadsAreImmediate) {
    Owner first;
    cache.load("good", first.object.get(), first.delivery());
    EXPECT_EQ(first.deliveries, 0) << "decoded off the UI thread, delivered later";
    EXPECT_EQ(cache.cached("good"), nullptr);
    settle();
    ASSERT_EQ(first.deliveries, 1);
    ASSERT_NE(first.list, nullptr);
    EXPECT_EQ(first.list->size(), 3u);
    EXPECT_EQ(first.list->at(2).title, "Title 2");
    EXPECT_TRUE(first.onUiThread);
    EXPECT_EQ(cache.cached("good"), first.list);

    Owner second;
    cache.load("good", second.object.get(), second.delivery());
    EXPECT_EQ(second.deliveries, 1) << "a decoded bank is delivered before load() returns";
    EXPECT_EQ(second.list, first.list) << "the same immutable list is shared";
    EXPECT_EQ(cache.decodeCount(), 1);
    EXPECT_EQ(assets.reads, 1);
}

TEST_F(BankCacheTest, ManyOwnersShareOneDecode) {
    std::vector<std::unique_ptr<Owner>> owners;
    for (int i = 0; i < 8; ++i) {
        owners.push_back(std::make_unique<Owner>());
        cache.load("good", owners.back()->object.get(), owners.back()->delivery());
    }
    Owner elsewhere;
    cache.load("other", elsewhere.object.get(), elsewhere.delivery());
    settle();
    EXPECT_EQ(cache.decodeCount(), 2);
    EXPECT_EQ(assets.reads, 2);
    for (const auto& owner : owners) {
        EXPECT_EQ(owner->deliveries, 1);
        EXPECT_EQ(owner->list, owners.front()->list);
    }
    ASSERT_NE(elsewhere.list, nullptr);
    EXPECT_EQ(elsewhere.list->size(), 5u);
}

TEST_F(BankCacheTest, NothingIsDeliveredToADestroyedReceiver) {
    Owner gone;
    Owner staying;
    cache.load("good", gone.object.get(), gone.delivery());
    cache.load("good", staying.object.get(), staying.delivery());
    gone.object.reset();
    settle();
    EXPECT_EQ(gone.deliveries, 0);
    EXPECT_EQ(staying.deliveries, 1);
    EXPECT_NE(cache.cached("good"), nullptr) << "the bank is kept for the next owner";
}

TEST_F(BankCacheTest, AnOwnerThatDestroysAnotherDuringDeliveryIsSafe) {
    Owner second;
    Owner first;
    auto firstDelivery = first.delivery();
    cache.load("good", first.object.get(), [&](SharedQuestionList list) {
        firstDelivery(list);
        second.object.reset();
    });
    cache.load("good", second.object.get(), second.delivery());
    settle();
    EXPECT_EQ(first.deliveries, 1);
    EXPECT_EQ(second.deliveries, 0);
}

TEST_F(BankCacheTest, FailureKeepsTheOwnerWaitingAndIsTriedAgain) {
    struct Failing {
        const char* path;
        int decodes;  // a missing asset never reaches the decoder
    };
    for (const Failing f : {Failing{"broken", 1}, Failing{"no/such/bank.json", 0}}) {
        SCOPED_TRACE(f.path);
        cache.reset();
        Owner owner;
        cache.load(f.path, owner.object.get(), owner.delivery());
        settle();
        EXPECT_EQ(owner.deliveries, 0);
        EXPECT_EQ(cache.cached(f.path), nullptr);
        EXPECT_EQ(cache.decodeCount(), f.decodes);

        // Not remembered as failed: the next request reads and decodes again.
        cache.load(f.path, owner.object.get(), owner.delivery());
        settle();
        EXPECT_EQ(owner.deliveries, 0);
        EXPECT_EQ(cache.decodeCount(), 2 * f.decodes);
    }
}

TEST_F(BankCacheTest, ABankMendedAfterAFailureLoads) {
    Owner owner;
    cache.load("broken", owner.object.get(), owner.delivery());
    settle();
    ASSERT_EQ(owner.deliveries, 0);
    assets.texts["broken"] = test::bankOf(2);
    cache.load("broken", owner.object.get(), owner.delivery());
    settle();
    ASSERT_EQ(owner.deliveries, 1);
    EXPECT_EQ(owner.list->size(), 2u);
}

TEST_F(BankCacheTest, ResetDropsADecodeInFlight) {
    Owner before;
    cache.load("good", before.object.get(), before.delivery());
    cache.reset();
    assets.texts["good"] = test::bankOf(4);
    Owner after;
    cache.load("good", after.object.get(), after.delivery());
    settle();
    EXPECT_EQ(before.deliveries, 0) << "a request forgotten by reset() gets nothing";
    ASSERT_EQ(after.deliveries, 1);
    EXPECT_EQ(after.list->size(), 4u) << "the decode started before reset() is not kept";
    EXPECT_EQ(cache.cached("good"), after.list);
    EXPECT_EQ(cache.decodeCount(), 1);
}

TEST_F(BankCacheTest, WithoutAnAssetBundleNothingIsDelivered) {
    cache.setAssetBundle(nullptr);
    Owner owner;
    cache.load("good", owner.object.get(), owner.delivery());
    settle();
    EXPECT_EQ(owner.deliveries, 0);
    EXPECT_EQ(cache.decodeCount(), 0);
}

}  // namespace
}  // namespace velmor
