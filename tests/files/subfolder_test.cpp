/*
 * Checks what Subfolder finds at a name under a parent folder descriptor. Each case plants
 * something (or nothing) at its own name in a shared root, opens a Subfolder there, and compares
 * its problem text and open state. It also checks that a real, unlinked folder stands at the name
 * exactly when no problem is reported.
 */
#include "files/subfolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "support/scratch_folder.h"

namespace brontel {
namespace {

struct Case {
    const char* what;
    std::function<void(const ScratchFolder&, const QString&)> plant;
    std::string problem;  // empty: the folder opens
};

// Only a real folder at the name, or none, gives a folder to write in; a link to a folder
// elsewhere is refused without anything made or written at its target.
TEST(Subfolder, OpensOrMakesAFolderAndRefusesALinkOrFileAtTheName) {
    const ScratchFolder root;
    const ScratchFolder elsewhere;
    const Case cases[] = {
        {"nothing", [](const ScratchFolder&, const QString&) {}, ""},
        {"a folder", [](const ScratchFolder& f, const QString& n) { QDir(f.path()).mkdir(n); }, ""},
        {"a link to a folder",
         [&](const ScratchFolder& f, const QString& n) {
             // The link points at `elsewhere` itself, so anything made through it would show in
             // the listing checked at the end.
             QFile::link(elsewhere.path(), f.filePath(n));
         },
         "a symbolic link, not a folder"},
        {"a dangling link",
         [&](const ScratchFolder& f, const QString& n) {
             // This target does not exist, so following the link to make a folder would create it
             // inside `elsewhere`.
             QFile::link(elsewhere.filePath("made-through-link"), f.filePath(n));
         },
         "a symbolic link, not a folder"},
        {"a file", [](const ScratchFolder& f, const QString& n) { f.write(n, "x"); },
         "not a folder"},
    };
    const int parent = ::open(QFile::encodeName(root.path()).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(parent, 0);
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own name (row0, row1, …) because the root is shared and earlier
        // plants stay.
        const QString name = QString("row%1").arg(index++);
        c.plant(root, name);
        const Subfolder folder(parent, name.toStdString());
        EXPECT_EQ(folder.problem(), c.problem);
        EXPECT_EQ(folder.isOpen(), c.problem.empty());
        const QFileInfo atName(root.filePath(name));
        // In the "nothing" case this passing means Subfolder made the folder; in the link and file
        // cases it means the thing planted was left in place.
        EXPECT_EQ(atName.isDir() && !atName.isSymLink(), c.problem.empty());
    }
    ::close(parent);
    // An empty `elsewhere` shows neither link was followed to make or write anything.
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList());
}

}  // namespace
}  // namespace brontel
