/*
 * Builds the export form and keeps each choice's enabled state and tooltip in step with the
 * others. Every control change re-reads the whole selection through options(). updateChoices()
 * then tries each alternative on its own against exportOptionsProblem(), disables those that would
 * leave options that cannot be exported, and puts the reason in the tooltip. updateNotes() lists
 * separately what the user should know for the chosen skin and look. placeControls() must run
 * before showOptions(), and the choices and notes are worked out again after the starting options
 * are all shown.
 */
#include "ui/dialogs/export_as_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <algorithm>
#include <functional>

#include "export/export_pipeline.h"
#include "ui/texts/problem_texts.h"
#include "ui/widgets/combo_box.h"

namespace brontel {
namespace {

// The same title also heads the folder chooser that chooseFolder() opens.
const QString kTitle = QStringLiteral("导出为");
const QString kFolderLabel = QStringLiteral("文件夹");
const QString kChooseText = QStringLiteral("选择…");
const QString kFormatLabel = QStringLiteral("格式");
const QString kScalesLabel = QStringLiteral("倍数");
const QString kLayoutLabel = QStringLiteral("排列");
const QString kKitLabel = QStringLiteral("皮肤");
const QString kExportText = QStringLiteral("导出");
const QString kCancelText = QStringLiteral("取消");
const QString kNotePrefix = QStringLiteral("注意：");

// Each item carries its int value as item data, so the boxes are selected and read by value rather
// than by position.
QComboBox* comboOf(const QString& name, const QList<QPair<QString, int>>& items, QWidget* parent) {
    auto* box = new ComboBox(parent);
    box->setObjectName(name);
    for (const auto& [text, value] : items) box->addValuedItem(text, value);
    return box;
}

// findData() gives -1 for a value no item has. setCurrentIndex(-1) then leaves the box with no
// selection, and its currentData().toInt() reads as 0.
void selectData(QComboBox& box, int value) {
    box.setCurrentIndex(box.findData(value));
}

// Why the choices cannot be exported, and what to choose instead.
QString problemText(const ExportOptionsProblem& problem) {
    using Kind = ExportOptionsProblem::Kind;
    // Every known kind returns here; the empty string after the switch covers a kind value outside
    // the enumerators.
    switch (problem.kind) {
        case Kind::NoScale:
            return QStringLiteral("至少要导出一个倍数：先勾选另一个倍数，再取消这一个。");
        case Kind::ScaleOutOfRange:
            // problem.scale fills %1; for example, a scale of 5 reads "倍数 5 不在 1 到 4 之间。".
            return QStringLiteral("倍数 %1 不在 1 到 4 之间。").arg(problem.scale);
        case Kind::ScaleRepeated:
            return QStringLiteral("倍数 %1 选了两次。").arg(problem.scale);
        case Kind::KitWithSheet:
            return QStringLiteral(
                "只有网页 CSS 皮肤把各状态拼成一张图，其他皮肤按状态引用单独的图片文件："
                "要一张图，请把皮肤改为“无”或“网页 CSS”；要这个皮肤，"
                "请把排列改为“四个文件”。");
    }
    return {};
}

// Works on a copy and returns it. The scale is removed, and put back in sorted place when chosen,
// so an ascending list stays ascending with that scale at most once. Example: {1,3} with 2 chosen
// gives {1,2,3}; {1,2,3} with 2 unchosen gives {1,3}. upper_bound needs the list sorted, which
// options() ensures.
ExportOptions withScale(ExportOptions options, int scale, bool chosen) {
    std::vector<int>& scales = options.scales;
    std::erase(scales, scale);
    if (chosen) scales.insert(std::upper_bound(scales.begin(), scales.end(), scale), scale);
    return options;
}

// A choice is offered when taking it leaves choices that can be exported; otherwise it is
// disabled and its tooltip says why.
void offerChoice(QWidget& choice, const ExportOptions& taken) {
    // An empty result means the options taken can be exported, so the choice is enabled and its
    // tooltip is cleared.
    const auto problem = exportOptionsProblem(taken);
    choice.setEnabled(!problem);
    choice.setToolTip(problem ? problemText(*problem) : QString());
}

// For each item, take() is applied to a copy of the shown options to see what picking that item
// would give. The item is disabled in the model when that copy has a problem. This relies on the
// box's default QStandardItemModel to reach the items' enabled flags.
void offerItems(QComboBox& box, const ExportOptions& shown,
                const std::function<void(ExportOptions&, int value)>& take) {
    auto* items = qobject_cast<QStandardItemModel*>(box.model());
    for (int i = 0; i < box.count(); ++i) {
        ExportOptions taken = shown;
        take(taken, box.itemData(i).toInt());
        const auto problem = exportOptionsProblem(taken);
        items->item(i)->setEnabled(!problem);
        // An empty QVariant removes the tooltip of an item that is allowed again.
        box.setItemData(i, problem ? problemText(*problem) : QVariant(), Qt::ToolTipRole);
    }
}

}  // namespace

ExportAsDialog::ExportAsDialog(const QString& folder, const ExportOptions& options,
                               const ButtonLook& look, QWidget* parent)
    : QDialog(parent), look_(look) {
    setObjectName(QStringLiteral("导出为_对话框"));
    setWindowTitle(kTitle);
    placeControls(folder);
    // The slots connected in placeControls() already fire while showOptions() sets the controls
    // one by one, each time on half-shown options. The two calls that follow settle the final
    // state.
    showOptions(options);
    updateChoices();
    updateNotes();
}

void ExportAsDialog::showOptions(const ExportOptions& options) {
    // The casts to int match the values given to comboOf() in placeControls(), so the item found
    // is the one for the enum value.
    selectData(*formatBox_, int(options.format));
    for (int scale = kSmallestScale; scale <= kLargestScale; ++scale) {
        const bool chosen =
            std::find(options.scales.begin(), options.scales.end(), scale) != options.scales.end();
        // The box for scale s sits at index s - 1; for example, 3× is scaleBoxes_[2]. setChecked()
        // fires toggled, and with it both update slots.
        scaleBoxes_[scale - 1]->setChecked(chosen);
    }
    selectData(*layoutBox_, int(options.layout));
    selectData(*kitBox_, int(options.kit));
}

// Each signal is connected as its widget is made, so all of them are live before the constructor
// calls showOptions().
void ExportAsDialog::placeControls(const QString& folder) {
    auto* form = new QFormLayout(this);
    folderField_ = new QLineEdit(folder, this);
    folderField_->setObjectName(QStringLiteral("导出为_文件夹_编辑框"));
    auto* choose = new QPushButton(kChooseText, this);
    choose->setObjectName(QStringLiteral("导出为_选择文件夹_按钮"));
    connect(choose, &QPushButton::clicked, this, &ExportAsDialog::chooseFolder);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folderField_);
    folderRow->addWidget(choose);
    form->addRow(kFolderLabel, folderRow);

