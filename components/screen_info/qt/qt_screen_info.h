#pragma once
// Screen information from Qt: every screen with its available geometry, and the pointer.

#include "velmor/screen_info.h"

namespace velmor {

class QtScreenInfo final : public ScreenInfo {
public:
    std::vector<Display> displays() const override;
    Point cursorPosition() const override;
};

}  // namespace velmor
