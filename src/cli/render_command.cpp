/*
 * Parses brontel-render's arguments into an Invocation and sends it down one of five paths: help,
 * defaults, check only, batch, or a single render. Parsing throws a Problem at the first bad
 * argument; parseArguments turns it into a message that is printed with the usage, and the status
 * is 2. A single render reads the design, settles its export options, creates the folder, draws
 * the cells, writes the files as one set and may then print the check. Batches go to runBatch
 * through a BatchRequest filled from the same Invocation.
 */
#include "cli/render_command.h"

#include <unistd.h>

#include <QDir>
#include <algorithm>
#include <chrono>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cli/batch_command.h"
#include "cli/check_command.h"
#include "cli/image_files.h"
#include "design/design_reader.h"
#include "design/design_writer.h"
#include "design/state_images.h"
#include "export/empty_button.h"
#include "export/export_options.h"
#include "export/export_pipeline.h"

namespace brontel {
namespace {

constexpr const char* kUsage =
    "usage: brontel-render DESIGN.json -o OUTDIR [--format bmp|png] [--scale LIST]\n"
    "                      [--sheet vertical|horizontal] [--kit qss|css|gtk|android|qtquick]\n"
    "                      [--wait SECONDS]\n"
    "       brontel-render DESIGN.json... -o OUTDIR [export options]\n"
    "       brontel-render --batch LIST [--design BASE] -o OUTDIR [--jobs N] [export options]\n"
    "       brontel-render --check [--json] DESIGN.json...\n"
    "       brontel-render --defaults\n"
    "\n"
    "Draws the four state images of the button in DESIGN.json and writes them into OUTDIR\n"
    "as 24-bit BMP files: 按钮_正常图片.bmp, 按钮_点燃图片.bmp, 按钮_按下图片.bmp and\n"
    "按钮_禁止图片.bmp, or as the design's \"export\" object asks (the window's last\n"
    "\"导出为…\"); any of --format, --scale, --sheet or --kit replaces that object.\n"
    "OUTDIR is created when missing; all files of a run are replaced together or not at\n"
    "all, and a link at a file's name is replaced, never written through.\n"
    "--format png writes PNG files of the same names ending in .png instead: the face alone,\n"
    "its rounded corners transparent with smooth edges in place of the canvas colour.\n"
    "--scale LIST draws the images at each listed factor from 1 to 4 (such as 1,2): sizes,\n"
    "corners, frames, borders, captions and pictures all multiplied, gradients computed at\n"
    "that size. Images at a factor n above 1 are named with @nx before the extension\n"
    "(按钮_正常图片@2x.png).\n"
    "--sheet vertical|horizontal writes one sheet 按钮_状态图片.bmp (or .png) per factor in\n"
    "place of the four files: the four images in state order, top to bottom or left to right.\n"
    "--kit qss adds brontel.qss, a Qt style sheet that dresses a QPushButton named\n"
    "\"brontel\" in the images (see the comment at its top). When the design can stretch\n"
    "(no picture, no diagonal gradient, one plain caption), the images leave the caption\n"
    "to Qt and any button size keeps the corners and frame; otherwise the sheet holds the\n"
    "button at the design's size and a note on stderr says why. The Qt skin holds 1x\n"
    "images only: Qt's style sheets draw @2x images at twice their size.\n"
    "--kit css adds brontel.css (the class \"brontel-button\") and demo.html. A design\n"
    "that stretches is drawn from the four images as border images, the caption left to\n"
    "the browser with its effect as a text shadow; otherwise from one sprite sheet\n"
    "(vertical unless --sheet horizontal) at the design's size.\n"
    "--kit gtk adds brontel-gtk.css, a GTK 4 style sheet for buttons with the style class\n"
    "\"brontel\" (see the comment at its top), from the images by border-image as the Qt\n"
    "skin decides. --kit android writes nine-patch images in place of the images,\n"
    "drawable-mdpi/ to drawable-xxxhdpi/ for scales 1 to 4 (brontel_button_normal.9.png,\n"
    "_hot, _pressed, _disabled), and the selector drawable/brontel_button.xml. --kit\n"
    "qtquick writes the nine-patch images of Qt Quick Controls' Imagine style\n"
    "(button-background.9.png, -hovered, -pressed, -disabled, @2x... above scale 1) and\n"
    "Main.qml. These three stretch as the Qt skin does, and also keep the caption in the\n"
    "images when it is not centred; otherwise they keep the design's size.\n"
    "Given several design files, each is drawn into OUTDIR/<its name without extension>/.\n"
    "--batch LIST draws one button per row of LIST (CSV with a header row, or JSON Lines)\n"
    "into OUTDIR/<name>/: the column \"name\" names the folder, \"design\" the design file\n"
    "the row starts from (else BASE, else the initial design), and any other column sets the\n"
    "design field of its dotted name (width, normal.backColour, hot.font.size; \"caption\"\n"
    "sets all four captions). Bad rows are named and skipped, as is a row whose folder name\n"
    "holds a link or anything else but a folder. --jobs N draws N rows at once (default: the\n"
    "number of processors).\n"
    "--check prints, per design and state, the caption's worst contrast ratio against the\n"
    "face beneath it (WCAG 2.x, cut after two decimals), its level (AAA 7, AA 4.5, \"AA 大字\"\n"
    "3 for captions of 24 pixels or 19 bold, else 不足; the disabled state 豁免), the ratio\n"
    "of the face's outline against the canvas, and warnings (a caption cut off, a font this\n"
    "machine lacks). It exits 0 when normal, hot and pressed reach AA for their text size and\n"
    "no caption is cut off, 1 otherwise. --json prints the same as JSON. With -o the images\n"
    "are written as well; with --batch (or several designs and -o) the check goes to\n"
    "OUTDIR/检查.csv, a row per button and state, and the exit status is 1 when a row fails,\n"
    "after every row's images are written.\n"
    "--wait SECONDS gives up after SECONDS when another run is writing into the same\n"
    "folder (exit status 2; in a batch, the row fails). Without it a run waits as long as\n"
    "the other takes, and says so after a second.\n"
    "--defaults prints the design of a freshly started program.\n"
    "\n"
    "Exit status: 0 done, 1 an image (or a row) could not be drawn or written, or a check\n"
    "failed, 2 bad arguments, design file, list or output folder.\n";

// Everything the command line asks for, filled in by parseRender. kind stays Render unless the
// whole argument list is --help, -h or --defaults.
struct Invocation {
    enum class Kind { Render, Defaults, Help } kind = Kind::Render;
    QString designPath;
    QStringList extraDesigns;  // further design files: a batch of whole designs
    QString listPath;          // --batch
    QString baseDesign;        // --design
    // renderBatch replaces 0 with the processor count, and the result is never less than 1.
    int jobs = 0;              // --jobs; 0: one per processor
    std::optional<std::chrono::milliseconds> waitLimit;  // --wait; none: as long as it takes
    QString outputFolder;
    ExportOptions options;
    // Set by any of --format, --scale, --sheet or --kit. The whole `options`, defaults included,
    // is then passed on in place of the design's export object, not only the option that was
    // named.
    bool exportChosen = false;  // any export option given: `options` replace the design's own
    // Holds the names of value options already taken; the two flags detect repeats through their
    // own bools.
    QStringList optionsGiven;   // each option may be given once
    bool check = false;         // --check: the accessibility check of every design
    bool json = false;          // --json: the check as JSON

