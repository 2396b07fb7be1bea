/*
 * Checks format 1's "controls" entries against a fixed table of every control the old window held,
 * keeps only those whose values the faces cannot give, and writes them into the design. read
 * checks each entry's shape, that its name is a known control, and that its value is one the
 * control could show; it fails through the context otherwise. applyTo, called once all entries are
 * read, copies the kept texts into the shared fields and each state's page fields, and derives
 * each page's picture row from its picture-mode combo. Both name tables are built once on first
 * use from the four state words and the setting and kind parts.
 */
#include "design/format1_controls.h"

#include <array>
#include <map>
#include <set>

#include "design/colour_text.h"

namespace brontel {
namespace {

// The words of the four states in format 1's control names.
constexpr PerState<const char*> kStateWords{"正常", "点燃", "按下", "禁止"};

// For the state whose word is 正常, kPictureModeCombo and "组合框" give "按钮正常_底图方式_组合框".
std::string pageControl(ButtonState state, const char* setting, const char* kind) {
    return std::string("按钮") + kStateWords[indexOf(state)] + "_" + setting + "_" + kind;
}

// setting and kind name a control on each state's page; member is the PageFields field that its
// value goes to.
struct PageText {
    const char* setting;
    const char* kind;
    std::optional<std::string> PageFields::*member;
};
constexpr std::array<PageText, 3> kPageTexts{{
    {"按钮文字", "编辑框", &PageFields::captionField},
    {"渐变边框宽度", "编辑框", &PageFields::frameWidthField},
    {"加载底图", "通用对话框", &PageFields::pictureChooser},
}};

// A control that exists once rather than per page; its name is used as it stands.
struct SharedText {
    const char* name;
    std::optional<std::string> SharedFields::*member;
};
constexpr std::array<SharedText, 6> kSharedTexts{{
    {"统一按钮_高度_编辑框", &SharedFields::heightField},
    {"统一按钮_宽度_编辑框", &SharedFields::widthField},
    {"统一按钮_角度_编辑框", &SharedFields::cornerField},
    {"统一按钮_文本_编辑框", &SharedFields::captionsField},
    {"统一按钮_底图_编辑框", &SharedFields::pictureField},
    {"通用对话框1", &SharedFields::pictureChooser},
}};
constexpr const char* kSharedCanvasPicker = "统一按钮_按钮画布颜色_颜色选择器";
constexpr const char* kPictureModeCombo = "底图方式";
constexpr const char* kPictureField = "按钮底图";
// The combo value that applyTo reads as the picture row being unused.
constexpr const char* kNoPictureItem = "3";

// What format 1 could write for a control, by its kind.
enum class ControlKind { Text, Combo, Picker, PickerWithNone, Radio };
// items counts a combo's entries, and the values "0" up to items-1 are accepted.
struct ControlRule {
    ControlKind kind;
    int items = 0;  // a combo's
};

// Every control format 1 wrote, by object name, with what its value may be.
const std::map<std::string, ControlRule>& controlRules() {
    // Built on the first call and reused afterwards.
    static const std::map<std::string, ControlRule> rules = [] {
        std::map<std::string, ControlRule> all;
        const std::pair<const char*, ControlRule> pageControls[] = {
            {"背景渐变方式_组合框", {ControlKind::Combo, 9}},
            {"按钮文字效果_组合框", {ControlKind::Combo, 4}},
            {"是否自动换行_组合框", {ControlKind::Combo, 2}},
            {"按钮效果_组合框", {ControlKind::Combo, 7}},
            {"底图方式_组合框", {ControlKind::Combo, 4}},
            {"渐变背景颜色1_颜色选择器", {ControlKind::Picker}},
            {"渐变背景颜色2_颜色选择器", {ControlKind::Picker}},
            {"渐变背景颜色3_颜色选择器", {ControlKind::Picker}},
            {"按钮文字颜色_颜色选择器", {ControlKind::Picker}},
            {"渐变边框颜色1_颜色选择器", {ControlKind::PickerWithNone}},
            {"渐变边框颜色2_颜色选择器", {ControlKind::PickerWithNone}},
            {"渐变边框颜色3_颜色选择器", {ControlKind::PickerWithNone}},
            {"按钮背景颜色_颜色选择器", {ControlKind::PickerWithNone}},
            {"按钮画布颜色_颜色选择器", {ControlKind::PickerWithNone}},
            {"按钮文字字体_编辑框", {ControlKind::Text}},
            {"按钮文字_编辑框", {ControlKind::Text}},
            {"渐变边框宽度_编辑框", {ControlKind::Text}},
            {"按钮底图_编辑框", {ControlKind::Text}},
            {"加载底图_通用对话框", {ControlKind::Text}},
        };
        constexpr const char* positions[] = {"左上", "上中", "右上", "中左", "中",
                                             "中右", "左下", "下中", "右下"};
        // Each state's page gets the 19 page controls and the nine position radios under its own
        // prefix.
        for (ButtonState state : kButtonStates) {
            const std::string page = std::string("按钮") + kStateWords[indexOf(state)] + "_";
            for (const auto& [control, rule] : pageControls) all[page + control] = rule;
            for (const char* position : positions) {
                all[page + position + "_单选框"] = {ControlKind::Radio};
            }
        }
        // The Disabled page's middle-right radio always bore this name.
        all.erase("按钮禁止_中右_单选框");
        all["按钮按下_中右_单选框1"] = {ControlKind::Radio};
        // The shared texts accept any value, and the shared canvas picker also accepts no colour.
        for (const SharedText& text : kSharedTexts) all[text.name] = {ControlKind::Text};
        all[kSharedCanvasPicker] = {ControlKind::PickerWithNone};
        return all;
    }();
    return rules;
}

// Why format 1's window could not show the value in the control; empty when it could.
std::string valueProblem(const ControlRule& rule, const std::string& value) {
    // An empty result means the value is accepted.
    switch (rule.kind) {
        case ControlKind::Text:
            return {};
        case ControlKind::Combo: {
            // The check uses a single character, which is enough because no combo has more than
            // nine items; with 4 items, "0" to "3" pass, while "4", "10" and "" fail.
            const bool item = value.size() == 1 && value[0] >= '0' && value[0] < '0' + rule.items;
            return item ? "" : "\"" + value + "\" is not an item of the list";
        }
        case ControlKind::Picker:
        case ControlKind::PickerWithNone: {
            // Text that parseColourText cannot read fails for both kinds; NoColour passes only a
            // PickerWithNone.
            const auto colour = parseColourText(value);
            const bool shown =
                colour && (*colour != NoColour || rule.kind == ControlKind::PickerWithNone);
            return shown ? "" : "\"" + value + "\" is not a colour this picker shows";
        }
        case ControlKind::Radio:
            return value == "true" || value == "false" ? "" : "expected \"true\" or \"false\"";
    }
    // Reached only for a kind outside the enumeration.
    return {};
}

// The names of the controls whose values the faces cannot give.
const std::set<std::string>& keptNames() {
    // Holds the shared canvas picker, the six shared texts and five names per state: the
    // picture-mode combo, the picture field and the three page texts. Each of these is also in
    // controlRules, so each is checked before it is kept.
    static const std::set<std::string> names = [] {
        std::set<std::string> kept{kSharedCanvasPicker};
        for (const SharedText& text : kSharedTexts) kept.insert(text.name);
        for (ButtonState state : kButtonStates) {
            kept.insert(pageControl(state, kPictureModeCombo, "组合框"));
            kept.insert(pageControl(state, kPictureField, "编辑框"));
            for (const PageText& text : kPageTexts) {
                kept.insert(pageControl(state, text.setting, text.kind));
            }
        }
        return kept;
    }();
    return names;
}

}  // namespace

// Only "value" and "enabled" are allowed. A missing value leaves "", which a combo, picker or
// radio then refuses; a missing enabled stays true. Member errors are raised before the name is
// looked up.
void Format1Controls::read(const ReadingContext& ctx, const std::string& field,
                           const std::string& name, const JsonValue& entry) {
    expectKind(ctx, field, entry, JsonValue::Kind::Object);
    Control control;
    entry.forEachMember([&](const std::string& key, const JsonValue& value) {
        const std::string inner = member(field, key);
        if (key == "value") {
            control.value = readText(ctx, inner, value);
        } else if (key == "enabled") {
            control.enabled = readBoolean(ctx, inner, value);
        } else {
            ctx.fail(value, inner, "unknown field");
        }
    });
    const auto rule = controlRules().find(name);
    if (rule == controlRules().end()) ctx.fail(entry, field, "no such control in the window");
    const std::string problem = valueProblem(rule->second, control.value);
    if (!problem.empty()) ctx.fail(entry, member(field, "value"), problem);
    // Known controls that are not kept are still checked and then dropped. A name given twice
    // keeps the later entry, because the map slot is overwritten.
    if (!keptNames().contains(name)) return;
    kept_[name] = std::move(control);
}

// Only controls that were read change the design; all other fields keep the values they already
// hold.
void Format1Controls::applyTo(Design& design) const {
    const auto find = [this](const std::string& name) -> const Control* {
        const auto it = kept_.find(name);
        return it == kept_.end() ? nullptr : &it->second;
    };
    for (const SharedText& text : kSharedTexts) {
        if (const Control* control = find(text.name)) design.window.*text.member = control->value;
    }
    if (const Control* picker = find(kSharedCanvasPicker)) {
        // read has already accepted this value for a PickerWithNone, so the parse succeeds and may
        // give NoColour.
        design.window.canvasColour = parseColourText(picker->value);
    }
    for (ButtonState state : kButtonStates) {
        PageFields& page = design.states[indexOf(state)].window;
        for (const PageText& text : kPageTexts) {
            if (const Control* control = find(pageControl(state, text.setting, text.kind))) {
                page.*text.member = control->value;
            }
        }
        const Control* combo = find(pageControl(state, kPictureModeCombo, "组合框"));
        // Without the combo, the page's picture row is left untouched, and a kept picture field is
        // ignored.
        if (combo == nullptr) continue;
        // A disabled combo clears the row whatever its value; "3" marks it unused; any other item
        // puts it in use and copies the picture field when one was read.
        if (!combo->enabled) {
            page.pictureRow = PictureRow::Cleared;
        } else if (combo->value == kNoPictureItem) {
            page.pictureRow = PictureRow::Unused;
        } else {
            page.pictureRow = PictureRow::InUse;
            if (const Control* field = find(pageControl(state, kPictureField, "编辑框"))) {
                page.pictureField = field->value;
            }
        }
    }
}

}  // namespace brontel
