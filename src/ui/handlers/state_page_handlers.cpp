/*
 * Turns each state page control's current value into a FaceStyle edit through
 * FaceWidget::changeStyle, after switching sibling controls on or off where a handler needs it.
 * The colour pickers reach their style setters through three tables of member-function pointers
 * indexed by picker position. connectStatePageHandlers wires each control's signal to a lambda
 * with the control as its context. Each lambda copies the SettingsPage by value and keeps pointers
 * to the face and canvas, so these must outlive the page's controls.
 */
#include "ui/handlers/state_page_handlers.h"

#include <QRadioButton>
#include <array>
#include <utility>

#include "model/face_style.h"
#include "model/text_conversion.h"
#include "ui/texts/main_window_texts.h"
#include "ui/widgets/colour_picker.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/edit_box.h"
#include "ui/widgets/face_widget.h"
#include "ui/window/settings_page.h"

namespace brontel {
namespace {

using ColourSetter = void (FaceStyle::*)(Colour);

// Picker i calls element i of the table. The Normal page uses kGradientReversed, so its picker 0
// sets gradient colour 3.
constexpr std::array<ColourSetter, 3> kInOrder{
    &FaceStyle::setGradientColour1, &FaceStyle::setGradientColour2, &FaceStyle::setGradientColour3};
constexpr std::array<ColourSetter, 3> kGradientReversed{
    &FaceStyle::setGradientColour3, &FaceStyle::setGradientColour2, &FaceStyle::setGradientColour1};
// Used on every page: picker 0 sets frame colour 3 and picker 2 sets frame colour 1.
constexpr std::array<ColourSetter, 3> kFrameReversed{
    &FaceStyle::setFrameColour3, &FaceStyle::setFrameColour2, &FaceStyle::setFrameColour1};

// The gradientMode value meaning no gradient; every other value counts as a gradient.
constexpr int kNoGradient = 0;
// The values carried by the wordWrap combo's two items.
constexpr int kWrapItem = 0;
constexpr int kOneLineItem = 1;

// Keeps indices inside the three-element picker arrays and setter tables, whose operator[] does
// not check bounds.
bool isPickerIndex(int picker) {
    return picker >= 0 && picker < 3;
}

// The setter and colour are copied into the lambda, and the setter is called on the face's style
// through its member pointer.
void setColour(FaceWidget& face, ColourSetter setter, Colour colour) {
    face.changeStyle([setter, colour](FaceStyle& style) { (style.*setter)(colour); });
}

// A picker without "透明" cannot hold the default-colour marker: it shows the marker's
// colour part, black.
void showColour(ColourPicker& picker, Colour colour) {
    // NoColour in a picker without offersNoColour shows as black. Any other colour, or any picker
    // that offers no colour, shows the colour as given.
    const bool holdsMarker = colour != NoColour || picker.offersNoColour();
    picker.setColour(holdsMarker ? colour : rgb(0, 0, 0));
}

void enableAll(const std::array<ColourPicker*, 3>& pickers, bool enabled) {
    for (ColourPicker* picker : pickers) picker->setEnabled(enabled);
}

}  // namespace

void onGradientModeChosen(const SettingsPage& page, FaceWidget& face) {
    // The value is read once and drives both the enabling and the style.
    const int mode = page.gradientMode->currentValue();
    enableAll(page.gradientColours, mode != kNoGradient);
    // On the other pages, the back-colour picker's enabled state is not touched here.
    if (page.state == ButtonState::Normal) page.backColour->setEnabled(mode == kNoGradient);
    face.changeStyle([mode](FaceStyle& style) { style.setGradientMode(mode); });
}

void onGradientColourPicked(const SettingsPage& page, int picker, FaceWidget& face) {
    if (!isPickerIndex(picker)) return;
    // For example, picker 0 on the Normal page calls setGradientColour3, while on any other page
    // it calls setGradientColour1.
    const auto& setters = page.state == ButtonState::Normal ? kGradientReversed : kInOrder;
    const auto index = static_cast<std::size_t>(picker);
    setColour(face, setters[index], page.gradientColours[index]->colour());
}

void onTextEffectChosen(const SettingsPage& page, FaceWidget& face) {
    const int effect = page.textEffect->currentValue();
    face.changeStyle([effect](FaceStyle& style) { style.setTextEffect(effect); });
}

void onTextColourPicked(const SettingsPage& page, FaceWidget& face) {
    setColour(face, &FaceStyle::setTextColour, page.textColour->colour());
}

void onWordWrapChosen(const SettingsPage& page, FaceWidget& face) {
    const int item = page.wordWrap->currentValue();
    if (item != kWrapItem && item != kOneLineItem) return;
    // Item 0 becomes wrap 1 and item 1 becomes wrap 0.
    const int wrap = item == kWrapItem ? 1 : 0;
    face.changeStyle([wrap](FaceStyle& style) { style.setWordWrap(wrap); });
}

void onBorderChosen(const SettingsPage& page, FaceWidget& face) {
    const int border = page.border->currentValue();
    // Only border::GradientFrame switches the width field and frame pickers on; any other border
    // switches them off.
    const bool usesFrame = border == border::GradientFrame;
    page.frameWidth->setEnabled(usesFrame);
    enableAll(page.frameColours, usesFrame);
    face.changeStyle([border](FaceStyle& style) { style.setBorder(border); });
}

void onFrameColourPicked(const SettingsPage& page, int picker, FaceWidget& face) {
    if (!isPickerIndex(picker)) return;
    const auto index = static_cast<std::size_t>(picker);
    setColour(face, kFrameReversed[index], page.frameColours[index]->colour());
}

void onFrameWidthChanged(const SettingsPage& page, FaceWidget& face) {
    // The text is converted to a number before truncating, so "7.9" gives 7 and "-2.5" gives -2.
    const int width = truncateToPixels(textToNumber(page.frameWidth->content().toStdString()));
    face.changeStyle([width](FaceStyle& style) { style.setFrameWidth(width); });
}

void onBackColourPicked(const SettingsPage& page, FaceWidget& face) {
    const Colour colour = page.backColour->colour();
    // On the Normal page, whose pickers run reversed, pickers 2 and 0 are the ones bound to
    // gradient colours 1 and 3, which are set below.
    showColour(*page.gradientColours[2], colour);
    showColour(*page.gradientColours[0], colour);
    // The background and both outer gradient colours change in a single changeStyle call.
    face.changeStyle([colour](FaceStyle& style) {
        style.setBackColour(colour);
        style.setGradientColour1(colour);
        style.setGradientColour3(colour);
    });
}

void onCanvasColourPicked(const SettingsPage& page, FaceWidget& canvas) {
    // Writes the canvas widget passed in, not the face.
    setColour(canvas, &FaceStyle::setBackColour, page.canvasColour->colour());
}

void onAlignmentClicked(int position, FaceWidget& face) {
    const auto& positions = main_window_texts::kAlignmentPositions;
    // Positions outside kAlignmentPositions are ignored. The page's radios must follow the table's
    // order, because the same index selects both.
    if (position < 0 || position >= static_cast<int>(positions.size())) return;
    const auto& alignment = positions[static_cast<std::size_t>(position)];
    face.changeStyle([&alignment](FaceStyle& style) {
        style.setHAlign(alignment.hAlign);
        style.setVAlign(alignment.vAlign);
    });
}

namespace {

// Each connection lives as long as the control that raises the event.
using PageHandler = void (*)(const SettingsPage&, FaceWidget&);
using PickerHandler = void (*)(const SettingsPage&, int, FaceWidget&);

void connectCombos(const SettingsPage& page, FaceWidget* face) {
    // Pairs each combo with its handler so that one loop makes all four connections.
    const std::pair<ComboBox*, PageHandler> combos[]{{page.gradientMode, &onGradientModeChosen},
                                                     {page.textEffect, &onTextEffectChosen},
                                                     {page.wordWrap, &onWordWrapChosen},
                                                     {page.border, &onBorderChosen}};
    // The page is copied into each lambda, so later changes to the SettingsPage object passed in
    // do not reach the handlers.
    for (const auto& [combo, handler] : combos) {
        // Captured by a new name: clang 14, which clang-tidy reads the code with, cannot
        // capture a structured binding.
        QObject::connect(combo, &ComboBox::itemChosen, combo,
                         [page, face, onChosen = handler] { onChosen(page, *face); });
    }
}

void connectPicker(ColourPicker* picker, const SettingsPage& page, FaceWidget* target,
                   PageHandler handler) {
    // The picker is the connection's context, so the connection ends when the picker is destroyed.
    QObject::connect(picker, &ColourPicker::colourPicked, picker,
                     [page, target, handler] { handler(page, *target); });
}

void connectPickerRow(const std::array<ColourPicker*, 3>& pickers, const SettingsPage& page,
                      FaceWidget* face, PickerHandler handler) {
    // The loop index is captured by value, so each lambda passes its own picker position to the
    // handler.
    for (int i = 0; i < 3; ++i) {
        QObject::connect(pickers[static_cast<std::size_t>(i)], &ColourPicker::colourPicked,
                         pickers[static_cast<std::size_t>(i)],
                         [page, i, face, handler] { handler(page, i, *face); });
    }
}

// The canvas picker is the only control here that writes the canvas rather than the face.
void connectPickers(const SettingsPage& page, FaceWidget* face, FaceWidget* canvas) {
    connectPickerRow(page.gradientColours, page, face, &onGradientColourPicked);
    connectPickerRow(page.frameColours, page, face, &onFrameColourPicked);
    connectPicker(page.textColour, page, face, &onTextColourPicked);
    connectPicker(page.backColour, page, face, &onBackColourPicked);
    connectPicker(page.canvasColour, page, canvas, &onCanvasColourPicked);
}

}  // namespace

void connectStatePageHandlers(const SettingsPage& page, FaceWidget& face, FaceWidget& canvas) {
    connectCombos(page, &face);
    connectPickers(page, &face, &canvas);
    QObject::connect(page.frameWidth, &EditBox::contentChanged, page.frameWidth,
                     [page, target = &face] { onFrameWidthChanged(page, *target); });
    // The radio's position in page.alignment is the index the handler looks up in
    // kAlignmentPositions.
    for (int position = 0; position < static_cast<int>(page.alignment.size()); ++position) {
        QRadioButton* radio = page.alignment[static_cast<std::size_t>(position)];
        QObject::connect(radio, &QRadioButton::clicked, radio,
                         [position, target = &face] { onAlignmentClicked(position, *target); });
    }
}

}  // namespace brontel
