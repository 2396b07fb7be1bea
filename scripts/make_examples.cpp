// Makes the example designs in the program itself: each is a fresh main window with every
// handler wired, edited through its named controls and dialogs as a user would, given a title
// and saved as the window's design. Run by scripts/make_examples.sh; writes NAME.brontel files
// into the given folder.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "design/design_file.h"
#include "design/design_writer.h"
#include "model/shared_settings.h"
#include "ui/dialogs/caption_editor.h"
#include "ui/dialogs/chooser_dialogs.h"
#include "ui/handlers/dialog_wiring.h"
#include "ui/handlers/settings_handlers.h"
#include "ui/texts/main_window_texts.h"
#include "ui/widgets/colour_picker.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/edit_box.h"
#include "ui/window/main_window.h"
#include "ui/window/window_design.h"

namespace brontel {
namespace {

// Confirms the one picture file the example chooses and no font.
class ExampleDialogs : public ChooserDialogs {
public:
    // Returns whatever the field holds when a handler asks for a font. Example::chooseFont sets
    // the field just before emitting the font field's activated signal. The value then stays for
    // every later ask, so an unset field answers with no font.
    std::optional<FontSpec> chooseFont(const FontChooser&) override { return font; }
    std::optional<QString> choosePictureFile(const PictureFileChooser&) override { return picture; }
    // Both fields start empty and are only set by Example. Each is read by the matching choose
    // method above.
    std::optional<FontSpec> font;
    std::optional<QString> picture;
};

// Example holds one main window, wired as the program wires it, plus the shared settings and
// dialogs its handlers use. Recipes set its controls by object name, so each edit goes through the
// same handlers a user's edit would.
class Example {
public:
    // The handlers are connected first so that every control edited afterwards acts on shared_ and
    // dialogs_. Without this step, setting a control would change only the widget.
    Example() {
        connectSettingsHandlers(window_, shared_, dialogs_);
        connectDialogHandlers(window_, shared_);
    }

    // Chooses the item with this text from a state's list.
    void choose(ButtonState state, const char* setting, const char* item) {
        // Builds the control name from the state word, the setting and the kind. For example,
        // choose(H, "按钮效果", "凸出式") looks up "按钮" + word(H) + "_按钮效果_组合框".
        auto* box = find<ComboBox>(name(state, setting, "组合框"));
        box->chooseIndex(box->findText(QString::fromUtf8(item)));
    }
    void pick(ButtonState state, const char* setting, Colour colour) {
        find<ColourPicker>(name(state, setting, "颜色选择器"))->pickColour(colour);
    }
    void type(ButtonState state, const char* setting, const char* text) {
        find<EditBox>(name(state, setting, "编辑框"))->setContent(QString::fromUtf8(text));
    }
    void shared(const char* setting, const char* text) {
        // Shared settings have one control under the "统一按钮_" prefix rather than one per state
        // word.
        find<EditBox>(QStringLiteral("统一按钮_%1_编辑框").arg(setting))->setContent(text);
    }
    void sharedCanvas(Colour colour) {
        find<ColourPicker>(QStringLiteral("统一按钮_按钮画布颜色_颜色选择器"))->pickColour(colour);
    }
    void align(ButtonState state, const char* position) {
        // click() is used rather than setting the checked flag, so the button's clicked signal
        // fires as it would for a user's click.
        find<QRadioButton>(QStringLiteral("按钮%1_%2_单选框").arg(word(state), position))->click();
    }
    void chooseFont(ButtonState state, FontSpec font) {
        // The font must be stored before the emit, since the handler asks dialogs_ for it while
        // handling activated.
        dialogs_.font = std::move(font);
        emit find<EditBox>(name(state, "按钮文字字体", "编辑框"))->activated();
    }
    // Types the caption into the caption editor the state's caption field opens, and confirms.
    void caption(ButtonState state, const char* text) {
        // The program never calls exec, so this timer can only fire inside a nested event loop,
        // such as the one a modal editor runs. It is started before the emit and then ticks every
        // 5 ms until the editor is the active modal widget. If no editor opens, the timer never
        // fires and is destroyed when the method returns.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&answer, text] {
            auto* editor = qobject_cast<CaptionEditor*>(QApplication::activeModalWidget());
            // While another modal widget, or none, is active, this tick does nothing and the next
            // tick tries again.
            if (editor == nullptr) return;
            // The timer stops before the caption is typed and confirmed, so a tick during the
            // click cannot fill in the editor a second time.
            answer.stop();
            editor->findChild<QPlainTextEdit*>(QStringLiteral("编辑框1"))
                ->setPlainText(QString::fromUtf8(text));
            editor->findChild<QPushButton*>(QStringLiteral("按钮预览_按钮"))->click();
        });
        answer.start(5);
        emit find<EditBox>(name(state, "按钮文字", "编辑框"))->activated();
    }
    void sharedPicture(const QString& path) {
        dialogs_.picture = path;
        emit find<EditBox>(QStringLiteral("统一按钮_底图_编辑框"))->activated();
    }
    // Every state alike.
    void forAll(const std::function<void(ButtonState)>& edit) {
        // The edit runs for each state in kButtonStates order. Later calls on a single state can
        // therefore override what forAll set.
        for (ButtonState state : kButtonStates) edit(state);
    }

