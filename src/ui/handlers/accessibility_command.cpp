#include "ui/handlers/accessibility_command.h"

#include <QAction>
#include <QKeySequence>
#include <QPointer>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <algorithm>

#include "ui/dialogs/accessibility_dialog.h"
#include "ui/texts/accessibility_texts.h"
#include "ui/widgets/face_widget.h"
#include "ui/window/face_board.h"
#include "ui/window/main_window.h"
#include "ui/window/window_design.h"

namespace brontel {
namespace {

namespace texts = accessibility_texts;

// Keeps one dialog in step with the window: its choices go into the window's design, and
// the window's design, however changed, comes back into it.
class DialogLink : public QObject {
public:
    DialogLink(AccessibilityDialog& dialog, MainWindow& window, const SharedSettings& shared)
        : QObject(&dialog), dialog_(dialog), window_(window), shared_(shared) {
        recheck_.setSingleShot(true);
        connect(&recheck_, &QTimer::timeout, this, &DialogLink::recheck);
        connect(&dialog, &AccessibilityDialog::focusRingChosen, this,
                [this] { window_.chooseFocusRing(dialog_.chosenRing(), &ringSource_); });
        connect(&dialog, &AccessibilityDialog::checkedLookChosen, this,
                [this] { window_.chooseCheckedLook(dialog_.chosenCheckedLook(), &lookSource_); });
        connect(&window, &MainWindow::accessibilityChanged, this, &DialogLink::showChoices);
        const FaceBoard& board = window.board();
        for (ButtonState state : kButtonStates) {
            for (FaceWidget* face : {&board.face(state), &board.canvas(state)}) {
                connect(face, &FaceWidget::looksChanged, &recheck_, qOverload<>(&QTimer::start));
            }
        }
        connect(&dialog, &QDialog::finished, this, [this] { normalFace().showFocusRing({}); });
        showChoices();
        recheck();
    }

private:
    FaceWidget& normalFace() const { return window_.board().face(ButtonState::Normal); }

    void showChoices() {
        dialog_.showChoices(window_.focusRing(), window_.checkedLook());
        normalFace().showFocusRing(window_.focusRing());
    }

    // Changes come in runs (a size field typed, a design opened); one check follows the run.
    void recheck() { dialog_.showCheck(checkWindowDesign(window_, shared_)); }

    AccessibilityDialog& dialog_;
    MainWindow& window_;
    const SharedSettings& shared_;
    QTimer recheck_;
    // What the history merges a run of changes by: the ring's controls, or the look's.
    char ringSource_ = 0;
    char lookSource_ = 0;
};

// The window's dialog: one at a time, made afresh at each opening from the window's design.
class AccessibilityCommand : public QObject {
public:
    AccessibilityCommand(MainWindow& window, const SharedSettings& shared)
        : QObject(&window), window_(window), shared_(shared) {}

    void open() {
        if (!dialog_) {
            dialog_ = new AccessibilityDialog(&window_);
            dialog_->setAttribute(Qt::WA_DeleteOnClose);
            // The window's commands answer their keys in the dialog too: Ctrl+Z there takes
            // back the ring's last change.
            dialog_->addActions(window_.actions());
            new DialogLink(*dialog_, window_, shared_);
            placeBeside(*dialog_);
        }
        dialog_->show();
        dialog_->raise();
        dialog_->activateWindow();
    }

private:
    // Right of the window where the screen has room, else at the screen's right edge: the
    // board's normal face, at the window's left, stays in sight.
    void placeBeside(QWidget& dialog) const {
        dialog.adjustSize();
        const QRect screen = window_.screen()->availableGeometry();
        const QRect frame = window_.frameGeometry();
        const int width = dialog.frameGeometry().width();
        const int x = std::min(frame.right() + 1, screen.right() + 1 - width);
        dialog.move(std::max(x, screen.left()), std::max(frame.top(), screen.top()));
    }

    MainWindow& window_;
    const SharedSettings& shared_;
    QPointer<AccessibilityDialog> dialog_;
};

}  // namespace

QAction* addAccessibilityCommand(MainWindow& window, const SharedSettings& shared) {
    auto* command = new AccessibilityCommand(window, shared);
    auto* action = new QAction(QString::fromUtf8(texts::kCommand), &window);
    action->setObjectName(QStringLiteral("无障碍检查_命令"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    window.addAction(action);
    QObject::connect(action, &QAction::triggered, command, &AccessibilityCommand::open);
    return action;
}

DesignCheck checkWindowDesign(const MainWindow& window, const SharedSettings& shared) {
    const FaceBoard& board = window.board();
    const DesktopTheme theme = DesktopTheme::fromPalette(board.face(ButtonState::Normal).palette());
    return checkDesign(boardDesign(board, shared), theme);
}

QString belowAAWarning(const DesignCheck& check) {
    QStringList states;
    for (ButtonState state : kButtonStates) {
        const StateCheck& found = check.states[indexOf(state)];
        if (!found.exempt && found.textRatio && !reachesAA(found.level())) {
            states << QString::fromUtf8(texts::kStateWords[indexOf(state)]);
        }
    }
    if (states.isEmpty()) return {};
    return QString::fromUtf8(texts::kBelowAAWarning)
        .arg(states.join(QString::fromUtf8(texts::kWordSeparator)));
}

}  // namespace brontel
