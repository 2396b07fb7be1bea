#include "ui/window/design_controls.h"

#include <QString>

#include "design/colour_text.h"
#include "model/face_style.h"
#include "ui/texts/main_window_texts.h"
#include "ui/window/settings_page_layout.h"

namespace brontel {
namespace {

constexpr int kNoPictureItem = 3;

class Controls {
public:
    void set(const QString& name, std::string value, bool enabled = true) {
        controls_[name.toStdString()] = {std::move(value), enabled};
    }
    void row(ButtonState state, PageRow row, std::string value, bool enabled = true) {
        set(pageControlName(state, row), std::move(value), enabled);
    }
    void colour(ButtonState state, PageRow row, Colour colour, bool enabled = true) {
        this->row(state, row, colourText(colour), enabled);
    }
    // A picker without "透明" shows the default-colour marker's colour part, black.
    void plainColour(ButtonState state, PageRow row, Colour colour, bool enabled = true) {
        this->colour(state, row, colour == NoColour ? rgb(0, 0, 0) : colour, enabled);
    }
    std::map<std::string, ControlState> take() { return std::move(controls_); }

private:
    std::map<std::string, ControlState> controls_;
};

void addGradient(Controls& c, ButtonState state, const FaceStyle& f, bool sharedPicture) {
    const bool gradient = f.gradientMode() != 0;
    c.row(state, PageRow::GradientMode, std::to_string(f.gradientMode()),
          !(state == ButtonState::Normal && sharedPicture));
    // The Normal page's pickers set the gradient colours in reverse order.
    const bool reversed = state == ButtonState::Normal;
    c.plainColour(state, PageRow::GradientColour1,
                  reversed ? f.gradientColour3() : f.gradientColour1(), gradient);
    c.plainColour(state, PageRow::GradientColour2, f.gradientColour2(), gradient);
    c.plainColour(state, PageRow::GradientColour3,
                  reversed ? f.gradientColour1() : f.gradientColour3(), gradient);
    const bool backEnabled = state != ButtonState::Normal || (!gradient && !sharedPicture);
    c.colour(state, PageRow::BackColour, f.backColour(), backEnabled);
}

void addFrame(Controls& c, ButtonState state, const FaceStyle& f) {
    const bool frame = f.border() == border::GradientFrame;
    c.row(state, PageRow::Border, std::to_string(f.border()));
    // Frame pickers set the frame colours in reverse order on every page.
    c.colour(state, PageRow::FrameColour1, f.frameColour3(), frame);
    c.colour(state, PageRow::FrameColour2, f.frameColour2(), frame);
    c.colour(state, PageRow::FrameColour3, f.frameColour1(), frame);
    c.row(state, PageRow::FrameWidth, std::to_string(f.frameWidth()), frame);
}

void addText(Controls& c, ButtonState state, const FaceStyle& f) {
    c.row(state, PageRow::TextEffect, std::to_string(f.textEffect()));
    c.plainColour(state, PageRow::TextColour, f.textColour());
    // "真" (item 0) wraps, "假" (item 1) keeps one line.
    c.row(state, PageRow::WordWrap, f.wordWrap() != 0 ? "0" : "1");
    const auto& positions = main_window_texts::kAlignmentPositions;
    for (int position = 0; position < kAlignmentRadioCount; ++position) {
        const auto& p = positions[static_cast<std::size_t>(position)];
        const bool checked = p.hAlign == f.hAlign() && p.vAlign == f.vAlign();
        c.set(alignmentRadioName(state, position), checked ? "true" : "false");
    }
}

void addPicture(Controls& c, ButtonState state, const FaceStyle& f) {
    const bool picture = !f.picture().empty();
    c.row(state, PageRow::PictureMode, std::to_string(picture ? f.pictureMode() : kNoPictureItem));
    c.row(state, PageRow::Picture, main_window_texts::kClickToSet, picture);
}

}  // namespace

std::map<std::string, ControlState> controlsOfFaces(const Design& design) {
    Controls c;
    const Bytes& first = design.states[0].face.picture();
    bool sharedPicture = !first.empty();
    for (const StateDesign& state : design.states) sharedPicture &= state.face.picture() == first;
    for (ButtonState state : kButtonStates) {
        const StateDesign& look = design.states[indexOf(state)];
        addGradient(c, state, look.face, sharedPicture);
        addFrame(c, state, look.face);
        addText(c, state, look.face);
        addPicture(c, state, look.face);
        c.colour(state, PageRow::CanvasColour, look.canvasColour);
    }
    c.set("统一按钮_高度_编辑框", std::to_string(design.height));
    c.set("统一按钮_宽度_编辑框", std::to_string(design.width));
    c.set("统一按钮_角度_编辑框", std::to_string(design.cornerDiameter));
    return c.take();
}

}  // namespace brontel