    // Sets the title, turns the window and shared settings into a design and serialises it.
    // saveDesignFile returns a problem text on failure; that text is printed and false is
    // returned, which makes main stop with status 1.
    bool save(const QString& path, const char* title) {
        window_.setDesignTitle(title);
        const std::string text = writeDesign(designOfWindow(window_, shared_));
        if (const auto problem = saveDesignFile(path, text)) {
            std::fprintf(stderr, "%s\n", problem->c_str());
            return false;
        }
        return true;
    }

private:
    static QString word(ButtonState state) {
        // kStateWords is indexed by indexOf(state), so each state's word supplies the middle part
        // of its control names.
        return main_window_texts::kStateWords[indexOf(state)];
    }
    static QString name(ButtonState state, const char* setting, const char* kind) {
        return QStringLiteral("按钮%1_%2_%3").arg(word(state), setting, kind);
    }
    template <typename Control>
    Control* find(const QString& name) {
        // When a control is absent the whole process exits with status 1. Files already written
        // for earlier examples stay in the output folder.
        auto* control = window_.findChild<Control*>(name);
        if (control == nullptr) {
            std::fprintf(stderr, "no control %s\n", name.toStdString().c_str());
            std::exit(1);
        }
        return control;
    }

    SharedSettings shared_;
    ExampleDialogs dialogs_;
    MainWindow window_;
};

// One-letter names keep the recipe calls short.
constexpr ButtonState N = ButtonState::Normal, H = ButtonState::Hot, P = ButtonState::Pressed,
                      D = ButtonState::Disabled;

// A three-colour gradient in the mode named, its first colour where the mode starts.
void gradient(Example& e, ButtonState state, const char* mode, Colour first, Colour middle,
              Colour last) {
    // The mode is chosen before the three colours are picked.
    e.choose(state, "背景渐变方式", mode);
    // The Normal page's pickers set the gradient colours in reverse order.
    const bool reversed = state == N;
    // For N, the first picker gets `last` and the third gets `first`. For example, in the gradient
    // on the N page of example 02, picker 1 gets rgb(30, 128, 72).
    e.pick(state, "渐变背景颜色1", reversed ? last : first);
    e.pick(state, "渐变背景颜色2", middle);
    e.pick(state, "渐变背景颜色3", reversed ? first : last);
}

// One caption on every state, as a real button carries it.
void captionAll(Example& e, const char* text) {
    e.forAll([&](ButtonState s) { e.caption(s, text); });
}

// The look of a face: its colour and its caption's.
void look(Example& e, ButtonState state, Colour back, Colour text) {
    e.pick(state, "按钮背景颜色", back);
    e.pick(state, "按钮文字颜色", text);
}

// A disabled face reads as disabled: a pale grey face, a grey caption without effect.
void disabledLook(Example& e, Colour back = rgb(226, 228, 232), Colour text = rgb(150, 155, 163)) {
    // Both items are chosen explicitly so the disabled face does not keep whatever gradient or
    // text effect it held before.
    e.choose(D, "背景渐变方式", "无");
    e.choose(D, "按钮文字效果", "通常");
    look(e, D, back, text);
}

// Draws the landscape picture into the current folder; returns its name there, so that the
// designs record a name of their own rather than a scratch folder's path.
QString pictureFile() {
    // 120 by 90 pixels, the same width and height example 06 sets for its buttons. A sky gradient
    // runs down all 90 rows. The sun is a circle of radius 14 at (90, 25), and the ground is a
    // band from y 65 to 90.
    QImage image(120, 90, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 90);
    sky.setColorAt(0, QColor(40, 90, 200));
    sky.setColorAt(1, QColor(200, 230, 255));
    painter.fillRect(image.rect(), sky);
    painter.setBrush(QColor(250, 210, 60));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(90, 25), 14, 14);
    painter.setBrush(QColor(40, 140, 60));
    painter.drawRect(0, 65, 120, 25);
    painter.end();
    const QString name = QStringLiteral("风景.png");
    // A relative name, so the file is written into whatever folder is current. main makes that the
    // scratch folder before calling this.
    image.save(name);
    return name;
}

