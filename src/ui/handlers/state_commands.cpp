/*
 * Builds the window's two multi-state commands as QActions owned by the window: a copy command
 * whose submenu holds one action per CopyChoice, and a derive command. Each triggered action goes
 * through changeDesign, which reads the whole design out of the window and the shared numbers,
 * lets the change edit it, writes it all back and emits designEdited. The copy source is the state
 * of the settings tab shown when the action fires.
 */
#include "ui/handlers/state_commands.h"

#include <QAction>
#include <QMenu>
#include <array>
#include <functional>

#include "design/state_copy.h"
#include "ui/widgets/vertical_tab_control.h"
#include "ui/window/main_window.h"
#include "ui/window/window_design.h"

namespace brontel {
namespace {

// Pairs a submenu entry's object name and text with the part of the settings that entry copies.
struct CopyChoice {
    const char* name;
    const char* text;
    StateSettings which;
};

// The submenu lists the entries in this order.
constexpr std::array<CopyChoice, 3> kCopyChoices{{
    {"复制全部设置_命令", "全部设置", StateSettings::All},
    {"复制颜色和渐变_命令", "只复制颜色和渐变", StateSettings::ColoursAndGradient},
    {"复制文字样式_命令", "只复制文字的字体、颜色和效果", StateSettings::CaptionStyle},
}};

// Shows the design changed by `change` as one step of the window's history.
void changeDesign(MainWindow& window, SharedSettings& shared,
                  const std::function<void(Design&)>& change) {
    // The change always works on a complete Design, so it can touch every state at once, and the
    // whole design is written back afterwards.
    Design design = designOfWindow(window, shared);
    change(design);
    applyDesignToWindow(design, window, shared);
    emit window.designEdited();
}

void copyShownState(MainWindow& window, SharedSettings& shared, StateSettings which) {
    // The tab's page index is used as an index into kButtonStates, so the tab order must match
    // that array; page 0 copies from kButtonStates[0].
    const auto from = kButtonStates[static_cast<std::size_t>(window.settingsTabs().currentPage())];
    changeDesign(window, shared,
                 [from, which](Design& design) { copyStateSettings(design, from, which); });
}

void addCopyCommand(MainWindow& window, SharedSettings& shared) {
    auto* copy = new QAction(QStringLiteral("复制到其他状态"), &window);
    copy->setObjectName(QStringLiteral("复制到其他状态_命令"));
    auto* choices = new QMenu(&window);
    choices->setObjectName(QStringLiteral("复制到其他状态_菜单"));
    for (const CopyChoice& choice : kCopyChoices) {
        QAction* action = choices->addAction(QString::fromUtf8(choice.text));
        action->setObjectName(QString::fromUtf8(choice.name));
        // The choice is captured by value because the loop variable ends with the loop. The window
        // and shared are captured by reference, which is why shared must outlive the window.
        QObject::connect(action, &QAction::triggered, &window, [&window, &shared, choice] {
            copyShownState(window, shared, choice.which);
        });
    }
    copy->setMenu(choices);
    window.addAction(copy);
}

void addDeriveCommand(MainWindow& window, SharedSettings& shared) {
    auto* derive = new QAction(QStringLiteral("由正常状态生成"), &window);
    derive->setObjectName(QStringLiteral("由正常状态生成_命令"));
    QObject::connect(derive, &QAction::triggered, &window,
                     [&window, &shared] { changeDesign(window, shared, deriveFromNormal); });
    window.addAction(derive);
}

}  // namespace

void addStateCommands(MainWindow& window, SharedSettings& shared) {
    addCopyCommand(window, shared);
    addDeriveCommand(window, shared);
}

}  // namespace brontel