    // The export options of the command line, or none when it names none, so that each
    // design's own choices apply.
    std::optional<ExportOptions> givenExportOptions() const {
        if (!exportChosen) return std::nullopt;
        return options;
    }
};

Invocation invocationOf(Invocation::Kind kind) {
    Invocation invocation;
    invocation.kind = kind;
    return invocation;
}

struct Problem {
    std::string message;
};

// The factors of a comma-separated list as written: each a plain whole number, anything else
// listed as 0, which no export takes.
std::vector<int> scalesListed(const QString& list) {
    std::vector<int> scales;
    for (const QString& item : list.split(',')) {
        bool ok = false;
        const int factor = item.toInt(&ok);
        // Requiring the text to equal the number written back turns forms that toInt would accept,
        // such as "+2" or "02", into 0.
        scales.push_back(ok && item == QString::number(factor) ? factor : 0);
    }
    return scales;
}

// The factors of a comma-separated list, ascending; each accepted factor at most once.
std::vector<int> scalesNamed(const QString& list) {
    ExportOptions listed;
    listed.scales = scalesListed(list);
    // Checks the listed factors through exportOptionsProblem with every other option at its
    // default. Any problem found there is reported as a bad --scale list.
    if (exportOptionsProblem(listed)) {
        throw Problem{"--scale must list factors from 1 to 4 once each, such as 1,2; found \"" +
                      list.toStdString() + "\""};
    }
    // Sorted only after the check, so "2,1" is accepted and stored as 1,2.
    std::sort(listed.scales.begin(), listed.scales.end());
    return listed.scales;
}

// A sheet on the command line is one of the two sheets; four files need no option.
SheetLayout sheetOption(const QString& name) {
    const auto layout = sheetLayoutNamed(name);
    // A name that sheetLayoutNamed maps to Files gets the same error as a name it does not know.
    if (layout && *layout != SheetLayout::Files) return *layout;
    throw Problem{"--sheet must be vertical or horizontal, found \"" + name.toStdString() + "\""};
}

// A skin on the command line is one of the skins; none needs no option.
SkinKit kitOption(const QString& name) {
    const auto kit = skinKitNamed(name);
    if (kit && *kit != SkinKit::None) return *kit;
    throw Problem{"--kit must be qss, css, gtk, android or qtquick, found \"" + name.toStdString() +
                  "\""};
}

ImageFormat formatNamed(const QString& name) {
    if (const auto format = imageFormatNamed(name)) return *format;
    throw Problem{"--format must be bmp or png, found \"" + name.toStdString() + "\""};
}

int jobsNamed(const QString& text) {
    bool ok = false;
    const int jobs = text.toInt(&ok);
    // A failed conversion, such as "4x" or empty text, lands here as well as numbers outside 1 to
    // 256.
    if (!ok || jobs < 1 || jobs > 256) {
        throw Problem{"--jobs must be a number from 1 to 256, found \"" + text.toStdString() +
                      "\""};
    }
    return jobs;
}

// A number of seconds written as digits, with a fraction after a point if need be.
std::chrono::milliseconds waitNamed(const QString& text) {
    constexpr double kLongest = 1e6;
    const bool digits = !text.isEmpty() && text.count('.') <= 1 && text != "." &&
                        std::all_of(text.begin(), text.end(),
                                    [](QChar c) { return c == '.' || (c >= '0' && c <= '9'); });
    const double seconds = digits ? text.toDouble() : -1;
    if (seconds < 0 || seconds > kLongest) {
        throw Problem{"--wait must be a number of seconds from 0 to 1000000, found \"" +
                      text.toStdString() + "\""};
    }
    // The fraction of a millisecond is truncated: 0.0019 s becomes 1 ms and 0.0004 s becomes 0.
    return std::chrono::milliseconds(static_cast<std::int64_t>(seconds * 1000));
}

// An option that takes a value: its name, whether it is one of the export choices, and
// where its value goes.
struct ValueOption {
    const char* name;
    bool exportChoice;
    void (*take)(const QString& value, Invocation& invocation);
};

// Each lambda only stores the value; the checking helpers it calls throw Problem from inside it.
// exportChoice marks the options that set exportChosen.
constexpr ValueOption kValueOptions[] = {
    {"-o", false, [](const QString& value, Invocation& i) { i.outputFolder = value; }},
    {"--batch", false, [](const QString& value, Invocation& i) { i.listPath = value; }},
    {"--design", false, [](const QString& value, Invocation& i) { i.baseDesign = value; }},
    {"--jobs", false, [](const QString& value, Invocation& i) { i.jobs = jobsNamed(value); }},
    {"--wait", false, [](const QString& value, Invocation& i) { i.waitLimit = waitNamed(value); }},
    {"--format", true,
     [](const QString& value, Invocation& i) { i.options.format = formatNamed(value); }},
    {"--scale", true,
     [](const QString& value, Invocation& i) { i.options.scales = scalesNamed(value); }},
    {"--sheet", true,
     [](const QString& value, Invocation& i) { i.options.layout = sheetOption(value); }},
    {"--kit", true, [](const QString& value, Invocation& i) { i.options.kit = kitOption(value); }},
};

const ValueOption* valueOptionNamed(const QString& argument) {
    for (const ValueOption& option : kValueOptions) {
        if (argument == QLatin1String(option.name)) return &option;
    }
    return nullptr;
}

// Stores the value of an option that takes one; a repeated option is refused.
void takeOptionValue(const ValueOption& option, const QString& value, Invocation& invocation) {
    const QString name = QLatin1String(option.name);
    // A repeated option gets the same wording as an unknown one, so a second -o is reported as an
    // unexpected argument.
    if (invocation.optionsGiven.contains(name)) {
        throw Problem{"unexpected argument \"" + name.toStdString() + "\""};
    }
    invocation.optionsGiven.append(name);
    // Once any export choice has been seen, exportChosen stays set.
    invocation.exportChosen = invocation.exportChosen || option.exportChoice;
    option.take(value, invocation);
}

// The flags, which take no value; each may be given once.
bool takeFlag(const QString& argument, Invocation& invocation) {
    // An argument that is neither flag returns false, so parseRender can try its other cases. A
    // flag that is already set throws.
    bool* flag = argument == QLatin1String("--check")  ? &invocation.check
                 : argument == QLatin1String("--json") ? &invocation.json
                                                       : nullptr;
    if (flag == nullptr) return false;
    if (*flag) throw Problem{"unexpected argument \"" + argument.toStdString() + "\""};
    *flag = true;
    return true;
}

bool isBatch(const Invocation& invocation) {
    return !invocation.listPath.isEmpty() || !invocation.extraDesigns.isEmpty();
}

// A check without an output folder draws nothing; a batch's check goes to its CSV file.
void checkCheckArguments(const Invocation& invocation) {
    if (invocation.json && !invocation.check) throw Problem{"--json is only for --check"};
    if (invocation.json && !invocation.outputFolder.isEmpty() && isBatch(invocation)) {
        throw Problem{"--json prints the check of designs; a batch's check goes to " +
                      std::string(kCheckCsvName)};
    }
    if (invocation.check && invocation.outputFolder.isEmpty() && !invocation.listPath.isEmpty()) {
        throw Problem{"no output folder given (-o OUTDIR)"};
    }
}

void checkBatchArguments(const Invocation& invocation) {
    if (!invocation.listPath.isEmpty() && !invocation.designPath.isEmpty()) {
        throw Problem{"--batch takes its designs from the list and --design, not as arguments"};
    }
    if (invocation.listPath.isEmpty() && !invocation.baseDesign.isEmpty()) {
        throw Problem{"--design is only for --batch"};
    }
}

Invocation parseRender(const QStringList& arguments) {
    Invocation invocation;
    // One pass, left to right. A value option takes the next argument whatever it looks like, so
    // "-o --check" uses "--check" as the output folder.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (const ValueOption* option = valueOptionNamed(argument)) {
            if (i + 1 == arguments.size()) {
                throw Problem{argument == "-o" ? "-o needs an output folder"
                                               : argument.toStdString() + " needs a value"};
            }
            takeOptionValue(*option, arguments[++i], invocation);
        } else if (takeFlag(argument, invocation)) {
            continue;
        } else if (argument.startsWith('-')) {
            throw Problem{"unexpected argument \"" + argument.toStdString() + "\""};
        } else if (!invocation.designPath.isEmpty()) {
            invocation.extraDesigns.append(argument);
        } else {
            invocation.designPath = argument;
        }
    }
    // The combination checks run only after the whole line is read, so the order of options never
    // changes their outcome.
    checkBatchArguments(invocation);
    checkCheckArguments(invocation);
    if (invocation.designPath.isEmpty() && invocation.listPath.isEmpty()) {
        throw Problem{"no design file given"};
    }
    // Only --check may go without a folder; it then prints checks and writes no images.
    if (invocation.outputFolder.isEmpty() && !invocation.check) {
        throw Problem{"no output folder given (-o OUTDIR)"};
    }
    // The scales were checked as they were read: what is left is the combination.
    if (exportOptionsProblem(invocation.options)) {
        throw Problem{"--kit " + nameOf(invocation.options.kit).toStdString() +
                      " names an image per look; only --kit css takes --sheet"};
    }
    return invocation;
}

