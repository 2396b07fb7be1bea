#include "files/untrusted_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QFile>
#include <string>

#include "support/scratch_folder.h"

namespace brontel {
namespace {

std::string local(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

class UntrustedFile : public testing::Test {
protected:
    ScratchFolder folder;
};

TEST_F(UntrustedFile, ReadsAWholeRegularFileUpToTheLimit) {
    const QByteArray content("\x89PNG\0\x01 and more", 15);
    const std::string path = local(folder.write("p.png", content));
    for (std::size_t limit : {std::size_t{15}, std::size_t{1000}}) {
        const InputReading reading = readUntrustedFile(path, limit);
        EXPECT_TRUE(reading.ok()) << reading.reason;
        EXPECT_EQ(reading.bytes, Bytes(content.begin(), content.end()));
    }
    const InputReading over = readUntrustedFile(path, 14);
    EXPECT_EQ(over.failure, InputFailure::TooLarge);
    EXPECT_TRUE(over.bytes.empty());
    EXPECT_TRUE(readUntrustedFile(local(folder.write("empty", {})), 0).ok());
}

// The read that finds the end of the file must not double the buffer: a picture near the
// limit would otherwise be copied into twice its size and held there.
TEST_F(UntrustedFile, HoldsNoMoreThanTheFileAndOneByte) {
    for (const int size : {0, 1, 65535, 65536, 65537, 300000}) {
        const QByteArray content(size, 'x');
        const std::string path = local(folder.write("f.bin", content));
        const InputReading reading = readUntrustedFile(path, 1 << 20);
        ASSERT_TRUE(reading.ok()) << reading.reason;
        EXPECT_EQ(reading.bytes.size(), std::size_t(size));
        EXPECT_LE(reading.bytes.capacity(), std::size_t(size) + 1) << size;
    }
}

struct Refusal {
    const char* name;
    std::string path;
    InputFailure failure;
    std::string reason;
};

// A FIFO would block the open until a writer came, and a device would never end: each is
// refused at once with its reason.
TEST_F(UntrustedFile, RefusesWhatIsNotARegularFile) {
    const std::string fifo = local(folder.filePath("pipe.json"));
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string real = local(folder.write("real.png", "x"));
    const Refusal cases[] = {
        {"fifo", fifo, InputFailure::NotRegular, "not a regular file"},
        {"endless device", "/dev/zero", InputFailure::NotRegular, "not a regular file"},
        {"folder", local(folder.path()), InputFailure::Folder, "it is a folder"},
        {"missing", real + ".gone", InputFailure::CannotOpen, "No such file or directory"},
        {"nul in the path", real + std::string(1, '\0') + ".jpg", InputFailure::NulInPath,
         "the path holds a NUL character"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        const InputReading reading = readUntrustedFile(c.path, 1000);
        EXPECT_EQ(reading.failure, c.failure);
        EXPECT_EQ(reading.reason, c.reason);
        EXPECT_TRUE(reading.bytes.empty());
    }
}

}  // namespace
}  // namespace brontel
