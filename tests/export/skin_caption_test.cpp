#include "export/skin_caption.h"

#include <gtest/gtest.h>

namespace brontel {
namespace {

// A font name is read from the design file: it must not end the sheet's string or rule.
TEST(SkinCaption, AFontNameCannotBreakOutOfTheSheet) {
    EXPECT_EQ(quotedFamily("宋体"), "\"宋体\"");
    EXPECT_EQ(quotedFamily("a\";} x{color:red"), "\"a xcolor:red\"");
    EXPECT_EQ(quotedFamily(QString("a\\\nb</style>") + QChar(0x7F)), "\"ab/style\"");
}

TEST(SkinCaption, ColoursAndAlignmentInStyleSheetWords) {
    EXPECT_EQ(cssColour(0x00C08010), "#1080c0");
    FaceStyle face;
    face.setTextColour(0x000000FF);
    face.setHAlign(2);
    face.setFont(FontSpec{0, true, false, false, true, 9, "宋体"});
    const SkinCaption caption = skinCaptionOf(face);
    EXPECT_EQ(caption.colour, "#ff0000");
    EXPECT_EQ(caption.alignment, "right");
    const QString declarations = cssFontDeclarations(caption.font);
    EXPECT_TRUE(declarations.contains("font-size: 12px;")) << declarations.toStdString();
    EXPECT_TRUE(declarations.contains("font-weight: 700;"));
    EXPECT_TRUE(declarations.contains("text-decoration: underline;"));
}

}  // namespace
}  // namespace brontel
