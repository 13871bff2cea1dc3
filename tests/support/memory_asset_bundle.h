#pragma once
// An asset bundle for tests: texts held in memory by path; image and font paths point into
// the built program folder so screens find the real pictures and fonts.

#include <map>
#include <string>

#include "velmor/app_environment.h"

namespace velmor::testing {

class MemoryAssetBundle final : public AssetBundle {
public:
    std::map<std::string, std::string> texts;
    int reads = 0;

    Expected<std::shared_ptr<const std::string>, AssetError> text(std::string_view path) override;
    std::string filePath(std::string_view path) const override;
};

}  // namespace velmor::testing
