#include "export/empty_button.h"

namespace brontel {

bool hasNoPixels(const ButtonLook& look) {
    return look.width < 1 || look.height < 1;
}

std::optional<QString> emptyButtonRefusal(const ExportOptions& options, const ButtonLook& look) {
    if (!hasNoPixels(look)) return std::nullopt;
    const QString size = look.width < 1 ? QStringLiteral("the button is 0 pixels wide")
                                        : QStringLiteral("the button is 0 pixels high");
    if (options.kit != SkinKit::None) {
        return size + QStringLiteral(", and a skin needs a button of at least 1 pixel on a side");
    }
    if (options.format == ImageFormat::Png) {
        return size + QStringLiteral(
                          ", and a PNG image needs at least 1 pixel on a side; as BMP, its "
                          "images are written as empty files, as brontel's own export writes "
                          "them");
    }
    return std::nullopt;
}

}  // namespace brontel
