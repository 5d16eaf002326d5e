/*
 * Builds scenes from snippets of markup, has a TestEngine step and draw them, and checks single
 * pixels, the number of draw calls and what the textures hold. Show hangs a snippet in the scene,
 * and Shows compares the pixel at a canvas point, counted from the middle with y up. Textures are
 * loaded, shrunk and let go as frames are drawn, so a test draws or reads a pixel before it asks
 * about them. The DrawList and LabelAtlas tests use those classes directly, without an engine.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Texture.h"
#include "engine/text/LabelAtlas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/engine/TestEngine.h"

namespace vorak {
namespace {

// The wrapping node gathers all the elements under one child of the scene's root, so that a test
// can destroy them together or add to them through Child(0).
void Show(std::string_view elements) {
    Templates::InstantiateText(fmt::format(R"(<Node anchor="fill">{}</Node>)", elements));
}

// Each channel may be off by just under 0.03, about 7 steps of 255, which leaves room for rounding
// and blending. Alpha is not compared. The failure message gives the colour that was seen.
testing::AssertionResult Shows(TestEngine& game, Vec2 point, Color expected) {
    const Color seen = game.GetDisplay().ReadPixel(Screen::CanvasToPixel(point));
    const Color off = seen - expected;
    if (std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.03f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("it shows {} {} {}", seen.r, seen.g, seen.b);
}

// Points lie just inside or outside the edge in question. A mask of size 100 ends at 50, so 56 is
// cut and 44 is kept. A radial fill of .3 covers 108 degrees clockwise from the top: 90, 90 lies
// at 45 degrees and is filled, 50, -50 lies at 135 and is not.
TEST(Drawing, OrderOpacityClippingAndFills) {
    const struct {
        const char* why;
        const char* elements;
        Vec2 point;
        Color expected;
    } cases[] = {
        {"y points up", R"(<Image solid="true" size="50" y="100"/>)", {0, 100}, {1, 1, 1}},
        {"a layer lies on later siblings",
         R"(<Image solid="true" size="50" color="#f00" order="1"/><Image solid="true" size="50"/>)",
         {},
         {1, 0, 0}},
        {"a group's tint darkens what it holds",
         R"(<Node alpha="1" tint="#808080"><Image solid="true" size="50" color="#f0f"/></Node>)",
         {},
         {0.5f, 0, 0.5f}},
        {"a layer fades with its ancestors, but leaves their mask",
         R"(<Mask size="10" alpha=".5"><Image solid="true" size="200" order="1"/></Mask>)",
         {50, 0},
         {.5f, .5f, .5f}},
        {"a mask cuts a turned child",
         R"(<Mask size="100"><Image solid="true" size="400" rotation="30"/></Mask>)",
         {56, 0},
         {0, 0, 0}},
        {"and keeps what is inside",
         R"(<Mask size="100"><Image solid="true" size="400" rotation="30"/></Mask>)",
         {44, 44},
         {1, 1, 1}},
        {"batching never pulls a shape under what it covers",
         R"(<Image solid="true" size="50"/><Image solid="true" size="50" blend="additive"/>
            <Image solid="true" size="50" color="#00f"/>)",
         {},
         {0, 0, 1}},
        {"light adds up",
         R"(<Image solid="true" size="50" color="#f00"/><Image solid="true" size="50" color="#0f0" blend="additive"/>)",
         {},
         {1, 1, 0}},
        {"a dead button greys its children",
         R"(<Node component="Button" interactable="false"><Image solid="true" size="50" color="#f00"/></Node>)",
         {},
         {.3f, .3f, .3f}},
        {"a radial fill starts clockwise",
         R"(<Image solid="true" size="200" fill="radial" amount=".3"/>)",
         {90, 90},
         {1, 1, 1}},
        {"and ends", R"(<Image solid="true" size="200" fill="radial" amount=".3"/>)", {50, -50}, {0, 0, 0}},
        {"bars stay black", R"(<Image solid="true" size="5000"/>)", {500, 0}, {0, 0, 0}},
        {"a tag's colour ignores the tint",
         R"(<Text fontSize="900" color="#f00" text="&lt;color=#00ff00>I"/>)",
         {},
         {0, 1, 0}},
    };
    // The window is wider in shape than the canvas, which leaves bars at its sides for the case of
    // the black bars to look at.
    TestEngine game({600, 640});
    for (const auto& c : cases) {
        Show(c.elements);
        game.Step();
        EXPECT_TRUE(Shows(game, c.point, c.expected)) << c.why;
        // Takes the whole snippet away, since all the cases share one engine and its shapes would
        // otherwise lie in the next case's picture.
        Scene::Root()->Child(0)->Destroy();
        game.Step();
    }
}

TEST(Drawing, AShapeOfABrokenTransformIsDrawnNowhereInParticular) {
    DrawList list;
    list.Reset({720, 1280});
    const float broken = std::nanf("");
    const std::array<Corner, 3> corners{Corner{{broken, 0}}, Corner{{1, broken}}, Corner{{2, 2}}};
    // The colour is broken as well as the corners and the bounds. Turned into bytes, a channel
    // that is not a number becomes 0, 2 is cut to 255 and -1 to 0.
    list.Add({}, corners, {{broken, broken}, {1e30f, -1e30f}}, {broken, 2, -1, broken});
    list.Add({}, corners, {{0, 0}, {10, 10}}, Color::White());
    ASSERT_EQ(list.Batches().size(), 1);
    EXPECT_EQ(list.Batches()[0].vertices[0].color, (std::array<std::uint8_t, 4>{0, 255, 0, 0}));
    // Three indices for each of the two triangles: the broken shape stays in the list and does not
    // keep the sound one out of its batch.
    EXPECT_EQ(list.Batches()[0].indices.size(), 6);
}

TEST(Drawing, AShapeJoinsAnEarlierBatchOnlyWhenNothingSinceLiesUnderIt) {
    Texture first(1, 1), second(1, 1);
    const auto square = [](Vec2 at) {
        return std::array{Corner{at}, Corner{at + Vec2{4, 0}}, Corner{at + Vec2{4, 4}}, Corner{at + Vec2{0, 4}}};
    };
    // The second picture covers x from 10 to 14. A last square at 15 is clear of it and may join
    // the first batch. One at 12, 2 overlaps it, and joining the first batch would put it
    // underneath, so it needs a third.
    const struct {
        const char* why;
        Vec2 last;
        std::size_t batches;
    } cases[] = {
        {"beside the other picture, though close to it", {15, 0}, 2},
        {"on the other picture", {12, 2}, 3},
    };
    for (const auto& c : cases) {
        DrawList list;
        list.Reset({720, 1280});
        for (const auto& [texture, at] : {std::pair{&first, Vec2{0, 0}}, {&second, {10, 0}}, {&first, c.last}}) {
            list.Add({.texture = texture}, square(at), {at, at + Vec2{4, 4}}, Color::White());
        }
        EXPECT_EQ(list.Batches().size(), c.batches) << c.why;
    }
}

TEST(Drawing, BakedPicturesHaveColourAndAGreyTwin) {
    TestEngine game({360, 640});
    Show(R"(<Image sprite="btn_gold" size="400 100" y="100"/><Image sprite="btn_gold" size="400 100" grey="true"/>)");
    const Color gold = game.GetDisplay().ReadPixel(Screen::CanvasToPixel({0, 100}));
    EXPECT_GT(gold.r, gold.b + 0.2f);
    // The same weights for red, green and blue are expected wherever a test compares a grey
    // picture with its coloured one.
    const float light = 0.3f * gold.r + 0.59f * gold.g + 0.11f * gold.b;
    EXPECT_TRUE(Shows(game, {}, {light, light, light}));

    game.Run(5);
    // Both buttons are still in the scene, so letting go of unused pictures must not touch theirs.
    Sprites::ReleaseUnused();
    EXPECT_TRUE(Shows(game, {0, 100}, gold));
}

TEST(Drawing, AGreyTwinHoldsOnlyWhatWasDrawnGrey) {
    TestEngine game({360, 640});
    const Texture& page = *Sprites::Require("btn_gold")->texture;
    // The test means something only if both buttons lie on one page: greying the gold one must not
    // grey the red one's part too.
    ASSERT_EQ(Sprites::Require("btn_red")->texture, &page);
    Show(R"(<Image sprite="btn_gold" size="400 100" y="100" grey="true"/>
            <Image name="Red" sprite="btn_red" size="400 100"/>)");
    // Besides giving the colour to compare with, this read draws the scene, and the grey area
    // measured next depends on what was drawn.
    const Color red = game.GetDisplay().ReadPixel(Screen::CanvasToPixel({}));
    const Vec2 first = page.GreyArea().Size();
    EXPECT_LT(first.x * first.y, 0.25f);

    game.Shown("Red")->As<Image>()->SetGrey(true);
    const float light = 0.3f * red.r + 0.59f * red.g + 0.11f * red.b;
    // Comes before the second measurement because the red button joins the grey area only when it
    // is drawn grey.
    EXPECT_TRUE(Shows(game, {}, {light, light, light}));
    const Vec2 both = page.GreyArea().Size();
    EXPECT_GT(both.x * both.y, first.x * first.y);
}

TEST(Drawing, ANewSceneLetsGoOfThePicturesOfTheLastThatItDoesNotShow) {
    TestEngine game({360, 640});
    // The references are used after the pictures are let go: a Texture object stays while its
    // pixels come and go, and IsLoaded tells which.
    const Texture& title = *Sprites::Require("BG/Title")->texture;
    const Texture& button = *Sprites::Require("btn_gold")->texture;
    Show(R"(<Image sprite="BG/Title" size="400"/><Image sprite="btn_gold" size="100"/>)");
    game.Step();
    game.GetDisplay().Draw();
    ASSERT_TRUE(title.IsLoaded());

    Scene::Root()->Child(0)->Destroy();
    // Called while no node shows either picture. The new scene then needs the button alone, so
    // after its first draw the button is loaded and the title is not.
    Sprites::ReleaseUnused();
    Show(R"(<Image sprite="btn_gold" size="100"/>)");
    game.Step();
    game.GetDisplay().Draw();
    EXPECT_FALSE(title.IsLoaded());
    EXPECT_TRUE(button.IsLoaded());
}

TEST(Drawing, AnOpaquePictureOverTheWholeWindowHidesWhatLiesUnderIt) {
    // A cover hides the title only if it is opaque and reaches every edge of the window. The
    // turned one does: the canvas's corners are about 734 from the middle, and a square of 2000
    // reaches 1000 in every direction. The margin of 2 leaves a single pixel open, which is enough
    // to need the title. letsGo is a separate question, since plain colour hides the title but
    // loads nothing that would need its room.
    const struct {
        const char* why;
        const char* cover;
        bool hides;
        bool letsGo;
    } cases[] = {
        {"an opaque picture", R"(<Image sprite="page_bg" anchor="fill"/>)", true, true},
        {"turned, and large enough", R"(<Image sprite="page_bg" size="2000 2000" rotation="30"/>)", true, true},
        {"plain colour, which has no picture to load", R"(<Image solid="true" anchor="fill"/>)", true, false},
        {"faded", R"(<Image sprite="page_bg" anchor="fill" alpha=".99"/>)", false, false},
        {"short of an edge", R"(<Image sprite="page_bg" anchor="fill" margin="0 0 0 2"/>)", false, false},
        {"translucent colour", R"(<Image solid="true" color="#fffffffe" anchor="fill"/>)", false, false},
        {"a picture with clear pixels", R"(<Image sprite="glow" size="2000 2000"/>)", false, false},
    };
    for (const auto& c : cases) {
        // A new engine for each case, so that no picture loaded by one case counts in the next.
        TestEngine game({360, 640});
        const Texture& title = *Sprites::Require("BG/Title")->texture;
        Show(R"(<Image sprite="BG/Title" size="400"/>)");
        game.Step();
        game.GetDisplay().Draw();
        ASSERT_TRUE(title.IsLoaded());

        // Added after the title under the same parent, so it is drawn on top of it.
        Templates::InstantiateText(c.cover, Scene::Root()->Child(0));
        game.Step();
        game.GetDisplay().Draw();
        EXPECT_EQ(game.GetDisplay().DrawCalls(), c.hides ? 1 : 2) << c.why;
        EXPECT_EQ(title.IsLoaded(), !c.letsGo) << c.why << ": what it hides makes room for what it loads";
    }
}

TEST(Drawing, ACoverThatSlidesInKeepsWhatItHidesForWhenItSlidesAway) {
    TestEngine game({360, 640});
    const Texture& title = *Sprites::Require("BG/Title")->texture;
    // The canvas is 720 wide, so at x 360 the cover hides the right half of the title. Both are
    // drawn and loaded in the first frame.
    Show(R"(<Image sprite="BG/Title" size="400"/><Image name="Cover" sprite="page_bg" anchor="fill" x="360"/>)");
    game.Step();
    game.GetDisplay().Draw();
    game.Shown("Cover")->SetLocalPosition({});
    game.Step();
    game.GetDisplay().Draw();
    EXPECT_EQ(game.GetDisplay().DrawCalls(), 1);
    // The cover was loaded before it hid the title, so no room had to be made at that moment.
    EXPECT_TRUE(title.IsLoaded());
}

TEST(Drawing, APictureOfItsOwnGoesSoonAfterItIsLastDrawnAndAnAtlasPageLater) {
    TestEngine game({360, 640});
    const Texture& title = *Sprites::Require("BG/Title")->texture;
    const Texture& button = *Sprites::Require("btn_gold")->texture;
    Show(R"(<Image name="Title" sprite="BG/Title" size="400"/><Image name="Button" sprite="btn_gold" size="100"/>)");
    game.Step();
    game.GetDisplay().Draw();
    // The title reaches 200 from the middle and the button only 50, so this point shows the title
    // alone.
    const Color shown = game.GetDisplay().ReadPixel(Screen::CanvasToPixel({150, 0}));
    ASSERT_TRUE(title.IsLoaded() && button.IsLoaded());

    Node* picture = game.Shown("Title");
    picture->SetActive(false);
    game.Shown("Button")->SetActive(false);
    game.Run(1);
    game.GetDisplay().Draw();
    EXPECT_TRUE(title.IsLoaded()) << "let go while it may well be shown again";
    // Three seconds in all since the title was last drawn, against one at the check before. The
    // atlas page, hidden for just as long, is still held.
    game.Run(2);
    game.GetDisplay().Draw();
    EXPECT_FALSE(title.IsLoaded());
    EXPECT_TRUE(button.IsLoaded());

    // Shown again, it is loaded for the frame that draws it.
    picture->SetActive(true);
    game.Step();
    game.GetDisplay().Draw();
    EXPECT_TRUE(Shows(game, {150, 0}, shown));
}

TEST(Drawing, APictureIsKeptAsLargeAsItIsSeen) {
    TestEngine game({360, 640});
    Texture& page = *Sprites::Require("icon_post_guide")->texture;
    // A window 360 wide shows the canvas of 720 at half a pixel per unit, while pictures are baked
    // at 1.5, hence the third below. A tenth of that is about 0.03, far under the 0.25 that is
    // kept.
    Show(R"(<Image name="Icon" sprite="icon_post_guide" scale=".1"/>)");
    game.GetDisplay().Draw();
    // The window shows a third of the baked pixels, and a tenth of that is less than the smallest share kept.
    EXPECT_EQ(page.KeptShare(), 0.25f);

    game.Shown("Icon")->SetScale(1);
    game.GetDisplay().Draw();
    // The picture grows back when it is seen larger. A third of its pixels is needed and 0.375 is
    // kept, so the share is rounded up and no detail is lost.
    EXPECT_EQ(page.KeptShare(), 0.375f);

    // Enlarged, it is stretched from the size that the window shows unscaled.
    game.Shown("Icon")->SetScale(3);
    game.GetDisplay().Draw();
    // Three times the size would call for all the baked pixels, yet the share stays where it was.
    EXPECT_EQ(page.KeptShare(), 0.375f);
}

TEST(Drawing, APictureGetsMipmapsOnlyOnceItIsDrawnSmall) {
    TestEngine game({360, 640});
    Texture& page = *Sprites::Require("icon_post_guide")->texture;
    Show(R"(<Image name="Icon" sprite="icon_post_guide"/>)");
    game.GetDisplay().Draw();
    EXPECT_FALSE(page.HasMipmaps());

    // Slightly smaller is still sampled well enough without mipmaps, which would take extra
    // memory.
    game.Shown("Icon")->SetScale(.8f);
    game.GetDisplay().Draw();
    EXPECT_FALSE(page.HasMipmaps());

    // Turned, it may look denser to the rasteriser than it is.
    game.Shown("Icon")->SetRotation(45);
    game.GetDisplay().Draw();
    EXPECT_TRUE(page.HasMipmaps());
}

TEST(Drawing, APictureKeptWholeShowsItsColoursPlainGreyAndSmall) {
    // A window that shows the pictures at the size at which they were baked.
    TestEngine game({1080, 1920});
    const Texture& page = *Sprites::Require("btn_gold")->texture;
    Show(R"(<Image sprite="btn_gold" size="400 100" y="200"/><Image sprite="btn_gold" size="400 100" grey="true"/>
            <Image sprite="btn_gold" size="400 100" y="-200" scale=".3"/>)");
    // The read draws the scene, so the checks of the page below see it as drawn.
    const Color gold = game.GetDisplay().ReadPixel(Screen::CanvasToPixel({0, 200}));
    EXPECT_EQ(page.KeptShare(), 1);
    // The third button, at .3 of its size, is what calls for the mipmaps. The other two are drawn
    // from the same page and must not change because of them.
    EXPECT_TRUE(page.HasMipmaps());
    EXPECT_GT(gold.r, gold.b + 0.2f);
    const float light = 0.3f * gold.r + 0.59f * gold.g + 0.11f * gold.b;
    EXPECT_TRUE(Shows(game, {}, {light, light, light}));
    EXPECT_TRUE(Shows(game, {0, -200}, gold));
}

TEST(Drawing, AListOfLabelledButtonsTakesFewDrawCalls) {
    TestEngine game({360, 640});
    // Four columns of 170 are 680 wide and twenty rows of 60 are 1200 high, so the whole list fits
    // the canvas of 720 by 1280. With a picture and a label for each button, 160 shapes have to
    // share fewer than 60 calls.
    Show(R"(<Grid columns="4" cell="170 60"><Repeat count="80">
              <Image sprite="btn_gold" size="170 60"><Text text="Row {i}" outline="2" anchor="fill"/></Image>
            </Repeat></Grid>)");
    game.Step();
    game.GetDisplay().Draw();
    EXPECT_LT(game.GetDisplay().DrawCalls(), 60);
}

// The labels' clear edges overlap the icon between them, which hides nothing, so that both labels go in one call.
TEST(Drawing, WhatLiesOnlyOnALabelsClearEdgeDoesNotPartItsBatch) {
    TestEngine game({360, 640});
    Show(R"(<Row gap="2"><Text text="12" style="heading snug" fontSize="30"/><Icon sprite="icon_attack" size="32"/>
              <Text text="34" style="heading snug" fontSize="30"/></Row>)");
    game.Step();
    game.GetDisplay().Draw();
    // One call for the two labels and one for the icon.
    EXPECT_EQ(game.GetDisplay().DrawCalls(), 2);
}

TEST(Drawing, ALabelOutlastsTheTurnoverOfTheLabelPages) {
    TestEngine game({360, 640});
    Show(R"(<Text name="Kept" fontSize="900" text="I"/>)");
    Node* kept = game.Shown("Kept");
    EXPECT_TRUE(Shows(game, {}, Color::White()));
    kept->SetActive(false);
    // Each is hidden in turn but kept, so that its room stays taken.
    for (int i = 1000; i < 1020; ++i) {
        // The text differs each time, so that no label can take over the shape of an earlier one,
        // and the size makes them fill the pages quickly.
        Show(fmt::format(R"(<Text name="Busy" fontSize="1500" y="-1500" text="{}"/>)", i));
        game.GetDisplay().Draw();
        game.Shown("Busy")->SetActive(false);
    }
    // The label was hidden while the pages filled up, so its place may have gone to another. It
    // must show its own letter again all the same.
    kept->SetActive(true);
    EXPECT_TRUE(Shows(game, {}, Color::White()));
}

TEST(LabelAtlas, TheRoomOfAGoneSlotIsUsedAgainWholeOrInParts) {
    // The atlas is shared by everything in the process, so the test starts with it empty and
    // leaves it empty.
    LabelAtlas::Clear();
    const std::vector<std::uint8_t> clear(64 * 20);
    const auto store = [&](int width, int height) { return LabelAtlas::Store(width, height, clear.data(), 64); };
    auto left = store(30, 20), right = store(34, 18);
    // Stays held to the right of the other two, so the gap that they leave has a neighbour and
    // cannot simply run on into the free end of the shelf.
    const auto kept = store(10, 20);
    // Taken before the slots are given back. In these coordinates max.y is a slot's upper edge and
    // min.y its lower one, so the left slot gives the full height of 20 although the right one is
    // only 18 high.
    const Rect both{left.uv.min, right.uv.max};
    // Assigning an empty slot gives the room back.
    left = {};
    right = {};
    // Both gave their room back, and it was joined into one.
    const auto wide = store(64, 20);
    EXPECT_EQ(wide.uv, both);
    // The wide slot used up the whole gap of 30 + 34 = 64, so the next one goes behind the slot
    // that was kept.
    EXPECT_EQ(store(10, 20).uv.min.x, kept.uv.max.x);
    LabelAtlas::Clear();
}

TEST(LabelAtlas, APageWhoseSlotsAllWentIsFilledAgainFromItsCorner) {
    LabelAtlas::Clear();
    const std::vector<std::uint8_t> clear(64 * 40);
    const auto store = [&](int width, int height) { return LabelAtlas::Store(width, height, clear.data(), 64); };
    auto small = store(30, 20), tall = store(30, 40);
    // The tall slot is still held, so the page may not start over yet.
    small = {};
    // A shelf of another height opens below those that are still held.
    EXPECT_GT(store(30, 12).uv.max.y, 0);
    tall = {};
    // Once nothing is held, a shape of yet another height goes to the page's corner instead of below the old shelves.
    const auto fresh = store(30, 16);
    EXPECT_EQ(fresh.uv.min.x, 0);
    // The upper edge lies at 0, the top of the page.
    EXPECT_EQ(fresh.uv.max.y, 0);
    LabelAtlas::Clear();
}

TEST(ParticleEmitter, ABurstWaitsFliesEndsAndStartsAgainWhenShown) {
    TestEngine game({360, 640});
    // After 1.5 seconds the particle has waited .5 and flown for 1: 100 to the right, and half of
    // 200 downwards, which puts it at 100, -100. Another 1.1 seconds take its age to 2.1, past its
    // life of 2.
    Show(R"(<ParticleEmitter name="Sparks" burst="1" delay=".5" life="2" speed="100" direction="0" spread="0"
                             gravity="0 -200" particleSize="20"/>)");
    auto* sparks = game.Shown("Sparks")->As<ParticleEmitter>();
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(Shows(game, {}, Color::Black()));
        game.Run(1.5f);
        EXPECT_TRUE(Shows(game, {100, -100}, Color::White()));
        game.Run(1.1f);
        EXPECT_FALSE(sparks->IsPlaying());
        // Hiding and showing the emitter starts it afresh, so the second round has to go through
        // the same wait, flight and end.
        sparks->SetActive(false);
        sparks->SetActive(true);
    }
}

TEST(Drawing, SinglePicturesDrawnTogetherShareAPageUntilOneIsDrawnSmall) {
    TestEngine game({360, 640});
    Show(R"(<Image sprite="UI/ingame_banner_blue" size="330 115" y="100"/>
            <Image name="Red" sprite="UI/ingame_banner_red" size="330 115" y="-100"/>)");
    // Steps and draws every frame, since sharing a page depends on pictures being drawn together
    // over a number of frames.
    const auto drawFor = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            game.Step();
            game.GetDisplay().Draw();
        }
    };
    // Checked both on the shared page and after it is left, as a picture that pointed at the wrong
    // part of a page would show the other's colour.
    const auto expectColours = [&] {
        const Color blue = game.GetDisplay().ReadPixel(Screen::CanvasToPixel({0, 100}));
        const Color red = game.GetDisplay().ReadPixel(Screen::CanvasToPixel({0, -100}));
        EXPECT_GT(blue.b, blue.r + 0.2f) << blue.r << " " << blue.g << " " << blue.b;
        EXPECT_GT(red.r, red.b + 0.2f) << red.r << " " << red.g << " " << red.b;
    };
    drawFor(1);
    EXPECT_EQ(game.GetDisplay().DrawCalls(), 2);
    // Once no other picture has joined them for a moment.
    drawFor(60);
    EXPECT_EQ(game.GetDisplay().DrawCalls(), 1);
    expectColours();

    // Drawn small, it would want mipmaps, which their page does not have.
    game.Shown("Red")->SetScale(.3f);
    drawFor(2);
    // The small picture is drawn from a texture of its own again, which costs the second call.
    EXPECT_EQ(game.GetDisplay().DrawCalls(), 2);
    expectColours();
}

}  // namespace
}  // namespace vorak
