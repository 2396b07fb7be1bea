#include "export/gtk_skin.h"

#include <QStringList>

#include "export/export_file_names.h"
#include "export/skin_caption.h"
#include "render/gradient_mode.h"

namespace brontel {
namespace {

// The focus image's place among a scale's cells, after the four states.
constexpr std::size_t kFocusCell = 4;

// The image at every scale asked; GTK takes the one that suits the screen.
QString imageOf(const QString& name, const std::vector<int>& scales) {
    if (scales == std::vector<int>{1}) return QStringLiteral("url(\"%1\")").arg(name);
    QStringList images;
    for (int scale : scales) {
        images.append(QStringLiteral("url(\"%1\") %2").arg(scaledFileName(name, scale)).arg(scale));
    }
    return "-gtk-scaled(" + images.join(", ") + ")";
}

QString colourOf(QRgb pixel) {
    if (qAlpha(pixel) == 255) {
        return QStringLiteral("#%1").arg(pixel & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    }
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(qRed(pixel))
        .arg(qGreen(pixel))
        .arg(qBlue(pixel))
        .arg(qAlpha(pixel) / 255.0);
}

// The colours along a line of `count` pixels as hard stops, a pair of percentages per run of
// one colour, so each pixel shows its own colour at the image's size.
QStringList colourRuns(const QImage& image, QPoint start, QPoint step, int count) {
    QStringList runs;
    const auto percent = [&](int at) { return QString::number(100.0 * at / count, 'f', 4); };
    int runStart = 0;
    for (int i = 1; i <= count; ++i) {
        const QRgb colour = image.pixel(start + step * runStart);
        if (i < count && image.pixel(start + step * i) == colour) continue;
        runs.append(
            QStringLiteral("%1 %2%, %1 %3%").arg(colourOf(colour), percent(runStart), percent(i)));
        runStart = i;
    }
    return runs;
}

bool rowsAreUniform(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != image.pixel(area.left(), y)) return false;
        }
    }
    return true;
}

// The middle of a stretching image, between its slices of `slice` pixels: one colour, or a
// gradient's colours down or across it; a stretching face changes along one axis at most.
QString middleOf(const QImage& cell, int slice) {
    const QRect area = cell.rect().adjusted(slice, slice, -slice, -slice);
    const bool down = rowsAreUniform(cell, area);
    const QStringList runs = down ? colourRuns(cell, area.topLeft(), {0, 1}, area.height())
                                  : colourRuns(cell, area.topLeft(), {1, 0}, area.width());
    if (runs.size() == 1) return colourOf(cell.pixel(area.topLeft()));
    return QStringLiteral("linear-gradient(%1, %2)")
        .arg(down ? "to bottom" : "to right", runs.join(", "));
}

// The middle of a state's images as the background under them. A gradient is drawn at each
// scale for itself, so each scale's middle is offered to the screen it suits.
QString middleBackground(const std::vector<std::vector<QImage>>& cells, std::size_t cell,
                         const std::vector<int>& scales, int slice) {
    QStringList middles;
    QStringList scaled;
    for (std::size_t i = 0; i < scales.size(); ++i) {
        middles.append(middleOf(cells[i][cell], slice * scales[i]));
        scaled.append(middles.back() + ' ' + QString::number(scales[i]));
    }
    if (!middles.front().startsWith("linear-gradient")) return middles.front();
    if (scales.size() == 1) return middles.front();
    return "-gtk-scaled(" + scaled.join(", ") + ")";
}

// How the image's edges fill a larger button along each axis: repeated where the face does
// not change, which keeps every pixel; stretched along a gradient, which keeps its order.
QString repeatOf(const FaceStyle& face) {
    const int mode = face.gradientMode();
    const bool across = mode == gradient::LeftToRight || mode == gradient::RightToLeft;
    const bool down = mode == gradient::TopToBottom || mode == gradient::BottomToTop;
    return QStringLiteral("%1 %2").arg(across ? "stretch" : "repeat", down ? "stretch" : "repeat");
}

// What every state shares: the theme's own look taken away, so only the images show, and
// the images laid over the border box.
QString baseRule(const ButtonLook& look, const SkinStretch& stretch) {
    QString rule = QStringLiteral(
        "    padding: 0;\n    border-radius: 0;\n    box-shadow: none;\n"
        "    text-shadow: none;\n    -gtk-icon-shadow: none;\n    transition: none;\n");
    if (stretch.stretches) {
        return rule + QStringLiteral(
                          "    min-width: 0;\n    min-height: 0;\n    border-style: solid;\n"
                          "    border-color: transparent;\n    border-width: %1px;\n"
                          "    border-image-slice: %1;\n    border-image-width: %1px;\n")
                          .arg(stretch.slice);
    }
    return rule + QStringLiteral(
                      "    min-width: %1px;\n    min-height: %2px;\n    border: none;\n"
                      "    color: transparent;\n")
                      .arg(look.width)
                      .arg(look.height);
}

