#include "ui/widgets/vertical_tab_control.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QToolTip>

#include "render/caption_font.h"

namespace brontel {

namespace {

constexpr int kCharHeight = 12;  // the title font's character height
constexpr int kCharGap = 1;
constexpr int kTitlePadding = 5;  // above the first and below the last character
constexpr const char* kTitleFontFamily = "SimSun";

QColor toQColor(Colour c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

// The title one character at a time; characters beyond the basic plane stay whole.
QStringList charactersOf(const QString& title) {
    QStringList characters;
    for (char32_t c : title.toUcs4()) characters.append(QString::fromUcs4(&c, 1));
    return characters;
}

// Drawn as the window's labels are drawn: without anti-aliasing, so every pixel is black
// ink or the tab's colour, in the Song face the setup installs for "SimSun".
QFont titleFont() {
    SystemFont font;
    font.height = kCharHeight;
    font.faceName = kTitleFontFamily;
    return toQFont(font, DesktopTheme{});
}

// The first control of the page that Tab would reach.
void focusFirstControl(QWidget& page) {
    for (QWidget* w = page.nextInFocusChain(); page.isAncestorOf(w); w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(&page)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

}  // namespace

VerticalTabControl::VerticalTabControl(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    // The tabs themselves take no focus, so the keys that turn the pages work window-wide.
    const auto addPageKey = [this](QKeyCombination keys, int step) {
        auto* shortcut = new QShortcut(QKeySequence(keys), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step] { stepPage(step); });
    };
    addPageKey(Qt::CTRL | Qt::Key_PageDown, 1);
    addPageKey(Qt::CTRL | Qt::Key_PageUp, -1);
}

void VerticalTabControl::stepPage(int step) {
    if (pageCount() == 0) return;
    setCurrentPage((current_ + step + pageCount()) % pageCount());
    focusCurrentPage();
}

void VerticalTabControl::focusCurrentPage() {
    if (current_ < pageCount()) focusFirstControl(*pages_[current_].widget);
}

int VerticalTabControl::addPage(QWidget* page, const QString& title, const QString& toolTip) {
    const int index = pageCount();
    pages_.push_back({page, title, toolTip});
    page->setParent(this);
    page->installEventFilter(this);
    page->setVisible(index == current_);
    update();
    return index;
}

void VerticalTabControl::setCurrentPage(int index) {
    if (index == current_ || index < 0 || index >= pageCount()) return;
    QWidget* leaving = pages_[current_].widget;
    // Hiding a page that holds the focus would pass it on down the window, to whatever field
    // comes next, with its text selected for the next keystroke to replace.
    const bool hadFocus = leaving->isAncestorOf(QApplication::focusWidget());
    if (hadFocus) setFocus(Qt::OtherFocusReason);
    leaving->hide();
    current_ = index;
    pages_[current_].widget->show();
    if (hadFocus) focusCurrentPage();
    update();
    emit pageChanged(index);
}

void VerticalTabControl::setTabColour(Colour colour) {
    tabColour_ = colour;
    update();
}

void VerticalTabControl::setHotTabColour(Colour colour) {
    hotTabColour_ = colour;
    update();
}

void VerticalTabControl::setCurrentTabColour(Colour colour) {
    currentTabColour_ = colour;
    update();
}

int VerticalTabControl::tabLength(int index) const {
    const auto n = static_cast<int>(charactersOf(pages_[index].title).size());
    const int text = n > 0 ? n * kCharHeight + (n - 1) * kCharGap : 0;
    return 2 * kTitlePadding + text;
}

QRect VerticalTabControl::tabRect(int index) const {
    if (index < 0 || index >= pageCount()) return {};
    int top = 0;
    for (int i = 0; i < index; ++i) top += tabLength(i);
    return {width() - kTabThickness, top, kTabThickness, tabLength(index)};
}

int VerticalTabControl::tabAt(QPoint pos) const {
    for (int i = 0; i < pageCount(); ++i) {
        if (tabRect(i).contains(pos)) return i;
    }
    return -1;
}

Colour VerticalTabControl::colourOfTab(int index) const {
    if (index == hot_) return hotTabColour_;
    if (index == current_) return currentTabColour_;
    return tabColour_;
}

void VerticalTabControl::paintTab(QPainter& painter, int index) const {
    const QRect tab = tabRect(index);
    painter.fillRect(tab, toQColor(colourOfTab(index)));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(tab.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    int y = tab.top() + kTitlePadding;
    for (const QString& character : charactersOf(pages_[index].title)) {
        painter.drawText(QRect(tab.left(), y, kTabThickness, kCharHeight), Qt::AlignCenter,
                         character);
        y += kCharHeight + kCharGap;
    }
}

void VerticalTabControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setFont(titleFont());
    for (int i = 0; i < pageCount(); ++i) paintTab(painter, i);
}

void VerticalTabControl::setHotTab(int index) {
    if (index == hot_) return;
    hot_ = index;
    update();
}

void VerticalTabControl::mousePressEvent(QMouseEvent* event) {
    const int index = tabAt(event->pos());
    if (event->button() == Qt::LeftButton && index >= 0) {
        setCurrentPage(index);
        return;
    }
    QWidget::mousePressEvent(event);
}

void VerticalTabControl::mouseMoveEvent(QMouseEvent* event) {
    setHotTab(tabAt(event->pos()));
    QWidget::mouseMoveEvent(event);
}

void VerticalTabControl::leaveEvent(QEvent* event) {
    setHotTab(-1);
    QWidget::leaveEvent(event);
}

bool VerticalTabControl::eventFilter(QObject* watched, QEvent* event) {
    // The pointer can pass from a tab straight onto a page, which the control sees as no
    // leaving of its own.
    if (event->type() == QEvent::Enter) setHotTab(-1);
    return QWidget::eventFilter(watched, event);
}

bool VerticalTabControl::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const int index = tabAt(help->pos());
    if (index >= 0) {
        QToolTip::showText(help->globalPos(), pages_[index].toolTip, this, tabRect(index));
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

}  // namespace brontel