// The invocation, or nothing with `problem` saying why the arguments do not make one.
std::optional<Invocation> parseArguments(const QStringList& arguments, std::string& problem) {
    // Help and defaults are recognised only as the sole argument. "--defaults -o x" goes on to
    // parseRender and is refused there as an unexpected argument.
    if (arguments == QStringList{"--help"} || arguments == QStringList{"-h"}) {
        return invocationOf(Invocation::Kind::Help);
    }
    if (arguments == QStringList{"--defaults"}) return invocationOf(Invocation::Kind::Defaults);
    try {
        return parseRender(arguments);
    } catch (const Problem& p) {
        problem = p.message;
        return std::nullopt;
    }
}

// This fresh process would start the pooled threads, and each would load the caption's face
// for itself, in more time than four BMP cells at their own size take to paint and copy
// here; PNG encoding and larger scales are worth the threads.
ExportThreads threadsFor(const ExportOptions& options) {
    // Example: BMP at scales {1} draws on the calling thread; PNG, or BMP at 1,2, uses
    // ExportThreads::PerImage.
    const bool light = options.format == ImageFormat::Bmp && options.scales == std::vector<int>{1};
    return light ? ExportThreads::Caller : ExportThreads::PerImage;
}

// Another run writing into the same folder is waited for as --wait allows, and a person
// watching is told after a second why nothing happens.
LockWait lockWaitFor(const Invocation& invocation, std::ostream& err) {
    LockWait wait;
    wait.limit = invocation.waitLimit;
    // The lambda holds `err` by reference, so the LockWait must not outlive that stream. std::endl
    // flushes, so the notice shows while the run is still waiting.
    wait.tellLongWait = [&err](const std::string& folder) {
        err << "brontel-render: waiting for another run into \"" << folder << "\"" << std::endl;
    };
    return wait;
}

