// Makes the example designs in the program itself: each is a fresh main window with every
// handler wired, edited through its named controls as a user would, and saved as the window's
// design. Run by scripts/make_examples.sh; writes NAME.brontel files into the given folder.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

#include "design/design_file.h"
#include "design/design_writer.h"
#include "model/shared_settings.h"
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
    std::optional<FontSpec> chooseFont(const FontChooser&) override { return font; }
    std::optional<QString> choosePictureFile(const PictureFileChooser&) override { return picture; }
    std::optional<FontSpec> font;
    std::optional<QString> picture;
};

class Example {
public:
    Example() {
        connectSettingsHandlers(window_, shared_, dialogs_);
        connectDialogHandlers(window_, shared_);
    }

    // Chooses the item with this text from a state's list.
    void choose(ButtonState state, const char* setting, const char* item) {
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
        find<EditBox>(QStringLiteral("统一按钮_%1_编辑框").arg(setting))->setContent(text);
    }
    void sharedCanvas(Colour colour) {
        find<ColourPicker>(QStringLiteral("统一按钮_按钮画布颜色_颜色选择器"))->pickColour(colour);
    }
    void align(ButtonState state, const char* position) {
        find<QRadioButton>(QStringLiteral("按钮%1_%2_单选框").arg(word(state), position))->click();
    }
    void chooseFont(ButtonState state, FontSpec font) {
        dialogs_.font = std::move(font);
        emit find<EditBox>(name(state, "按钮文字字体", "编辑框"))->leftButtonReleased();
    }
    void sharedPicture(const QString& path) {
        dialogs_.picture = path;
        emit find<EditBox>(QStringLiteral("统一按钮_底图_编辑框"))->leftButtonReleased();
    }
    // Every state alike.
    void forAll(const std::function<void(ButtonState)>& edit) {
        for (ButtonState state : kButtonStates) edit(state);
    }

