/*
 * Tests the font and picture choosers that open when the mouse is released over a page's edit box.
 * SettingsHandlersTest supplies a wired window and scripted dialogs: fontAnswers and fileAnswers
 * are used up in order, with nullopt meaning cancel. fontsOpenedWith and filesOpenedWith record
 * what each dialog was opened with. Each test checks the field's text, the face's style and the
 * combo's enabled state afterwards. PictureRow treats the Hot page's picture row as a state
 * machine, and each transition starts from a fresh window.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "model/bytes.h"
#include "settings_handlers_fixture.h"

namespace brontel::test {
namespace {

class ChooserHandlersTest : public SettingsHandlersTest {
protected:
    // The picture's exact file bytes are kept so that a loaded picture can be compared with the
    // file as written.
    ChooserHandlersTest() {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(qRgb(0, 0, 255));
        picturePath = folder.filePath("blue.bmp");
        EXPECT_TRUE(image.save(picturePath, "BMP"));
        QFile file(picturePath);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        pictureBytes.assign(content.begin(), content.end());
    }

    // A full click over the box is what opens its chooser.
    void releaseOver(EditBox& box) { QTest::mouseClick(&box, Qt::LeftButton); }

    QTemporaryDir folder;
    QString picturePath;
    Bytes pictureBytes;
};

FontSpec songTypeface(int size, bool bold, bool italic, bool strikeout, bool underline) {
    return FontSpec{.angle = 0,
                    .bold = bold,
                    .italic = italic,
                    .strikeout = strikeout,
                    .underline = underline,
                    .size = size,
                    .name = "宋体"};
}

// Cancelled, even the first time, the face takes the user-interface font, 12 pixels high.
TEST_F(ChooserHandlersTest, FontCancelledTakesTheUserInterfaceFont) {
    const ButtonState hot = ButtonState::Hot;
    releaseOver(field(hot, "按钮文字字体"));
    EXPECT_EQ(field(hot, "按钮文字字体").content(), "宋体,字体大小：9");
    EXPECT_EQ(face(hot).style().font(), songTypeface(9, false, false, false, false));
    EXPECT_EQ(face(ButtonState::Normal).style().font(), std::nullopt);
    // Nothing was confirmed before, so the first dialog opens with a default FontSpec.
    EXPECT_EQ(dialogs.fontsOpenedWith.at(0), FontSpec{});
}

struct FontChoice {
    FontSpec chosen;
    const char* field;
};

TEST_F(ChooserHandlersTest, FontConfirmedTakesTheDialogsFaceSizeAndEffects) {
    const FontChoice cases[]{
        {songTypeface(12, true, true, false, false), "宋体,字体大小：12"},
        {songTypeface(20, false, false, true, false), "宋体,字体大小：20"},
        {songTypeface(8, false, false, false, true), "宋体,字体大小：8"},
        {FontSpec{.angle = 900, .size = -3, .name = "DejaVu Sans"}, "DejaVu Sans,字体大小：-3"},
    };
    const ButtonState pressed = ButtonState::Pressed;
    for (const FontChoice& c : cases) {
        SCOPED_TRACE(c.field);
        dialogs.fontAnswers = {c.chosen};
        releaseOver(field(pressed, "按钮文字字体"));
        FontSpec expected = c.chosen;
        expected.angle = 0;
        EXPECT_EQ(face(pressed).style().font(), expected);
        EXPECT_EQ(field(pressed, "按钮文字字体").content(), QString::fromUtf8(c.field));
    }
}

TEST_F(ChooserHandlersTest, ABoldItalicFontDrawsTheCaptionDifferently) {
    const ButtonState normal = ButtonState::Normal;
    // The two answers are used up in order by the two releases below.
    dialogs.fontAnswers = {songTypeface(12, false, false, false, false),
                           songTypeface(12, true, true, false, false)};
    releaseOver(field(normal, "按钮文字字体"));
    const QImage plain = face(normal).grabFace();

    releaseOver(field(normal, "按钮文字字体"));
    EXPECT_NE(face(normal).grabFace(), plain);
}

TEST_F(ChooserHandlersTest, EveryChooserOpensWithItsLastConfirmedChoice) {
    const FontSpec first = songTypeface(14, true, false, false, false);
    dialogs.fontAnswers = {first, std::nullopt, std::nullopt};
    EditBox& hotFont = field(ButtonState::Hot, "按钮文字字体");
    releaseOver(hotFont);
    releaseOver(hotFont);  // cancelled: remembers the first still
    releaseOver(field(ButtonState::Disabled, "按钮文字字体"));  // a chooser of its own
    // Hot's second open gets the first font, and its third is the cancel. Disabled keeps its own
    // memory, so it starts from the default.
    EXPECT_EQ(dialogs.fontsOpenedWith, (std::vector<FontSpec>{FontSpec{}, first, FontSpec{}}));

    // A placement must be chosen first, because the picture field is off until then.
    choose(combo(ButtonState::Hot, "底图方式"), "底图居中");
    dialogs.fileAnswers = {picturePath, std::nullopt, std::nullopt};
    EditBox& hotPicture = field(ButtonState::Hot, "按钮底图");
    releaseOver(hotPicture);
    releaseOver(hotPicture);
    releaseOver(hotPicture);
    // The first open has an empty path. Later ones get the last confirmed path, even after a
    // cancel.
    EXPECT_EQ(dialogs.filesOpenedWith, (std::vector<QString>{"", picturePath, picturePath}));
}

// The picture row of a page, as the user sees it.
enum class Row { Off, Ready, Loaded, Cleared, Unknown };

enum class Step { ChooseTopLeft, ChooseTiled, ChooseCentred, ChooseNone, PickFile, CancelFile };

// A fresh window whose Hot page's picture row is driven the way the user can: a disabled
// control does not react.
class PictureRow : public WiredWindow {
public:
    // Path and bytes are what the row must show and hold once it is Loaded.
    PictureRow(QString path, Bytes bytes) : path_(std::move(path)), bytes_(std::move(bytes)) {}

    // Combo steps do nothing while the combo is disabled, as for a user.
    void take(Step step) {
        switch (step) {
            case Step::ChooseTopLeft:
                return chooseIfEnabled("底图左上");
            case Step::ChooseTiled:
                return chooseIfEnabled("底图平铺");
            case Step::ChooseCentred:
                return chooseIfEnabled("底图居中");
            case Step::ChooseNone:
                return chooseIfEnabled("不使用");
            case Step::PickFile:
                return releaseField(path_);
            case Step::CancelFile:
                return releaseField(std::nullopt);
        }
    }

    // Classifies the row by whether the combo is enabled, whether the field is enabled, the mode
    // value, the field's text and the face's picture. Off requires mode value 3, which ChooseNone
    // reaches. Any mix that fits no pattern gives Unknown, which fails the check.
    Row row() {
        ComboBox& mode = combo(kState, "底图方式");
        EditBox& path = field(kState, "按钮底图");
        const Bytes& picture = face(kState).style().picture();
        const bool modeOn = mode.isEnabled(), fieldOn = path.isEnabled();
        const bool placed = mode.currentValue() != 3;
        if (modeOn && !placed && !fieldOn && path.content() == "点击设置" && picture.empty())
            return Row::Off;
        if (modeOn && placed && fieldOn && path.content() == "点击设置" && picture.empty())
            return Row::Ready;
        if (modeOn && placed && fieldOn && path.content() == path_ && picture == bytes_)
            return Row::Loaded;
        if (!modeOn && placed && fieldOn && path.content().isEmpty() && picture.empty())
            return Row::Cleared;
        return Row::Unknown;
    }

    // The table below gives 0 for top-left, 1 for tiled and 2 for centred. ChooseNone keeps the
    // previous value, and a fresh page starts at 2.
    int pictureMode() { return face(kState).style().pictureMode(); }

private:
    static constexpr ButtonState kState = ButtonState::Hot;

    void chooseIfEnabled(const char* item) {
        ComboBox& mode = combo(kState, "底图方式");
        if (mode.isEnabled()) choose(mode, item);
    }
    // Answers are queued only around this one click and cleared afterwards, so a click on an off
    // field leaves nothing for a later step to consume.
    void releaseField(std::optional<QString> answer) {
        dialogs.fileAnswers = {std::move(answer)};
        QTest::mouseClick(&field(kState, "按钮底图"), Qt::LeftButton);
        dialogs.fileAnswers.clear();
    }

    QString path_;
    Bytes bytes_;
};

struct Transition {
    std::vector<Step> before;
    Step step;
    Row after;
    // The face's picture mode expected after the step.
    int pictureMode;
};

TEST_F(ChooserHandlersTest, PictureRowMovesBetweenOffReadyLoadedAndCleared) {
    using enum Step;
    const std::vector<Step> ready{ChooseTiled};
    const std::vector<Step> loaded{ChooseCentred, PickFile};
    const std::vector<Step> cleared{ChooseCentred, PickFile, CancelFile};
    // Once Cleared, the combo is off, so ChooseTiled changes nothing. The last case shows
    // ChooseNone dropping a loaded picture back to Ready.
    const Transition transitions[]{
        {{}, ChooseTiled, Row::Ready, 1},
        {{}, PickFile, Row::Off, 2},  // the field is off: no dialog opens
        {ready, PickFile, Row::Loaded, 1},
        {ready, CancelFile, Row::Cleared, 1},
        {ready, ChooseNone, Row::Off, 1},
        {ready, ChooseTopLeft, Row::Ready, 0},
        {loaded, ChooseTopLeft, Row::Loaded, 0},
        {loaded, PickFile, Row::Loaded, 2},
        {loaded, CancelFile, Row::Cleared, 2},
        {loaded, ChooseNone, Row::Off, 2},
        {cleared, PickFile, Row::Loaded, 2},
        {cleared, CancelFile, Row::Cleared, 2},
        {cleared, ChooseTiled, Row::Cleared, 2},  // the combo is off
        {{ChooseTiled, PickFile, ChooseNone}, ChooseTopLeft, Row::Ready, 0},
    };
    for (const Transition& t : transitions) {
        SCOPED_TRACE(testing::Message()
                     << "after " << t.before.size() << " steps, step " << static_cast<int>(t.step));
        // A new window per transition, so no state carries over between cases.
        PictureRow row(picturePath, pictureBytes);
        for (Step step : t.before) row.take(step);
        row.take(t.step);
        EXPECT_EQ(row.row(), t.after);
        EXPECT_EQ(row.pictureMode(), t.pictureMode);
    }
}

// Centred by the row's placement, the picture's blue shows above the caption's line.
TEST_F(ChooserHandlersTest, ALoadedPictureIsDrawnWithTheRowsPlacement) {
    const ButtonState disabled = ButtonState::Disabled;
    choose(combo(disabled, "底图方式"), "底图左上");
    dialogs.fileAnswers = {picturePath};
    releaseOver(field(disabled, "按钮底图"));
    const QImage image = face(disabled).grabFace();
    // (2,2) lies inside the 40 by 30 picture placed at the top left.
    EXPECT_EQ(pixelAt(image, 2, 2), 0xFF0000u);
    // x = 45 is past the picture's 40-pixel width.
    EXPECT_EQ(pixelAt(image, 45, 2), 0x97FFFFu);  // the face's own background
}

TEST_F(ChooserHandlersTest, AnUnreadablePictureStillShowsThePathAndSwitchesTheComboOn) {
    const ButtonState normal = ButtonState::Normal;
    choose(combo(normal, "底图方式"), "底图平铺");
    // A missing file, a folder and an empty path all fail to load as pictures.
    for (const QString& path : {folder.filePath("missing.gif"), folder.path(), QString()}) {
        SCOPED_TRACE(path.toStdString());
        dialogs.fileAnswers = {path};
        releaseOver(field(normal, "按钮底图"));
        EXPECT_EQ(field(normal, "按钮底图").content(), path);
        EXPECT_TRUE(face(normal).style().picture().empty());
        EXPECT_TRUE(combo(normal, "底图方式").isEnabled());
    }
}

}  // namespace
}  // namespace brontel::test
