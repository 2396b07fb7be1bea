/*
 * Builds the user-facing messages for designs that would not open, pictures that were skipped,
 * exports that made no files, designs that were not saved, and export notes. Each message is
 * assembled from a problem record's code together with its file name, its "line:column" position,
 * its field or its errno. Shared tails such as kOpenOther and kNothingWritten close most messages
 * with a next step. writeError turns a write errno into a short phrase and is also used by the
 * image-file failure texts.
 */
#include "ui/texts/problem_texts.h"

#include <QFileInfo>
#include <QStringList>
#include <cerrno>

namespace brontel::problem_texts {
namespace {

const QString kOpenOther = QStringLiteral("请打开其他设计。");
const QString kFixOrOpenOther = QStringLiteral("请用文本编辑器修正该处，或打开其他设计。");
const QString kSaveElsewhere = QStringLiteral("请用“设计另存为…”保存到其他位置。");
const QString kNothingWritten = QStringLiteral("未写入任何文件。");

// Only the last path component is shown; the folders are dropped.
QString nameOf(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).fileName();
}

// "line:column" as the window says it.
QString placeOf(const std::string& position) {
    // For example, "12:5" gives the line-and-column phrase with 12 and 5. An empty or malformed
    // position gives an empty string, which callers treat as having no place.
    const QStringList parts = QString::fromStdString(position).split(':');
    if (parts.size() != 2) return {};
    return QStringLiteral("第 %1 行第 %2 列").arg(parts[0], parts[1]);
}

// Missing-file and permission errors get specific advice. Every other errno, 0 included, gets the
// general unreadable text.
QString unreadable(const QString& name, int error) {
    if (error == ENOENT || error == ENOTDIR) {
        return QStringLiteral("找不到设计文件“%1”。请检查文件夹和文件名，或打开其他设计。")
            .arg(name);
    }
    if (error == EACCES || error == EPERM) {
        return QStringLiteral("没有读取设计文件“%1”的权限。请更改它的权限，或打开其他设计。")
            .arg(name);
    }
    return QStringLiteral("无法读取“%1”：它不是可以读取的设计文件。").arg(name) + kOpenOther;
}

}  // namespace

// Disk-full and quota errors share one phrase, as do EACCES and EPERM. An errno not listed is
// shown as its number.
QString writeError(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return QStringLiteral("磁盘空间不足");
        case EFBIG:
            return QStringLiteral("文件超过了系统允许的大小");
        case EROFS:
            return QStringLiteral("文件系统是只读的");
        case EACCES:
        case EPERM:
            return QStringLiteral("没有写入权限");
        default:
            return QStringLiteral("写入出错（错误码 %1）").arg(error);
    }
}

namespace {

// A Folder failure splits into missing, unwritable, or the errno's own phrase. A System failure
// reads EACCES as a read-only file.
QString notSavedReason(const FileSetFailure& failure) {
    using Cause = FileSetFailure::Cause;
    switch (failure.cause) {
        case Cause::Folder:
            if (failure.error == ENOENT || failure.error == ENOTDIR) {
                return QStringLiteral("文件夹不存在");
            }
            return failure.error == EACCES || failure.error == EPERM || failure.error == EROFS
                       ? QStringLiteral("文件夹不允许写入")
                       : writeError(failure.error);
        case Cause::NotRegular:
            return QStringLiteral("此名称已被文件夹或特殊文件占用");
        case Cause::LockFile:
            return QStringLiteral("文件夹中的 .brontel-output.lock 不是普通文件");
        case Cause::LockTimeout:
            return QStringLiteral("另一个程序一直在写入这个文件夹");
        case Cause::System:
            return failure.error == EACCES ? QStringLiteral("文件是只读的")
                                           : writeError(failure.error);
    }
    // Reached only when the cause matches no case above; the reason is then left empty.
    return {};
}

}  // namespace

// The first four codes return their own texts. BadField and PictureNotShown fall through to the
// generic field message below.
QString designNotOpened(const DesignProblem& problem) {
    using Code = DesignProblem::Code;
    const QString name = nameOf(problem.fileName);
    const QString place = placeOf(problem.position);
    switch (problem.code) {
        case Code::CannotRead:
            return unreadable(name, problem.error);
        case Code::TooLarge:
            // The limit is in bytes and is shifted down by 20 to whole MiB, rounding down: a limit
            // of 16777216 shows 16.
            return QStringLiteral("设计文件“%1”大于 %2 MiB，不是可以打开的设计。")
                       .arg(name)
                       .arg(problem.limit >> 20) +
                   kOpenOther;
        case Code::MalformedJson:
            return QStringLiteral("设计文件“%1”%2处不是有效的 JSON 文本，无法打开。")
                       .arg(name, place) +
                   kFixOrOpenOther;
        case Code::NewerFormat:
            return QStringLiteral(
                       "设计文件“%1”由更新版本的 Brontel 保存，本程序无法读取。"
                       "请用更新版本的 Brontel 打开它，或打开其他设计。")
                .arg(name);
        case Code::BadField:
        case Code::PictureNotShown:
            break;
    }
    // An empty field path means the problem lies at the document's top level.
    const QString field =
        problem.field.empty()
            ? QStringLiteral("顶层")
            : QStringLiteral("字段“%1”").arg(QString::fromStdString(problem.field));
    // The place is added in brackets only when the position parsed, so "3:7" on a field names both
    // the field and the line and column.
    const QString where = place.isEmpty() ? field : field + QStringLiteral("（%1）").arg(place);
    return QStringLiteral("设计文件“%1”中%2不符合设计格式，无法打开。").arg(name, where) +
           kFixOrOpenOther;
}

