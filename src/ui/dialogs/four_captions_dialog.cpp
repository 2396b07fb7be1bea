/*
 * Edits the four state captions in one fixed, frameless window and writes them back only on
 * confirmation. The constructor styles the window and builds a row per state, a coloured label and
 * an edit box. It then fills the boxes from the referenced texts and centres the window. While the
 * unify box is ticked, every change to the first box is copied into the other three. Ticking
 * copies the first box at once, and unticking empties the other three. confirm() stores all four
 * boxes, in state order, into the caller's PerState.
 */
#include "ui/dialogs/four_captions_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <limits>

#include "ui/dialogs/caption_dialog_look.h"
#include "ui/platform/screen_centre.h"
#include "ui/widgets/edit_box.h"
#include "ui/widgets/group_box.h"

namespace brontel {

namespace {

const QString kGroupTitle = QStringLiteral("按钮文字设定");
const QString kUnifyText = QStringLiteral("统一使用正常按钮文字");
const QString kOkText = QStringLiteral("确定");
const QString kCancelText = QStringLiteral("取消");

constexpr QSize kSize(296, 174);
constexpr int kGroupTitlePixels = 12;

struct CaptionRow {
    QString labelText;
    QColor labelColour;
};

// One row per state, looked up by indexOf(state). Each colour fills the background of its state's
// label.
const PerState<CaptionRow> kRows{{
    {QStringLiteral("正常按钮文字"), QColor(255, 168, 255)},
    {QStringLiteral("点燃按钮文字"), QColor(138, 217, 255)},
    {QStringLiteral("按下按钮文字"), QColor(96, 255, 152)},
    {QStringLiteral("禁止按钮文字"), QColor(255, 255, 128)},
}};

constexpr int kRowTop = 16;
constexpr int kRowPitch = 24;

// The suffix counts from 1; the state at index 2 gives, for example, "标签3".
QString numbered(const char* kind, ButtonState state) {
    return QString::fromUtf8(kind) + QString::number(indexOf(state) + 1);
}

}  // namespace

FourCaptionsDialog::FourCaptionsDialog(PerState<std::string>& stateTexts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), stateTexts_(stateTexts) {
    makeCaptionDialogWindow(*this, kSize);
    placeControls();
    showStateTexts();
    centreOnScreen(*this);
}

bool FourCaptionsDialog::edit(PerState<std::string>& stateTexts, QWidget* parent) {
    FourCaptionsDialog dialog(stateTexts, parent);
    return dialog.exec() == QDialog::Accepted;
}

void FourCaptionsDialog::placeControls() {
    auto* group = new GroupBox(kGroupTitle, kGroupTitlePixels, this);
    group->setObjectName(QStringLiteral("分组框1"));
    group->setGeometry(6, 3, 285, 168);

    for (const ButtonState state : kButtonStates) placeCaptionRow(*group, state);

    unifyBox_ = new QCheckBox(kUnifyText, group);
    unifyBox_->setObjectName(QStringLiteral("选择框1"));
    unifyBox_->setGeometry(80, 110, 152, 24);
    connect(unifyBox_, &QCheckBox::clicked, this, &FourCaptionsDialog::onUnifyClicked);
    // Only the first box is connected, because its text is the one the other three follow.
    connect(boxes_[0], &EditBox::contentChanged, this, &FourCaptionsDialog::onFirstBoxChanged);

    QPushButton* ok = addCaptionDialogButton(*group, kOkText, QRect(72, 134, 64, 24));
    ok->setObjectName(QStringLiteral("按钮1"));
    connect(ok, &QPushButton::clicked, this, &FourCaptionsDialog::confirm);

    QPushButton* cancel = addCaptionDialogButton(*group, kCancelText, QRect(150, 134, 64, 24));
    cancel->setObjectName(QStringLiteral("按钮2"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FourCaptionsDialog::placeCaptionRow(QWidget& group, ButtonState state) {
    // The rows step down by the pitch; the state at index 3 starts at 16 + 24 × 3 = 88 pixels.
    const int top = kRowTop + kRowPitch * static_cast<int>(indexOf(state));
    const CaptionRow& row = kRows[indexOf(state)];

    auto* label = new QLabel(row.labelText, &group);
    label->setObjectName(numbered("标签", state));
    label->setGeometry(8, top, 80, 20);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setAutoFillBackground(true);
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, row.labelColour);
    label->setPalette(colours);

    auto* box = new EditBox(&group);
    box->setObjectName(numbered("编辑框", state));
    box->setGeometry(86, top, 192, 20);
    // Setting the largest int removes any practical length limit the box would otherwise put on a
    // caption.
    box->setMaxLength(std::numeric_limits<int>::max());
    boxes_[indexOf(state)] = box;
    // The label's right end overlaps the box by two pixels and lies above it.
    label->raise();
}

void FourCaptionsDialog::showStateTexts() {
    // The first box receives the focus before the texts are filled in.
    boxes_[0]->setFocus();
    for (const ButtonState state : kButtonStates)
        boxes_[indexOf(state)]->setContent(QString::fromStdString(stateTexts_[indexOf(state)]));
}

void FourCaptionsDialog::onFirstBoxChanged() {
    // This also fires while showStateTexts() fills box 0. The unify box is never ticked at that
    // point, so nothing is copied then.
    if (unifyBox_->isChecked()) copyFirstBoxToOthers(boxes_[0]->content());
}

void FourCaptionsDialog::onUnifyClicked(bool ticked) {
    // Unticking does not bring the earlier texts back: the three boxes start empty.
    copyFirstBoxToOthers(ticked ? boxes_[0]->content() : QString());
}

void FourCaptionsDialog::copyFirstBoxToOthers(const QString& text) {
    // The copying starts at index 1, so the first box is only ever the source. Setting boxes 1 to
    // 3 does not call back here, because only box 0 is connected.
    for (std::size_t i = 1; i < boxes_.size(); ++i) boxes_[i]->setContent(text);
}

void FourCaptionsDialog::confirm() {
    // boxes_ and stateTexts_ share the indexOf() order, so box i always lands in state i's text.
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        stateTexts_[i] = boxes_[i]->content().toStdString();
    accept();
}

}  // namespace brontel
