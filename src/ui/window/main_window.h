#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "export/export_options.h"
#include "model/button_state.h"
#include "model/checked_look.h"
#include "model/focus_ring.h"

namespace brontel {

class FaceBoard;
class VerticalTabControl;
struct SettingsPage;
struct SharedGroup;

// The program's only long-lived window. Its controls hold the whole design: the settings
// tab control with one page per state on the left, the logo below it, the preview board on
// the right and the shared settings below the board.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    // Creates every control in its initial state, then lets the window's own reactions in:
    // none runs while the window is being built.
    MainWindow();
    ~MainWindow() override;

    FaceBoard& board() const;
    VerticalTabControl& settingsTabs() const;
    SettingsPage& settingsPage(ButtonState state) const;
    SharedGroup& sharedGroup() const;

    // What "导出为…" last exported with; part of the design, none until the first export.
    const std::optional<ExportOptions>& exportOptions() const { return exportOptions_; }
    // Set by opening, undoing and redoing a design; raises no signal.
    void setExportOptions(std::optional<ExportOptions> options) {
        exportOptions_ = std::move(options);
    }
    // How menus name the design; kept from the opened design, never edited here.
    const std::string& designTitle() const { return designTitle_; }
    void setDesignTitle(std::string title) { designTitle_ = std::move(title); }
    // Set by the user's export, as a change of the design.
    void chooseExportOptions(const ExportOptions& options);

    // The folder "导出为…" last exported into, for the rest of the session; empty before
    // the first. Not part of the design: a folder of one machine means nothing on another.
    const QString& exportFolder() const { return exportFolder_; }
    void setExportFolder(QString folder) { exportFolder_ = std::move(folder); }

    // The focus ring and the look of a checked button, part of the design like the export
    // choices. Opening, undoing and redoing set them; the user chooses them, as a change of
    // the design made through `source` (keystrokes through one source merge into one step).
    const std::optional<FocusRing>& focusRing() const { return focusRing_; }
    CheckedLook checkedLook() const { return checkedLook_; }
    void setAccessibility(std::optional<FocusRing> ring, CheckedLook look);
    void chooseFocusRing(std::optional<FocusRing> ring, const void* source);
    void chooseCheckedLook(CheckedLook look, const void* source);

signals:
    void exportOptionsChosen();
    // Raised by a window command that has shown a new design in one go, such as
    // "复制到其他状态": the document keeps it as one step.
    void designEdited();
    // Either changed, however.
    void accessibilityChanged();
    // The user chose either.
    void accessibilityChosen(const void* source);

private:
    struct Areas;

    void buildSettingsColumn();
    void connectBoardToTabs();
    void showPageSelection(int page);

    std::unique_ptr<Areas> areas_;
    std::optional<ExportOptions> exportOptions_;
    QString exportFolder_;
    std::string designTitle_;
    std::optional<FocusRing> focusRing_;
    CheckedLook checkedLook_ = CheckedLook::Pressed;
};

}  // namespace brontel
