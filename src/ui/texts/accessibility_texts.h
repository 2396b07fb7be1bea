#pragma once

#include <array>

#include "model/button_state.h"
#include "model/checked_look.h"

// The texts of the accessibility check: its command, its dialog and the export's warning.
namespace brontel::accessibility_texts {

inline constexpr const char* kCommand = "无障碍检查…";
inline constexpr const char* kTitle = "无障碍检查";

inline constexpr const char* kFocusRingGroup = "焦点框";
inline constexpr const char* kShowRing = "显示焦点框（键盘焦点）";
inline constexpr const char* kRingColourLabel = "颜色";
inline constexpr const char* kRingWidthLabel = "宽度";
inline constexpr const char* kRingInsetLabel = "内缩";
inline constexpr const char* kRingStyleLabel = "样式";
inline constexpr std::array<const char*, 2> kRingStyles{"实线", "点线"};
// "2 像素": the unit after a width or inset.
inline constexpr const char* kPixels = "%1 像素";

inline constexpr const char* kCheckedLookLabel = "选中时外观";
struct CheckedLookItem {
    const char* text;
    CheckedLook look;
};
inline constexpr std::array<CheckedLookItem, 3> kCheckedLookItems{
    {{"按下", CheckedLook::Pressed}, {"点燃", CheckedLook::Hot}, {"正常", CheckedLook::Normal}}};

inline constexpr std::array<const char*, 5> kTableHeaders{"状态", "文字对比度", "等级",
                                                          "边缘对比度", "提醒"};
inline constexpr PerState<const char*> kStateWords{"正常", "点燃", "按下", "禁止"};
inline constexpr const char* kCutOff = "文字被截断";
inline constexpr const char* kMissingFont = "缺少字体“%1”，已替换";
inline constexpr const char* kFaintOutline = "轮廓对比度低于 3:1";
inline constexpr const char* kPasses = "通过：正常、点燃、按下的文字都达到 AA，没有文字被截断。";
inline constexpr const char* kFails = "未通过：正常、点燃、按下的文字须达到 AA，且文字不得被截断。";
inline constexpr const char* kClose = "关闭";

// The export's one line when a state's caption falls below AA: the states' words joined
// with "、".
inline constexpr const char* kBelowAAWarning = "注意：%1的文字对比度低于 AA（见“无障碍检查…”）";
inline constexpr const char* kWordSeparator = "、";

}  // namespace brontel::accessibility_texts
