#include "Pages/VelmorCRP/bank_cache.h"

#include <QDebug>
#include <QPointer>
#include <QString>
#include <QtConcurrent/QtConcurrentRun>

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Pages/VelmorCRP/bank_decoder.h"
#include "velmor/app_environment.h"

namespace velmor {

namespace {

// An owner waiting for a bank. A null receiver means the caller asked for no lifetime guard.
struct Waiter {
    QPointer<QObject> receiver;
    bool guarded = false;
    BankCache::Delivery deliver;

    bool alive() const { return !guarded || !receiver.isNull(); }
};

// A decode in flight and everyone waiting for it. The ticket tells a current decode from one
// that was started before a reset().
struct Pending {
    std::uint64_t ticket = 0;
    std::vector<Waiter> waiters;
};

// What a worker hands back to the UI thread: the list, or why there is none.
struct DecodeOutcome {
    SharedQuestionList list;
    std::string failure;
};

DecodeOutcome decodeText(const std::string& text) {
    auto decoded = decodeBank(text);
    if (!decoded) {
        return {nullptr, decoded.error().describe()};
    }
    return {std::make_shared<const QuestionList>(std::move(*decoded)), {}};
}

}  // namespace

struct BankCache::State {
    AssetBundle* assets = nullptr;
    std::unordered_map<std::string, SharedQuestionList> banks;
    std::unordered_map<std::string, Pending> pending;
    int decodes = 0;
    std::uint64_t lastTicket = 0;
    // Lives on the UI thread: workers post their results to it, so the results are applied on
    // that thread, and are dropped if the cache itself is gone.
    QObject context;

    void finish(const std::string& path, std::uint64_t ticket, const DecodeOutcome& outcome) {
        const auto it = pending.find(path);
        if (it == pending.end() || it->second.ticket != ticket) {
            return;  // forgotten by reset() while the decode ran
        }
        std::vector<Waiter> waiters = std::move(it->second.waiters);
        pending.erase(it);
        if (!outcome.list) {
            // Not cached: the next request reads and decodes the bank again.
            qWarning().noquote() << "bank" << QString::fromStdString(path)
                                 << "cannot be decoded:" << QString::fromStdString(outcome.failure);
            return;
        }
        banks[path] = outcome.list;
        // A delivery may destroy other owners or ask for more banks; each receiver is checked
        // just before its own delivery, and the waiters were taken out of the table above.
        for (const Waiter& waiter : waiters) {
            if (waiter.alive()) {
                waiter.deliver(outcome.list);
            }
        }
    }
};

BankCache::BankCache() : state_(std::make_unique<State>()) {}

BankCache::~BankCache() = default;

BankCache& BankCache::instance() {
    static BankCache cache;
    return cache;
}

void BankCache::load(const std::string& path, QObject* receiver, Delivery onLoaded) {
    State& s = *state_;
    if (const auto it = s.banks.find(path); it != s.banks.end()) {
        onLoaded(it->second);
        return;
    }
    Waiter waiter{receiver, receiver != nullptr, std::move(onLoaded)};
    if (const auto it = s.pending.find(path); it != s.pending.end()) {
        it->second.waiters.push_back(std::move(waiter));
        return;
    }
    if (s.assets == nullptr) {
        qWarning().noquote() << "bank" << QString::fromStdString(path)
                             << "cannot be read: no asset bundle";
        return;
    }
    auto text = s.assets->text(path);
    if (!text) {
        qWarning().noquote() << "bank" << QString::fromStdString(path) << "cannot be read:"
                             << QString::fromUtf8(describe(text.error()));
        return;
    }
    const std::uint64_t ticket = ++s.lastTicket;
    Pending pending{ticket, {}};
    pending.waiters.push_back(std::move(waiter));
    s.pending.emplace(path, std::move(pending));
    ++s.decodes;

    QObject* context = &s.context;
    State* state = &s;
    (void)QtConcurrent::run([context, state, path, ticket, bank = std::move(*text)] {
        DecodeOutcome outcome = decodeText(*bank);
        QMetaObject::invokeMethod(
            context, [state, path, ticket, outcome] { state->finish(path, ticket, outcome); },
            Qt::QueuedConnection);
    });
}

SharedQuestionList BankCache::cached(const std::string& path) const {
    const auto it = state_->banks.find(path);
    return it == state_->banks.end() ? nullptr : it->second;
}

void BankCache::setAssetBundle(AssetBundle* assets) {
    state_->assets = assets;
}

int BankCache::decodeCount() const {
    return state_->decodes;
}

void BankCache::reset() {
    state_->banks.clear();
    state_->pending.clear();
    state_->decodes = 0;
}

}  // namespace velmor
