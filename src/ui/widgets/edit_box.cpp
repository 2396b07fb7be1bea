#include "ui/widgets/edit_box.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <memory>
#include <string>

#include "model/gbk_text.h"
#include "render/desktop_theme.h"
#include "ui/widgets/sunken_edge.h"

namespace brontel {

namespace {

std::size_t gbkBytes(const QString& text) {
    return gbkByteLength(text.toStdString());
}

// How many leading characters two texts share, never splitting a surrogate pair.
qsizetype commonPrefix(const QString& a, const QString& b) {
    const auto limit = std::min(a.size(), b.size());
    qsizetype n = 0;
    while (n < limit && a[n] == b[n]) ++n;
    if (n > 0 && a[n - 1].isHighSurrogate()) --n;
    return n;
}

// How many trailing characters they share beyond `prefix`, never splitting a pair.
qsizetype commonSuffix(const QString& a, const QString& b, qsizetype prefix) {
    const auto limit = std::min(a.size(), b.size()) - prefix;
    qsizetype n = 0;
    while (n < limit && a[a.size() - 1 - n] == b[b.size() - 1 - n]) ++n;
    if (n > 0 && a[a.size() - n].isLowSurrogate()) --n;
    return n;
}

struct LimitedEdit {
    QString text;
    qsizetype cursor = 0;
};

// The user's edit from `before` to `after` with the inserted text cut to what fits in the
// limit, as much of it as fits, as a paste into a full box behaves. Deleting is always
// allowed, even from a text the program made longer than the limit.
LimitedEdit limitEdit(const QString& before, const QString& after, std::size_t limit) {
    const qsizetype prefix = commonPrefix(before, after);
    const qsizetype suffix = commonSuffix(before, after, prefix);
    const QString head = before.left(prefix);
    const QString tail = before.right(suffix);
    const QString inserted = after.mid(prefix, after.size() - prefix - suffix);
    const std::size_t kept = gbkBytes(head) + gbkBytes(tail);
    const std::size_t room = limit > kept ? limit - kept : 0;
    const QString fitting =
        QString::fromStdString(truncateToGbkBytes(inserted.toStdString(), room));
    if (fitting.isEmpty() && !inserted.isEmpty()) return {before, prefix};
    return {head + fitting + tail, prefix + fitting.size()};
}

bool isIntegerCharacter(QChar c) {
    return (c >= u'0' && c <= u'9') || c == u'-';
}

// The platform's undo and redo keys, which the line edit would take, and the program's own
// (Ctrl+Y, Ctrl+Shift+Z) whatever the platform's are.
bool isUndoOrRedoKey(const QKeyEvent& key) {
    const QKeyCombination combination = key.keyCombination();
    return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo) ||
           combination == (Qt::CTRL | Qt::Key_Y) ||
           combination == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
}

}  // namespace

EditBox::EditBox(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setTextMargins(kSunkenEdgeWidth, kSunkenEdgeWidth, kSunkenEdgeWidth, kSunkenEdgeWidth);
    connect(this, &QLineEdit::textEdited, this, &EditBox::onTextEdited);
}

void EditBox::setContent(const QString& text) {
    setText(text);
    if (isReadOnly()) showStartOfValue();
    emit contentChanged();
}

void EditBox::setReadOnlyBox(bool readOnly) {
    setReadOnly(readOnly);
    if (readOnly) showStartOfValue();
}

// A font's name, or a path's first folders, say more than their ends; nobody can scroll a
// read-only box by typing, so its text is shown from the start.
void EditBox::showStartOfValue() {
    setCursorPosition(0);
    setToolTip(text());
}

bool EditBox::isUndoKeyLeftToWindow(const QEvent& event) const {
    const bool key = event.type() == QEvent::ShortcutOverride || event.type() == QEvent::KeyPress;
    return undoLeftToWindow_ && key && isUndoOrRedoKey(static_cast<const QKeyEvent&>(event));
}

