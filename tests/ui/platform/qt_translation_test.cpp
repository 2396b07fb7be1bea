/*
 * Checks that installQtChineseTranslation makes Qt's own dialogs and standard buttons show
 * Chinese, and that dropping the returned translator brings English back. Each table row builds a
 * fresh widget and reads its text, because a widget's text is fixed when the widget is made. The
 * test owns the translator through a unique_ptr, so resetting it removes the translation before
 * the second pass.
 */
#include "ui/platform/qt_translation.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <functional>
#include <memory>

namespace brontel {
namespace {

// One checked text: a label for the failure trace, a function that builds the widget and reads the
// text, and the text expected in each language.
struct ToolkitText {
    const char* where;
    std::function<QString()> shown;
    const char* english;
    const char* chinese;
};

QString yesButtonText() {
    QMessageBox box(QMessageBox::Information, "提示", "是否打开目录？",
                    QMessageBox::Yes | QMessageBox::No);
    // Both button texts are joined with a space, so one comparison covers Yes and No; each keeps
    // its & mnemonic marker.
    return box.button(QMessageBox::Yes)->text() + " " + box.button(QMessageBox::No)->text();
}

QString lookInLabel() {
    QFileDialog dialog;
    // Forces Qt's widget-based dialog, which builds its own child widgets, among them the label
    // found here by object name.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    return dialog.findChild<QLabel*>("lookInLabel")->text();
}

const ToolkitText kTexts[]{
    {"font dialog title", [] { return QFontDialog().windowTitle(); }, "Select Font", "选择字体"},
    {"colour dialog title", [] { return QColorDialog().windowTitle(); }, "Select Color",
     "选择颜色"},
    {"message box buttons", yesButtonText, "&Yes &No", "是(&Y) 否(&N)"},
    {"file dialog", lookInLabel, "Look in:", "查找范围："},
};

// The toolkit's dialogs are made with the translator in place and again once it is gone,
// so the test leaves the other tests' English toolkit as it found it.
TEST(QtTranslation, TheToolkitsDialogsSpeakChineseOnceInstalled) {
    // A null result means no Chinese Qt translation could be loaded, so the test stops before
    // building any dialog.
    std::unique_ptr<QTranslator> translator(installQtChineseTranslation(*qApp));
    ASSERT_NE(translator, nullptr) << "qt6-translations-l10n is not installed (scripts/setup.sh)";
    for (const ToolkitText& text : kTexts) {
        SCOPED_TRACE(text.where);
        EXPECT_EQ(text.shown(), QString::fromUtf8(text.chinese));
    }
    // Destroying the QTranslator takes it out of the application, so the same widgets built again
    // must read in English.
    translator.reset();
    for (const ToolkitText& text : kTexts) {
        SCOPED_TRACE(text.where);
        EXPECT_EQ(text.shown(), QString::fromUtf8(text.english));
    }
}

}  // namespace
}  // namespace brontel
