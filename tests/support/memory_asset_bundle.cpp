#include "memory_asset_bundle.h"

namespace velmor::testing {

Expected<std::shared_ptr<const std::string>, AssetError> MemoryAssetBundle::text(
    std::string_view path) {
    ++reads;
    auto found = texts.find(std::string(path));
    if (found == texts.end()) {
        return unexpected(AssetError::NotFound);
    }
    return std::make_shared<const std::string>(found->second);
}

std::string MemoryAssetBundle::filePath(std::string_view path) const {
    return std::string(VELMOR_DIST_DIR) + "/data/app_assets/" + std::string(path);
}

}  // namespace velmor::testing
