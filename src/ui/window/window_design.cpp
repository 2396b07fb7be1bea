/*
 * Converts between the main window and a Design in both directions. boardDesign reads the Normal
 * face's size, corner region and palette, together with every state's face and canvas styles, and
 * designOfWindow adds the window-level settings. applyDesignToWindow writes a design back in this
 * order: controls, styles, sizes, corner region, shared settings, then window options. A face
 * keeps its current picture when the design names an equal one.
 */
#include "ui/window/window_design.h"

#include "design/face_fields.h"
#include "model/face_style.h"
#include "model/initial_styles.h"
#include "render/desktop_theme.h"
#include "ui/widgets/face_widget.h"
#include "ui/widgets/selection_frame.h"
#include "ui/window/design_controls.h"
#include "ui/window/face_board.h"
#include "ui/window/main_window.h"

namespace brontel {
namespace {

// The selection frame is this much wider and higher than the faces, for its 2-pixel rim.
constexpr int kSelectionFrameMargin = 4;

// A region applied at the faces' own size is recorded as none: the design's size is its.
std::optional<RegionSize> regionOf(const FaceWidget& face) {
    // For a 220 by 270 face, a 220 by 270 region gives nullopt, while a 200 by 250 region is
    // recorded.
    if (!face.roundedRegion()) return std::nullopt;
    const RegionSize region{face.roundedRegion()->width(), face.roundedRegion()->height()};
    if (region == RegionSize{face.width(), face.height()}) return std::nullopt;
    return region;
}

// Every look of the face but its picture, so a picture left as it was keeps the decoded
// image the face already holds.
void copyAllButPicture(const FaceStyle& from, FaceStyle& to) {
    // Copies the fields listed in kFaceFields one at a time and leaves the target's other members
    // as they are.
    for (const FaceField& field : kFaceFields) copyFaceField(field, from, to);
}

void applyFace(const FaceStyle& next, FaceWidget& face) {
    face.changeStyle([&next](FaceStyle& style) {
        // When the pictures compare equal, only the listed fields are copied, so the face's
        // picture object is untouched. Otherwise the whole style, picture included, is replaced.
        if (style.picture() == next.picture()) {
            copyAllButPicture(next, style);
        } else {
            style = next;
        }
    });
}

void resizeBoard(const Design& design, const FaceBoard& board) {
    for (ButtonState state : kButtonStates) {
        // Each state's canvas and face get the design's size, and the frame gets 4 more in each
        // direction: 220 by 270 gives a 224 by 274 frame.
        board.canvas(state).resize(design.width, design.height);
        board.face(state).resize(design.width, design.height);
    }
    board.selectionFrame().resize(design.width + kSelectionFrameMargin,
                                  design.height + kSelectionFrameMargin);
}

void applyRegion(const Design& design, const FaceBoard& board) {
    // A face is clipped when the design records a region or a nonzero diameter. A recorded region
    // with diameter 0 still sets a region.
    const bool clipped = design.cornerRegion || design.cornerDiameter != 0;
    const RegionSize region = cornerRegionOf(design);
    for (ButtonState state : kButtonStates) {
        FaceWidget& face = board.face(state);
        if (clipped) {
            face.setRoundedRegion(region.width, region.height, design.cornerDiameter);
        } else if (face.hasRoundedRegion()) {
            face.clearRoundedRegion();
        }
    }
}

void applyStates(const Design& design, const MainWindow& window) {
    const FaceBoard& board = window.board();
    for (ButtonState state : kButtonStates) {
        const StateDesign& look = design.states[indexOf(state)];
        applyFace(look.face, board.face(state));
        const Colour canvas = look.canvasColour;
        // Only the canvas's back colour changes; the colour is captured by value for the callback.
        board.canvas(state).changeStyle(
            [canvas](FaceStyle& style) { style.setBackColour(canvas); });
    }
}

}  // namespace

Design boardDesign(const FaceBoard& board, const SharedSettings& shared) {
    Design design;
    const FaceWidget& normal = board.face(ButtonState::Normal);
    design.width = normal.width();
    design.height = normal.height();
    // The shared diameter is recorded only while the Normal face has a rounded region; otherwise 0
    // is stored.
    design.cornerDiameter = normal.hasRoundedRegion() ? shared.cornerDiameter : 0;
    design.cornerRegion = regionOf(normal);
    // Desktop colours are derived from the Normal face's palette alone.
    design.desktopColours = desktopColoursOf(DesktopTheme::fromPalette(normal.palette()));
    for (ButtonState state : kButtonStates) {
        StateDesign& look = design.states[indexOf(state)];
        look.face = board.face(state).style();
        look.canvasColour = board.canvas(state).style().backColour();
    }
    return design;
}

Design designOfWindow(const MainWindow& window, const SharedSettings& shared) {
    Design design = boardDesign(window.board(), shared);
    design.title = window.designTitle();
    design.exportOptions = window.exportOptions();
    design.focusRing = window.focusRing();
    design.checkedLook = window.checkedLook();
    recordFieldsBeyondFaces(window, shared, design);
    return design;
}

void applyDesignToWindow(const Design& design, MainWindow& window, SharedSettings& shared) {
    // Controls are updated before the faces change, and the shared settings are copied from the
    // design only after the board is resized and clipped.
    showDesignInControls(design, window);
    applyStates(design, window);
    resizeBoard(design, window.board());
    applyRegion(design, window.board());
    // These copies keep later reads, such as boardDesign's use of shared.cornerDiameter, in step
    // with the design just applied.
    shared.buttonWidth = design.width;
    shared.buttonHeight = design.height;
    shared.cornerDiameter = design.cornerDiameter;
    shared.stateTexts = design.window.captions;
    window.setExportOptions(design.exportOptions);
    window.setDesignTitle(design.title);
    window.setAccessibility(design.focusRing, design.checkedLook);
}

}  // namespace brontel
