/*
 * Measures each state's caption and outline contrast on the pixels the rounded region shows.
 * DesignChecker draws each state's face without its caption into a Backdrop and measures the
 * outline against the canvas once per backdrop. It keeps the backdrop per state, so a later design
 * that differs only in captions reuses the image. The caption's ink is then compared pixel by
 * pixel with that image, and StateCheck and DesignCheck turn the ratios into pass results and
 * level names.
 */
#include "design/design_check.h"

#include <algorithm>
#include <limits>

#include "design/state_images.h"
#include "export/rounded_region.h"
#include "model/font_spec.h"
#include "render/caption_font.h"
#include "render/caption_layer.h"
#include "render/face_painter.h"
#include "render/font_availability.h"
#include "render/surface.h"

namespace brontel {
namespace {

// Infinity stands for nothing measured, since any real ratio compares below it; reported turns it
// into none.
constexpr double kNone = std::numeric_limits<double>::infinity();

double luminanceOf(QRgb pixel) {
    return relativeLuminance(colourOfPixel(pixel));
}

// The span of row `y` that the region shows on a cell `width` wide; empty outside the rows.
RegionSpan shownSpan(const RoundedRegion& region, int y, int width) {
    const RegionSpan span = region.rowSpan(y);
    // Clamped to the cell so that a span reaching past its sides stays within the scan line.
    return {std::max(span.left, 0), std::min(span.right, width)};
}

// The lowest ratio of the face's outline pixels against the canvas. In each row the outline
// is the shown span less the pixels whose four neighbours are all shown.
double worstEdgeRatio(const QImage& face, const RoundedRegion& region, Colour canvas) {
    const double canvasLuminance = relativeLuminance(canvas);
    double worst = kNone;
    const auto measure = [&](int y, int from, int to) {
        const auto* row = reinterpret_cast<const QRgb*>(face.constScanLine(y));
        for (int x = from; x < to; ++x) {
            worst = std::min(worst, contrastRatio(canvasLuminance, luminanceOf(row[x])));
        }
    };
    for (int y = 0; y < face.height(); ++y) {
        const RegionSpan row = shownSpan(region, y, face.width());
        if (row.isEmpty()) continue;
        const RegionSpan up = shownSpan(region, y - 1, face.width());
        const RegionSpan down = shownSpan(region, y + 1, face.width());
        // A pixel is interior only if it is not the row's first or last and the rows above and
        // below also show it. An empty span above or below leaves no interior, so that row counts
        // whole as outline.
        const int innerLeft = std::max({row.left + 1, up.left, down.left});
        const int innerRight = std::min({row.right - 1, up.right, down.right});
        // The row is too narrow for an interior, so the whole shown span is outline. For example,
        // span 3..5 under wide neighbours gives innerLeft 4 and innerRight 4.
        if (innerLeft >= innerRight) {
            measure(y, row.left, row.right);
        } else {
            measure(y, row.left, innerLeft);
            measure(y, innerRight, row.right);
        }
    }
    return worst;
}

// The lowest ratio of the caption's colour against the face beneath its shown main-layer
// pixels; kNone when none shows. Neighbouring glyph pixels often lie on one colour, whose
// ratio is then not worked out again.
double worstTextRatio(const CaptionInk& ink, const QImage& face, const RoundedRegion& region,
                      Colour textColour) {
    // The caption's colour goes through surfacePixel, so it is measured the same way as the face's
    // stored pixels.
    const double textLuminance = luminanceOf(surfacePixel(textColour));
    double worst = kNone;
    QRgb last = 0;
    double lastRatio = kNone;
    for (int y = 0; y < ink.image.height(); ++y) {
        const int faceY = ink.origin.y() + y;
        const RegionSpan row = shownSpan(region, faceY, face.width());
        const uchar* inked = ink.image.constScanLine(y);
        const auto* beneath = reinterpret_cast<const QRgb*>(face.constScanLine(faceY));
        const int from = std::max(row.left, ink.origin.x());
        const int to = std::min(row.right, ink.origin.x() + ink.image.width());
        for (int x = from; x < to; ++x) {
            if (inked[x - ink.origin.x()] == 0) continue;
            // The kept ratio is reused while inked pixels sit on the same face colour. The kNone
            // test forces the first computation even when the first pixel equals the initial 0.
            if (beneath[x] != last || lastRatio == kNone) {
                last = beneath[x];
                lastRatio = contrastRatio(textLuminance, luminanceOf(last));
            }
            worst = std::min(worst, lastRatio);
        }
    }
    return worst;
}

std::optional<double> reported(double ratio) {
    if (ratio == kNone) return std::nullopt;
    return reportedRatio(ratio);
}

// The typeface the face names when it is not the one drawn: a name too long for the desktop
// falls back to the Song face, and a name the machine lacks to whatever it picks.
std::string missingFontOf(const FaceStyle& face) {
    if (!face.font() || face.font()->name.empty()) return {};
    const std::string& name = face.font()->name;
    // A name is reported when the desktop would change it or when no family of that name is
    // installed.
    if (effectiveFaceName(name) != name || !isFontFamilyInstalled(name)) return name;
    return {};
}

void measureCaption(const FaceStyle& style, const QImage& background, const QRect& captionRect,
                    const RoundedRegion& region, const DesktopTheme& theme, StateCheck& check) {
    const CaptionInk ink = captionInk(style, captionRect, captionRect, theme);
    // Boldness is judged on the system font the caption resolves to under the theme, not on the
    // style's request alone.
    const bool bold = captionSystemFont(style.font(), theme).weight >= kBoldWeight;
    check.largeText = isLargeText(ink.pixelHeight, bold);
    // An empty caption rectangle counts as cut off, as does a layout box that reaches outside it.
    check.captionCutOff = captionRect.isEmpty() || !captionRect.contains(ink.layoutBox);
    check.textRatio = reported(worstTextRatio(ink, background, region, style.textColour()));
}

FaceStyle withoutCaption(FaceStyle style) {
    // With the caption removed, the bare style is the same for designs that differ only in
    // captions, so the kept backdrop matches.
    style.setCaption({});
    return style;
}

}  // namespace

ContrastLevel StateCheck::level() const {
    return contrastLevel(textRatio.value_or(0.0), largeText);
}

bool StateCheck::passes() const {
    if (captionCutOff) return false;
    // A cut-off caption fails even when exempt. Otherwise, an exempt state or one with no measured
    // text passes.
    return exempt || !textRatio || reachesAA(level());
}

bool DesignCheck::passes() const {
    return std::all_of(states.begin(), states.end(),
                       [](const StateCheck& state) { return state.passes(); });
}

const DesignChecker::Backdrop& DesignChecker::backdropOf(const Design& design, ButtonState state,
                                                         const DesktopTheme& theme) {
    const StateDesign& look = design.states[indexOf(state)];
    // The three trailing empties are the image, caption rectangle and edge ratio, filled in only
    // when the kept backdrop cannot be reused.
    Backdrop wanted{withoutCaption(look.face),
                    QSize(design.width, design.height),
                    theme,
                    cornerRegionOf(design),
                    design.cornerDiameter,
                    effectiveBackColour(look.canvasColour, theme),
                    {},
                    {},
                    {}};
    std::optional<Backdrop>& kept = backdrops_[indexOf(state)];
    // Reuse needs every input to match; the image, caption rectangle and edge ratio are results
    // and are not compared.
    if (kept && kept->bareStyle == wanted.bareStyle && kept->size == wanted.size &&
        kept->theme == wanted.theme && kept->region == wanted.region &&
        kept->cornerDiameter == wanted.cornerDiameter && kept->canvas == wanted.canvas) {
        return *kept;
    }
    Face face{wanted.bareStyle, {}};
    wanted.image = renderFaceBelowCaption(face, wanted.size, theme, wanted.captionRect);
    // A null image leaves edgeRatio none, and checkState then returns with only exempt and
    // missingFont set.
    if (!wanted.image.isNull()) {
        wanted.edgeRatio =
            reported(worstEdgeRatio(wanted.image, faceRegionOf(design), wanted.canvas));
    }
    kept = std::move(wanted);
    return *kept;
}

StateCheck DesignChecker::checkState(const Design& design, ButtonState state,
                                     const DesktopTheme& theme) {
    const FaceStyle& style = design.states[indexOf(state)].face;
    StateCheck check;
    // Disabled is exempt from text levels, but its edge, font and cut-off are still measured.
    check.exempt = state == ButtonState::Disabled;
    check.missingFont = missingFontOf(style);
    const Backdrop& backdrop = backdropOf(design, state, theme);
    if (backdrop.image.isNull()) return check;
    check.edgeRatio = backdrop.edgeRatio;
    if (!style.caption().empty()) {
        measureCaption(style, backdrop.image, backdrop.captionRect, faceRegionOf(design), theme,
                       check);
    }
    return check;
}

DesignCheck DesignChecker::check(const Design& design, const DesktopTheme& theme) {
    DesktopTheme atDesignSize = theme;
    // With a pixel ratio of 1, the faces are drawn at the design's own size, which is what the
    // measures are defined on.
    atDesignSize.pixelRatio = 1;
    DesignCheck result;
    for (ButtonState state : kButtonStates) {
        result.states[indexOf(state)] = checkState(design, state, atDesignSize);
    }
    return result;
}

DesignCheck checkDesign(const Design& design, const DesktopTheme& theme) {
    // A fresh checker keeps no backdrops, so every state is drawn.
    return DesignChecker().check(design, theme);
}

std::string levelText(const StateCheck& check) {
    // Exempt and no-text states are named before any level, so their ratio never decides the text.
    if (check.exempt) return "豁免";
    if (!check.textRatio) return "无文字";
    switch (check.level()) {
        case ContrastLevel::AAA:
            return "AAA";
        case ContrastLevel::AA:
            return "AA";
        case ContrastLevel::LargeTextAA:
            return "AA 大字";
        case ContrastLevel::Insufficient:
            break;
    }
    // Insufficient, and any value the switch does not name, fall through to the same text.
    return "不足";
}

}  // namespace brontel
