/*
 * Builds the accessibility dialog: a focus-ring group, a checked-look choice, a table with one row
 * per button state, and a verdict line. Callers load it with showChoices and read it back with
 * chosenRing and chosenCheckedLook. The dialog emits focusRingChosen or checkedLookChosen only for
 * user edits. Settings are loaded with signals blocked, so loading them emits nothing. showCheck
 * rewrites the table and verdict from a DesignCheck and can be called again to refresh them.
 */
#include "ui/dialogs/accessibility_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/texts/accessibility_texts.h"
#include "ui/widgets/colour_picker.h"
#include "ui/widgets/combo_box.h"

namespace brontel {
namespace {

namespace texts = accessibility_texts;

// One item per pixel count from `from` to `to` inclusive, each valued by that count, so
// currentValue gives the number of pixels directly.
ComboBox* pixelsCombo(const QString& name, int from, int to, QWidget* parent) {
    auto* combo = new ComboBox(parent);
    combo->setObjectName(name);
    for (int pixels = from; pixels <= to; ++pixels) {
        combo->addValuedItem(QString::fromUtf8(texts::kPixels).arg(pixels), pixels);
    }
    return combo;
}

// Blocks the combo's signals so a value set from code is not reported as a user choice. A value
// with no item gives findData -1, which clears the selection.
void selectValue(ComboBox& combo, int value) {
    const QSignalBlocker blocker(&combo);
    combo.setCurrentIndex(combo.findData(value));
}

QString ratioText(const std::optional<double>& ratio) {
    // Two decimals, so 4.5 reads 4.50. An absent ratio shows a dash.
    return ratio ? QString::number(*ratio, 'f', 2) : QStringLiteral("—");
}

QString remindersOf(const StateCheck& check) {
    QStringList reminders;
    if (check.captionCutOff) reminders << QString::fromUtf8(texts::kCutOff);
    if (!check.missingFont.empty()) {
        reminders << QString::fromUtf8(texts::kMissingFont)
                         .arg(QString::fromStdString(check.missingFont));
    }
    // A missing edge ratio gives no faint-outline reminder; only a measured ratio below the
    // threshold does.
    if (check.edgeRatio && *check.edgeRatio < kNonTextRatio) {
        reminders << QString::fromUtf8(texts::kFaintOutline);
    }
    // Empty when nothing applies, which leaves the table cell blank.
    return reminders.join(QString::fromUtf8(texts::kWordSeparator));
}

}  // namespace

AccessibilityDialog::AccessibilityDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("无障碍检查_对话框"));
    setWindowTitle(QString::fromUtf8(texts::kTitle));
    placeControls();
    // Starts with the ring unchecked and its controls disabled, and with the pressed look
    // selected.
    showChoices(std::nullopt, CheckedLook::Pressed);
}

