#pragma once

#include <QDialog>

#include "export/button_look.h"
#include "export/export_options.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace brontel {

// "导出为…": where and how the four images are exported: the folder, the format, the scales
// (1× to 4×, at least one), four files or one sheet, and a ready skin for Qt, the web, GTK,
// Android or Qt Quick; below them what the user should know of the skin chosen for the
// button `look`, such as why it keeps the design's size. Every control carries an object
// name, so tests and tools find it. The controls start at `folder` and `options`. A choice
// that would make the others impossible to export is disabled, with the reason as its tooltip.
class ExportAsDialog : public QDialog {
    Q_OBJECT

public:
    ExportAsDialog(const QString& folder, const ExportOptions& options, const ButtonLook& look,
                   QWidget* parent = nullptr);

    QString folder() const;
    ExportOptions options() const;

    // Shows one line of warning above the buttons; an empty text shows none.
    void showWarning(const QString& text);

private:
    void placeControls(const QString& folder);
    void showOptions(const ExportOptions& options);
    void chooseFolder();
    void updateChoices();
    void updateNotes();

    ButtonLook look_;
    QLineEdit* folderField_ = nullptr;
    QComboBox* formatBox_ = nullptr;
    QCheckBox* scaleBoxes_[kLargestScale] = {};
    QComboBox* layoutBox_ = nullptr;
    QComboBox* kitBox_ = nullptr;
    QLabel* notesLabel_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QLabel* warning_ = nullptr;
};

}  // namespace brontel
