#pragma once

#include <functional>

#include "model/shared_settings.h"

class QWidget;

namespace brontel {

class ExportAsDialog;
class ExportDesktop;
class MainWindow;

// Lets the user fill in the export dialog; false when the user cancels. Tests answer here.
using ExportAsAnswer = std::function<bool(ExportAsDialog&)>;

// "导出为…" (Ctrl+E): asks where and how, starting from the window's last choices and the
// folder it last exported into in this session (the output folder at first), with a line of
// warning when a state's caption falls below AA, keeps the choices in the window's design,
// draws the board's design at every chosen scale through
// the one export pipeline, writes all files as one set into the chosen folder (made when
// missing), names every file that could not be written, and then asks "是否打开目录？". The
// dialog opens over `parent`.
void runExportAsCommand(MainWindow& window, const SharedSettings& shared, ExportDesktop& desktop,
                        const ExportAsAnswer& answer, QWidget* parent);

// The command with the real dialog, message boxes and file browser.
void runExportAsCommand(MainWindow& window, const SharedSettings& shared, QWidget* parent);

}  // namespace brontel