void AccessibilityDialog::placeControls() {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeRingGroup());
    auto* lookRow = new QFormLayout;
    checkedLook_ = new ComboBox(this);
    checkedLook_->setObjectName(QStringLiteral("无障碍_选中外观_组合框"));
    for (const auto& item : texts::kCheckedLookItems) {
        checkedLook_->addValuedItem(QString::fromUtf8(item.text), int(item.look));
    }
    connect(checkedLook_, &ComboBox::itemChosen, this, &AccessibilityDialog::checkedLookChosen);
    lookRow->addRow(QString::fromUtf8(texts::kCheckedLookLabel), checkedLook_);
    layout->addLayout(lookRow);

    // The table's size is fixed here: one row per button state and one column per header,
    // read-only and unselectable.
    table_ = new QTableWidget(int(kButtonStates.size()), int(texts::kTableHeaders.size()), this);
    table_->setObjectName(QStringLiteral("无障碍_检查_表格"));
    QStringList headers;
    for (const char* header : texts::kTableHeaders) headers << QString::fromUtf8(header);
    table_->setHorizontalHeaderLabels(headers);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setMinimumWidth(520);
    layout->addWidget(table_);

    verdict_ = new QLabel(this);
    verdict_->setObjectName(QStringLiteral("无障碍_结论_标签"));
    verdict_->setWordWrap(true);
    layout->addWidget(verdict_);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QString::fromUtf8(texts::kClose), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("无障碍_关闭_按钮"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QWidget* AccessibilityDialog::makeRingGroup() {
    auto* group = new QGroupBox(QString::fromUtf8(texts::kFocusRingGroup), this);
    group->setObjectName(QStringLiteral("无障碍_焦点框_分组框"));
    auto* form = new QFormLayout(group);
    ringBox_ = new QCheckBox(QString::fromUtf8(texts::kShowRing), group);
    ringBox_->setObjectName(QStringLiteral("无障碍_焦点框_选择框"));
    form->addRow(ringBox_);
    const FocusRing start;
    ringColour_ = new ColourPicker(start.colour, false, group);
    ringColour_->setObjectName(QStringLiteral("无障碍_焦点框颜色_颜色选择器"));
    form->addRow(QString::fromUtf8(texts::kRingColourLabel), ringColour_);
    // The width and inset combos offer only the permitted ranges.
    ringWidth_ = pixelsCombo(QStringLiteral("无障碍_焦点框宽度_组合框"), kMinFocusRingWidth,
                             kMaxFocusRingWidth, group);
    form->addRow(QString::fromUtf8(texts::kRingWidthLabel), ringWidth_);
    ringInset_ = pixelsCombo(QStringLiteral("无障碍_焦点框内缩_组合框"), kMinFocusRingInset,
                             kMaxFocusRingInset, group);
    form->addRow(QString::fromUtf8(texts::kRingInsetLabel), ringInset_);
    ringStyle_ = new ComboBox(group);
    ringStyle_->setObjectName(QStringLiteral("无障碍_焦点框样式_组合框"));
    ringStyle_->addValuedItem(QString::fromUtf8(texts::kRingStyles[0]), int(FocusRingStyle::Solid));
    ringStyle_->addValuedItem(QString::fromUtf8(texts::kRingStyles[1]),
                              int(FocusRingStyle::Dotted));
    form->addRow(QString::fromUtf8(texts::kRingStyleLabel), ringStyle_);
    // The controls open on a default FocusRing's values, so checking the box before any ring is
    // shown offers those values.
    selectValue(*ringWidth_, start.width);
    selectValue(*ringInset_, start.inset);
    selectValue(*ringStyle_, int(start.style));

    // clicked fires only for user clicks and not for setChecked, so showChoices does not emit
    // this.
    connect(ringBox_, &QCheckBox::clicked, this, [this] {
        enableRingControls();
        emit focusRingChosen();
    });
    connect(ringColour_, &ColourPicker::colourPicked, this, &AccessibilityDialog::focusRingChosen);
    for (ComboBox* combo : {ringWidth_, ringInset_, ringStyle_}) {
        connect(combo, &ComboBox::itemChosen, this, &AccessibilityDialog::focusRingChosen);
    }
    return group;
}

void AccessibilityDialog::enableRingControls() {
    for (QWidget* control :
         std::initializer_list<QWidget*>{ringColour_, ringWidth_, ringInset_, ringStyle_}) {
        // Every ring control follows the box, so a ring's settings can be changed only while it is
        // shown.
        control->setEnabled(ringBox_->isChecked());
    }
}

void AccessibilityDialog::showChoices(const std::optional<FocusRing>& ring, CheckedLook look) {
    {
        // The blocker lives only in this block, so only the box's own signals are silenced.
        const QSignalBlocker blocker(ringBox_);
        ringBox_->setChecked(ring.has_value());
    }
    // With no ring, the other controls keep their last values and are only disabled.
    if (ring) {
        ringColour_->setColour(ring->colour);
        selectValue(*ringWidth_, ring->width);
        selectValue(*ringInset_, ring->inset);
        selectValue(*ringStyle_, int(ring->style));
    }
    enableRingControls();
    selectValue(*checkedLook_, int(look));
}

std::optional<FocusRing> AccessibilityDialog::chosenRing() const {
    // An unchecked box means no ring, whatever the disabled controls still show.
    if (!ringBox_->isChecked()) return std::nullopt;
    return FocusRing{ringColour_->colour(), ringWidth_->currentValue(), ringInset_->currentValue(),
                     static_cast<FocusRingStyle>(ringStyle_->currentValue())};
}

CheckedLook AccessibilityDialog::chosenCheckedLook() const {
    // The combo's values are the look enumerators stored in placeControls, so the cast recovers
    // the chosen look.
    return static_cast<CheckedLook>(checkedLook_->currentValue());
}

void AccessibilityDialog::showCheck(const DesignCheck& check) {
    for (ButtonState state : kButtonStates) {
        // Each state's row and check entry share its index, so the table follows the order of
        // kButtonStates.
        fillRow(int(indexOf(state)), state, check.states[indexOf(state)]);
    }
    verdict_->setText(QString::fromUtf8(check.passes() ? texts::kPasses : texts::kFails));
}

void AccessibilityDialog::fillRow(int row, ButtonState state, const StateCheck& check) {
    const QStringList cells{QString::fromUtf8(texts::kStateWords[indexOf(state)]),
                            ratioText(check.textRatio), QString::fromStdString(levelText(check)),
                            ratioText(check.edgeRatio), remindersOf(check)};
    for (int column = 0; column < cells.size(); ++column) {
        QTableWidgetItem* item = table_->item(row, column);
        // Items are created on the first fill and reused afterwards, so later checks overwrite the
        // text in place.
        if (item == nullptr) {
            item = new QTableWidgetItem;
            table_->setItem(row, column, item);
        }
        item->setText(cells[column]);
    }
}

}  // namespace brontel
