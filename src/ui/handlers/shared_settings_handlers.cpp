/*
 * Applies the shared group's fields to the board: height and width, corner diameter, canvas colour
 * and a picture shared by every face. Height and width go through one routine parameterised by a
 * SizeAxis. That routine clamps the field to its limit, stores the size in the shared settings and
 * resizes every canvas, every face and the selection frame. connectSharedSettingsHandlers links
 * each control's signal to its handler and captures group, board and normal page as pointers. The
 * picture handlers also enable or disable the normal page's gradient and back colour controls.
 */
#include "ui/handlers/shared_settings_handlers.h"

#include <QCoreApplication>
#include <algorithm>
#include <optional>

#include "design/picture_file.h"
#include "model/face_style.h"
#include "model/initial_styles.h"
#include "model/text_conversion.h"
#include "ui/dialogs/chooser_dialogs.h"
#include "ui/dialogs/picture_file_chooser.h"
#include "ui/texts/main_window_texts.h"
#include "ui/widgets/colour_picker.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/edit_box.h"
#include "ui/widgets/face_widget.h"
#include "ui/widgets/selection_frame.h"
#include "ui/window/face_board.h"
#include "ui/window/main_window.h"
#include "ui/window/settings_page.h"
#include "ui/window/shared_group.h"

namespace brontel {
namespace {

// A size above its limit by more than this is corrected to the limit.
constexpr double kLimitTolerance = 0.0000001;
// The selection frame is this much wider and higher than the faces, for its 2-pixel rim.
constexpr int kSelectionFrameMargin = 4;

// What the height and the width handlers differ in.
struct SizeAxis {
    // The largest size this axis accepts; a field value above it is rewritten to this number.
    int limit;
    // Member pointer that picks this axis's field in SharedGroup, so one routine serves both axes.
    EditBox* SharedGroup::*field;
    // Member pointer to the SharedSettings field that receives the size this axis applies.
    int SharedSettings::*setting;
    // Changes only this axis of a widget and keeps its other dimension.
    void (*resize)(QWidget& widget, int size);
};

const SizeAxis kHeightAxis{
    kMaxButtonHeight, &SharedGroup::heightField, &SharedSettings::buttonHeight,
    [](QWidget& widget, int height) { widget.resize(widget.width(), height); }};
const SizeAxis kWidthAxis{
    kMaxButtonWidth, &SharedGroup::widthField, &SharedSettings::buttonWidth,
    [](QWidget& widget, int width) { widget.resize(width, widget.height()); }};

// textToNumber yields a double, so a fraction in the field still counts in the limit test.
double fieldNumber(const EditBox& field) {
    return textToNumber(field.content().toStdString());
}
int fieldInteger(const EditBox& field) {
    return textToInteger(field.content().toStdString());
}

// Canvas and face of each state in turn, then the frame. A size below 0 shows as 0: the
// faces show nothing and the frame only its rim.
void resizeBoard(const SizeAxis& axis, const FaceBoard& board, int size) {
    const int shown = std::max(0, size);
    for (ButtonState state : kButtonStates) {
        axis.resize(board.canvas(state), shown);
        axis.resize(board.face(state), shown);
    }
    // The frame gets kSelectionFrameMargin more pixels than the faces; for example, a height of 30
    // gives a frame 34 pixels high.
    axis.resize(board.selectionFrame(), shown + kSelectionFrameMargin);
}

void onSizeChanged(const SizeAxis& axis, const SharedGroup& group, const FaceBoard& board,
                   SharedSettings& shared) {
    EditBox& field = *(group.*axis.field);
    // The limit is kept only when the field is over it. For example, with a limit of 200 and the
    // text 200.5, the field is rewritten to 200 and this run stores 200.
    int size = axis.limit;
    // The tolerance lets a value above the limit only by rounding noise, such as the limit plus
    // 1e-8, go on to truncation instead of being rewritten.
    if (fieldNumber(field) - axis.limit > kLimitTolerance) {
        // Raises this handler again, which applies the limit at once.
        field.setContent(QString::number(axis.limit));
    } else {
        // Within the limit, whatever truncateToPixels returns is stored; resizeBoard shows any
        // negative result as 0.
        size = truncateToPixels(fieldNumber(field));
    }
    // The text this run applies, compared after the events below to detect a newer edit.
    const QString applied = field.content();
    shared.*axis.setting = size;
    // Lets pending events, including further edits of this field, run before the board is resized.
    QCoreApplication::processEvents();
    // A change of the field among those events raised a run of its own for the newer text,
    // which has applied it: resizing to this run's size now would undo it.
    if (field.content() != applied) return;
    resizeBoard(axis, board, size);
    // Lets the resize and repaint events run before the handler returns.
    QCoreApplication::processEvents();
}

void setPictures(const FaceBoard& board, const Bytes& picture) {
    for (ButtonState state : kButtonStates) {
        // Every face gets the same bytes through changeStyle; dropSharedPicture passes empty bytes
        // here.
        board.face(state).changeStyle([&picture](FaceStyle& style) { style.setPicture(picture); });
    }
}

void useSharedPicture(const SharedGroup& group, const FaceBoard& board,
                      const SettingsPage& normalPage, const QString& path) {
    group.pictureField->setContent(path);
    // The picture is read from the field's content after it is set, so the field and the faces
    // refer to the same file.
    setPictures(board, readPictureFile(group.pictureField->content()).bytes);
    // While a shared picture is used, the normal page's gradient and back colour controls are
    // disabled; dropSharedPicture enables them again.
    normalPage.gradientMode->setEnabled(false);
    normalPage.backColour->setEnabled(false);
}

void dropSharedPicture(const SharedGroup& group, const FaceBoard& board,
                       const SettingsPage& normalPage) {
    group.pictureField->setContent(QString());
    setPictures(board, {});
    normalPage.backColour->setEnabled(true);
    normalPage.gradientMode->setEnabled(true);
    group.pictureField->setContent(main_window_texts::kClickToSet);
}

}  // namespace

void onHeightChanged(const SharedGroup& group, const FaceBoard& board, SharedSettings& shared) {
    onSizeChanged(kHeightAxis, group, board, shared);
}

void onWidthChanged(const SharedGroup& group, const FaceBoard& board, SharedSettings& shared) {
    onSizeChanged(kWidthAxis, group, board, shared);
}

void onCornerChanged(const SharedGroup& group, const FaceBoard& board, SharedSettings& shared) {
    // The diameter is stored in the shared settings before any face region changes.
    shared.cornerDiameter = fieldInteger(*group.cornerField);
    const FaceWidget& normal = board.face(ButtonState::Normal);
    for (ButtonState state : kButtonStates) {
        const int diameter = fieldInteger(*group.cornerField);
        FaceWidget& face = board.face(state);
        // Each face keeps its own width but takes the normal face's height for its region.
        face.setRoundedRegion(face.width(), normal.height(), diameter);
    }
}

void onSharedCanvasColourPicked(const SharedGroup& group, const FaceBoard& board) {
    const Colour colour = group.canvasColour->colour();
    for (ButtonState state : kButtonStates) {
        // Only the canvases change; the faces keep their own back colours.
        board.canvas(state).changeStyle(
            [colour](FaceStyle& style) { style.setBackColour(colour); });
    }
}

void onSharedPictureFieldReleased(const SharedGroup& group, const FaceBoard& board,
                                  const SettingsPage& normalPage, ChooserDialogs& dialogs) {
    PictureFileChooser& chooser = *group.pictureChooser;
    const std::optional<QString> path = dialogs.choosePictureFile(chooser);
    // When no path comes back, the shared picture is dropped rather than kept.
    if (!path) {
        dropSharedPicture(group, board, normalPage);
        return;
    }
    // The chooser remembers the chosen file before the picture is applied.
    chooser.setLastFile(*path);
    useSharedPicture(group, board, normalPage, *path);
}

void connectSharedSettingsHandlers(const MainWindow& window, SharedSettings& shared,
                                   ChooserDialogs& dialogs) {
    const SharedGroup* group = &window.sharedGroup();
    const FaceBoard* board = &window.board();
    const SettingsPage* normalPage = &window.settingsPage(ButtonState::Normal);
    // Each connection uses its control as context, so it ends when that control is destroyed.
    QObject::connect(group->heightField, &EditBox::contentChanged, group->heightField,
                     [group, board, &shared] { onHeightChanged(*group, *board, shared); });
    QObject::connect(group->widthField, &EditBox::contentChanged, group->widthField,
                     [group, board, &shared] { onWidthChanged(*group, *board, shared); });
    QObject::connect(group->cornerField, &EditBox::contentChanged, group->cornerField,
                     [group, board, &shared] { onCornerChanged(*group, *board, shared); });
    QObject::connect(group->canvasColour, &ColourPicker::colourPicked, group->canvasColour,
                     [group, board] { onSharedCanvasColourPicked(*group, *board); });
    QObject::connect(group->pictureField, &EditBox::activated, group->pictureField,
                     [group, board, normalPage, &dialogs] {
                         onSharedPictureFieldReleased(*group, *board, *normalPage, dialogs);
                     });
}

}  // namespace brontel
