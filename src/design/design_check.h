#pragma once

#include <QImage>
#include <QRect>
#include <optional>
#include <string>

#include "design/design.h"
#include "model/contrast_ratio.h"
#include "render/desktop_theme.h"

namespace brontel {

// What the accessibility check finds in one state of a design, on the pixels its cell shows
// at the design's own size.
//
// Text: the caption's worst pixel. Over every pixel of the caption's main layer that the
// face's rounded region shows, the ratio between the caption's colour and that pixel of the
// same face drawn without its caption; the lowest is reported. A text effect counts neither
// for nor against: its engraved, embossed or shadow copy lies 1 or 2 pixels to one side of
// each stroke, never around it as the halo that lets a halo carry the contrast (WCAG's G18),
// so the strokes' other edges meet the bare face, which is what is measured.
//
// Edge: the outline that lets the button be seen. Over the face's pixels along its outline
// (those with a neighbour the region leaves to the canvas, or at the cell's edge), the lowest
// ratio against the canvas colour, which stands for whatever the button is placed on.
struct StateCheck {
    std::optional<double> textRatio;  // reported; none when no pixel of caption shows
    bool largeText = false;           // 24 pixels, or 19 bold, at the design's size
    bool exempt = false;              // disabled: its text need not be read
    std::optional<double> edgeRatio;  // reported; none for a button without pixels
    bool captionCutOff = false;       // the caption's lines do not fit its rectangle
    std::string missingFont;          // the typeface named in the design that is substituted

    ContrastLevel level() const;
    // The text reaches AA for its size (or is exempt, or absent) and is not cut off.
    bool passes() const;

    bool operator==(const StateCheck&) const = default;
};

struct DesignCheck {
    PerState<StateCheck> states;

    bool passes() const;

    bool operator==(const DesignCheck&) const = default;
};

// Checks designs one after another, keeping each state's face as last drawn without its
// caption (up to four faces' images): the rows of a batch mostly differ in a caption, and
// then only the captions are drawn again. Use one per thread.
class DesignChecker {
public:
    // Measures the four states. `theme` gives the desktop's colours and font, as the cells
    // are drawn with them; its pixel ratio is taken as 1.
    DesignCheck check(const Design& design, const DesktopTheme& theme = DesktopTheme{});

private:
    // A state's face without its caption, and what it was drawn from.
    struct Backdrop {
        FaceStyle bareStyle;
        QSize size;
        DesktopTheme theme;
        RegionSize region;
        int cornerDiameter = 0;
        Colour canvas = 0;
        QImage image;
        QRect captionRect;
        std::optional<double> edgeRatio;
    };

    const Backdrop& backdropOf(const Design& design, ButtonState state, const DesktopTheme& theme);
    StateCheck checkState(const Design& design, ButtonState state, const DesktopTheme& theme);

    PerState<std::optional<Backdrop>> backdrops_;
};

// One design's check, from nothing kept.
DesignCheck checkDesign(const Design& design, const DesktopTheme& theme = DesktopTheme{});

// The level as both programs word it: "AAA", "AA", "AA 大字" (large text), "不足"; "豁免"
// for the disabled state and "无文字" where no caption shows.
std::string levelText(const StateCheck& check);

}  // namespace brontel
