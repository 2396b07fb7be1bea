#pragma once

#include <QString>
#include <string>

namespace brontel {

// Why `name` cannot name a row's folder inside the output folder; empty when it can. A name
// must be valid Unicode text (a lone surrogate would be written as U+FFFD, so different
// names would share one folder), hold no control character, no slash and no NUL, not start
// with a dot (names starting with one are the renderer's own: the lock file, new folders),
// and take at most 255 bytes.
std::string rowNameProblem(const QString& name);

// The name as the file system stores it: its UTF-8 bytes. Names are compared as these.
std::string rowFolderName(const QString& name);

// Whether `text` holds a control character (C0, DEL or C1).
bool holdsControlCharacter(const QString& text);

}  // namespace brontel
