#pragma once

#include <map>
#include <string>

#include "design/design.h"
#include "design/field_reading.h"

namespace brontel {

// Format 1 kept what the window's controls showed by their object names. What the faces now
// give is left to them; the fields they cannot hold (texts typed or chosen, the choosers'
// memories, the picture rows) are taken into the design's page and shared fields.
class Format1Controls {
public:
    // Reads one entry of "controls": {"value": text, "enabled": boolean}.
    void read(const ReadingContext& ctx, const std::string& field, const std::string& name,
              const JsonValue& entry);
    // Puts what was read into the design.
    void applyTo(Design& design) const;

private:
    struct Control {
        std::string value;
        bool enabled = true;
    };
    std::map<std::string, Control> kept_;
};

}  // namespace brontel
