// Writes the fuzzers' seed corpora: small files of every format and variant the readers take.
// Usage: brontel-fuzz-seeds <folder>; makes <folder>/<fuzzer>/ for each fuzzer.
#include <QBuffer>
#include <QImage>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "design/design.h"
#include "design/design_writer.h"
#include "render/picture/sample_pictures.h"

namespace {

namespace fs = std::filesystem;
namespace samples = brontel::samples;
using brontel::Bytes;

// One corpus file: `name` becomes its file name inside the fuzzer's folder, and `bytes` are
// written exactly as they are.
struct Seed {
    std::string name;
    Bytes bytes;
};

std::vector<Seed> bmpSeeds() {
    std::vector<Seed> seeds;
    // Five depths times four header sizes give 20 seeds, named like "bmp_8_40". Depths above 8
    // draw an RGB pattern. Lower depths draw an indexed pattern with 1 << bits colours, so 4 bits
    // uses 16 colours and 1 bit uses 2.
    for (const int bits : {1, 4, 8, 24, 32}) {
        for (const int header : {12, 40, 108, 124}) {
            const QImage image =
                bits > 8 ? samples::rgbPattern(5, 3) : samples::indexedPattern(5, 3, 1 << bits);
            // Only the 124-byte header variant is asked for top-down, so each depth gets one
            // top-down seed and three bottom-up ones.
            const bool topDown = header == 124;
            seeds.push_back({"bmp_" + std::to_string(bits) + "_" + std::to_string(header),
                             samples::bmpFile(image, {bits, header, topDown})});
        }
    }
    return seeds;
}

std::vector<Seed> gifSeeds() {
    using samples::GifLayout;
    // Each layout sets only the fields it names, and designated initializers leave the rest at
    // their defaults. "placed" puts the 6 x 5 image at (2, 3) on a 9 x 9 screen with background
    // index 1.
    const std::pair<const char*, GifLayout> layouts[] = {
        {"plain", {}},
        {"interlaced", {.interlaced = true}},
        {"local_palette", {.localPalette = true}},
        {"placed", {.screen = QSize(9, 9), .offset = QPoint(2, 3), .backgroundIndex = 1}},
        {"transparent", {.transparentIndex = 1}},
        {"wide_codes", {.minCodeSize = 8}},
    };
    std::vector<Seed> seeds;
    for (const auto& [name, layout] : layouts)
        seeds.push_back({std::string("gif_") + name,
                         samples::gifFile(samples::indexedPattern(6, 5, 16), layout)});
    // Enough poorly compressible pixels to fill the code table, with and without clearing.
    const QImage noisy = samples::indexedPattern(100, 60, 256);
    // The 100 x 60 image has 6000 pixels in 256 colours, written once with the default clearing
    // and once with clearWhenFull turned off.
    seeds.push_back({"gif_full_table_cleared", samples::gifFile(noisy)});
    seeds.push_back({"gif_full_table_kept", samples::gifFile(noisy, {.clearWhenFull = false})});
    return seeds;
}

std::vector<Seed> iconSeeds() {
    // Makes a square entry that holds a transparent pixel. Indexed images get palette entry 0 set
    // to fully transparent. Deeper ones are converted to ARGB32 and get pixel (0, 0) set to 0,
    // which is transparent black.
    const auto bitmap = [](int size, int bits) {
        QImage image = bits > 8
                           ? samples::rgbPattern(size, size).convertToFormat(QImage::Format_ARGB32)
                           : samples::indexedPattern(size, size, 1 << bits);
        if (bits <= 8)
            image.setColor(0, qRgba(0, 0, 0, 0));
        else
            image.setPixel(0, 0, 0);
        return samples::IconEntrySample{image, bits};
    };
    std::vector<Seed> seeds;
    // One single-entry 5 x 5 icon per depth, named "icon_1" to "icon_32".
    for (const int bits : {1, 4, 8, 24, 32})
        seeds.push_back({"icon_" + std::to_string(bits), samples::iconFile({bitmap(5, bits)})});
    // Three entries that differ in size and depth (4 x 4 at 4 bits, 32 x 32 at 4 bits, 6 x 6 at 32
    // bits), so the reader has several entries to choose between.
    seeds.push_back(
        {"icon_chosen", samples::iconFile({bitmap(4, 4), bitmap(32, 4), bitmap(6, 32)})});
    seeds.push_back(
        {"icon_png",
         samples::iconFile(
             {{samples::rgbPattern(4, 4).convertToFormat(QImage::Format_ARGB32), 32, true}})});
    // The same builder with its second argument true, stored as the "cursor" seed.
    seeds.push_back({"cursor", samples::iconFile({bitmap(5, 8)}, true)});
    return seeds;
}

std::vector<Seed> pcxSeeds() {
    // A 13 x 4 two-colour image for the monochrome writer, beside a 7 x 5 image in 256 colours.
    QImage mono = samples::indexedPattern(13, 4, 2);
    return {{"pcx_256", samples::pcx256File(samples::indexedPattern(7, 5, 256))},
            {"pcx_mono", samples::pcxMonoFile(mono)}};
}

std::vector<Seed> jpegAndPngSeeds() {
    using samples::JpegColours;
    const QImage rgb = samples::rgbPattern(16, 8);
    // The CMYK JPEGs and the PNGs start from an ARGB32 copy of the 16 x 8 RGB pattern.
    const QImage argb = rgb.convertToFormat(QImage::Format_ARGB32);
    // The PNG options read as colour type, bit depth and interlace. {2, 8, true} is interlaced
    // 8-bit RGB, {3, 2} is a 2-bit palette that fits the pattern's 4 colours, and the grey seed is
    // turned grey before being written as 16-bit type 0.
    std::vector<Seed> seeds = {
        {"jpeg_grey", samples::jpegFile(rgb, {JpegColours::Grey})},
        {"jpeg_colour", samples::jpegFile(rgb)},
        {"jpeg_progressive", samples::jpegFile(rgb, {JpegColours::Rgb, true})},
        {"jpeg_cmyk_adobe", samples::jpegFile(argb, {JpegColours::CmykAdobe})},
        {"jpeg_cmyk", samples::jpegFile(argb, {JpegColours::CmykPlain})},
        {"png_rgba", samples::pngFile(argb)},
        {"png_rgb_interlaced", samples::pngFile(argb, {2, 8, true})},
        {"png_palette", samples::pngFile(samples::indexedPattern(9, 4, 4), {3, 2})},
        {"png_grey_16",
         samples::pngFile(
             argb.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_ARGB32),
             {0, 16})},
    };
    return seeds;
}

