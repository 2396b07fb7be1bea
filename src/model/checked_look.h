#pragma once

#include "model/button_state.h"

namespace brontel {

// Which state's look a checked (toggled on) button wears. A checked button is enabled, so
// it never wears the disabled look; by default it looks held down.
enum class CheckedLook { Normal, Hot, Pressed };

constexpr ButtonState stateOf(CheckedLook look) {
    switch (look) {
        case CheckedLook::Normal:
            return ButtonState::Normal;
        case CheckedLook::Hot:
            return ButtonState::Hot;
        case CheckedLook::Pressed:
            break;
    }
    return ButtonState::Pressed;
}

}  // namespace brontel
