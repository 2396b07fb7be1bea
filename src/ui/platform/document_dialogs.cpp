/*
 * Implements DocumentDialogs with QFileDialog and QMessageBox. Each call runs a modal dialog and
 * maps how it closed to an optional path or an answer enum. The message boxes take the window's
 * title, so those calls need a non-null window. Their buttons are added with roles, and any close
 * that clicks neither of the two other buttons counts as Cancel.
 */
#include "ui/platform/document_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "ui/texts/document_texts.h"

namespace brontel {

namespace texts = document_texts;

std::optional<QString> DesktopDocumentDialogs::chooseDesignToOpen(QWidget* window) {
    // The design filter comes first, so it is the filter selected when the dialog opens.
    const QString filters = QStringLiteral("%1;;%2").arg(texts::kDesignFilter, texts::kJsonFilter);
    const QString path = QFileDialog::getOpenFileName(window, texts::kOpen, {}, filters);
    // Qt returns an empty path when the user cancels.
    if (path.isEmpty()) return std::nullopt;
    return path;
}

std::optional<QString> DesktopDocumentDialogs::chooseDesignToSave(QWidget* window,
                                                                  const QString& suggested) {
    // The suggested name is the dialog's starting directory or file.
    QFileDialog dialog(window, texts::kSaveAs, suggested, texts::kDesignFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a type gets the one file managers open Brontel for, before the
    // dialog asks whether to replace a file of that name.
    dialog.setDefaultSuffix(QStringLiteral("brontel"));
    // The empty-list check means constFirst below never runs on an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

DocumentDialogs::SaveAnswer DesktopDocumentDialogs::askToSaveChanges(QWidget* window) {
    // NoButton leaves only the three buttons added below.
    QMessageBox box(QMessageBox::Question, window->windowTitle(), texts::kSaveChangesQuestion,
                    QMessageBox::NoButton, window);
    QPushButton* save = box.addButton(texts::kSaveAnswer, QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(texts::kDiscardAnswer, QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(texts::kCancelAnswer, QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    // The clicked button is compared by pointer. Escape or closing the box falls through to
    // Cancel.
    if (box.clickedButton() == save) return SaveAnswer::Save;
    if (box.clickedButton() == discard) return SaveAnswer::Discard;
    return SaveAnswer::Cancel;
}

DocumentDialogs::OverwriteAnswer DesktopDocumentDialogs::askToOverwriteChangedFile(
    QWidget* window, const QString& path) {
    // Only the file name goes into the question, not the full path. kFileChangedQuestion must hold
    // a %1 for it.
    const QString question = QString(texts::kFileChangedQuestion).arg(QFileInfo(path).fileName());
    QMessageBox box(QMessageBox::Warning, window->windowTitle(), question, QMessageBox::NoButton,
                    window);
    QPushButton* overwrite = box.addButton(texts::kOverwriteAnswer, QMessageBox::DestructiveRole);
    QPushButton* saveAs = box.addButton(texts::kSaveAsAnswer, QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(texts::kCancelAnswer, QMessageBox::RejectRole);
    // The answer that loses nothing is the one Enter gives.
    box.setDefaultButton(saveAs);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == overwrite) return OverwriteAnswer::Overwrite;
    if (box.clickedButton() == saveAs) return OverwriteAnswer::SaveAs;
    return OverwriteAnswer::Cancel;
}

void DesktopDocumentDialogs::showProblem(QWidget* window, const QString& text) {
    // The window may be null here, and the box then has an empty title.
    QMessageBox::warning(window, window != nullptr ? window->windowTitle() : QString(), text);
}

}  // namespace brontel