QString stretchRule(const ButtonLook& look, ButtonState state, const QString& image,
                    const QString& middle) {
    const FaceStyle& face = look.faces[indexOf(state)];
    const SkinCaption caption = skinCaptionOf(face);
    return QStringLiteral(
               "    border-image-source: %1;\n    border-image-repeat: %2;\n"
               "    background: %3;\n    background-clip: padding-box;\n"
               "    color: %4;\n    %5\n")
        .arg(image, repeatOf(face), middle, caption.colour, cssFontDeclarations(caption.font));
}

QString fixedRule(const ButtonLook& look, const QString& image) {
    return QStringLiteral(
               "    background-color: transparent;\n    background-image: %1;\n"
               "    background-repeat: no-repeat;\n    background-position: 0 0;\n"
               "    background-size: %2px %3px;\n")
        .arg(image)
        .arg(look.width)
        .arg(look.height);
}

QString header(const SkinStretch& stretch) {
    QString text = QStringLiteral(
        "/* Brontel button skin for GTK 4. Load it and give buttons the style class:\n"
        " *     GtkCssProvider *provider = gtk_css_provider_new ();\n"
        " *     gtk_css_provider_load_from_path (provider, \"<this folder>/brontel-gtk.css\");\n"
        " *     gtk_style_context_add_provider_for_display (gdk_display_get_default (),\n"
        " *         GTK_STYLE_PROVIDER (provider), GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);\n"
        " *     gtk_widget_add_css_class (button, \"brontel\");\n"
        " * The images are found beside this file. It dresses GtkButton and GtkToggleButton.\n");
    text += stretch.stretches
                ? QStringLiteral(" * The button may take any size; its text is drawn by GTK.\n")
                : QStringLiteral(
                      " * The images hold the caption (%1), so the button keeps the\n"
                      " * design's size (keep it from growing: halign and valign center) and its\n"
                      " * own text is not shown.\n")
                      .arg(englishText(stretch.reasons));
    return text + QStringLiteral(" */\n");
}

// What a look's rules say: a state's caption and fill, the image of cell `cell` (a state's,
// or the focus image over the normal face).
struct LookRule {
    const ButtonLook& look;
    const SkinStretch& stretch;
    ImageFormat format;
    const std::vector<int>& scales;
    const std::vector<std::vector<QImage>>& cells;

    QString operator()(const QString& selectors, ButtonState state, std::size_t cell) const {
        const QString name =
            cell == kFocusCell ? focusImageFileName(format) : stateImageFileName(state, format);
        const QString image = imageOf(name, scales);
        const QString declarations =
            stretch.stretches ? stretchRule(look, state, image,
                                            middleBackground(cells, cell, scales, stretch.slice))
                              : fixedRule(look, image);
        return QStringLiteral("\n%1 {\n%2}\n").arg(selectors, declarations);
    }
    QString operator()(const QString& selectors, ButtonState state) const {
        return (*this)(selectors, state, indexOf(state));
    }
};

}  // namespace

// The rules in the order they are written: a later one wins where a button is in several
// states at once. Keyboard focus shows the focus image in place of GTK's own mark; hover and
// press win over it, a checked button keeps its look under the pointer, and disabled wins
// over all, checked or not.
QByteArray gtkStyleSheet(const ButtonLook& look, const SkinStretch& stretch, ImageFormat format,
                         const std::vector<int>& scales,
                         const std::vector<std::vector<QImage>>& cells) {
    const LookRule rule{look, stretch, format, scales, cells};
    QString sheet = header(stretch);
    sheet += QStringLiteral("\nbutton.brontel {\n") + baseRule(look, stretch) + "}\n";
    sheet += rule("button.brontel", ButtonState::Normal);
    if (look.focusRing) {
        sheet += rule("button.brontel:focus-visible", ButtonState::Normal, kFocusCell);
        sheet += QStringLiteral("\nbutton.brontel:focus-visible {\n    outline: none;\n}\n");
    }
    sheet += rule("button.brontel:hover", ButtonState::Hot);
    sheet += rule("button.brontel:active", ButtonState::Pressed);
    sheet +=
        rule("button.brontel:checked, button.brontel:checked:hover", stateOf(look.checkedLook));
    sheet +=
        rule("button.brontel:disabled, button.brontel:checked:disabled", ButtonState::Disabled);
    return sheet.toUtf8();
}

}  // namespace brontel
