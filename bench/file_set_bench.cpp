#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <array>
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

// The set writer with either way of making the staged files durable.
void BM_FourFilesAsOneSet(benchmark::State& state) {
    QTemporaryDir folder;
    const std::string path = QFile::encodeName(folder.path()).toStdString();
    std::vector<brontel::OutputFile> files;
    for (const char* name : kNames) files.push_back({name, imageBytes()});
    const auto durability = state.range(0) == 0 ? brontel::Durability::SyncFileSystem
                                                : brontel::Durability::SyncEachFile;
    for (auto _ : state)
        benchmark::DoNotOptimize(brontel::writeFileSet(path, files, {}, durability));
    state.SetLabel(state.range(0) == 0 ? "syncfs once" : "fsync each file");
}
BENCHMARK(BM_FourFilesAsOneSet)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
