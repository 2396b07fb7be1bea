#pragma once

class QCoreApplication;
class QTranslator;

namespace brontel {

// Has the toolkit's own dialogs and buttons (font, colour and file dialogs, "是"/"否")
// speak Simplified Chinese, as every text of the program does, whatever the user's locale.
// Returns the translator, owned by the application, or nullptr when the toolkit's Chinese
// texts are not installed: the dialogs then stay in English and nothing is reported.
QTranslator* installQtChineseTranslation(QCoreApplication& application);

}  // namespace brontel
