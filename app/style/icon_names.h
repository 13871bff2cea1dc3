#pragma once
// Every icon the screens draw from the icon font, as a typed list: a screen names an Icon, never
// a string, so a misspelt icon does not build, and a test draws every entry from the shipped
// font (a name the font lacks would show as its letters).

#include <QString>

#include <array>
#include <utility>

namespace velmor {

enum class Icon {
    Android,
    ArrowBack,
    ArrowBackIos,
    ArrowForwardIos,
    Assignment,
    Bookmark,
    BookmarkBorder,
    Cancel,
    CheckBox,
    CheckCircle,
    Close,
    CropSquare,
    Description,
    FilterNone,
    Layers,
    Minimize,
    Notes,
    Quiz,
    Search,
    Storage,
    Timer,
    Visibility,
    VisibilityOff,
};

// Each icon with its ligature name in the font, in the order of the enumeration.
inline constexpr std::array<std::pair<Icon, const char*>, 23> kIconNames{{
    {Icon::Android, "android"},
    {Icon::ArrowBack, "arrow_back"},
    {Icon::ArrowBackIos, "arrow_back_ios"},
    {Icon::ArrowForwardIos, "arrow_forward_ios"},
    {Icon::Assignment, "assignment"},
    {Icon::Bookmark, "bookmark"},
    {Icon::BookmarkBorder, "bookmark_border"},
    {Icon::Cancel, "cancel"},
    {Icon::CheckBox, "check_box"},
    {Icon::CheckCircle, "check_circle"},
    {Icon::Close, "close"},
    {Icon::CropSquare, "crop_square"},
    {Icon::Description, "description"},
    {Icon::FilterNone, "filter_none"},
    {Icon::Layers, "layers"},
    {Icon::Minimize, "minimize"},
    {Icon::Notes, "notes"},
    {Icon::Quiz, "quiz"},
    {Icon::Search, "search"},
    {Icon::Storage, "storage"},
    {Icon::Timer, "timer"},
    {Icon::Visibility, "visibility"},
    {Icon::VisibilityOff, "visibility_off"},
}};

static_assert(
    [] {
        for (std::size_t i = 0; i < kIconNames.size(); ++i) {
            if (static_cast<std::size_t>(kIconNames[i].first) != i) {
                return false;
            }
        }
        return true;
    }(),
    "kIconNames lists every icon once, in the order of the enumeration");

// The icon's ligature name in the font ("arrow_back").
inline QString iconName(Icon icon) {
    return QLatin1String(kIconNames[static_cast<std::size_t>(icon)].second);
}

}  // namespace velmor
