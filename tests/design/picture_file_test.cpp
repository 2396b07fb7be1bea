#include "design/picture_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>

#include "render/picture/picture_limits.h"
#include "support/scratch_folder.h"

namespace brontel {
namespace {

class PictureFileTest : public testing::Test {
protected:
    ScratchFolder folder;
};

// The window stores what it reads; whether the bytes are a picture is the face's to find.
TEST_F(PictureFileTest, ReadsTheWholeFileAsItIs) {
    const QByteArray content("GIF89a\0\x01\x02not really a picture", 28);
    const PictureFileReading reading = readPictureFile(folder.write("odd.gif", content));
    EXPECT_EQ(reading.bytes, Bytes(content.begin(), content.end()));
    EXPECT_EQ(reading.problem, "");
    EXPECT_EQ(pictureProblem(reading.bytes), "the picture is damaged");
}

// None of these may fail or hang: each reads as no picture, and says why.
TEST_F(PictureFileTest, WhatCannotBeAPictureReadsAsNone) {
    const QString fifo = folder.filePath("pipe.bmp");
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    QFile huge(folder.filePath("huge.bmp"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(static_cast<qint64>(kMaxPictureFileBytes) + 1));
    huge.close();

    const std::pair<QString, const char*> cases[] = {
        {QString(), "No such file or directory"},
        {folder.filePath("missing.jpg"), "No such file or directory"},
        {folder.path(), "it is a folder"},
        {fifo, "not a regular file"},
        {huge.fileName(), "larger than 64 MiB"},
        {folder.write("empty.bmp", {}), ""},
    };
    for (const auto& [path, problem] : cases) {
        SCOPED_TRACE(path.toStdString());
        const PictureFileReading reading = readPictureFile(path);
        EXPECT_TRUE(reading.bytes.empty());
        EXPECT_EQ(reading.problem, problem);
    }
}

}  // namespace
}  // namespace brontel
