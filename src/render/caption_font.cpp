#include "render/caption_font.h"

#include <QString>
#include <algorithm>
#include <cstdint>

#include "render/font_substitutions.h"

namespace brontel {
namespace {

// The height the desktop gives a font that leaves the choice to it.
constexpr int kDefaultPixelHeight = 12;

std::int64_t magnitude(std::int32_t height) {
    const std::int64_t wide = height;
    return wide < 0 ? -wide : wide;
}

// In 64 bits: a design may ask for any point size, and the desktop height times the pixel
// ratio must neither wrap nor reach Qt as a negative size.
int devicePixelHeight(const SystemFont& font, const DesktopTheme& theme) {
    std::int64_t height = kDefaultPixelHeight;
    if (font.height != 0)
        height = magnitude(font.height);
    else if (theme.uiFont.height != 0)
        height = magnitude(theme.uiFont.height);
    height = std::min(height, std::int64_t{kMaxCaptionPixelHeight});
    const std::int64_t ratio = std::clamp(theme.pixelRatio, 1, kMaxCaptionPixelRatio);
    return static_cast<int>(height * ratio);
}

// Desktop weights run from 1 to 1000 like Qt's; 0 means the typeface's normal weight.
int qtWeight(int weight) {
    constexpr int kHeaviest = 1000;
    if (weight <= 0) return QFont::Normal;
    return weight > kHeaviest ? kHeaviest : weight;
}

}  // namespace

SystemFont captionSystemFont(const std::optional<FontSpec>& font, const DesktopTheme& theme) {
    return font ? toSystemFont(*font, theme.dpi) : theme.uiFont;
}

QFont toQFont(const SystemFont& font, const DesktopTheme& theme) {
    installFontSubstitutions();
    QFont qfont(QString::fromStdString(effectiveFaceName(font.faceName)));
    qfont.setPixelSize(devicePixelHeight(font, theme));
    qfont.setWeight(static_cast<QFont::Weight>(qtWeight(font.weight)));
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    qfont.setStrikeOut(font.strikeout);
    qfont.setStyleStrategy(QFont::NoAntialias);
    qfont.setHintingPreference(QFont::PreferFullHinting);
    qfont.setKerning(false);
    return qfont;
}

}  // namespace brontel
