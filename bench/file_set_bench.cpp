#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <array>
#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "files/file_set_writer.h"

namespace {

// Four images of a full-size 270 x 220 BMP each, as one export writes them.
constexpr std::size_t kImageBytes = 178694;
constexpr std::array<const char*, 4> kNames{"按钮_正常图片.bmp", "按钮_点燃图片.bmp",
                                            "按钮_按下图片.bmp", "按钮_禁止图片.bmp"};

const std::vector<std::uint8_t>& imageBytes() {
    static const std::vector<std::uint8_t> bytes(kImageBytes, 0x5A);
    return bytes;
}

// The baseline: four QSaveFiles, each made durable and renamed on its own, as outputs were
// written before the set writer.
void BM_FourFilesBySaveFile(benchmark::State& state) {
    QTemporaryDir folder;
    const auto& bytes = imageBytes();
    for (auto _ : state) {
        for (const char* name : kNames) {
            QSaveFile file(QDir(folder.path()).filePath(QString::fromUtf8(name)));
            file.open(QIODevice::WriteOnly);
            file.write(reinterpret_cast<const char*>(bytes.data()), kImageBytes);
            benchmark::DoNotOptimize(file.commit());
        }
    }
}
BENCHMARK(BM_FourFilesBySaveFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// Another program writing a large file on the same disk all the while, never flushing it:
// the bytes it leaves for the kernel to write are what a flush of the whole file system
// waits for.
class BusyWriter {
public:
    explicit BusyWriter(const QString& folder)
        : fd_(::open(QFile::encodeName(folder + "/busy").constData(), O_WRONLY | O_CREAT, 0644)),
          thread_([this] { writeUntilStopped(); }) {}
    ~BusyWriter() {
        stop_ = true;
        thread_.join();
        ::close(fd_);
    }
    BusyWriter(const BusyWriter&) = delete;
    BusyWriter& operator=(const BusyWriter&) = delete;

private:
    void writeUntilStopped() {
        const std::vector<char> chunk(std::size_t{4} << 20, 'b');
        std::size_t written = 0;
        while (!stop_) {
            if (::write(fd_, chunk.data(), chunk.size()) <= 0) break;
            written += chunk.size();
            if (written > (std::size_t{512} << 20))
                written = std::size_t(::lseek(fd_, 0, SEEK_SET));
        }
    }

    int fd_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The set writer with either way of making the files durable, on a quiet disk and on one
// busy with another writer.
void BM_FourFilesAsOneSet(benchmark::State& state) {
    QTemporaryDir folder;
    const std::string path = QFile::encodeName(folder.path()).toStdString();
    std::vector<brontel::OutputFile> files;
    for (const char* name : kNames) files.push_back({name, imageBytes()});
    const auto durability = state.range(0) == 0 ? brontel::Durability::SyncFileSystem
                                                : brontel::Durability::SyncEachFile;
    std::optional<BusyWriter> busy;
    if (state.range(1) == 1) busy.emplace(folder.path());
    for (auto _ : state)
        benchmark::DoNotOptimize(brontel::writeFileSet(path, files, {}, durability));
    state.SetLabel(std::string(state.range(0) == 0 ? "syncfs once" : "fsync each file") +
                   (state.range(1) == 1 ? ", disk busy with another writer" : ", quiet disk"));
}
BENCHMARK(BM_FourFilesAsOneSet)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
