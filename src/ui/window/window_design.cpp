#include "ui/window/window_design.h"

#include <QRadioButton>
#include <QSignalBlocker>
#include <map>
#include <vector>

#include "design/colour_text.h"
#include "model/face_style.h"
#include "model/initial_styles.h"
#include "ui/dialogs/font_chooser.h"
#include "ui/dialogs/picture_file_chooser.h"
#include "ui/widgets/colour_picker.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/edit_box.h"
#include "ui/widgets/face_widget.h"
#include "ui/widgets/group_box.h"
#include "ui/widgets/selection_frame.h"
#include "ui/window/design_controls.h"
#include "ui/window/face_board.h"
#include "ui/window/main_window.h"
#include "ui/window/settings_page.h"
#include "ui/window/shared_group.h"

namespace brontel {
namespace {

// The selection frame is this much wider and higher than the faces, for its 2-pixel rim.
constexpr int kSelectionFrameMargin = 4;

template <typename Control>
void collect(const QWidget* group, std::map<std::string, QObject*>& controls) {
    for (Control* control : group->findChildren<Control*>()) {
        if (!control->objectName().isEmpty())
            controls[control->objectName().toStdString()] = control;
    }
}

// Every control a design records, by object name: the pages' and the shared group's edit
// boxes, combos, pickers and radio buttons, and their picture choosers' memories.
std::map<std::string, QObject*> namedControls(const MainWindow& window) {
    std::vector<const QWidget*> groups{window.sharedGroup().group};
    for (ButtonState state : kButtonStates) groups.push_back(window.settingsPage(state).group);
    std::map<std::string, QObject*> controls;
    for (const QWidget* group : groups) {
        collect<EditBox>(group, controls);
        collect<ComboBox>(group, controls);
        collect<ColourPicker>(group, controls);
        collect<QRadioButton>(group, controls);
        collect<PictureFileChooser>(group, controls);
    }
    return controls;
}

ControlState stateOf(const QObject* control) {
    ControlState state;
    if (const auto* widget = qobject_cast<const QWidget*>(control)) {
        state.enabled = widget->isEnabledTo(widget->parentWidget());
    }
    if (const auto* box = qobject_cast<const EditBox*>(control)) {
        state.value = box->content().toStdString();
    } else if (const auto* combo = qobject_cast<const ComboBox*>(control)) {
        state.value = std::to_string(combo->currentIndex());
    } else if (const auto* picker = qobject_cast<const ColourPicker*>(control)) {
        state.value = colourText(picker->colour());
    } else if (const auto* radio = qobject_cast<const QRadioButton*>(control)) {
        state.value = radio->isChecked() ? "true" : "false";
    } else if (const auto* chooser = qobject_cast<const PictureFileChooser*>(control)) {
        state.value = chooser->lastFile().toStdString();
    }
    return state;
}

std::optional<int> comboIndex(const ComboBox& combo, const std::string& value) {
    bool ok = false;
    const int index = QString::fromStdString(value).toInt(&ok);
    if (!ok || index < -1 || index >= combo.count()) return std::nullopt;
    return index;
}

// Why the control cannot show the value; empty when it can.
std::string valueProblem(const QObject* control, const std::string& value) {
    if (const auto* combo = qobject_cast<const ComboBox*>(control)) {
        return comboIndex(*combo, value) ? "" : "\"" + value + "\" is not an item of the list";
    }
    if (const auto* picker = qobject_cast<const ColourPicker*>(control)) {
        const auto colour = parseColourText(value);
        if (colour && (*colour != NoColour || picker->offersNoColour())) return "";
        return "\"" + value + "\" is not a colour this picker shows";
    }
    if (qobject_cast<const QRadioButton*>(control) != nullptr) {
        return value == "true" || value == "false" ? "" : "expected \"true\" or \"false\"";
    }
    return "";
}

// Sets the control from code without raising any of its events.
void show(QObject* control, const ControlState& state) {
    const QSignalBlocker blocker(control);
    if (auto* widget = qobject_cast<QWidget*>(control)) widget->setEnabled(state.enabled);
    if (auto* box = qobject_cast<EditBox*>(control)) {
        box->setContent(QString::fromStdString(state.value));
    } else if (auto* combo = qobject_cast<ComboBox*>(control)) {
        combo->setCurrentIndex(*comboIndex(*combo, state.value));
    } else if (auto* picker = qobject_cast<ColourPicker*>(control)) {
        picker->setColour(*parseColourText(state.value));
    } else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
        radio->setChecked(state.value == "true");
    } else if (auto* chooser = qobject_cast<PictureFileChooser*>(control)) {
        chooser->setLastFile(QString::fromStdString(state.value));
    }
}

std::optional<FontSpec> chosenFontOf(const FontChooser& chooser) {
    if (chooser.lastFont() == FontSpec{}) return std::nullopt;
    return chooser.lastFont();
}

// A region applied at the faces' own size is recorded as none: the design's size is its.
std::optional<RegionSize> regionOf(const FaceWidget& face) {
    if (!face.roundedRegion()) return std::nullopt;
    const RegionSize region{face.roundedRegion()->width(), face.roundedRegion()->height()};
    if (region == RegionSize{face.width(), face.height()}) return std::nullopt;
    return region;
}

// Every look of the face but its picture, so a picture left as it was keeps the decoded
// image the face already holds.
void copyAllButPicture(const FaceStyle& from, FaceStyle& to) {
    to.setCaption(from.caption());
    to.setTextEffect(from.textEffect());
    to.setBorder(from.border());
    to.setFrameWidth(from.frameWidth());
    to.setFrameColour1(from.frameColour1());
    to.setFrameColour2(from.frameColour2());
    to.setFrameColour3(from.frameColour3());
    to.setFont(from.font());
    to.setTextColour(from.textColour());
    to.setBackColour(from.backColour());
    to.setPictureMode(from.pictureMode());
    to.setGradientMode(from.gradientMode());
    to.setGradientColour1(from.gradientColour1());
    to.setGradientColour2(from.gradientColour2());
    to.setGradientColour3(from.gradientColour3());
    to.setHAlign(from.hAlign());
    to.setWordWrap(from.wordWrap());
    to.setVAlign(from.vAlign());
}

void applyFace(const FaceStyle& next, FaceWidget& face) {
    face.changeStyle([&next](FaceStyle& style) {
        if (style.picture() == next.picture()) {
            copyAllButPicture(next, style);
        } else {
            style = next;
        }
    });
}

void resizeBoard(const Design& design, const FaceBoard& board) {
    for (ButtonState state : kButtonStates) {
        board.canvas(state).resize(design.width, design.height);
        board.face(state).resize(design.width, design.height);
    }
    board.selectionFrame().resize(design.width + kSelectionFrameMargin,
                                  design.height + kSelectionFrameMargin);
}

void applyRegion(const Design& design, const FaceBoard& board) {
    const bool clipped = design.cornerRegion || design.cornerDiameter != 0;
    const RegionSize region = cornerRegionOf(design);
    for (ButtonState state : kButtonStates) {
        FaceWidget& face = board.face(state);
        if (clipped) {
            face.setRoundedRegion(region.width, region.height, design.cornerDiameter);
        } else if (face.hasRoundedRegion()) {
            face.clearRoundedRegion();
        }
    }
}

void applyStates(const Design& design, const MainWindow& window) {
    const FaceBoard& board = window.board();
    for (ButtonState state : kButtonStates) {
        const StateDesign& look = design.states[indexOf(state)];
        applyFace(look.face, board.face(state));
        const Colour canvas = look.canvasColour;
        board.canvas(state).changeStyle(
            [canvas](FaceStyle& style) { style.setBackColour(canvas); });
        window.settingsPage(state).fontChooser->setLastFont(look.chosenFont.value_or(FontSpec{}));
    }
}

}  // namespace

