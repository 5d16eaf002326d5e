/*
 * Sends pointer and wheel input through a TestEngine to nested scroll views, buttons, a slider and
 * a dropdown, and checks which of them responds. The shared scene puts a vertical list inside a
 * horizontal pager of the same visible size, so one press could belong to the button, the list or
 * the pager, and the direction of the drag decides. Queued input takes effect in the next Step, so
 * tests that queue events themselves step before they look.
 */
#include <gtest/gtest.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/ScrollView.h"
#include "support/engine/TestEngine.h"

namespace vorak {
namespace {

class InputTest : public testing::Test {
protected:
    InputTest() {
        // The member initialisers have already built the tree when this body runs. The step after
        // it lets the scene settle before a test touches it.
        top->Require<Button>("Item")->SetOnClick([this] { ++clicks; });
        engine.Step();
    }

    TestEngine engine;
    // Anchors also set the pivot, so Item hangs from 100 below the list's top and covers the
    // centre of the screen. Far begins 450 below that top, outside the 400 that the list shows.
    Node* top = Templates::InstantiateText(R"(
        <Node>
          <Node name="Pager" component="ScrollView" horizontal="true" size="400 400">
            <Node name="Content" anchor="left" size="1200 400">
              <Node name="List" component="ScrollView" anchor="left" size="400 400">
                <Node name="Content" anchor="top" size="400 2000">
                  <Node name="Item" component="Button" anchor="top" y="-100" size="400 200"/>
                  <Node name="Far" component="Button" anchor="top" y="-450" size="400 100"/>
                </Node>
              </Node>
            </Node>
          </Node>
          <Node name="Volume" component="Slider" y="500" size="200 40"/>
          <Node name="Cover" anchor="fill" blocks="true" active="false"/>
        </Node>)");
    ScrollView* pager = top->Require<ScrollView>("Pager");
    ScrollView* list = top->Require<ScrollView>("List");
    int clicks = 0;
};

TEST_F(InputTest, ATapReachesOnlyWhatIsNeitherCoveredNorClipped) {
    engine.TapAt({});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(TestEngine::IsReachable(top->Require("Far")));

    top->Require("Cover")->SetActive(true);
    engine.TapAt({});
    EXPECT_EQ(clicks, 1);
    // Tapping by name fails loudly on a covered node instead of pressing the cover.
    EXPECT_THROW(engine.Tap("List/Item"), std::runtime_error);
}

TEST_F(InputTest, ADragGoesToTheViewOfItsDirectionAndIsNoClick) {
    engine.DragAt({}, {0, 80});
    // A position of 1 is the top of the list and 0 its bottom; for the pager, 0 is the left end.
    EXPECT_LT(list->NormalizedPosition().y, 1);
    EXPECT_EQ(pager->NormalizedPosition().x, 0);

    engine.DragAt({0, 150}, {-80, 0});
    EXPECT_GT(pager->NormalizedPosition().x, 0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(InputTest, ContentCoastsAfterAFlickAndSpringsBackFromItsEnd) {
    engine.DragAt({}, {0, -150});
    // The content may be pulled past its end, so the position leaves the range from 0 to 1 until
    // the spring brings it back.
    EXPECT_GT(list->NormalizedPosition().y, 1);
    engine.Run(1);
    EXPECT_EQ(list->NormalizedPosition().y, 1);

    // 100 units in 0.15 seconds is a quick flick, and the content must travel over 100 further by
    // itself.
    engine.DragAt({}, {0, 100}, 0.15f);
    const float released = list->Content()->AnchoredPosition().y;
    engine.Run(4);
    EXPECT_GT(list->Content()->AnchoredPosition().y, released + 100);
    // The speed must reach exactly zero, not just fade.
    EXPECT_EQ(list->velocity, Vec2{});
}

TEST_F(InputTest, TheWheelScrollsTheInnerViewAndASliderFollowsThePointer) {
    Input::QueueWheel({}, -100);
    engine.Step();
    EXPECT_EQ(list->NormalizedPosition().y, 0);

    engine.DragAt({0, 500}, {50, 0});
    // The slider spans -100 to 100 and the pointer ends at 50, so the value is 150 / 200.
    EXPECT_FLOAT_EQ(top->Require<Slider>("Volume")->Value(), 0.75f);
}

TEST(Button, LooksPressedOnlyWhileThePointerIsOnIt) {
    TestEngine engine;
    auto* button = Templates::InstantiateText(R"(<Node component="Button" size="200 100"/>)")->As<Button>();
    int clicks = 0;
    button->SetOnClick([&clicks] { ++clicks; });
    engine.Press({});
    EXPECT_LT(button->PressScale(), 1);
    // The button reaches 50 from its centre, so this is well outside, but the press is still held
    // and coming back revives it.
    Input::QueuePointerMove({0, -300});
    engine.Step();
    EXPECT_EQ(button->PressScale(), 1) << "a release here would not click it";
    Input::QueuePointerMove({0, 10});
    engine.Step();
    EXPECT_LT(button->PressScale(), 1);
    engine.Release({0, 10});
    EXPECT_EQ(clicks, 1);
}

TEST(Dropdown, AnOptionIsChosenByATapAndAPressElsewhereClosesTheList) {
    TestEngine engine;
    Templates::Define("Test/Option", R"(<Node component="Button" size="200 60"><Text name="Label"/></Node>)");
    Node* top = Templates::InstantiateText(R"(
        <Node>
          <Node name="Box" component="Dropdown" item="Test/Option" y="300" size="200 60">
            <Text name="Label" anchor="fill"/>
            <Node name="List" anchor="bottom-fill" pivot="0.5 1" height="200" order="10" blocks="true">
              <Column name="Items"/>
            </Node>
          </Node>
        </Node>)");
    auto* box = top->Require<Dropdown>("Box");
    box->SetOptions({"Self", "All"});
    engine.Tap("Box");
    // The index counts from zero, so this is "All", the second option.
    engine.Tap("Items/Option[1]");
    EXPECT_EQ(box->Value(), 1);
    EXPECT_FALSE(engine.Shown("Box/List"));

    engine.Tap("Box");
    // The box and its open list lie between 70 and 330, so this press misses both and must leave
    // the value alone.
    engine.TapAt({0, -400});
    EXPECT_FALSE(engine.Shown("Box/List"));
    EXPECT_EQ(box->Value(), 1);
}

}  // namespace
}  // namespace vorak
