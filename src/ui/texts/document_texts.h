#pragma once

namespace brontel::document_texts {

// The texts of the design commands, their dialogs and the right-click menu.
inline constexpr const char* kOpen = "打开设计…";
inline constexpr const char* kSave = "保存设计";
inline constexpr const char* kSaveAs = "设计另存为…";
inline constexpr const char* kUndo = "撤销";
inline constexpr const char* kRedo = "重做";
inline constexpr const char* kExamples = "示例设计";
inline constexpr const char* kDesignFilter = "Brontel 设计 (*.brontel)";
inline constexpr const char* kJsonFilter = "JSON (*.json)";
inline constexpr const char* kSaveChangesQuestion = "是否保存对设计的修改？";
inline constexpr const char* kSaveAnswer = "保存";
inline constexpr const char* kDiscardAnswer = "不保存";
inline constexpr const char* kCancelAnswer = "取消";
// Asked before saving over a file that another program changed; %1 is the file's name.
inline constexpr const char* kFileChangedQuestion =
    "“%1”已被其他程序修改，不再是本窗口打开或上次保存时的内容。\n"
    "覆盖会丢失那些修改；另存为…可以两者都保留。";
inline constexpr const char* kOverwriteAnswer = "覆盖";
inline constexpr const char* kSaveAsAnswer = "另存为…";
// Between the caption and the document's name in the title bar.
inline constexpr const char* kTitleSeparator = " — ";

}  // namespace brontel::document_texts
