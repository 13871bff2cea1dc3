#pragma once
// The application's one preferences store. The application registers it before its entry runs;
// the screens obtain it from here, and tests register a store on a file of their own.

#include <memory>

#include "store/preferences_store.h"
#include "velmor/expected.h"

namespace velmor {

// Registers a store on the default per-user file. A failure is logged and start-up goes on;
// obtaining the store then fails. The store is flushed when the application is about to quit.
void registerDefaultPreferencesStore();

// Replaces the registered store (the previous one is flushed and destroyed).
void registerPreferencesStore(std::unique_ptr<PreferencesStore> store);

// The registered store, loaded. The first call reads the file; a failure is reported to that
// caller, and the next call tries again.
Expected<PreferencesStore*, LoadError> obtainPreferencesStore();

// Flushes and destroys the registered store.
void releasePreferencesStore();

}  // namespace velmor
