#include "ui/platform/modal_activation.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>

#include "act_when_shown.h"

namespace brontel {
namespace {

// Waits for the window to have the keyboard, as long as the platform may take.
bool becomesActive(QWidget& window) {
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, 1000);
}

// A dialog without a parent opened from a dialog over the window, as "是否打开目录？" opens over
// the preview: each closing gives the keyboard to what lies beneath, so the preview answers
// Escape and then the window its commands' keys.
TEST(ModalActivation, TheKeyboardGoesBackToWhatLiesBeneathAClosedDialog) {
    QWidget window;
    QApplication::instance()->installEventFilter(new ModalActivation(window));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QDialog preview(&window);
    bool previewActiveAgain = false;
    test::ActWhenShown<QDialog> openQuestion([&](QDialog* shown) {
        QDialog question;
        question.setWindowModality(Qt::ApplicationModal);
        test::ActWhenShown<QDialog> answer([&](QDialog* box) { box->reject(); });
        question.exec();
        previewActiveAgain = becomesActive(*shown);
        shown->reject();
    });
    preview.exec();
    EXPECT_TRUE(previewActiveAgain);
    EXPECT_TRUE(becomesActive(window));
}

}  // namespace
}  // namespace brontel