    formatBox_ = comboOf(QStringLiteral("导出为_格式_组合框"),
                         {{QStringLiteral("BMP（24 位）"), int(ImageFormat::Bmp)},
                          {QStringLiteral("PNG（透明圆角）"), int(ImageFormat::Png)}},
                         this);
    form->addRow(kFormatLabel, formatBox_);

    auto* scaleRow = new QHBoxLayout;
    for (int scale = kSmallestScale; scale <= kLargestScale; ++scale) {
        // For scale 3 the box reads "3×" and is named "导出为_3倍_复选框".
        auto* box = new QCheckBox(QStringLiteral("%1×").arg(scale), this);
        box->setObjectName(QStringLiteral("导出为_%1倍_复选框").arg(scale));
        connect(box, &QCheckBox::toggled, this, &ExportAsDialog::updateChoices);
        // A scale change can alter the skin notes as well as which choices are possible, so both
        // slots follow each toggle.
        connect(box, &QCheckBox::toggled, this, &ExportAsDialog::updateNotes);
        scaleBoxes_[scale - 1] = box;
        scaleRow->addWidget(box);
    }
    form->addRow(kScalesLabel, scaleRow);

    layoutBox_ = comboOf(QStringLiteral("导出为_排列_组合框"),
                         {{QStringLiteral("四个文件"), int(SheetLayout::Files)},
                          {QStringLiteral("一张图，上下排列"), int(SheetLayout::Vertical)},
                          {QStringLiteral("一张图，左右排列"), int(SheetLayout::Horizontal)}},
                         this);
    form->addRow(kLayoutLabel, layoutBox_);
    kitBox_ = comboOf(QStringLiteral("导出为_皮肤_组合框"),
                      {{QStringLiteral("无"), int(SkinKit::None)},
                       {QStringLiteral("Qt 样式表"), int(SkinKit::Qss)},
                       {QStringLiteral("网页 CSS"), int(SkinKit::Css)},
                       {QStringLiteral("GTK 4 样式表"), int(SkinKit::Gtk)},
                       {QStringLiteral("Android 九宫格图"), int(SkinKit::Android)},
                       {QStringLiteral("Qt Quick（Imagine 风格）"), int(SkinKit::QtQuick)}},
                      this);
    form->addRow(kKitLabel, kitBox_);
    // A change in any of the three boxes rechecks every choice. Only a kit change, at the next
    // connection, refreshes the notes; format and layout changes leave the notes as they are.
    for (QComboBox* box : {formatBox_, layoutBox_, kitBox_}) {
        connect(box, &QComboBox::currentIndexChanged, this, &ExportAsDialog::updateChoices);
    }
    connect(kitBox_, &QComboBox::currentIndexChanged, this, &ExportAsDialog::updateNotes);
    notesLabel_ = new QLabel(this);
    notesLabel_->setObjectName(QStringLiteral("导出为_说明_标签"));
    notesLabel_->setWordWrap(true);
    form->addRow(notesLabel_);

