#pragma once

#include <span>
#include <string>

namespace brontel {

// Completes or removes what runs killed while writing sets into the open folder left there,
// so that every set in it is wholly one run's: a set whose journal is whole takes its names,
// as its run was about to give them; every other temporary goes unused. A batch row's new
// folder that no live run holds is removed, and so are the temporaries earlier versions of
// the writer left beside the names in `setNames`. Call it holding the folder's lock.
void clearLeftovers(int folder, std::span<const std::string> setNames);

}  // namespace brontel