// Copies the characters alone, with no terminating zero, so the file holds exactly the text.
Bytes textBytes(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// The program's initial design, variations that reach every kind of field, and designs the
// reader refuses. Pictures are named as the design reader's fuzzer provides them.
std::vector<Seed> designSeeds() {
    using brontel::Design;
    // `varied` starts from the initial design and changes its size, corners and every state's face
    // fields.
    const Design initial = brontel::initialDesign();
    Design varied = initial;
    varied.width = 120;
    varied.height = 40;
    varied.cornerDiameter = 16;
    // face.bmp, face.png and notes.txt are the files fillPictureFolder writes. missing.gif is
    // never written, so the reader meets a name it cannot find.
    const char* const pictures[] = {"face.bmp", "face.png", "notes.txt", "missing.gif"};
    for (std::size_t i = 0; i < varied.states.size(); ++i) {
        brontel::StateDesign& state = varied.states[i];
        state.picturePath = pictures[i];
        // Each state gets different values from its index i: picture mode i, gradient mode i + 1,
        // border 2i and font size 12 + i. Captions alternate between a two-line one and one with
        // quotes and a comma.
        state.face.setPictureMode(static_cast<int>(i));
        state.face.setGradientMode(static_cast<int>(i) + 1);
        state.face.setBorder(static_cast<int>(i) * 2);
        state.face.setCaption(i % 2 ? "第二行\n" : "Caption, with \"quotes\"");
        state.face.setFont(brontel::FontSpec{.angle = static_cast<int>(i) * 450,
                                             .bold = i == 1,
                                             .italic = i == 2,
                                             .size = 12 + static_cast<int>(i),
                                             .name = "SimSun"});
        state.canvasColour = brontel::NoColour;
    }
    // What the window saves besides: a carried picture shared by two states, a damaged one,
    // the corner region, the desktop colours, the fields beyond the faces, the choosers'
    // memories and the export choices.
    Design carried = initial;
    // A 5 x 3 BMP is encoded in memory, so the picture bytes are carried inside the design rather
    // than named as a file.
    QImage image(5, 3, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    carried.states[0].face.setPicture(brontel::Bytes(bmp.begin(), bmp.end()));
    // States 0 and 2 hold identical bytes. State 3 holds only "BM" and two more bytes, too short
    // for a BMP, and also names face.bmp as its path.
    carried.states[2].face.setPicture(brontel::Bytes(bmp.begin(), bmp.end()));
    carried.states[3].face.setPicture(brontel::Bytes{'B', 'M', 0, 1});
    carried.states[3].picturePath = "face.bmp";
    carried.cornerRegion = brontel::RegionSize{80, 30};
    carried.title = "登录";
    carried.desktopColours = brontel::DesktopColours{};
    carried.window.captions = {"一", "二", "", "四"};
    carried.window.heightField = "30";
    carried.window.canvasColour = brontel::NoColour;
    carried.states[1].window.fontChooser = brontel::FontSpec{.size = 9, .name = "宋体"};
    carried.states[1].window.pictureRow = brontel::PictureRow::Cleared;
    carried.states[2].window.pictureField = "/home/甲/图.bmp";
    // Export choices with PNG output at scales 1, 2 and 4, a vertical sheet and the CSS kit.
    carried.exportOptions = brontel::ExportOptions{brontel::ImageFormat::Png,
                                                   {1, 2, 4},
                                                   brontel::SheetLayout::Vertical,
                                                   brontel::SkinKit::Css};
    carried.focusRing = brontel::FocusRing{0x00FF00, 4, 8, brontel::FocusRingStyle::Dotted};
    carried.checkedLook = brontel::CheckedLook::Hot;
    return {
        {"design_initial", textBytes(brontel::writeDesign(initial))},
        {"design_carried", textBytes(brontel::writeDesign(carried))},
        {"design_varied", textBytes(brontel::writeDesign(varied))},
        {"design_empty", textBytes("{}")},
        {"design_sizes", textBytes(R"({"width": 1, "height": 99999, "cornerDiameter": -5})")},
        {"design_fractions", textBytes(R"({"width": 1e999, "hot": {"border": 2.5}})")},
        {"design_unknown", textBytes(R"({"normal": {"colour": "#FF0000"}})")},
        {"design_colours",
         textBytes(R"({"pressed": {"textColour": "none", "backColour": "#12"}})")},
        {"design_truncated", textBytes(R"({"disabled": {"font": {"name": "宋体", "size)")},
        {"design_format1",
         textBytes(R"({"format": 1, "normal": {"border": 5, "wordWrap": 7, "chosenFont": null},
            "captions": ["a", "", "", ""], "controls": {
            "按钮正常_底图方式_组合框": {"value": "0", "enabled": false},
            "按钮点燃_按钮底图_编辑框": {"value": "/p.png", "enabled": true},
            "统一按钮_按钮画布颜色_颜色选择器": {"value": "none", "enabled": true},
            "按钮按下_中右_单选框1": {"value": "true", "enabled": true}}})")},
        {"design_names_refused",
         textBytes(R"({"format": 2, "hot": {"border": "Raised", "wordWrap": 1,
            "window": {"pictureRow": "off"}}, "desktopColours": {"light": "none"}})")},
        {"design_escapes",
         textBytes("{\"format\": 2, \"h\\u006ft\": {\"caption\": \"\\ud83d\\ude00\\/\\ud800\"},"
                   " \"pictures\": {\"p\": \"QU\\/D\"}}")},
        {"design_export_refused",
         textBytes(R"({"export": {"kit": "qss", "layout": "horizontal", "scales": [2, 2]}})")},
        {"design_focus_refused",
         textBytes(R"({"format": 2, "focusRing": {"width": 9, "style": "dashed"},
                              "checkedLook": "disabled"})")},
    };
}

// Batch lists of both kinds, with every kind of column, quoting and the faults a list can hold.
std::vector<Seed> batchListSeeds() {
    // The CSV seeds cover CRLF line ends, quoted commas, doubled quotes, a newline inside quotes,
    // a UTF-8 byte order mark, a blank line, a repeated and an empty header and an unclosed quote.
    // The JSONL seed ends with a broken object and an array.
    return {
        {"list_csv", textBytes("name,design,caption,width,normal.backColour,hot.font.size,"
                               "pressed.font.bold\r\n"
                               "ok,,Hi,120,#FF0000,14,true\r\n"
                               "\"q,\"\"x\"\"\",,\"two\nlines\",abc,red,,\r\n")},
        {"list_csv_bom", textBytes("\xEF\xBB\xBFname,caption\n按钮,宋体\n\n,x\n")},
        {"list_csv_bad", textBytes("name,,name\na,b\"c,\"d\"e\n\"open")},
        {"list_jsonl", textBytes("{\"name\":\"a\",\"width\":100,\"hot\":{\"caption\":\"H\"}}\n"
                                 "{\"name\":\"b\",\"normal.font.size\":12}\n{bad\n[1]\n")},
    };
}

// Creates the folder and any missing parents, then writes each seed in binary mode, replacing a
// file already there under that name.
void write(const fs::path& folder, const std::vector<Seed>& seeds) {
    fs::create_directories(folder);
    for (const Seed& seed : seeds) {
        std::ofstream out(folder / seed.name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(seed.bytes.data()),
                  static_cast<std::streamsize>(seed.bytes.size()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const fs::path root = argv[1];
    // The four format corpora are kept so they can be written to their own folders and also,
    // together with the JPEG and PNG seeds, to decode_picture.
    const auto bmp = bmpSeeds(), gif = gifSeeds(), icon = iconSeeds(), pcx = pcxSeeds();
    write(root / "bmp", bmp);
    write(root / "gif", gif);
    write(root / "icon", icon);
    write(root / "pcx", pcx);
    for (const auto& seeds : {bmp, gif, icon, pcx, jpegAndPngSeeds()})
        write(root / "decode_picture", seeds);
    // The design and batch list seeds go to folders of their own and are not added to
    // decode_picture.
    write(root / "design_reader", designSeeds());
    write(root / "batch_list", batchListSeeds());
    return 0;
}
