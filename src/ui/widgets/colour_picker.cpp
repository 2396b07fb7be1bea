/*
 * A colour button that paints its swatch next to a drop-down arrow. A left click, or Space, F4 or
 * Alt+Down, opens a menu with a PaletteGrid, an entry for the colour dialog and, on pickers that
 * offer it, a transparent entry. Every route ends in pickColour, which refuses NoColour where it
 * is not offered, stores the colour, repaints and raises colourPicked. setColour only stores and
 * repaints. Colours cross to Qt and back as plain RGB.
 */
#include "ui/widgets/colour_picker.h"

#include <QColorDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWidgetAction>
#include <optional>

#include "ui/widgets/focus_ring.h"
#include "ui/widgets/palette_grid.h"

namespace brontel {

namespace {

const QString kOtherColoursText = QStringLiteral("其它颜色...");
const QString kNoColourText = QStringLiteral("透明");

constexpr int kArrowWidth = 11;
// The swatch is inset by the focus ring's extent, so the ring drawn along the widget's edge never
// covers the colour.
constexpr int kInset = kFocusRingExtent;

// Only red, green and blue cross over; the QColor is left opaque.
QColor toQColor(Colour c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

// Any alpha the colour dialog returns is dropped.
Colour fromQColor(const QColor& c) {
    return rgb(c.red(), c.green(), c.blue());
}

}  // namespace

ColourPicker::ColourPicker(Colour initial, bool offersNoColour, QWidget* parent)
    : QWidget(parent), colour_(initial), offersNoColour_(offersNoColour) {
    // StrongFocus lets both Tab and a click give the picker keyboard focus, so the opening keys
    // can reach it.
    setFocusPolicy(Qt::StrongFocus);
}

void ColourPicker::setColour(Colour colour) {
    colour_ = colour;
    update();
}

void ColourPicker::pickColour(Colour colour) {
    // Ignored silently: no repaint and no signal.
    if (colour == NoColour && !offersNoColour_) return;
    setColour(colour);
    emit colourPicked();
}

QSize ColourPicker::sizeHint() const {
    return {48, 20};
}

// The focus ring fills the margin around the swatch.
QRect ColourPicker::swatchRect() const {
    // For example, with the 48x20 size hint the swatch is 37 − 2·kInset pixels wide and 20 −
    // 2·kInset pixels high.
    return rect().adjusted(kInset, kInset, -kInset - kArrowWidth, -kInset);
}

void ColourPicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    painter.fillRect(rect(), pal.color(QPalette::Base));
    painter.setPen(pal.color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    const QRect swatch = swatchRect();
    const bool transparent = colour_ == NoColour;
    // NoColour is painted in the button colour and crossed by a diagonal line further down.
    QColor fill = transparent ? pal.color(QPalette::Button) : toQColor(colour_);
    // A disabled picker keeps its colour but shows it faded into the background.
    if (!isEnabled()) fill.setAlpha(96);
    painter.fillRect(swatch, fill);
    painter.setPen(
        pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    if (transparent) painter.drawLine(swatch.bottomLeft(), swatch.topRight());

    QStyleOption arrow;
    arrow.initFrom(this);
    // The widget's own ring is drawn last, so the arrow is drawn without a focus look of its own.
    arrow.state &= ~QStyle::State_HasFocus;
    // Beside the swatch, clear of the focus ring.
    arrow.rect = QRect(swatch.right() + 1, 0, kArrowWidth, height());
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter, this);

    if (hasFocus()) drawFocusRing(painter, rect(), pal);
}

void ColourPicker::mousePressEvent(QMouseEvent* event) {
    // Other mouse buttons keep QWidget's default handling.
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    dropDownPalette();
}

void ColourPicker::keyPressEvent(QKeyEvent* event) {
    const bool opens = event->key() == Qt::Key_Space || event->key() == Qt::Key_F4 ||
                       (event->key() == Qt::Key_Down && event->modifiers() & Qt::AltModifier);
    if (!opens) {
        QWidget::keyPressEvent(event);
        return;
    }
    dropDownPalette();
}

void ColourPicker::dropDownPalette() {
    // The menu exists only for this call. The grid and its action are children of the menu and are
    // destroyed with it.
    QMenu menu(this);
    auto* grid = new PaletteGrid(&menu);
    grid->markColour(colour_);
    auto* gridAction = new QWidgetAction(&menu);
    gridAction->setDefaultWidget(grid);
    menu.addAction(gridAction);
    // The arrow keys start in the grid, from the colour shown.
    menu.setActiveAction(gridAction);
    grid->setFocus(Qt::PopupFocusReason);
    std::optional<Colour> fromGrid;
    // A choice in the grid is only recorded and the menu closed; the captured fromGrid is still
    // alive, because exec() does not return until the menu has closed.
    connect(grid, &PaletteGrid::colourChosen, &menu, [&](Colour c) {
        fromGrid = c;
        menu.close();
    });
    menu.addSeparator();
    QAction* other = menu.addAction(kOtherColoursText);
    QAction* none = offersNoColour_ ? menu.addAction(kNoColourText) : nullptr;

    // The choice is acted on once the palette has closed, so a handler or the colour
    // dialog never runs inside the palette's own loop.
    QAction* chosen = menu.exec(mapToGlobal(QPoint(0, height())));
    // A dismissed menu returns null, so chosen is tested first; otherwise a null chosen would
    // equal a null none and pick NoColour.
    if (fromGrid) {
        pickColour(*fromGrid);
    } else if (chosen && chosen == other) {
        pickFromColourDialog();
    } else if (chosen && chosen == none) {
        pickColour(NoColour);
    }
}

void ColourPicker::pickFromColourDialog() {
    // The dialog starts at white when the colour is transparent. A cancelled dialog returns an
    // invalid colour, and nothing changes.
    const QColor initial = colour_ == NoColour ? Qt::white : toQColor(colour_);
    const QColor picked = QColorDialog::getColor(initial, this);
    if (picked.isValid()) pickColour(fromQColor(picked));
}

}  // namespace brontel
