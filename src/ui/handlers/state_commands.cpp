#include "ui/handlers/state_commands.h"

#include <QAction>
#include <QMenu>
#include <array>
#include <functional>
#include <vector>

#include "design/state_copy.h"
#include "ui/widgets/vertical_tab_control.h"
#include "ui/window/design_controls.h"
#include "ui/window/main_window.h"
#include "ui/window/settings_page_layout.h"
#include "ui/window/window_design.h"

namespace brontel {
namespace {

struct CopyChoice {
    const char* name;
    const char* text;
    StateSettings which;
};

constexpr std::array<CopyChoice, 3> kCopyChoices{{
    {"复制全部设置_命令", "全部设置", StateSettings::All},
    {"复制颜色和渐变_命令", "只复制颜色和渐变", StateSettings::ColoursAndGradient},
    {"复制文字样式_命令", "只复制文字的字体、颜色和效果", StateSettings::CaptionStyle},
}};

std::vector<PageRow> rowsOf(StateSettings which) {
    using enum PageRow;
    switch (which) {
        case StateSettings::All:
            return {GradientMode, GradientColour1, GradientColour2, GradientColour3, Font,
                    TextEffect,   TextColour,      WordWrap,        Caption,         Border,
                    FrameColour1, FrameColour2,    FrameColour3,    FrameWidth,      PictureMode,
                    Picture,      BackColour,      CanvasColour};
        case StateSettings::ColoursAndGradient:
            return {GradientMode, GradientColour1, GradientColour2, GradientColour3, BackColour,
                    FrameColour1, FrameColour2,    FrameColour3,    CanvasColour};
        case StateSettings::CaptionStyle:
            return {Font, TextEffect, TextColour};
    }
    return {};
}

// Rows whose text the face cannot give back: a dialog's result, a field as typed, the state
// of the picture row. They show what the page copied from shows.
bool showsItsOwnText(PageRow row) {
    return row == PageRow::Font || row == PageRow::Caption || row == PageRow::FrameWidth ||
           row == PageRow::PictureMode || row == PageRow::Picture;
}

// The copied pages' controls show their new faces as the handlers would have left them (the
// Normal page's pickers in its own order, pickers off where the faces need none).
void showCopiedControls(Design& design, ButtonState from, StateSettings which) {
    if (design.controls.empty()) return;
    const auto ofFaces = controlsOfFaces(design);
    const auto copy = [&](const QString& source, const QString& target, bool ownText) {
        const auto derived = ofFaces.find(target.toStdString());
        design.controls[target.toStdString()] = ownText || derived == ofFaces.end()
                                                    ? design.controls.at(source.toStdString())
                                                    : derived->second;
    };
    for (ButtonState state : kButtonStates) {
        if (state == from) continue;
        for (PageRow row : rowsOf(which)) {
            copy(pageControlName(from, row), pageControlName(state, row), showsItsOwnText(row));
        }
        if (which != StateSettings::All) continue;
        for (int position = 0; position < kAlignmentRadioCount; ++position) {
            copy(alignmentRadioName(from, position), alignmentRadioName(state, position), false);
        }
        copy(pageChooserName(from, "加载底图"), pageChooserName(state, "加载底图"), true);
    }
}

// Shows the design changed by `change` as one step of the window's history.
void changeDesign(MainWindow& window, SharedSettings& shared,
                  const std::function<void(Design&)>& change) {
    Design design = designOfWindow(window, shared);
    change(design);
    applyDesignToWindow(design, window, shared);
    emit window.designEdited();
}

void copyShownState(MainWindow& window, SharedSettings& shared, StateSettings which) {
    const auto from = kButtonStates[static_cast<std::size_t>(window.settingsTabs().currentPage())];
    changeDesign(window, shared, [from, which](Design& design) {
        copyStateSettings(design, from, which);
        showCopiedControls(design, from, which);
    });
}

void addCopyCommand(MainWindow& window, SharedSettings& shared) {
    auto* copy = new QAction(QStringLiteral("复制到其他状态"), &window);
    copy->setObjectName(QStringLiteral("复制到其他状态_命令"));
    auto* choices = new QMenu(&window);
    choices->setObjectName(QStringLiteral("复制到其他状态_菜单"));
    for (const CopyChoice& choice : kCopyChoices) {
        QAction* action = choices->addAction(QString::fromUtf8(choice.text));
        action->setObjectName(QString::fromUtf8(choice.name));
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
    QObject::connect(derive, &QAction::triggered, &window, [&window, &shared] {
        changeDesign(window, shared, [](Design& design) {
            deriveFromNormal(design);
            showCopiedControls(design, ButtonState::Normal, StateSettings::All);
        });
    });
    window.addAction(derive);
}

}  // namespace

void addStateCommands(MainWindow& window, SharedSettings& shared) {
    addCopyCommand(window, shared);
    addDeriveCommand(window, shared);
}

}  // namespace brontel
