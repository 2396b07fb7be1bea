/*
 * Checks a row name, counted in UTF-16 units, against the rules for a folder name in the output
 * folder, and returns the first rule it breaks as a message quoting the name.
 */
#include "cli/row_name.h"

#include <algorithm>

namespace brontel {

bool holdsControlCharacter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F);
    });
}

std::string rowFolderName(const QString& name) {
    return name.toUtf8().toStdString();
}

std::string rowNameProblem(const QString& name) {
    const auto quoted = [&] { return "the name \"" + name.toStdString() + "\""; };
    if (name.isEmpty()) return "the name is empty";
    if (!name.isValidUtf16()) return quoted() + " is not valid Unicode text";
    if (name == "." || name == "..") return quoted() + " is not a plain file name";
    // Tested before control characters, so a NUL gets the plain-file-name message rather than the
    // control-character one.
    if (name.contains('/') || name.contains(QChar(0)))
        return quoted() + " holds a slash or NUL; it must be a plain file name";
    if (holdsControlCharacter(name)) return quoted() + " holds a control character";
    if (name.startsWith('.'))
        return quoted() + " starts with a dot; such names are kept for brontel-render's own files";
    // Three bytes at most a UTF-16 unit: only a long name needs its bytes counted.
    if (name.size() > 85 && rowFolderName(name).size() > 255)
        return "the name is longer than 255 bytes";
    return {};
}

}  // namespace brontel