Design boardDesign(const FaceBoard& board, const SharedSettings& shared) {
    Design design;
    const FaceWidget& normal = board.face(ButtonState::Normal);
    design.width = normal.width();
    design.height = normal.height();
    design.cornerDiameter = normal.hasRoundedRegion() ? shared.cornerDiameter : 0;
    design.cornerRegion = regionOf(normal);
    for (ButtonState state : kButtonStates) {
        StateDesign& look = design.states[indexOf(state)];
        look.face = board.face(state).style();
        look.canvasColour = board.canvas(state).style().backColour();
    }
    return design;
}

Design designOfWindow(const MainWindow& window, const SharedSettings& shared) {
    Design design = boardDesign(window.board(), shared);
    for (ButtonState state : kButtonStates) {
        design.states[indexOf(state)].chosenFont =
            chosenFontOf(*window.settingsPage(state).fontChooser);
    }
    design.captions = shared.stateTexts;
    design.exportOptions = window.exportOptions();
    design.focusRing = window.focusRing();
    design.checkedLook = window.checkedLook();
    for (const auto& [name, control] : namedControls(window)) {
        design.controls[name] = stateOf(control);
    }
    return design;
}

std::string windowDesignProblem(const MainWindow& window, const Design& design,
                                const std::string& fileName) {
    const std::map<std::string, QObject*> controls = namedControls(window);
    for (const auto& [name, state] : design.controls) {
        std::string field = fileName;
        field.append(": field \"controls.").append(name).append("\": ");
        const auto it = controls.find(name);
        if (it == controls.end()) return field + "no such control in the window";
        const std::string problem = valueProblem(it->second, state.value);
        if (!problem.empty()) return field + problem;
    }
    return {};
}

void applyDesignToWindow(const Design& design, MainWindow& window, SharedSettings& shared) {
    const std::map<std::string, QObject*> controls = namedControls(window);
    // A design made outside the window records no controls: they show its faces instead.
    const auto shown = design.controls.empty() ? controlsOfFaces(design) : design.controls;
    for (const auto& [name, state] : shown) show(controls.at(name), state);
    applyStates(design, window);
    resizeBoard(design, window.board());
    applyRegion(design, window.board());
    shared.buttonWidth = design.width;
    shared.buttonHeight = design.height;
    shared.cornerDiameter = design.cornerDiameter;
    shared.stateTexts = design.captions;
    window.setExportOptions(design.exportOptions);
    window.setAccessibility(design.focusRing, design.checkedLook);
}

}  // namespace brontel
