/*
 * Builds the preview board's group: for each button state, a face and a canvas sharing one cell of
 * a 2 x 2 grid, plus one selection frame and four caption labels, all children of the group.
 * stack() then fixes the z-order, so creation order doesn't decide what lies on top. frameFace
 * only moves the frame and never resizes it, which works because every cell is 270 x 220. A
 * ReleaseUnderPointer over the faces is created last, once all four faces exist.
 */
#include "ui/window/face_board.h"

#include <array>

#include "model/initial_styles.h"
#include "ui/texts/main_window_texts.h"
#include "ui/widgets/face_widget.h"
#include "ui/widgets/group_box.h"
#include "ui/widgets/release_under_pointer.h"
#include "ui/widgets/selection_frame.h"
#include "ui/widgets/stacking.h"
#include "ui/window/main_window_layout.h"

namespace brontel {
namespace {

namespace texts = main_window_texts;

// The cells, Normal at the top left, Hot at the top right, Pressed and Disabled below.
constexpr PerState<QRect> kCells{
    {{12, 31, 270, 220}, {287, 31, 270, 220}, {12, 255, 270, 220}, {287, 255, 270, 220}}};
// The Normal cell grown by 2 on each side: 12 - 2 = 10, 31 - 2 = 29, 270 + 4 = 274, 220 + 4 = 224.
// The board therefore starts with the Normal face framed.
constexpr QRect kSelectionFramePlace{10, 29, 274, 224};

struct BoardCaption {
    const char* name;
    ButtonState state;
    QRect place;
};

// The caption text is looked up by state, so this listing order, with Disabled before Pressed,
// affects only the order the labels are made and stacked in.
constexpr std::array<BoardCaption, 4> kCaptions{
    {{"标签59", ButtonState::Normal, {16, 9, 64, 24}},
     {"标签60", ButtonState::Hot, {504, 9, 64, 24}},
     {"标签62", ButtonState::Disabled, {503, 476, 64, 24}},
     {"标签61", ButtonState::Pressed, {16, 476, 64, 24}}}};

// Canvas names are this name plus a suffix, so each face and its canvas carry distinct object
// names.
QString faceName(ButtonState state) {
    return QStringLiteral("标签_%1按钮").arg(texts::kStateWords[indexOf(state)]);
}

// Faces, canvases and caption labels are all FaceWidgets, differing only in style. Each is
// parented to `parent`, which then owns it.
FaceWidget* makeFace(FaceStyle style, const QString& name, const QRect& place, QWidget* parent) {
    auto* face = new FaceWidget(std::move(style), parent);
    face->setObjectName(name);
    face->setGeometry(place);
    return face;
}

}  // namespace

FaceBoard::FaceBoard(QWidget* window)
    : group_(new GroupBox(texts::kBoardTitle, main_window_layout::kLargeTitlePixels, window)) {
    group_->setObjectName("分组框6");
    group_->setGeometry(main_window_layout::kBoardPlace);
    // A face and its canvas get the same rectangle; stack() puts the face over it, so the canvas
    // shows only where the face leaves gaps.
    for (ButtonState state : kButtonStates) {
        const QRect& cell = kCells[indexOf(state)];
        faces_[indexOf(state)] = makeFace(initialFaceStyle(state), faceName(state), cell, group_);
        canvases_[indexOf(state)] =
            makeFace(canvasStyle(), faceName(state) + QStringLiteral("_画板"), cell, group_);
    }
    selectionFrame_ = new SelectionFrame(selectionFrameStyle(), group_);
    selectionFrame_->setObjectName("边框_标签");
    selectionFrame_->setGeometry(kSelectionFramePlace);
    stack(makeCaptions());
    // A face reacts to a release over it, wherever the press began.
    new ReleaseUnderPointer({faces_.begin(), faces_.end()}, group_);
}

std::vector<QWidget*> FaceBoard::makeCaptions() const {
    std::vector<QWidget*> captions;
    for (const BoardCaption& caption : kCaptions) {
        const char* text = texts::kBoardCaptions[indexOf(caption.state)];
        captions.push_back(makeFace(plainLabelStyle(text), caption.name, caption.place, group_));
    }
    return captions;
}

// Faces over their canvases, canvases over the selection frame, the frame over the captions.
void FaceBoard::stack(const std::vector<QWidget*>& captions) const {
    // No two cells overlap (x 12..282 against 287..557, y 31..251 against 255..475), so only the
    // grouping matters here, not the order of the faces among themselves.
    std::vector<QWidget*> topmostFirst{faces_[3],    faces_[2],    faces_[1],
                                       faces_[0],    canvases_[0], canvases_[1],
                                       canvases_[2], canvases_[3], selectionFrame_};
    // Captions go last, below the frame whose rim they could otherwise hide.
    topmostFirst.insert(topmostFirst.end(), captions.begin(), captions.end());
    stackTopmostFirst(topmostFirst);
}

void FaceBoard::frameFace(ButtonState state) const {
    const FaceWidget& target = face(state);
    // With a rim of 2, the Hot cell at (287, 31) puts the frame at (285, 29).
    selectionFrame_->moveTo({target.x() - SelectionFrame::kRim, target.y() - SelectionFrame::kRim});
}

}  // namespace brontel
