#pragma once

#include <QDialog>

#include "model/shared_settings.h"

namespace brontel {

class ExportDesktop;
class StateImageButton;

// Shows the four captured images on one live button and exports them as the four BMP
// files of the design. Made afresh at every opening from the images of the last capture.
class PreviewExportDialog : public QDialog {
    Q_OBJECT

public:
    // The button takes its own copies of the images; later captures do not reach it.
    PreviewExportDialog(const SharedSettings& shared, ExportDesktop& desktop,
                        QWidget* parent = nullptr);

    // What the preview command calls after capturing: opens the dialog modally on the real
    // desktop, offering the window's export commands, and returns once the user has closed
    // it. `focusImage` is the normal cell with the design's focus ring, as a BMP file, or
    // empty for a design without one.
    static void open(const SharedSettings& shared, QWidget* parent, const QList<QAction*>& commands,
                     Bytes focusImage = {});

    // The live button shows this while it has keyboard focus at rest.
    void showFocusImage(Bytes focusImage);

    // Offers the commands in the dialog's right-click menu and on their shortcuts while the
    // dialog is active; the commands stay owned by their window.
    void offerCommands(const QList<QAction*>& commands);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void placeControls();
    void loadButton(const SharedSettings& shared);
    void onDisableClicked(bool ticked);
    void exportImages();

    ExportDesktop& desktop_;
    StateImageButton* imageButton_ = nullptr;
};

}  // namespace brontel
