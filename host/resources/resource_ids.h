#pragma once
// Resource identifiers shared by the resource script and the code.

#define VELMOR_APP_ICON_ID 101

#ifndef RC_INVOKED
namespace velmor {
inline constexpr int kAppIconId = VELMOR_APP_ICON_ID;
}  // namespace velmor
#endif
