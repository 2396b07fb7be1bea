#pragma once

#include <map>
#include <optional>
#include <string>

#include "export/export_options.h"
#include "model/button_state.h"
#include "model/checked_look.h"
#include "model/colour.h"
#include "model/face_style.h"
#include "model/focus_ring.h"
#include "model/initial_styles.h"

namespace brontel {

// One state of a design file: the face's style and the colour of the canvas beneath it.
struct StateDesign {
    FaceStyle face;
    Colour canvasColour = kInitialCanvasColour;
    std::string picturePath;  // as the design file names it; empty for no picture
    // The font the page's font chooser last confirmed, offered again when it opens.
    std::optional<FontSpec> chosenFont;

    bool operator==(const StateDesign&) const = default;
};

// The size of the rounded region the corners were last applied at. The faces keep that region
// when they are resized later, so a design records it to give the same cells.
struct RegionSize {
    int width = 0;
    int height = 0;

    bool operator==(const RegionSize&) const = default;
};

// What one named control of the window shows: an edit box's text, a combo's item index, a
// picker's colour text, a radio button's "true" or "false", a chooser's remembered file.
struct ControlState {
    std::string value;
    bool enabled = true;

    bool operator==(const ControlState&) const = default;
};

// Everything brontel-render draws: the shared size and corners and the four states; and what
// the window's controls show, so that an opened design edits on as it was left.
struct Design {
    int width = kMaxButtonWidth;
    int height = kMaxButtonHeight;
    int cornerDiameter = 0;
    std::optional<RegionSize> cornerRegion;  // none: at the design's own size
    PerState<StateDesign> states;
    PerState<std::string> captions;  // the four shared captions of the captions dialog
    // The window's controls by object name; empty for a design made outside the window.
    std::map<std::string, ControlState> controls;
    // How the window's "导出为…" last exported it, and what brontel-render writes when its
    // command line names no export option; none: four BMP files at the design's size.
    std::optional<ExportOptions> exportOptions;
    // The ring a button shows with keyboard focus; none: the toolkit's own focus mark.
    std::optional<FocusRing> focusRing;
    CheckedLook checkedLook = CheckedLook::Pressed;  // the look a checked button wears

    bool operator==(const Design&) const = default;
};

// What an export of the design writes: the choices `given` (by a command line, say) when
// there are some, else the design's own, else four BMP files at the design's size.
ExportOptions exportOptionsFor(const Design& design, const std::optional<ExportOptions>& given);

// The design of a freshly started program: what its preview command captures at start.
Design initialDesign();

// The version of the design format this program writes; it reads no later one.
inline constexpr int kDesignFormat = 1;

// The region the corners clip the faces to: the one last applied, or the design's size.
RegionSize cornerRegionOf(const Design& design);

// Names of the four state objects in a design file, in state order.
inline constexpr PerState<const char*> kStateKeys{"normal", "hot", "pressed", "disabled"};

}  // namespace brontel
