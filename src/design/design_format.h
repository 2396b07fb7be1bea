#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "design/design.h"

namespace brontel {

// The version of the design format this program writes; it reads every earlier one and no
// later one. Format 1 wrote enumerations as numbers and the window's controls by their
// object names; format 2 names every value and keeps only what the faces cannot hold.
inline constexpr int kDesignFormat = 2;
inline constexpr int kFirstDesignFormat = 1;

// Where a saved design names its JSON Schema, so that editors complete and check it: the
// schema as the program's package installs it.
inline constexpr std::string_view kDesignSchemaUri =
    "file:///usr/share/brontel/brontel-design.schema.json";

// The key of what the window shows beyond the faces, in a state object and at the top level.
inline constexpr std::string_view kWindowKey = "window";

// The texts a settings page keeps, by their keys under a state's "window".
struct PageTextField {
    std::string_view name;
    std::optional<std::string> PageFields::*member;
};
inline constexpr std::array<PageTextField, 4> kPageTextFields{{
    {"captionField", &PageFields::captionField},
    {"frameWidthField", &PageFields::frameWidthField},
    {"pictureField", &PageFields::pictureField},
    {"pictureChooser", &PageFields::pictureChooser},
}};
inline constexpr std::string_view kPictureRowKey = "pictureRow";
inline constexpr std::string_view kFontChooserKey = "fontChooser";
inline constexpr std::array<std::string_view, 3> kPictureRowNames{"unused", "inUse", "cleared"};

// The texts the shared group keeps, by their keys under the top level's "window".
struct SharedTextField {
    std::string_view name;
    std::optional<std::string> SharedFields::*member;
};
inline constexpr std::array<SharedTextField, 6> kSharedTextFields{{
    {"heightField", &SharedFields::heightField},
    {"widthField", &SharedFields::widthField},
    {"cornerField", &SharedFields::cornerField},
    {"captionsField", &SharedFields::captionsField},
    {"pictureField", &SharedFields::pictureField},
    {"pictureChooser", &SharedFields::pictureChooser},
}};
inline constexpr std::string_view kSharedCanvasColourKey = "canvasColour";
inline constexpr std::string_view kCaptionsKey = "captions";

// A size in mebibytes as messages give it: "64 MiB".
std::string mebibytesText(std::size_t bytes);

}  // namespace brontel
