#pragma once

#include <QSize>

class QWidget;

namespace brontel {

// Places a window that is about to open in the middle of its screen's work area.
void centreOnScreen(QWidget& window);

// Places a framed window that is about to open so that its outer frame, `outerSize` with
// the desktop's frame and title bar, stands in the middle of its screen: left = (screen
// width - outer width) / 2, top likewise, in whole pixels. Its own frame is not known
// before it first shows, so the caller names the outer size.
void centreOuterFrameOnScreen(QWidget& window, QSize outerSize);

}  // namespace brontel