    bool save(const QString& path) {
        const std::string text = writeDesign(designOfWindow(window_, shared_));
        if (const auto problem = saveDesignFile(path, text)) {
            std::fprintf(stderr, "%s\n", problem->c_str());
            return false;
        }
        return true;
    }

private:
    static QString word(ButtonState state) {
        return main_window_texts::kStateWords[indexOf(state)];
    }
    static QString name(ButtonState state, const char* setting, const char* kind) {
        return QStringLiteral("按钮%1_%2_%3").arg(word(state), setting, kind);
    }
    template <typename Control>
    Control* find(const QString& name) {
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

constexpr ButtonState N = ButtonState::Normal, H = ButtonState::Hot, P = ButtonState::Pressed,
                      D = ButtonState::Disabled;

void verticalGloss(Example& e, ButtonState state, Colour top, Colour bottom) {
    e.choose(state, "背景渐变方式", "从上到下");
    // The Normal page's pickers set the gradient colours in reverse order.
    const bool reversed = state == N;
    e.pick(state, "渐变背景颜色1", reversed ? bottom : top);
    e.pick(state, "渐变背景颜色2", rgb(255, 255, 255));
    e.pick(state, "渐变背景颜色3", reversed ? top : bottom);
}

QString pictureFile(const QString& folder) {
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
    const QString path = QDir(folder).filePath("landscape.png");
    image.save(path);
    return path;
}

using Recipe = std::function<void(Example&)>;

struct Named {
    const char* file;
    Recipe recipe;
};

std::vector<Named> recipes(const QString& picture) {
    return {
        {"01-flat",
         [](Example& e) {
             e.shared("高度", "40");
             e.shared("宽度", "140");
             e.forAll([&](ButtonState s) { e.pick(s, "按钮文字颜色", rgb(255, 255, 255)); });
             e.pick(N, "按钮背景颜色", rgb(52, 120, 246));
             e.pick(H, "按钮背景颜色", rgb(80, 150, 255));
             e.pick(P, "按钮背景颜色", rgb(30, 90, 200));
             e.pick(D, "按钮背景颜色", rgb(160, 170, 190));
         }},
        {"02-glossy-gradient",
         [](Example& e) {
             e.shared("高度", "44");
             e.shared("宽度", "150");
             verticalGloss(e, N, rgb(20, 120, 60), rgb(20, 120, 60));
             verticalGloss(e, H, rgb(40, 170, 90), rgb(40, 170, 90));
             verticalGloss(e, P, rgb(10, 90, 40), rgb(10, 90, 40));
             verticalGloss(e, D, rgb(140, 150, 140), rgb(140, 150, 140));
         }},
        {"03-gradient-frame",
         [](Example& e) {
             e.shared("高度", "50");
             e.shared("宽度", "160");
             e.forAll([&](ButtonState s) {
                 e.choose(s, "按钮效果", "渐变镜框式");
                 e.type(s, "渐变边框宽度", "8");
                 e.pick(s, "渐变边框颜色1", rgb(120, 80, 20));
                 e.pick(s, "渐变边框颜色2", rgb(250, 220, 140));
                 e.pick(s, "渐变边框颜色3", rgb(120, 80, 20));
             });
         }},
        {"04-engraved-caption",
         [](Example& e) {
             e.shared("高度", "48");
             e.shared("宽度", "150");
             e.forAll([&](ButtonState s) {
                 e.choose(s, "按钮文字效果", "凹入");
                 e.pick(s, "按钮文字颜色", rgb(110, 110, 110));
             });
             e.pick(N, "按钮背景颜色", rgb(200, 200, 200));
             e.pick(H, "按钮背景颜色", rgb(215, 215, 215));
             e.pick(P, "按钮背景颜色", rgb(185, 185, 185));
         }},
        {"05-rounded-pill",
         [](Example& e) {
             e.shared("高度", "40");
             e.shared("宽度", "160");
             e.shared("角度", "40");
             e.sharedCanvas(rgb(255, 255, 255));
             verticalGloss(e, N, rgb(230, 90, 30), rgb(230, 90, 30));
             verticalGloss(e, H, rgb(250, 130, 60), rgb(250, 130, 60));
             verticalGloss(e, P, rgb(190, 60, 10), rgb(190, 60, 10));
             verticalGloss(e, D, rgb(170, 160, 150), rgb(170, 160, 150));
         }},
        {"06-picture-background",
         [picture](Example& e) {
             e.shared("高度", "90");
             e.shared("宽度", "120");
             e.sharedPicture(picture);
             e.forAll([&](ButtonState s) {
                 e.choose(s, "底图方式", "底图居中");
                 e.pick(s, "按钮文字颜色", rgb(255, 255, 255));
                 e.choose(s, "按钮文字效果", "阴影");
             });
         }},
        {"07-raised-border",
         [](Example& e) {
             e.shared("高度", "36");
             e.shared("宽度", "120");
             e.forAll([&](ButtonState s) { e.choose(s, "按钮效果", "凸出式"); });
             e.choose(P, "按钮效果", "凹入式");
             e.forAll([&](ButtonState s) { e.pick(s, "按钮背景颜色", rgb(212, 208, 200)); });
         }},
        {"08-shadow-caption",
         [](Example& e) {
             e.shared("高度", "56");
             e.shared("宽度", "180");
             e.forAll([&](ButtonState s) {
                 e.chooseFont(s, FontSpec{0, true, false, false, false, 16, "宋体"});
                 e.choose(s, "按钮文字效果", "阴影");
                 e.pick(s, "按钮文字颜色", rgb(255, 240, 120));
                 e.pick(s, "按钮背景颜色", rgb(60, 40, 110));
             });
         }},
        {"09-diagonal-gradient",
         [](Example& e) {
             e.shared("高度", "60");
             e.shared("宽度", "160");
             e.forAll([&](ButtonState s) {
                 e.choose(s, "背景渐变方式", "从左上到右下");
                 e.pick(s, "渐变背景颜色1", rgb(120, 40, 200));
                 e.pick(s, "渐变背景颜色2", rgb(240, 120, 200));
                 e.pick(s, "渐变背景颜色3", rgb(250, 200, 120));
                 e.pick(s, "按钮文字颜色", rgb(255, 255, 255));
             });
         }},
        {"10-small-rounded",
         [](Example& e) {
             e.shared("高度", "26");
             e.shared("宽度", "80");
             e.shared("角度", "10");
             e.sharedCanvas(rgb(240, 240, 240));
             e.forAll([&](ButtonState s) { e.choose(s, "按钮效果", "单线边框式"); });
         }},
        {"11-four-canvases",
         [](Example& e) {
             e.shared("高度", "50");
             e.shared("宽度", "150");
             e.shared("角度", "16");
             const Colour canvases[] = {rgb(255, 255, 255), rgb(230, 240, 255), rgb(255, 235, 220),
                                        rgb(220, 220, 220)};
             for (ButtonState s : kButtonStates) {
                 e.pick(s, "按钮画布颜色", canvases[indexOf(s)]);
             }
         }},
        {"12-left-aligned-line",
         [](Example& e) {
             e.shared("高度", "40");
             e.shared("宽度", "200");
             e.forAll([&](ButtonState s) {
                 e.choose(s, "按钮效果", "单线边框式");
                 e.align(s, "中左");
                 e.pick(s, "按钮背景颜色", rgb(250, 250, 250));
             });
         }},
    };
}

}  // namespace
}  // namespace brontel

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: brontel-make-examples OUTPUT-FOLDER\n", stderr);
        return 2;
    }
    QApplication application(argc, argv);
    const QString output = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(output);
    const QTemporaryDir scratch;
    const QString picture = brontel::pictureFile(scratch.path());
    for (const auto& [file, recipe] : brontel::recipes(picture)) {
        brontel::Example example;
        recipe(example);
        if (!example.save(QDir(output).filePath(QString(file) + ".brontel"))) return 1;
        std::printf("wrote %s.brontel\n", file);
    }
    return 0;
}
