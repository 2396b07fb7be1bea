#pragma once

#include <string>

#include "design/design.h"

namespace brontel {

// The design as design-file text of the current format, naming its schema: every face field
// in the face's own field order, and of the rest only what the design holds, so that reading
// it back gives the same design.
std::string writeDesign(const Design& design);

}  // namespace brontel
