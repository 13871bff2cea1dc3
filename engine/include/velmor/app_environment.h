#pragma once
// What the engine hands to the application library when it starts it: the asset bundle, the
// components that the host registered, and the view in which the application builds its root.
// Both sides are built with the same compiler and Qt, so this is a C++ interface.

#include <memory>
#include <string>
#include <string_view>

#include "velmor/expected.h"

class QWidget;

namespace velmor {

enum class AssetError { NotFound, Unreadable };

inline std::string_view describe(AssetError error) {
    switch (error) {
        case AssetError::NotFound:
            return "no such asset";
        case AssetError::Unreadable:
            return "the asset cannot be read";
    }
    return "unknown asset error";
}

class AssetBundle {
public:
    virtual ~AssetBundle() = default;
    // The UTF-8 text of the asset at `path` (for example "assets/data/goc/competence1.json").
    // Each text read is kept for the rest of the run, so only the first call reads the file.
    virtual Expected<std::shared_ptr<const std::string>, AssetError> text(
        std::string_view path) = 0;
    // Absolute file path of an asset, for assets that Qt loads itself (images, fonts).
    virtual std::string filePath(std::string_view path) const = 0;
};

class AppEnvironment {
public:
    virtual ~AppEnvironment() = default;
    virtual AssetBundle& assets() = 0;
    // The object a component published under `name`, or nullptr.
    virtual void* component(std::string_view name) = 0;
    // The engine's view; the application fills it with its root.
    virtual QWidget* view() = 0;
};

}  // namespace velmor

// The application library's entry. Returns 0 when the application started.
using VelmorAppEntry = int (*)(velmor::AppEnvironment* environment, int argc, const char** argv);
