#pragma once

#include <QString>
#include <optional>

#include "model/button_state.h"
#include "model/font_spec.h"

namespace brontel {

// What the font field shows for a face's font: its name and size, or "点击设置" for none.
QString fontFieldText(const std::optional<FontSpec>& font);

// What the shared captions field shows after the four-captions dialog: the four joined by ",".
QString joinedCaptions(const PerState<std::string>& captions);

}  // namespace brontel
