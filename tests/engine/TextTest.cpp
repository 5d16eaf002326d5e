/*
 * Tests text from tag parsing to layout: which look each stretch gets, what remains as plain text,
 * how labels shrink, wrap and grow, and when the work is done. Parsing can be checked on RichText
 * alone, while the labels need a TestEngine. Layout waits until a label is painted or its size is
 * needed, so some tests paint or step before they look. Sizes that depend on the font are checked
 * as ranges.
 */
#include "engine/widgets/Text.h"

#include <gtest/gtest.h>

#include "engine/render/ScenePainter.h"
#include "engine/text/TextBlock.h"
#include "support/engine/TestEngine.h"

namespace vorak {
namespace {

Text* MakeLabel(std::string_view attributes, std::string text) {
    Text* label = Templates::InstantiateText(fmt::format("<Node><Text {}/></Node>", attributes))->Child(0)->As<Text>();
    // The text is set apart from the XML, whose parser would otherwise take the tags in it for
    // elements.
    label->SetText(std::move(text));
    return label;
}

TEST(RichText, NestedTagsApplyToTheirOwnStretch) {
    const auto rich = RichText::Parse(
        "a<color=#ff0000>b<size=40>c<color=#00ff00><size=50%>d</size></color></size>e</color>"
        "<sprite name=star>",
        20);
    std::vector<std::pair<std::optional<Color>, float>> looks;
    // Spans are looked up by byte in the text without its tags, here "abcde" followed by the
    // sprite at byte 5.
    for (std::size_t byte = 0; byte < 5; ++byte) looks.emplace_back(rich.SpanAt(byte).color, rich.SpanAt(byte).scale);
    const Color red{1, 0, 0}, green{0, 1, 0};
    // Sizes are relative to the base of 20, so 40 gives 2. The 50% also refers to the base and not
    // to the size around it, which would give 1. Closing tags bring back the look outside them.
    EXPECT_EQ(looks, (decltype(looks){{std::nullopt, 1}, {red, 1}, {red, 2}, {green, 0.5f}, {red, 1}}));
    EXPECT_EQ(rich.SpanAt(5).sprite, "star");
}

TEST(Text, ShowsWhatIsNoTagAndSurvivesBadBytes) {
    // A tag whose value cannot be read stays visible as text, while a stray closing tag vanishes.
    // The string with the zero byte states its length, as it would end early otherwise.
    const struct {
        std::string tagged, plain;
    } cases[] = {
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"<<color=#fff>a", "<a"},
        {"a</color></size>b", "ab"},
        {"<color=#zz>a<size=nan><size=><size=-3>", "<color=#zz>a<size=nan><size=><size=-3>"},
        {"<size=99999999>a", "a"},
        {"a<color=#fff", "a<color=#fff"},
        {"<>\n\n<", "<>\n\n<"},
        {"<color=#fff></color>", ""},
        {"<sprite name=icon_star>3", "3"},
        {std::string("a\xff\0b", 4), "a\uFFFD\uFFFDb"},
        {Text::Escape("<color=#f00><lt>"), "<color=#f00><lt>"},
    };
    TestEngine game;
    for (const auto& c : cases) {
        EXPECT_EQ(MakeLabel(R"(size="200 50" wrap="true" outline="2")", c.tagged)->PlainText(), c.plain);
    }
    // Nothing is compared here: painting must simply get through the odd sizes and the replaced
    // bytes.
    ScenePainter().PaintScene();
}

TEST(Text, ShrinksToItsBoxAndSaysWhenThatIsNotEnough) {
    // The range 21 to 39 means that the label shrank but stopped short of its minimum. At 20 the
    // text either still overflows or, when wrapping, has its long word broken. The Japanese line
    // has no spaces, but may break between characters: ten of them at 40 exceed 250, so they fill
    // two lines instead of shrinking.
    const struct {
        const char* attributes;
        const char* text;
        float smallest, largest;
        bool overflows;
    } cases[] = {
        {R"(size="300 50")", "Short", 40, 40, false},
        {R"(size="300 50")", "A somewhat longer line", 21, 39, false},
        {R"(size="100 50")", "A somewhat longer line", 20, 20, true},
        {R"(size="300 100" wrap="true")", "A somewhat longer line", 40, 40, false},
        // A long word shrinks before it is broken.
        {R"(size="300 400" wrap="true")", "Donaudampfschifffahrt", 21, 39, false},
        {R"(size="100 400" wrap="true")", "Donaudampfschifffahrt", 20, 20, false},
        {R"(size="250 100" wrap="true")", "戦闘に勝利しました。", 40, 40, false},
    };
    TestEngine game;
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} in {}", c.text, c.attributes));
        Text* label = MakeLabel(fmt::format(R"(fontSize="40" minFontSize="20" {})", c.attributes), c.text);
        EXPECT_GE(label->ShownFontSize(), c.smallest);
        EXPECT_LE(label->ShownFontSize(), c.largest);
        EXPECT_EQ(label->Overflows(), c.overflows);
    }
}

TEST(Text, AFittingLabelGrowsByWholeLinesInEveryLanguage) {
    TestEngine game;
    Text* label = MakeLabel(R"(fontSize="20" width="110" fit="height")", "one");
    game.Step();
    const float line = label->GetNode()->Size().y;
    label->SetText("戦闘に勝利しました。報酬です");
    game.Step();
    // At size 20 a line of 110 holds five full-width characters, so the 14 take three lines.
    EXPECT_NEAR(label->GetNode()->Size().y, 3 * line, 2);
    EXPECT_EQ(label->GetNode()->Size().x, 110);
}

TEST(Text, KnowsWhenItLacksAGlyphOrASprite) {
    TestEngine game;
    EXPECT_FALSE(MakeLabel("", "Größe ñ œ 한국어 简体 繁體 かな <sprite name=icon_star>")->LacksGlyph());
    // This code point is set aside for private use, so no ordinary font has a glyph for it.
    EXPECT_TRUE(MakeLabel("", "\U0010FF00")->LacksGlyph());
    EXPECT_TRUE(MakeLabel("", "<sprite name=no_such_icon>")->LacksGlyph());
}

TEST(Text, IsLaidOutOnlyWhenSeenAndOnlyOnce) {
    TestEngine game;
    ScenePainter painter;
    const std::size_t before = TextBlock::count;
    Text* label = MakeLabel(R"(size="200 50")", "12");
    MakeLabel(R"(size="200 50" y="5000")", "out of sight");
    game.Step();
    // Neither making the labels nor a step lays out any text.
    EXPECT_EQ(TextBlock::count, before);

    painter.PaintScene();
    label->SetText("12");
    label->SetColor({1, 0, 0, 0.5f});
    label->GetNode()->SetScale(2);
    painter.PaintScene();
    // The one layout belongs to the visible label. The same text again, a new colour or another
    // scale leaves it valid, and the label far above the screen never gets one.
    EXPECT_EQ(TextBlock::count, before + 1);
}

}  // namespace
}  // namespace vorak
