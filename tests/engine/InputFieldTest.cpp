/*
 * Drives an InputField through a TestEngine as a player would, with taps, typed text, keys and
 * unfinished compositions, and compares its text, its signals and what its label draws. Typing
 * reaches the field only while a tap has given it the focus. Composed text is a separate stage: it
 * is shown at once, but enters GetText and the signals when typed text settles it.
 */
#include "engine/widgets/InputField.h"

#include <gtest/gtest.h>

#include "engine/render/Painter.h"
#include "engine/widgets/Text.h"
#include "support/engine/TestEngine.h"

namespace vorak {
namespace {

// Keeps the plain bars that are drawn far wider than high.
class BarRecorder : public Painter {
public:
    // A clip this wide keeps bars from being lost for lying outside the view.
    BarRecorder() { clip_ = {{-1e6f, -1e6f}, {1e6f, 1e6f}}; }
    void Polygon(Texture* texture, std::span<const Corner> corners, const Paint& /*paint*/) override {
        // Corners 0 and 2 are opposite ones, so together they span the bar.
        const Rect bar{corners[0].position, corners[2].position};
        if (!texture && bar.Size().x > 4 * bar.Size().y) bars.push_back(bar);
    }
    std::vector<Rect> bars;
};

std::vector<Rect> UnderlinesOf(Text& text) {
    BarRecorder painter;
    text.Draw(painter);
    return painter.bars;
}

class InputFieldTest : public testing::Test {
protected:
    TestEngine game;
    // Declared after the engine, because the template is instantiated within it.
    InputField* field = Templates::InstantiateText(R"(
        <InputField name="Field" size="600 80" characterLimit="6">
          <Text name="Text" anchor="fill" align="left"/>
          <Text name="Placeholder" anchor="fill" text="Name"/>
        </InputField>)")
                            ->As<InputField>();
};

TEST_F(InputFieldTest, EditsByWholeCharactersUpToItsLimit) {
    game.Type("unheard");
    EXPECT_TRUE(game.Shown("Placeholder"));
    game.Tap("Field");
    // The control character is dropped, which leaves three characters.
    game.Type("a한\x01é");
    EXPECT_FALSE(game.Shown("Placeholder"));

    game.PressKey(Key::Left);
    // Removes the three bytes of 한 in one go, as the caret stands before é.
    game.PressKey(Key::Backspace);
    EXPECT_EQ(field->GetText(), "aé");
    // Two characters are there and the limit is six, so the four of "<lt>" fit and both 語 are
    // dropped. They are also shown as typed, not read as a tag.
    game.Type("<lt>語語");
    EXPECT_EQ(game.TextOf("Field/Text"), "a<lt>é");

    game.PressKey(Key::Home);
    // Nothing stands before the caret here, nor after it at the later Delete, so just the "a"
    // goes.
    game.PressKey(Key::Backspace);
    game.PressKey(Key::Delete);
    game.PressKey(Key::End);
    game.PressKey(Key::Delete);
    // The field reaches from -300 to 300, so this puts the caret before the first character.
    game.TapAt({-299, 0});
    game.Type("語");
    EXPECT_EQ(field->GetText(), "語<lt>é");
}

TEST_F(InputFieldTest, APastedLineBreakPartsTheWordsOnOneLine) {
    // Zero lifts the limit of six, which the pasted words would exceed.
    field->characterLimit = 0;
    game.Tap("Field");
    // A run of breaks becomes one space, and so does the tab, while the delete character vanishes
    // without one.
    game.Type("Lamp\r\nwick\tof\n\nthe\x7Froad");
    EXPECT_EQ(field->GetText(), "Lamp wick of theroad");
}

TEST_F(InputFieldTest, ACompositionIsShownButCountsOnlyOnceSettled) {
    std::vector<std::string> heard;
    const Connection changed = field->changed.Connect([&](const std::string& text) { heard.push_back(text); });
    const Connection submitted =
        field->submitted.Connect([&](const std::string& text) { heard.push_back(text + "!"); });
    game.Tap("Field");
    Input::QueueComposition("하");
    // During a composition Enter belongs to the composing, so it must not submit the field.
    game.PressKey(Key::Enter);
    EXPECT_EQ(game.TextOf("Field/Text"), "하");
    EXPECT_TRUE(heard.empty());

    game.Type("한");
    game.PressKey(Key::Enter);
    EXPECT_EQ(heard, (std::vector<std::string>{"한", "한!"}));
    EXPECT_FALSE(field->IsFocused());

    game.Tap("Field");
    game.TapAt({0, 400});
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(InputFieldTest, WhatIsComposedIsUnderlinedUntilSettled) {
    Text& label = *game.Shown("Field/Text")->As<Text>();
    game.Tap("Field");
    game.Type("ab");
    EXPECT_TRUE(UnderlinesOf(label).empty());

    Input::QueueComposition("cd");
    game.Step();
    const std::vector<Rect> marked = UnderlinesOf(label);
    ASSERT_EQ(marked.size(), 1u);
    const float em = label.ShownFontSize();
    // Starting beyond half an em from the left edge shows that the bar skips "ab".
    EXPECT_GT(marked[0].min.x, label.GetNode()->LocalRect().min.x + em / 2) << "the settled letters are not marked";
    EXPECT_LT(marked[0].max.y, 0) << "it runs under the letters";

    // The settled text takes the place of the composition; added to it, the field would hold
    // "abcdcd".
    game.Type("cd");
    EXPECT_EQ(field->GetText(), "abcd");
    EXPECT_TRUE(UnderlinesOf(label).empty());
}

}  // namespace
}  // namespace vorak
