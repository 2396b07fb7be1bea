#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace brontel {

// The dialogs of the design commands. The commands ask through this, so that tests can
// answer for the user without a window opening. Each call blocks until the dialog closes.
class DocumentDialogs {
public:
    enum class SaveAnswer { Save, Discard, Cancel };
    enum class OverwriteAnswer { Overwrite, SaveAs, Cancel };

    virtual ~DocumentDialogs() = default;
    // The design file to open, or nothing when cancelled.
    virtual std::optional<QString> chooseDesignToOpen(QWidget* window) = 0;
    // The file to save the design as, starting from `suggested`, or nothing when cancelled.
    virtual std::optional<QString> chooseDesignToSave(QWidget* window,
                                                      const QString& suggested) = 0;
    // "是否保存对设计的修改？" with 保存, 不保存 and 取消.
    virtual SaveAnswer askToSaveChanges(QWidget* window) = 0;
    // The file at `path` no longer holds what this window opened or last saved: 覆盖,
    // 另存为… or 取消.
    virtual OverwriteAnswer askToOverwriteChangedFile(QWidget* window, const QString& path) = 0;
    // A problem with a design file, in a message box.
    virtual void showProblem(QWidget* window, const QString& text) = 0;
};

// The desktop's own file dialogs and message boxes.
class DesktopDocumentDialogs final : public DocumentDialogs {
public:
    std::optional<QString> chooseDesignToOpen(QWidget* window) override;
    std::optional<QString> chooseDesignToSave(QWidget* window, const QString& suggested) override;
    SaveAnswer askToSaveChanges(QWidget* window) override;
    OverwriteAnswer askToOverwriteChangedFile(QWidget* window, const QString& path) override;
    void showProblem(QWidget* window, const QString& text) override;
};

}  // namespace brontel