using Recipe = std::function<void(Example&)>;

// `file` is the base name that main extends with ".brontel"; `title` goes to the window as its
// design title.
struct Named {
    const char* file;
    const char* title;
    Recipe recipe;
};

// Used by examples 02 and 05 on every state.
const FontSpec kBoldSong{.bold = true, .size = 12, .name = "宋体"};

// Only example 06 uses `picture`.
std::vector<Named> recipes(const QString& picture) {
    return {
        {"01-flat", "确定 · 扁平蓝",
         [](Example& e) {
             e.shared("高度", "40");
             e.shared("宽度", "140");
             e.shared("角度", "8");
             e.sharedCanvas(rgb(255, 255, 255));
             captionAll(e, "确定");
             look(e, N, rgb(52, 120, 246), rgb(255, 255, 255));
             look(e, H, rgb(96, 152, 255), rgb(255, 255, 255));
             look(e, P, rgb(28, 84, 196), rgb(220, 232, 255));
             disabledLook(e, rgb(201, 211, 227), rgb(140, 151, 168));
         }},
        {"02-glossy-gradient", "下一步 · 绿色渐变",
         [](Example& e) {
             e.shared("高度", "44");
             e.shared("宽度", "150");
             e.shared("角度", "10");
             e.sharedCanvas(rgb(255, 255, 255));
             captionAll(e, "下一步");
             // Each state opens the font field in turn. ExampleDialogs answers with kBoldSong each
             // time.
             e.forAll([&](ButtonState s) { e.chooseFont(s, kBoldSong); });
             const Colour white = rgb(255, 255, 255);
             gradient(e, N, "从上到下", rgb(104, 214, 140), rgb(46, 168, 94), rgb(30, 128, 72));
             gradient(e, H, "从上到下", rgb(140, 232, 170), rgb(64, 196, 116), rgb(40, 150, 86));
             gradient(e, P, "从下到上", rgb(80, 180, 112), rgb(30, 128, 72), rgb(20, 96, 52));
             e.forAll([&](ButtonState s) { e.pick(s, "按钮文字颜色", white); });
             gradient(e, D, "从上到下", rgb(232, 234, 236), rgb(214, 217, 221), rgb(200, 204, 209));
             e.pick(D, "按钮文字颜色", rgb(150, 155, 163));
         }},
        {"03-gradient-frame", "登录 · 金色镜框",
         [](Example& e) {
             e.shared("高度", "50");
             e.shared("宽度", "160");
             captionAll(e, "登录");
             // Each state uses the row at indexOf(state). The third row reverses the pattern of
             // the first, light, dark, light instead of dark, light, dark.
             const Colour frames[][3] = {
                 {rgb(120, 80, 20), rgb(250, 220, 140), rgb(120, 80, 20)},
                 {rgb(150, 104, 30), rgb(255, 238, 170), rgb(150, 104, 30)},
                 {rgb(250, 220, 140), rgb(120, 80, 20), rgb(250, 220, 140)},
                 {rgb(160, 160, 160), rgb(236, 236, 236), rgb(160, 160, 160)}};
             for (ButtonState s : kButtonStates) {
                 e.choose(s, "按钮效果", "渐变镜框式");
                 // The frame width is typed as text into the state's edit box, as a user would
                 // enter it.
                 e.type(s, "渐变边框宽度", "8");
                 e.pick(s, "渐变边框颜色1", frames[indexOf(s)][0]);
                 e.pick(s, "渐变边框颜色2", frames[indexOf(s)][1]);
                 e.pick(s, "渐变边框颜色3", frames[indexOf(s)][2]);
             }
             look(e, N, rgb(59, 42, 20), rgb(245, 215, 142));
             look(e, H, rgb(82, 58, 28), rgb(255, 232, 170));
             look(e, P, rgb(44, 30, 14), rgb(220, 190, 120));
             disabledLook(e, rgb(216, 216, 216), rgb(154, 154, 154));
         }},
        {"04-engraved-caption", "取消 · 凹刻文字",
         [](Example& e) {
             e.shared("高度", "48");
             e.shared("宽度", "150");
             captionAll(e, "取消");
             e.forAll([&](ButtonState s) { e.choose(s, "按钮文字效果", "凹入"); });
             look(e, N, rgb(208, 208, 208), rgb(110, 110, 110));
             look(e, H, rgb(226, 226, 226), rgb(96, 96, 96));
             look(e, P, rgb(190, 190, 190), rgb(96, 96, 96));
             // Only P changes its effect; the other states keep theirs.
             e.choose(P, "按钮效果", "浅凹入式");
             disabledLook(e, rgb(238, 238, 238), rgb(180, 180, 180));
         }},
        {"05-rounded-pill", "开始 · 橙色胶囊",
         [](Example& e) {
             e.shared("高度", "40");
             e.shared("宽度", "160");
             e.shared("角度", "40");
             e.sharedCanvas(rgb(255, 255, 255));
             captionAll(e, "开始");
             e.forAll([&](ButtonState s) { e.chooseFont(s, kBoldSong); });
             gradient(e, N, "从上到下", rgb(255, 160, 90), rgb(240, 110, 40), rgb(214, 84, 20));
             gradient(e, H, "从上到下", rgb(255, 190, 130), rgb(255, 140, 70), rgb(236, 104, 36));
             gradient(e, P, "从下到上", rgb(230, 120, 60), rgb(200, 76, 16), rgb(170, 60, 10));
             // As in example 02, white is set for every state and the next-but-one line then gives
             // D its own grey.
             e.forAll([&](ButtonState s) { e.pick(s, "按钮文字颜色", rgb(255, 255, 255)); });
             gradient(e, D, "从上到下", rgb(236, 232, 228), rgb(222, 216, 210), rgb(208, 202, 196));
             e.pick(D, "按钮文字颜色", rgb(160, 152, 146));
         }},
        {"06-picture-background", "出发 · 风景图片",
         [picture](Example& e) {
             e.shared("高度", "90");
             e.shared("宽度", "120");
             e.sharedPicture(picture);
             captionAll(e, "出发");
             e.forAll([&](ButtonState s) {
                 e.choose(s, "底图方式", "底图左上");
                 e.pick(s, "按钮文字颜色", rgb(255, 255, 255));
                 e.choose(s, "按钮文字效果", "阴影");
             });
             // Set after the forAll, so only H and P change their effect.
             e.choose(H, "按钮效果", "凸出式");
             e.choose(P, "按钮效果", "凹入式");
             // The disabled face drops the picture: a pale face with a grey caption.
             e.choose(D, "底图方式", "不使用");
             e.choose(D, "按钮文字效果", "通常");
             look(e, D, rgb(214, 218, 222), rgb(150, 155, 163));
         }},
        {"07-raised-border", "应用 · 经典凸起",
         [](Example& e) {
             e.shared("高度", "36");
             e.shared("宽度", "120");
             captionAll(e, "应用");
             e.forAll([&](ButtonState s) {
                 e.choose(s, "按钮效果", "凸出式");
                 look(e, s, rgb(212, 208, 200), rgb(0, 0, 0));
             });
             look(e, H, rgb(228, 224, 216), rgb(0, 0, 128));
             e.choose(P, "按钮效果", "凹入式");
             // The classic disabled caption: grey, embossed in white.
             e.choose(D, "按钮文字效果", "凸出");
             e.pick(D, "按钮文字颜色", rgb(128, 128, 128));
         }},
        {"08-shadow-caption", "购买 · 紫色阴影字",
         [](Example& e) {
             e.shared("高度", "56");
             e.shared("宽度", "180");
             captionAll(e, "立即购买");
             e.forAll([&](ButtonState s) {
                 // One size larger than kBoldSong, built inline for this example only.
                 e.chooseFont(s, FontSpec{.bold = true, .size = 16, .name = "宋体"});
                 e.choose(s, "按钮文字效果", "阴影");
             });
             look(e, N, rgb(60, 40, 110), rgb(255, 220, 110));
             look(e, H, rgb(88, 60, 154), rgb(255, 236, 150));
             look(e, P, rgb(40, 26, 78), rgb(230, 196, 90));
             disabledLook(e, rgb(207, 203, 216), rgb(154, 149, 166));
         }},
        {"09-diagonal-gradient", "分享 · 对角渐变",
         [](Example& e) {
             e.shared("高度", "60");
             e.shared("宽度", "160");
             captionAll(e, "分享");
             gradient(e, N, "从左上到右下", rgb(120, 40, 200), rgb(240, 120, 200),
                      rgb(250, 200, 120));
             gradient(e, H, "从左上到右下", rgb(150, 80, 230), rgb(250, 150, 215),
                      rgb(255, 220, 150));
             gradient(e, P, "从右下到左上", rgb(96, 28, 170), rgb(210, 96, 176), rgb(226, 172, 96));
             e.forAll([&](ButtonState s) { e.pick(s, "按钮文字颜色", rgb(255, 255, 255)); });
             gradient(e, D, "从左上到右下", rgb(214, 210, 222), rgb(228, 224, 230),
                      rgb(236, 232, 226));
             e.pick(D, "按钮文字颜色", rgb(150, 146, 158));
         }},
        {"10-small-rounded", "详情 · 单线小按钮",
         [](Example& e) {
             e.shared("高度", "26");
             e.shared("宽度", "80");
             e.shared("角度", "10");
             e.sharedCanvas(rgb(240, 240, 240));
             captionAll(e, "详情");
             e.forAll([&](ButtonState s) { e.choose(s, "按钮效果", "单线边框式"); });
             look(e, N, rgb(255, 255, 255), rgb(51, 51, 51));
             look(e, H, rgb(232, 241, 255), rgb(20, 70, 160));
             look(e, P, rgb(204, 224, 255), rgb(20, 60, 140));
             disabledLook(e, rgb(244, 244, 244), rgb(176, 176, 176));
         }},
        {"11-four-canvases", "保存 · 四色画布",
         [](Example& e) {
             e.shared("高度", "50");
             e.shared("宽度", "150");
             e.shared("角度", "16");
             captionAll(e, "保存");
             const Colour canvases[] = {rgb(255, 255, 255), rgb(230, 240, 255), rgb(255, 235, 220),
                                        rgb(220, 220, 220)};
             for (ButtonState s : kButtonStates) {
                 // Each state gets the canvas colour at indexOf(state), in contrast with the one
                 // shared canvas picker used by the other examples.
                 e.pick(s, "按钮画布颜色", canvases[indexOf(s)]);
             }
             look(e, N, rgb(45, 156, 219), rgb(255, 255, 255));
             look(e, H, rgb(86, 180, 233), rgb(255, 255, 255));
             look(e, P, rgb(27, 127, 184), rgb(214, 236, 250));
             disabledLook(e, rgb(199, 208, 214), rgb(140, 150, 158));
         }},
        {"12-left-aligned-line", "打开文件… · 左对齐菜单项",
         [](Example& e) {
             e.shared("高度", "40");
             e.shared("宽度", "200");
             captionAll(e, "打开文件…");
             e.forAll([&](ButtonState s) {
                 e.choose(s, "按钮效果", "单线边框式");
                 // Aligns every state's caption with the radio button named "中左".
                 e.align(s, "中左");
             });
             look(e, N, rgb(250, 250, 250), rgb(0, 0, 0));
             look(e, H, rgb(47, 111, 208), rgb(255, 255, 255));
             look(e, P, rgb(31, 79, 160), rgb(255, 255, 255));
             disabledLook(e, rgb(250, 250, 250), rgb(168, 168, 168));
         }},
    };
}

}  // namespace
}  // namespace brontel

int main(int argc, char** argv) {
    // Exactly one argument, the output folder, is required; otherwise the usage line is printed
    // and the exit status is 2.
    if (argc != 2) {
        std::fputs("usage: brontel-make-examples OUTPUT-FOLDER\n", stderr);
        return 2;
    }
    // The application must exist before any Example builds its window.
    QApplication application(argc, argv);
    const QString output = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(output);
    // The scratch folder holds only the drawn picture. The designs record the picture's bare name
    // rather than this folder's path.
    const QTemporaryDir scratch;
    QDir::setCurrent(scratch.path());
    // The picture is drawn once and shared by every recipe that uses it.
    const QString picture = brontel::pictureFile();
    for (const auto& [file, title, recipe] : brontel::recipes(picture)) {
        // Each recipe gets a fresh Example, so no setting carries over from one example to the
        // next.
        brontel::Example example;
        recipe(example);
        // The first failed save ends the run with status 1. Examples earlier in the list have
        // already been written.
        if (!example.save(QDir(output).filePath(QString(file) + ".brontel"), title)) return 1;
        std::printf("wrote %s.brontel\n", file);
    }
    return 0;
}
