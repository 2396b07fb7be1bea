#include "ui/dialogs/export_as_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "ui/widgets/combo_box.h"

namespace brontel {
namespace {

const QString kTitle = QStringLiteral("导出为");
const QString kFolderLabel = QStringLiteral("文件夹");
const QString kChooseText = QStringLiteral("选择…");
const QString kFormatLabel = QStringLiteral("格式");
const QString kScalesLabel = QStringLiteral("倍数");
const QString kLayoutLabel = QStringLiteral("排列");
const QString kKitLabel = QStringLiteral("皮肤");
const QString kExportText = QStringLiteral("导出");
const QString kCancelText = QStringLiteral("取消");

QComboBox* comboOf(const QString& name, const QList<QPair<QString, int>>& items, QWidget* parent) {
    auto* box = new ComboBox(parent);
    box->setObjectName(name);
    for (const auto& [text, value] : items) box->addValuedItem(text, value);
    return box;
}

void selectData(QComboBox& box, int value) {
    box.setCurrentIndex(box.findData(value));
}

}  // namespace

ExportAsDialog::ExportAsDialog(const QString& folder, const ExportOptions& options, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("导出为_对话框"));
    setWindowTitle(kTitle);
    placeControls(folder);
    showOptions(options);
    updateExportButton();
}

void ExportAsDialog::showOptions(const ExportOptions& options) {
    selectData(*formatBox_, int(options.format));
    for (int scale = kSmallestScale; scale <= kLargestScale; ++scale) {
        const bool chosen =
            std::find(options.scales.begin(), options.scales.end(), scale) != options.scales.end();
        scaleBoxes_[scale - 1]->setChecked(chosen);
    }
    selectData(*layoutBox_, int(options.layout));
    selectData(*kitBox_, int(options.kit));
}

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
        auto* box = new QCheckBox(QStringLiteral("%1×").arg(scale), this);
        box->setObjectName(QStringLiteral("导出为_%1倍_复选框").arg(scale));
        connect(box, &QCheckBox::toggled, this, &ExportAsDialog::updateExportButton);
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
                       {QStringLiteral("网页 CSS"), int(SkinKit::Css)}},
                      this);
    form->addRow(kKitLabel, kitBox_);

    auto* buttons = new QDialogButtonBox(this);
    exportButton_ = buttons->addButton(kExportText, QDialogButtonBox::AcceptRole);
    exportButton_->setObjectName(QStringLiteral("导出为_导出_按钮"));
    buttons->addButton(kCancelText, QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("导出为_取消_按钮"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

void ExportAsDialog::chooseFolder() {
    const QString chosen = QFileDialog::getExistingDirectory(this, kTitle, folderField_->text());
    if (!chosen.isEmpty()) folderField_->setText(chosen);
}

// Only the scales can leave nothing to export: a Qt skin with a sheet is mended in options().
void ExportAsDialog::updateExportButton() {
    const auto problem = exportOptionsProblem(shownOptions());
    exportButton_->setEnabled(!problem ||
                              problem->kind == ExportOptionsProblem::Kind::QtSkinWithSheet);
}

QString ExportAsDialog::folder() const {
    return folderField_->text();
}

// The choices as the controls show them.
ExportOptions ExportAsDialog::shownOptions() const {
    ExportOptions options;
    options.format = static_cast<ImageFormat>(formatBox_->currentData().toInt());
    options.scales.clear();
    for (int scale = kSmallestScale; scale <= kLargestScale; ++scale) {
        if (scaleBoxes_[scale - 1]->isChecked()) options.scales.push_back(scale);
    }
    options.layout = static_cast<SheetLayout>(layoutBox_->currentData().toInt());
    options.kit = static_cast<SkinKit>(kitBox_->currentData().toInt());
    return options;
}

ExportOptions ExportAsDialog::options() const {
    ExportOptions options = shownOptions();
    // The Qt sheet names the four images: it comes with them, never with a sheet.
    const auto problem = exportOptionsProblem(options);
    if (problem && problem->kind == ExportOptionsProblem::Kind::QtSkinWithSheet) {
        options.layout = SheetLayout::Files;
    }
    return options;
}

}  // namespace brontel
