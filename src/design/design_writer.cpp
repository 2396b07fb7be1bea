#include "design/design_writer.h"

#include <QByteArray>
#include <cstdio>
#include <string_view>
#include <vector>

#include "design/accessibility_json.h"
#include "design/colour_text.h"
#include "design/export_options_json.h"

namespace brontel {
namespace {

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

const char* boolean(bool value) {
    return value ? "true" : "false";
}

// Members of one object, one per line, at a given indentation.
class ObjectWriter {
public:
    explicit ObjectWriter(int depth) : indent_(static_cast<std::size_t>(depth) * 2, ' ') {}

    void add(std::string_view key, const std::string& json) {
        text_ += (text_.empty() ? "{\n" : ",\n") + indent_ + quoted(key) + ": " + json;
    }
    std::string close() const {
        return text_.empty() ? "{}" : text_ + "\n" + indent_.substr(2) + "}";
    }

private:
    std::string indent_;
    std::string text_;
};

std::string fontJson(const std::optional<FontSpec>& font, int depth) {
    if (!font) return "null";
    ObjectWriter object(depth);
    object.add("name", quoted(font->name));
    object.add("size", std::to_string(font->size));
    object.add("bold", boolean(font->bold));
    object.add("italic", boolean(font->italic));
    object.add("underline", boolean(font->underline));
    object.add("strikeout", boolean(font->strikeout));
    object.add("angle", std::to_string(font->angle));
    return object.close();
}

// Each distinct picture of the four faces once, named "picture1", "picture2", ... in state
// order, so a design carries its pictures wherever it goes.
class PictureTable {
public:
    explicit PictureTable(const Design& design) {
        for (const StateDesign& state : design.states) {
            if (!state.face.picture().empty() && !find(state.face.picture())) {
                pictures_.push_back(&state.face.picture());
            }
        }
    }
    // The name of the picture, or nothing for no picture.
    std::optional<std::string> find(const Bytes& picture) const {
        for (std::size_t i = 0; i < pictures_.size(); ++i) {
            if (*pictures_[i] == picture) return "picture" + std::to_string(i + 1);
        }
        return std::nullopt;
    }
    bool empty() const { return pictures_.empty(); }
    std::string json(int depth) const {
        ObjectWriter object(depth);
        for (const Bytes* picture : pictures_) {
            const QByteArray raw(reinterpret_cast<const char*>(picture->data()),
                                 static_cast<qsizetype>(picture->size()));
            // Base64 text needs no escapes.
            std::string text(1, '"');
            text.append(raw.toBase64().toStdString()).push_back('"');
            object.add(*find(*picture), text);
        }
        return object.close();
    }

private:
    std::vector<const Bytes*> pictures_;
};

std::string stateJson(const StateDesign& state, const PictureTable& pictures, int depth) {
    const FaceStyle& f = state.face;
    ObjectWriter object(depth);
    object.add("caption", quoted(f.caption()));
    object.add("textEffect", std::to_string(f.textEffect()));
    object.add("border", std::to_string(f.border()));
    object.add("frameWidth", std::to_string(f.frameWidth()));
    object.add("frameColour1", quoted(colourText(f.frameColour1())));
    object.add("frameColour2", quoted(colourText(f.frameColour2())));
    object.add("frameColour3", quoted(colourText(f.frameColour3())));
    object.add("font", fontJson(f.font(), depth + 1));
    object.add("textColour", quoted(colourText(f.textColour())));
    object.add("backColour", quoted(colourText(f.backColour())));
    object.add("picture", quoted(state.picturePath));
    if (const auto name = pictures.find(f.picture())) object.add("pictureData", quoted(*name));
    object.add("pictureMode", std::to_string(f.pictureMode()));
    object.add("gradientMode", std::to_string(f.gradientMode()));
    object.add("gradientColour1", quoted(colourText(f.gradientColour1())));
    object.add("gradientColour2", quoted(colourText(f.gradientColour2())));
    object.add("gradientColour3", quoted(colourText(f.gradientColour3())));
    object.add("hAlign", std::to_string(f.hAlign()));
    object.add("wordWrap", std::to_string(f.wordWrap()));
    object.add("vAlign", std::to_string(f.vAlign()));
    object.add("canvasColour", quoted(colourText(state.canvasColour)));
    object.add("chosenFont", fontJson(state.chosenFont, depth + 1));
    return object.close();
}

std::string regionJson(const RegionSize& region, int depth) {
    ObjectWriter object(depth);
    object.add("width", std::to_string(region.width));
    object.add("height", std::to_string(region.height));
    return object.close();
}

std::string captionsJson(const PerState<std::string>& captions) {
    std::string text;
    for (const std::string& caption : captions)
        text += (text.empty() ? "" : ", ") + quoted(caption);
    return "[" + text + "]";
}

std::string controlsJson(const std::map<std::string, ControlState>& controls, int depth) {
    ObjectWriter object(depth);
    for (const auto& [name, control] : controls) {
        object.add(name, "{\"value\": " + quoted(control.value) +
                             ", \"enabled\": " + boolean(control.enabled) + "}");
    }
    return object.close();
}

}  // namespace

std::string writeDesign(const Design& design) {
    const PictureTable pictures(design);
    ObjectWriter root(1);
    root.add("format", std::to_string(kDesignFormat));
    root.add("width", std::to_string(design.width));
    root.add("height", std::to_string(design.height));
    root.add("cornerDiameter", std::to_string(design.cornerDiameter));
    if (design.cornerRegion) root.add("cornerRegion", regionJson(*design.cornerRegion, 2));
    for (ButtonState state : kButtonStates) {
        root.add(kStateKeys[indexOf(state)], stateJson(design.states[indexOf(state)], pictures, 2));
    }
    root.add("captions", captionsJson(design.captions));
    if (!design.controls.empty()) root.add("controls", controlsJson(design.controls, 2));
    if (design.exportOptions) root.add("export", exportOptionsJson(*design.exportOptions));
    if (design.focusRing) root.add("focusRing", focusRingJson(*design.focusRing));
    if (design.checkedLook != CheckedLook::Pressed) {
        root.add("checkedLook", checkedLookJson(design.checkedLook));
    }
    if (!pictures.empty()) root.add("pictures", pictures.json(2));
    return root.close() + "\n";
}

}  // namespace brontel
