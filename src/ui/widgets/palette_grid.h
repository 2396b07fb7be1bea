#pragma once

#include <QWidget>

class QPainter;
#include <vector>

#include "model/colour.h"

namespace brontel {

// The grid of ready-made colours a colour picker drops down. Clicking a swatch raises
// colourChosen(). From the keyboard, the arrow keys move the mark from swatch to swatch and
// Enter or Space chooses the marked one; Up from the top row and Down from the bottom row
// are left to the menu around the grid, which moves on to its other entries.
class PaletteGrid : public QWidget {
    Q_OBJECT

public:
    explicit PaletteGrid(QWidget* parent = nullptr);

    // Marks the swatch of this colour, or the first when the palette has no such colour.
    void markColour(Colour colour);
    // The marked swatch's index; -1 when none is.
    int marked() const { return marked_; }

    QSize sizeHint() const override;
    // The colours in reading order, and where each is drawn.
    static const std::vector<Colour>& colours();
    QRect swatchRect(int index) const;

signals:
    void colourChosen(Colour colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int swatchAt(QPoint pos) const;
    int stepped(int key) const;
    void setMarked(int index);
    void drawMark(QPainter& painter, const QRect& swatch) const;

    int marked_ = -1;
};

}  // namespace brontel
