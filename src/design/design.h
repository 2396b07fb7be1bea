#pragma once

#include <optional>
#include <string>

#include "design/desktop_colours.h"
#include "export/export_options.h"
#include "model/button_state.h"
#include "model/checked_look.h"
#include "model/colour.h"
#include "model/face_style.h"
#include "model/focus_ring.h"
#include "model/initial_styles.h"

namespace brontel {

// How a settings page's picture row stands. The face alone cannot tell it: a shared picture
// leaves the rows as they were, and a cancelled choice keeps the placement but locks it.
enum class PictureRow {
    Unused,   // "不使用": the placement is offered, the picture field is off
    InUse,    // a placement chosen; the picture field opens the chooser
    Cleared,  // the chooser was cancelled: the field is empty and the placement locked
};

// What one settings page shows that its face cannot hold. Each is none where the page shows
// what the face gives, which is what a design made outside the window leaves to the page.
struct PageFields {
    std::optional<std::string> captionField;  // the text the caption editor opens with
    std::optional<std::string> frameWidthField;
    std::optional<PictureRow> pictureRow;
    std::optional<std::string> pictureField;
    std::optional<std::string> pictureChooser;  // the file the picture chooser offers again
    std::optional<FontSpec> fontChooser;        // the font the font chooser offers again

    bool operator==(const PageFields&) const = default;
};

// What the shared group and the four-captions dialog show that the faces cannot hold; none
// where they show what the faces give.
struct SharedFields {
    std::optional<std::string> heightField;
    std::optional<std::string> widthField;
    std::optional<std::string> cornerField;
    std::optional<std::string> captionsField;
    std::optional<std::string> pictureField;
    std::optional<std::string> pictureChooser;
    std::optional<Colour> canvasColour;  // the 统一画布 picker, when it differs from the canvases
    PerState<std::string> captions;      // the four captions the dialog keeps

    bool operator==(const SharedFields&) const = default;
};

// One state of a design file: the face's style, the colour of the canvas beneath it and what
// its settings page shows beyond them.
struct StateDesign {
    FaceStyle face;
    Colour canvasColour = kInitialCanvasColour;
    std::string picturePath;  // as the design file names it; empty for no picture
    PageFields window;

    bool operator==(const StateDesign&) const = default;
};

// The size of the rounded region the corners were last applied at. The faces keep that region
// when they are resized later, so a design records it to give the same cells.
struct RegionSize {
    int width = 0;
    int height = 0;

    bool operator==(const RegionSize&) const = default;
};

// Everything brontel-render draws: the shared size and corners, the four states and the
// desktop colours the window drew their edges with; and what the window's controls show
// beyond the faces, so that an opened design edits on as it was left.
struct Design {
    std::string title;  // how menus name the design; empty for none
    int width = kMaxButtonWidth;
    int height = kMaxButtonHeight;
    int cornerDiameter = 0;
    std::optional<RegionSize> cornerRegion;  // none: at the design's own size
    // The desktop's colours the window drew borders 1 to 5 and default backgrounds with;
    // none: the defaults both programs share.
    std::optional<DesktopColours> desktopColours;
    PerState<StateDesign> states;
    SharedFields window;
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

// The region the corners clip the faces to: the one last applied, or the design's size.
RegionSize cornerRegionOf(const Design& design);

// Names of the four state objects in a design file, in state order.
inline constexpr PerState<const char*> kStateKeys{"normal", "hot", "pressed", "disabled"};

// The desktop the design's cells are drawn for: its recorded colours on the defaults.
DesktopTheme desktopThemeOf(const Design& design);

}  // namespace brontel
