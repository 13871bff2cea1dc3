#pragma once
// The one cache of decoded banks, by asset path, shared by every screen and choice button.
// A bank is decoded once (off the UI thread) and every later request for it is answered at
// once with the same immutable list.

#include <QObject>

#include <functional>
#include <memory>
#include <string>

#include "Pages/VelmorCRP/quiztion.h"

namespace velmor {

class AssetBundle;

class BankCache {
public:
    using Delivery = std::function<void(SharedQuestionList)>;

    static BankCache& instance();

    // Asks for the bank at `path`. On success `onLoaded` runs on the UI thread: at once (before
    // this returns) when the bank is already decoded, otherwise when decoding has finished. It
    // never runs after `receiver` is destroyed. A bank that cannot be read or decoded delivers
    // nothing (the failure goes to the debug output), so the owner stays on its loading state.
    void load(const std::string& path, QObject* receiver, Delivery onLoaded);

    // The decoded bank at `path`, or null when it has not been decoded (yet).
    SharedQuestionList cached(const std::string& path) const;

    // The asset bundle banks are read from (set at start-up; tests set their own).
    void setAssetBundle(AssetBundle* assets);

    // How many decodes have run since start (or the last reset): lets tests prove that shown
    // screens do not decode again.
    int decodeCount() const;

    // Forgets every decoded bank and pending request (tests).
    void reset();

    BankCache(const BankCache&) = delete;
    BankCache& operator=(const BankCache&) = delete;

private:
    BankCache();
    ~BankCache();

    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace velmor
