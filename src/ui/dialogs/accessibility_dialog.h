#pragma once

#include <QDialog>
#include <optional>

#include "design/design_check.h"
#include "model/checked_look.h"
#include "model/focus_ring.h"

class QCheckBox;
class QLabel;
class QTableWidget;

namespace brontel {

class ColourPicker;
class ComboBox;

// "无障碍检查": the design's focus ring and the look of a checked button, and the table of the
// accessibility check, a row per state. It knows no window: the user's choices come out as
// signals, and the design's choices and check go in through showChoices() and showCheck().
// Every control carries an object name, so tests and tools find it.
class AccessibilityDialog : public QDialog {
    Q_OBJECT

public:
    explicit AccessibilityDialog(QWidget* parent = nullptr);

    // Shows the design's choices without raising a signal. A design without a ring unticks
    // the ring, whose controls keep their last values for when it is ticked again.
    void showChoices(const std::optional<FocusRing>& ring, CheckedLook look);
    void showCheck(const DesignCheck& check);

    // The ring as the controls set it; none while the ring is not ticked.
    std::optional<FocusRing> chosenRing() const;
    CheckedLook chosenCheckedLook() const;

signals:
    // The user changed a control of the ring, or the checked look.
    void focusRingChosen();
    void checkedLookChosen();

private:
    void placeControls();
    QWidget* makeRingGroup();
    void enableRingControls();
    void fillRow(int row, ButtonState state, const StateCheck& check);

    QCheckBox* ringBox_ = nullptr;
    ColourPicker* ringColour_ = nullptr;
    ComboBox* ringWidth_ = nullptr;
    ComboBox* ringInset_ = nullptr;
    ComboBox* ringStyle_ = nullptr;
    ComboBox* checkedLook_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* verdict_ = nullptr;
};

}  // namespace brontel
