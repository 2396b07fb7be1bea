#pragma once

#include <QString>

#include "model/button_state.h"

namespace brontel {

// The names the four state images are exported under, in state order (UTF-8).
inline constexpr PerState<const char*> kExportFileNames{"按钮_正常图片.bmp", "按钮_点燃图片.bmp",
                                                        "按钮_按下图片.bmp", "按钮_禁止图片.bmp"};

// The name of the sheet holding all four state images, before its extension.
inline constexpr const char* kSheetBaseName = "按钮_状态图片";

// The name of the normal image with its focus ring, before its extension: written beside
// the four when the design has a ring.
inline constexpr const char* kFocusImageBaseName = "按钮_焦点图片";

// `name` for images drawn at `scale`: unchanged at 1, otherwise with "@<scale>x" before the
// extension ("按钮_正常图片@2x.png"), the suffix Qt and browsers look for on dense screens.
QString scaledFileName(const QString& name, int scale);

}  // namespace brontel