int render(const Invocation& invocation, std::ostream& out, std::ostream& err,
           const std::function<void()>& startDrawing) {
    // Warnings are printed even when the design then fails to read.
    const DesignReading reading = readDesign(invocation.designPath);
    for (const std::string& warning : reading.warnings) {
        err << "brontel-render: warning: " << warning << "\n";
    }
    if (!reading.design) {
        err << "brontel-render: " << reading.error << "\n";
        return kExitBadInput;
    }
    const Design& design = *reading.design;
    const ExportOptions options = exportOptionsFor(design, invocation.givenExportOptions());
    // A refusal from emptyButtonRefusal is reported before the folder is created, so nothing is
    // left on disk; the status is 2.
    if (const auto refusal = emptyButtonRefusal(options, buttonLookOf(design))) {
        err << "brontel-render: " << invocation.designPath.toStdString() << ": "
            << englishText(*refusal).toStdString() << "\n";
        return kExitBadInput;
    }
    // mkpath also succeeds when the folder already exists. A failure here counts as bad input, not
    // as a failed draw.
    if (!QDir().mkpath(invocation.outputFolder)) {
        err << "brontel-render: cannot create the output folder \""
            << invocation.outputFolder.toStdString() << "\"\n";
        return kExitBadInput;
    }
    // The drawing side starts only now, after the design is read, the options are accepted and the
    // folder exists.
    startDrawing();
    // `pictures` stays in scope while buildExportFiles draws every cell.
    const auto pictures = holdDesignPictures(design, cellRequestsOf(options, buttonLookOf(design)));
    const ExportFiles made = buildExportFiles(
        options, buttonLookOf(design),
        [&](const CellRequest& request) { return drawCell(design, request); }, threadsFor(options));
    // Notes are printed before any problem, so they show even when building fails.
    for (const ExportNote& note : made.notes) {
        err << "brontel-render: note: " << englishText(note).toStdString() << "\n";
    }
    if (made.problem) {
        err << "brontel-render: " << englishText(*made.problem).toStdString() << "\n";
        return kExitFailed;
    }
    // Files are written only after every cell was built. A refusal, where the folder is at fault,
    // gives status 2; a failed write gives 1.
    if (auto problem =
            replaceImageFiles(invocation.outputFolder, made.files, lockWaitFor(invocation, err))) {
        err << "brontel-render: " << problem->message << "\n";
        return problem->refused ? kExitBadInput : kExitFailed;
    }
    // Without --check the written images alone decide the status. With it, a successful render can
    // still exit 1 when the check fails.
    if (!invocation.check) return kExitDone;
    return printChecks({{invocation.designPath, checkDesign(design)}}, invocation.json, out);
}

