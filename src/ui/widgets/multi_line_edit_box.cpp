/*
 * A plain-text editor whose own paint draws only the program's sunken edge around the viewport,
 * and where Ctrl+Tab moves the focus whenever Tab does.
 */
#include "ui/widgets/multi_line_edit_box.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

#include "render/desktop_theme.h"
#include "ui/widgets/sunken_edge.h"

namespace brontel {

MultiLineEditBox::MultiLineEditBox(QWidget* parent) : QPlainTextEdit(parent) {
    setFrameStyle(QFrame::NoFrame);
    // Margins the width of the edge keep the viewport from covering it.
    setViewportMargins(kSunkenEdgeWidth, kSunkenEdgeWidth, kSunkenEdgeWidth, kSunkenEdgeWidth);
}

// The text is drawn in the viewport; the box's own paint, around it, is the edge alone.
bool MultiLineEditBox::event(QEvent* event) {
    if (event->type() != QEvent::Paint) return QPlainTextEdit::event(event);
    QPainter painter(this);
    drawSunkenEdge(painter, rect(), DesktopTheme::fromPalette(palette()));
    return true;
}

void MultiLineEditBox::keyPressEvent(QKeyEvent* event) {
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    // Only when Tab already changes the focus; otherwise Ctrl+Tab goes to the editor as usual.
    if (tabChangesFocus() && tab && (event->modifiers() & Qt::ControlModifier)) {
        // Going back can arrive as Backtab or as Tab with Shift held; both count.
        const bool back =
            event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
        focusNextPrevChild(!back);
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

}  // namespace brontel
