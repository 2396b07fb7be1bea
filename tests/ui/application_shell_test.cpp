/*
 * Tests ApplicationShell: it starts with empty shared settings and no window. openMainWindow makes
 * the output folder, then shows the window with its stored tab colours and frame position
 * untouched. Closing that window ends QApplication::exec.
 */
#include "ui/application_shell.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include "ui/platform/platform.h"
#include "ui/widgets/vertical_tab_control.h"
#include "ui/window/face_board.h"
#include "ui/window/main_window.h"

namespace brontel {
namespace {

TEST(ApplicationShell, StartsWithEmptySharedStateAndNoWindow) {
    ApplicationShell shell;
    const SharedSettings& shared = shell.sharedSettings();
    for (ButtonState state : kButtonStates) {
        EXPECT_TRUE(shared.stateTexts[indexOf(state)].empty());
        EXPECT_TRUE(shared.stateImages[indexOf(state)].empty());
    }
    EXPECT_TRUE(shared.editingText.empty());
    EXPECT_EQ(shell.mainWindow(), nullptr);
}

TEST(ApplicationShell, OpensTheWindowAfterMakingTheOutputFolder) {
    ApplicationShell shell;
    shell.openMainWindow();
    ASSERT_NE(shell.mainWindow(), nullptr);
    EXPECT_TRUE(shell.mainWindow()->isVisible());
    // The output folder must exist by the time the window is open.
    EXPECT_TRUE(QFileInfo(outputDir()).isDir());
    // The page-changed reaction has not run: the stored tab colours and the frame stay.
    const VerticalTabControl& tabs = shell.mainWindow()->settingsTabs();
    EXPECT_EQ(tabs.currentPage(), 0);
    EXPECT_EQ(tabs.hotTabColour(), 0xFFC4FFu);
    EXPECT_EQ(tabs.currentTabColour(), 0xFFBBFFu);
    // A frame still at (10, 29) and tab colours still at their stored values show that no page
    // change has been handled yet.
    EXPECT_EQ(shell.mainWindow()->board().selectionFrame().pos(), QPoint(10, 29));
}

TEST(ApplicationShell, ClosingTheMainWindowEndsTheEventLoop) {
    ApplicationShell shell;
    shell.openMainWindow();
    bool gaveUp = false;
    // A zero timeout fires only once exec below starts the loop. Using the main window as the
    // context object drops the call if the window is already gone.
    QTimer::singleShot(0, shell.mainWindow(), [&shell] { shell.mainWindow()->close(); });
    // Ends with the test: fired later, it would write into a stack that is no longer its own.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [&gaveUp] {
        gaveUp = true;
        QApplication::quit();
    });
    giveUp.start(10000);
    // Returns when the closed main window ends the loop, or when the 10-second fallback calls quit
    // and sets gaveUp.
    QApplication::exec();
    EXPECT_FALSE(gaveUp) << "the event loop went on after the main window was closed";
}

}  // namespace
}  // namespace brontel