// The progress line is for a person watching a terminal, never for a log or a pipe.
bool errIsTerminal(const std::ostream& err) {
    // Compares stream identity, so a caller passing its own stream never gets the progress line,
    // even on a terminal.
    return &err == &std::cerr && ::isatty(STDERR_FILENO) == 1;
}

int renderBatch(const Invocation& invocation, std::ostream& err,
                const std::function<void()>& startDrawing) {
    BatchRequest request;
    request.listPath = invocation.listPath;
    // With no list, the designs on the command line form the batch: first the design path, then
    // the extras in the order given.
    if (request.listPath.isEmpty())
        request.designs = QStringList{invocation.designPath} + invocation.extraDesigns;
    request.baseDesign = invocation.baseDesign;
    request.outputFolder = invocation.outputFolder;
    request.options = invocation.givenExportOptions();
    // hardware_concurrency may return 0; taking the max with 1 keeps at least one job.
    request.jobs = invocation.jobs > 0
                       ? invocation.jobs
                       : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    request.showProgress = errIsTerminal(err);
    request.check = invocation.check;
    request.lockWait = lockWaitFor(invocation, err);
    return runBatch(request, err, startDrawing);
}

}  // namespace

int runRenderCommand(const QStringList& arguments, std::ostream& out, std::ostream& err,
                     const std::function<void()>& startDrawing) {
    std::string problem;
    const auto invocation = parseArguments(arguments, problem);
    if (!invocation) {
        // The usage follows the problem on err, so nothing reaches `out` when the arguments are
        // bad.
        err << "brontel-render: " << problem << "\n" << kUsage;
        return kExitBadInput;
    }
    switch (invocation->kind) {
        case Invocation::Kind::Help:
            out << kUsage;
            return kExitDone;
        case Invocation::Kind::Defaults:
            out << writeDesign(initialDesign());
            return kExitDone;
        case Invocation::Kind::Render:
            break;
    }
    // This covers one design or several. A --batch list without -o was already refused in
    // checkCheckArguments.
    if (invocation->check && invocation->outputFolder.isEmpty()) {
        const QStringList designs = QStringList{invocation->designPath} + invocation->extraDesigns;
        return runCheck(designs, invocation->json, out, err, startDrawing);
    }
    // A batch is either a --batch list or several designs with -o; a single design with -o falls
    // through to render.
    if (isBatch(*invocation)) return renderBatch(*invocation, err, startDrawing);
    return render(*invocation, out, err, startDrawing);
}

}  // namespace brontel