    warning_ = new QLabel(this);
    warning_->setObjectName(QStringLiteral("导出为_无障碍_标签"));
    // Stays hidden until showWarning() gives it a non-empty text.
    warning_->hide();
    form->addRow(warning_);

    auto* buttons = new QDialogButtonBox(this);
    // Accepting is not checked again here. updateChoices() disables this button whenever the shown
    // options have a problem.
    exportButton_ = buttons->addButton(kExportText, QDialogButtonBox::AcceptRole);
    exportButton_->setObjectName(QStringLiteral("导出为_导出_按钮"));
    buttons->addButton(kCancelText, QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("导出为_取消_按钮"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

void ExportAsDialog::chooseFolder() {
    // A cancelled chooser returns an empty string, and the field then keeps its previous text.
    const QString chosen = QFileDialog::getExistingDirectory(this, kTitle, folderField_->text());
    if (!chosen.isEmpty()) folderField_->setText(chosen);
}

// Every choice the others leave possible is offered; the export button answers for choices
// that came in impossible, which the design's reader never lets through.
void ExportAsDialog::updateChoices() {
    // Every alternative is tested against the options exactly as shown. Each combo item is tried
    // in turn, then each scale box with its own toggle applied, and finally the unchanged options
    // for the export button.
    const ExportOptions shown = options();
    offerItems(*formatBox_, shown,
               [](ExportOptions& o, int value) { o.format = static_cast<ImageFormat>(value); });
    offerItems(*layoutBox_, shown,
               [](ExportOptions& o, int value) { o.layout = static_cast<SheetLayout>(value); });
    offerItems(*kitBox_, shown,
               [](ExportOptions& o, int value) { o.kit = static_cast<SkinKit>(value); });
    for (int scale = kSmallestScale; scale <= kLargestScale; ++scale) {
        QCheckBox& box = *scaleBoxes_[scale - 1];
        // A box is tested as if it were clicked. With only 2× ticked, unticking 2× would leave no
        // scale, so the 2× box is disabled with the NoScale text.
        offerChoice(box, withScale(shown, scale, !box.isChecked()));
    }
    offerChoice(*exportButton_, shown);
}

// Why the chosen skin keeps the design's size, and the like, as brontel-render notes them.
void ExportAsDialog::updateNotes() {
    QStringList notes;
    // Each note that exportNotesOf() derives from the options and the look becomes one line of
    // text.
    for (const ExportNote& note : exportNotesOf(options(), look_))
        notes.append(problem_texts::exportNote(note));
    // The notes follow the prefix, separated by full-width semicolons; two notes A and B read
    // "注意：A；B".
    notesLabel_->setText(notes.isEmpty() ? QString()
                                         : kNotePrefix + notes.join(QStringLiteral("；")));
    // With no notes the label is hidden, so an empty line takes no room in the form.
    notesLabel_->setHidden(notes.isEmpty());
}

void ExportAsDialog::showWarning(const QString& text) {
    warning_->setText(text);
    warning_->setVisible(!text.isEmpty());
}

QString ExportAsDialog::folder() const {
    return folderField_->text();
}

// The choices as the controls show them.
ExportOptions ExportAsDialog::options() const {
    ExportOptions options;
    // A box with no selection reads as 0 here, because currentData() is then invalid.
    options.format = static_cast<ImageFormat>(formatBox_->currentData().toInt());
    // Only ticked boxes make up the list, pushed in ascending order, which withScale() relies on
    // for its sorted insert.
    options.scales.clear();
    for (int scale = kSmallestScale; scale <= kLargestScale; ++scale) {
        if (scaleBoxes_[scale - 1]->isChecked()) options.scales.push_back(scale);
    }
    options.layout = static_cast<SheetLayout>(layoutBox_->currentData().toInt());
    options.kit = static_cast<SkinKit>(kitBox_->currentData().toInt());
    return options;
}

}  // namespace brontel