// The key of one of the window's commands is the command's, before any binding of the line
// edit's own: Ctrl+E would only move to the end of the line.
bool EditBox::isWindowCommandKey(const QEvent& event) const {
    if (event.type() != QEvent::ShortcutOverride) return false;
    const QKeySequence typed(static_cast<const QKeyEvent&>(event).keyCombination());
    const QList<QAction*> commands = window()->actions();
    return std::any_of(commands.begin(), commands.end(), [&typed](const QAction* command) {
        return command->shortcuts().contains(typed);
    });
}

bool EditBox::event(QEvent* event) {
    // Not claimed, so the window's shortcut takes the key; should none, the key does nothing.
    if (isUndoKeyLeftToWindow(*event) || isWindowCommandKey(*event)) {
        event->ignore();
        return false;
    }
    const QString before = text();
    ++eventDepth_;
    const bool handled = QLineEdit::event(event);
    --eventDepth_;
    if (eventDepth_ == 0 && userEdited_) {
        userEdited_ = false;
        finishUserEdit(before);
    }
    return handled;
}

// The standard menu, run inside this event and owned by it. An edit made through it is then
// checked and reported once the menu is gone; the line edit's own menu deletes itself later,
// and a handler that lets pending events run would delete it while it is still handling the
// click that made the edit.
void EditBox::contextMenuEvent(QContextMenuEvent* event) {
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    if (undoLeftToWindow_) removeUndoEntries(*menu);
    menu->exec(event->globalPos());
}

// The line edit's own undo and redo entries of its standard menu, by their texts as the
// line edit translates them, before the tab that leads their shortcut.
void EditBox::removeUndoEntries(QMenu& menu) {
    const QStringList texts{QLineEdit::tr("&Undo"), QLineEdit::tr("&Redo")};
    for (QAction* action : menu.actions()) {
        if (texts.contains(action->text().section(QLatin1Char('\t'), 0, 0))) {
            menu.removeAction(action);
        }
    }
}

// Tab selects the whole text on the way in, which scrolls it to its end. A menu opened over
// the box keeps the selection it may copy.
void EditBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (isReadOnly() && event->reason() != Qt::PopupFocusReason) showStartOfValue();
}

void EditBox::onTextEdited() {
    // Edits always arrive inside one of the box's own events; the check waits for it to end,
    // because the line edit still reports the change after this signal.
    if (eventDepth_ > 0) {
        userEdited_ = true;
    } else {
        emit contentChanged();
    }
}

void EditBox::finishUserEdit(const QString& before) {
    const QString after = text();
    if (gbkLengthLimit_ >= 0 && gbkBytes(after) > static_cast<std::size_t>(gbkLengthLimit_)) {
        const LimitedEdit limited =
            limitEdit(before, after, static_cast<std::size_t>(gbkLengthLimit_));
        setText(limited.text);
        setCursorPosition(static_cast<int>(limited.cursor));
    }
    if (text() != before) emit contentChanged();
}

bool EditBox::isAllowedTyping(const QString& typed) const {
    return std::all_of(typed.begin(), typed.end(),
                       [](QChar c) { return isIntegerCharacter(c) || !c.isPrint(); });
}

// Space types a space in a box that takes typing, so only Enter acts there.
bool EditBox::isActivationKey(const QKeyEvent& event) const {
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    const int key = event.key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || (key == Qt::Key_Space && isReadOnly());
}

void EditBox::keyPressEvent(QKeyEvent* event) {
    if (isActivationKey(*event)) {
        event->accept();
        emit activated();
        return;
    }
    const bool typesText =
        !event->text().isEmpty() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (integerInput_ && typesText && !isAllowedTyping(event->text())) {
        event->accept();  // swallowed, so that no shortcut of the window sees it either
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EditBox::inputMethodEvent(QInputMethodEvent* event) {
    if (!integerInput_ || isAllowedTyping(event->commitString())) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QString commit = event->commitString();
    commit.removeIf([](QChar c) { return !isIntegerCharacter(c); });
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

void EditBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    emit leftButtonReleased();
    emit activated();
}

void EditBox::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    drawSunkenEdge(painter, rect(), DesktopTheme::fromPalette(palette()));
}

}  // namespace brontel
