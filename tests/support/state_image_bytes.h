#pragma once

#include "design/design.h"
#include "export/export_pipeline.h"
#include "export/image_format.h"
#include "model/bytes.h"
#include "render/desktop_theme.h"

namespace brontel {

// The four cells of a design as files of the format, in state order, drawn cell by cell
// without the export pipeline: the plain composition the pipeline's output is checked against.
PerState<Bytes> renderStateImages(const Design& design, const DesktopTheme& theme,
                                  ImageFormat format = ImageFormat::Bmp);

}  // namespace brontel
