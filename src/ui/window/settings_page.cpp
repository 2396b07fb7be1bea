/*
 * Builds one state's settings page: a titled group, rows made by PageBuilder, the nine alignment
 * radios, and the font and picture choosers. PageBuilder records every control and label it
 * creates, so that stack() can put all controls above all labels once the rows exist. addRows both
 * creates the controls and stores them in SettingsPage; its call order is their creation order.
 * buildSettingsPage must set the page's state before addRows runs.
 */
#include "ui/window/settings_page.h"

#include <QRadioButton>
#include <span>
#include <vector>

#include "model/initial_styles.h"
#include "ui/dialogs/font_chooser.h"
#include "ui/dialogs/picture_file_chooser.h"
#include "ui/texts/main_window_texts.h"
#include "ui/widgets/colour_picker.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/edit_box.h"
#include "ui/widgets/face_widget.h"
#include "ui/widgets/group_box.h"
#include "ui/widgets/stacking.h"
#include "ui/window/main_window_layout.h"
#include "ui/window/settings_page_layout.h"

namespace brontel {
namespace {

namespace texts = main_window_texts;
using texts::ValuedItem;

// field() sets both flags from this one value, so a field is never both read-only and integer
// input.
enum class FieldMode { ReadOnly, IntegerInput };
enum class Enabled { No, Yes };

// Makes the rows of one page: each input control over the right part of its row's label.
class PageBuilder {
public:
    PageBuilder(ButtonState state, GroupBox* group) : state_(state), group_(group) {}

    // Items are added in span order, so initialIndex counts in that order; pictureMode's 3 selects
    // the fourth item.
    ComboBox* combo(PageRow row, std::span<const ValuedItem> items, int initialIndex) {
        auto* box = place(new ComboBox(group_), row);
        for (const ValuedItem& item : items) box->addValuedItem(item.text, item.value);
        box->setCurrentIndex(initialIndex);
        return box;
    }

    // offersNoColour is passed straight to the picker; addRows sets it for the frame, back and
    // canvas pickers only.
    ColourPicker* picker(PageRow row, Colour initial, bool offersNoColour, Enabled enabled) {
        auto* picker = place(new ColourPicker(initial, offersNoColour, group_), row);
        picker->setEnabled(enabled == Enabled::Yes);
        return picker;
    }

    EditBox* field(PageRow row, const char* text, FieldMode mode, Enabled enabled) {
        auto* box = place(new EditBox(group_), row);
        box->setReadOnlyBox(mode == FieldMode::ReadOnly);
        box->setIntegerInput(mode == FieldMode::IntegerInput);
        box->setContent(text);
        box->setEnabled(enabled == Enabled::Yes);
        return box;
    }

    // The radios take the Alignment row's label but not place(): each gets its own spot from
    // alignmentRadioPlace. They still join controls_, so they stack above the labels.
    std::array<QRadioButton*, 9> alignmentRadios() {
        addLabel(PageRow::Alignment);
        std::array<QRadioButton*, 9> radios{};
        for (int position = 0; position < kAlignmentRadioCount; ++position) {
            auto* radio = new QRadioButton(group_);
            radio->setObjectName(alignmentRadioName(state_, position));
            radio->setGeometry(alignmentRadioPlace(position));
            radios[static_cast<std::size_t>(position)] = radio;
            controls_.push_back(radio);
        }
        return radios;
    }

    // Input controls lie over the labels.
    void stack() const {
        // The list is topmost first, so every control ends up over every label, including the
        // label part each control covers.
        std::vector<QWidget*> topmostFirst = controls_;
        topmostFirst.insert(topmostFirst.end(), labels_.begin(), labels_.end());
        stackTopmostFirst(topmostFirst);
    }

private:
    template <typename Control>
    Control* place(Control* control, PageRow row) {
        // The label is made before its control, from the same pageRowLayout entry, so both share
        // one row's layout.
        addLabel(row);
        control->setObjectName(pageControlName(state_, row));
        control->setGeometry(pageRowLayout(state_, row).controlPlace);
        controls_.push_back(control);
        return control;
    }

    void addLabel(PageRow row) {
        // Layouts are looked up per state, so pages of different states may place the same row
        // differently.
        const PageRowLayout layout = pageRowLayout(state_, row);
        auto* label = new FaceWidget(rowLabelStyle(layout.labelText), group_);
        label->setObjectName(pageRowLabelName(state_, row));
        label->setGeometry(layout.labelPlace);
        labels_.push_back(label);
    }