QString pictureNotShown(const DesignProblem& problem) {
    const QString place = placeOf(problem.position);
    // Unlike designNotOpened, the field is always named here, even when its path is empty.
    QString where = QStringLiteral("字段“%1”").arg(QString::fromStdString(problem.field));
    if (!place.isEmpty()) where += QStringLiteral("（%1）").arg(place);
    return QStringLiteral(
               "设计文件“%1”中%2的底图无法读取，已不画这张底图。"
               "请在该状态的页面上重新选择底图，再保存设计。")
        .arg(nameOf(problem.fileName), where);
}

QString exportNotMade(const ExportProblem& problem) {
    // The state words in PerState order, used to name the state whose image could not be drawn.
    static const PerState<QString> kStates{QStringLiteral("正常"), QStringLiteral("点燃"),
                                           QStringLiteral("按下"), QStringLiteral("禁止")};
    using Code = ExportProblem::Code;
    // When zeroWidth is false, the height is the side reported as 0 pixels.
    const QString side = problem.zeroWidth ? QStringLiteral("宽度") : QStringLiteral("高度");
    switch (problem.code) {
        case Code::EmptyPng:
            return QStringLiteral("按钮%1为 0 像素，PNG 图片至少要有 1 个像素，").arg(side) +
                   kNothingWritten +
                   QStringLiteral("请把按钮的宽度和高度设为至少 1，或把格式改为 BMP。");
        case Code::EmptySkin:
            return QStringLiteral("按钮%1为 0 像素，皮肤需要至少 1 个像素的按钮，").arg(side) +
                   kNothingWritten +
                   QStringLiteral("请把按钮的宽度和高度设为至少 1，或把皮肤改为“无”。");
        case Code::CellNotDrawn:
            return QStringLiteral("未能画出%1状态的图片“%2”：内存不足，或无法加载文字的字体。")
                       .arg(problem.focused ? QStringLiteral("焦点")
                                            : kStates[indexOf(problem.state)],
                            problem.fileName) +
                   kNothingWritten + QStringLiteral("请关闭其他程序后再试，或换一种字体。");
        case Code::OutOfMemory:
            return QStringLiteral("内存不足，未能生成“%1”。").arg(problem.fileName) +
                   kNothingWritten + QStringLiteral("请关闭其他程序后再试，或选择较小的倍数。");
    }
    // Reached only when the code matches no case above.
    return {};
}

// The path is shown whole, unlike the open messages, which show the file name alone.
QString designNotSaved(const QString& path, const FileSetFailure& failure) {
    return QStringLiteral("设计未能保存到“%1”：%2。").arg(path, notSavedReason(failure)) +
           kSaveElsewhere;
}

namespace {

// Phrases are returned as UTF-8 char pointers and converted with fromUtf8 by exportNote.
const char* stretchReason(SkinStretch::Reason reason) {
    using Reason = SkinStretch::Reason;
    switch (reason) {
        case Reason::Picture:
            return "有状态使用了底图";
        case Reason::DiagonalGradient:
            return "有状态的渐变是斜向的";
        case Reason::CaptionsDiffer:
            return "各状态的按钮文字不同";
        case Reason::NotCentredVertically:
            return "有按钮文字没有垂直居中";
        case Reason::CaptionShifted:
            return "有按钮文字移离了对齐位置";
        case Reason::TextEffect:
            return "有按钮文字带文字效果";
        case Reason::Wraps:
            return "有按钮文字自动换行";
        case Reason::NotCentredHorizontally:
            return "有按钮文字没有水平居中";
        case Reason::CornersAtOtherSize:
            return "圆角是按另一尺寸应用的";
        case Reason::NothingToStretch:
            return "圆角和边框占满了按钮，没有可拉伸的部分";
    }
    return "";
}

}  // namespace

// FixedSize lists every reason the skin cannot stretch, joined with a full-width semicolon inside
// brackets, in the order of note.reasons. The other kinds are fixed sentences.
QString exportNote(const ExportNote& note) {
    switch (note.kind) {
        case ExportNote::Kind::FixedSize: {
            QStringList reasons;
            for (const auto reason : note.reasons)
                reasons.append(QString::fromUtf8(stretchReason(reason)));
            return QStringLiteral("皮肤的图片含按钮文字，按钮保持设计的大小（") +
                   reasons.join(QStringLiteral("；")) + QStringLiteral("）");
        }
        case ExportNote::Kind::NoFocusRing:
            return QStringLiteral(
                "设计没有焦点框，皮肤保留工具包自己的焦点标记；可在“无障碍检查…”中设置焦点框");
        case ExportNote::Kind::QtSkinOneScale:
            return QStringLiteral(
                "Qt 样式表只用 1 倍图片：Qt 会把 @2x 图片画成两倍大，在高密度屏幕上由 Qt 放大 1 "
                "倍图片");
    }
    // Reached only when the kind matches no case above.
    return {};
}

}  // namespace brontel::problem_texts
