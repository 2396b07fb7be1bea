#pragma once

#include <string>

namespace brontel {

// Whether a caption in the typeface named `family` is drawn in that typeface on this
// machine: it is installed, or it is one of the Song names ("宋体", "SimSun") whose stand-ins
// the setup installs. A family that fails is drawn in a substitute the system picks.
// Needs a running QGuiApplication; safe from several threads.
bool isFontFamilyInstalled(const std::string& family);

}  // namespace brontel
