/*
 * Gives the program's drop-down list an integer value per item, one-pixel-taller rows and the
 * program's focus ring. The constructor wraps the style's row delegate and routes activated, which
 * only a user's choice raises, into chooseIndex, which selects the item and emits itemChosen.
 * Selections made from code, such as selectValue, never pass through chooseIndex and stay silent.
 * paintEvent draws the control with its focus state cleared, then adds the ring.
 */
#include "ui/widgets/combo_box.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QPointer>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include "ui/widgets/focus_ring.h"

namespace brontel {

namespace {

// Draws the list rows as the style's own delegate does, one pixel taller.
class TallerRowDelegate : public QAbstractItemDelegate {
public:
    TallerRowDelegate(QAbstractItemDelegate* styleDelegate, QObject* parent)
        : QAbstractItemDelegate(parent), styleDelegate_(styleDelegate) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // Once the style's delegate is deleted the guarded pointer reads null and the row paints
        // nothing.
        if (styleDelegate_) styleDelegate_->paint(painter, option, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (!styleDelegate_) return {};
        // A style row hint of 100×16 becomes 100×17.
        return styleDelegate_->sizeHint(option, index) + QSize(0, 1);
    }

private:
    QPointer<QAbstractItemDelegate> styleDelegate_;
};

}  // namespace

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    // itemDelegate() is still the style's own at this point; the wrapper is parented to this box
    // and keeps a guarded pointer to it.
    setItemDelegate(new TallerRowDelegate(itemDelegate(), this));
    connect(this, &QComboBox::activated, this, &ComboBox::chooseIndex);
}

void ComboBox::addValuedItem(const QString& text, int value) {
    addItem(text, value);
}

int ComboBox::currentValue() const {
    // With nothing selected currentData is invalid and toInt gives 0.
    return currentData().toInt();
}

void ComboBox::selectValue(int value) {
    // findData gives -1 when no item carries the value, which clears the selection;
    // setCurrentIndex raises no activated, so no itemChosen either.
    setCurrentIndex(findData(value));
}

void ComboBox::chooseIndex(int index) {
    if (index < 0 || index >= count()) return;
    setCurrentIndex(index);
    emit itemChosen(itemData(index).toInt());
}

// As the combo box paints itself, with the ring in place of the style's faint focus mark.
void ComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Clearing the focus bit keeps the style from drawing its own focus mark under the ring.
    option.state &= ~QStyle::State_HasFocus;
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    if (hasFocus()) drawFocusRing(painter, rect(), palette());
}

}  // namespace brontel
