/*
 * Checks the focus ring and the checked look through the design reader, writer and scaler. Every
 * ring and look must survive writeDesign then parseDesign unchanged. A design without them reads
 * as no ring with the pressed look, and writes neither key. Left-out ring members keep FocusRing's
 * defaults, and scaledDesign multiplies the ring's width and inset. Each bad value is refused with
 * one exact message whose line and column point at the value.
 */
#include <gtest/gtest.h>

#include "design/design_reader.h"
#include "design/design_writer.h"
#include "design/scaled_design.h"

namespace brontel {
namespace {

DesignReading parse(const std::string& json) {
    return parseDesign(QByteArray::fromStdString(json), "d.json", ".");
}

// The ring and the checked look are fields of format 2 on.
DesignReading parseFormat2(const std::string& members) {
    // The 14 characters before the members shift every column: in {"format": 2, "focusRing": true}
    // the value true begins at column 28, the column the first refusal below names.
    return parse(R"({"format": 2, )" + members + "}");
}

// Every ring style and range end, and every checked look, come back from a write and a read.
TEST(DesignAccessibility, RingAndCheckedLookSurviveAWriteAndARead) {
    // No ring, the defaults, and two rings pairing the lowest and highest accepted width and inset
    // with each style; with three looks this makes twelve round trips.
    const std::optional<FocusRing> rings[] = {
        std::nullopt,
        FocusRing{},
        FocusRing{0x123456, kMinFocusRingWidth, kMinFocusRingInset, FocusRingStyle::Dotted},
        FocusRing{0xFFFFFF, kMaxFocusRingWidth, kMaxFocusRingInset, FocusRingStyle::Solid},
    };
    for (const auto& ring : rings) {
        for (CheckedLook look : {CheckedLook::Normal, CheckedLook::Hot, CheckedLook::Pressed}) {
            Design design = initialDesign();
            design.focusRing = ring;
            design.checkedLook = look;
            const std::string text = writeDesign(design);
            const DesignReading reading = parse(text);
            ASSERT_TRUE(reading.design) << reading.error;
            EXPECT_EQ(*reading.design, design) << text;
        }
    }
}

// A design without them has no ring and checked buttons look pressed; writing it adds
// neither, so designs saved before keep their text.
TEST(DesignAccessibility, ADesignWithoutThemHasNoRingAndWritesNone) {
    const DesignReading reading = parse(R"({"width": 90})");
    ASSERT_TRUE(reading.design) << reading.error;
    EXPECT_FALSE(reading.design->focusRing);
    EXPECT_EQ(reading.design->checkedLook, CheckedLook::Pressed);
    const std::string text = writeDesign(*reading.design);
    EXPECT_EQ(text.find("focusRing"), std::string::npos);
    EXPECT_EQ(text.find("checkedLook"), std::string::npos);
}

TEST(DesignAccessibility, LeftOutRingMembersKeepTheirDefaults) {
    const DesignReading reading = parseFormat2(R"("focusRing": {"style": "dotted"})");
    ASSERT_TRUE(reading.design) << reading.error;
    FocusRing expected;
    expected.style = FocusRingStyle::Dotted;
    // The expectation is a default-constructed FocusRing with only the style changed, so every
    // other member must equal FocusRing's own default, not a value of the reader's choosing.
    EXPECT_EQ(reading.design->focusRing, expected);
}

TEST(DesignAccessibility, TheRingGrowsWithTheScale) {
    Design design = initialDesign();
    design.focusRing = FocusRing{0x0000FF, 3, 5, FocusRingStyle::Dotted};
    // Width 3 and inset 5 at scale 3 become 9 and 15, past the 1 to 4 and 0 to 8 the reader
    // accepts, so scaling is not held to the reading ranges; colour and style are kept.
    EXPECT_EQ(scaledDesign(design, 3).focusRing,
              (FocusRing{0x0000FF, 9, 15, FocusRingStyle::Dotted}));
}

TEST(DesignAccessibility, BadValuesAreRefusedNamingTheField) {
    // The ring's colour takes no "none", unlike face colours. checkedLook takes only a name, never
    // a number. Unknown ring members such as offset are refused rather than ignored.
    const std::pair<const char*, const char*> cases[] = {
        {R"("focusRing": true)",
         "d.json:1:28: field \"focusRing\": expected an object or null, found a boolean"},
        {R"("focusRing": {"width": 0})",
         "d.json:1:38: field \"focusRing.width\": must be from 1 to 4, found 0"},
        {R"("focusRing": {"width": 5})",
         "d.json:1:38: field \"focusRing.width\": must be from 1 to 4, found 5"},
        {R"("focusRing": {"width": 2.5})",
         "d.json:1:38: field \"focusRing.width\": expected an integer, found a fraction"},
        {R"("focusRing": {"width": "2"})",
         "d.json:1:38: field \"focusRing.width\": expected an integer, found a string"},
        {R"("focusRing": {"inset": -1})",
         "d.json:1:38: field \"focusRing.inset\": must be from 0 to 8, found -1"},
        {R"("focusRing": {"inset": 9})",
         "d.json:1:38: field \"focusRing.inset\": must be from 0 to 8, found 9"},
        {R"("focusRing": {"colour": "none"})",
         "d.json:1:39: field \"focusRing.colour\": \"none\" is not a colour; write \"#RRGGBB\""},
        {R"("focusRing": {"colour": "blue"})",
         "d.json:1:39: field \"focusRing.colour\": \"blue\" is not a colour; write \"#RRGGBB\""},
        {R"("focusRing": {"style": "dashed"})",
         "d.json:1:38: field \"focusRing.style\": \"dashed\" is not one of solid, dotted"},
        {R"("focusRing": {"offset": 1})", "d.json:1:39: field \"focusRing.offset\": unknown field"},
        {R"("checkedLook": "disabled")",
         "d.json:1:30: field \"checkedLook\": \"disabled\" is not one of normal, hot, pressed"},
        {R"("checkedLook": 2)",
         "d.json:1:30: field \"checkedLook\": expected one of normal, hot, pressed, found a "
         "number"},
    };
    for (const auto& [json, message] : cases) {
        const DesignReading reading = parseFormat2(json);
        EXPECT_FALSE(reading.design) << json;
        EXPECT_EQ(reading.error, message) << json;
    }
}

}  // namespace
}  // namespace brontel