    ButtonState state_;
    GroupBox* group_;
    std::vector<QWidget*> controls_;
    std::vector<QWidget*> labels_;
};

// The object name and the title both come from tables indexed by state.
GroupBox* makeGroup(ButtonState state, QWidget* page) {
    static constexpr PerState<const char*> kGroupNames{
        "分组框_按钮正常设置", "分组框_按钮点燃设置", "分组框_按钮按下设置", "分组框_按钮禁止设置"};
    auto* group = new GroupBox(texts::kPageGroupTitles[indexOf(state)],
                               main_window_layout::kPageTitlePixels, page);
    group->setObjectName(kGroupNames[indexOf(state)]);
    group->setGeometry(main_window_layout::kPageGroupPlace);
    return group;
}

void addRows(PageBuilder& rows, SettingsPage& page) {
    constexpr bool kPlain = false, kTransparent = true;
    const FieldMode readOnly = FieldMode::ReadOnly;
    // Gradient and frame pickers, frame width and the picture field start disabled; the others
    // start enabled.
    page.gradientMode = rows.combo(PageRow::GradientMode, texts::kGradientModeItems, 0);
    page.gradientColours = {rows.picker(PageRow::GradientColour1, 0x000000, kPlain, Enabled::No),
                            rows.picker(PageRow::GradientColour2, 0xFFFFFF, kPlain, Enabled::No),
                            rows.picker(PageRow::GradientColour3, 0x000000, kPlain, Enabled::No)};
    page.fontField = rows.field(PageRow::Font, texts::kClickToSet, readOnly, Enabled::Yes);
    page.textEffect = rows.combo(PageRow::TextEffect, texts::kTextEffectItems, 0);
    page.textColour = rows.picker(PageRow::TextColour, 0x000000, kPlain, Enabled::Yes);
    page.wordWrap = rows.combo(PageRow::WordWrap, texts::kWordWrapItems, 1);
    page.captionField = rows.field(PageRow::Caption, texts::kClickToSet, readOnly, Enabled::Yes);
    page.border = rows.combo(PageRow::Border, texts::kBorderItems, 0);
    page.frameColours = {rows.picker(PageRow::FrameColour1, 0x000000, kTransparent, Enabled::No),
                         rows.picker(PageRow::FrameColour2, 0xFFFFFF, kTransparent, Enabled::No),
                         rows.picker(PageRow::FrameColour3, 0x000000, kTransparent, Enabled::No)};
    // The frame width starts as the text "5" and accepts integer input.
    page.frameWidth = rows.field(PageRow::FrameWidth, "5", FieldMode::IntegerInput, Enabled::No);
    page.pictureMode = rows.combo(PageRow::PictureMode, texts::kPictureModeItems, 3);
    page.pictureField = rows.field(PageRow::Picture, texts::kClickToSet, readOnly, Enabled::No);
    // Reads page.state, so this picker starts at the back colour of its own state's initial face
    // style.
    page.backColour = rows.picker(PageRow::BackColour, initialFaceStyle(page.state).backColour(),
                                  kTransparent, Enabled::Yes);
    page.canvasColour =
        rows.picker(PageRow::CanvasColour, kInitialCanvasColour, kTransparent, Enabled::Yes);
    page.alignment = rows.alignmentRadios();
    // All radios share group_ as parent, and Qt radio buttons are auto-exclusive among siblings,
    // so the centre one is the only one checked.
    page.alignment[kCentreAlignmentPosition]->setChecked(true);
}

}  // namespace

SettingsPage buildSettingsPage(ButtonState state, QWidget* page) {
    SettingsPage settings;
    settings.state = state;
    // State is set before addRows because the back-colour row reads it.
    settings.group = makeGroup(state, page);
    PageBuilder rows(state, settings.group);
    addRows(rows, settings);
    rows.stack();
    // The choosers are created after stack(), so they are not part of the page's stacking list.
    settings.fontChooser = new FontChooser(pageChooserName(state, "加载字体"), settings.group);
    settings.pictureChooser =
        new PictureFileChooser(pageChooserName(state, "加载底图"), settings.group);
    return settings;
}

}  // namespace brontel
