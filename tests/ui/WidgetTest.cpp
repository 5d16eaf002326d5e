/*
 * Exercises the widgets one by one: gauges, the pager, the reusing list, tabs, long press,
 * tooltip, rotator and safe area. A test builds its widget from a scrap of markup, drives it with
 * values or pointer input, lets the UI run and then compares fills, rectangles or visible items
 * with numbers worked out by hand. The tables of cases often reuse one widget from row to row, so
 * a row may start from the state that the one before has left.
 */
#include "engine/core/Screen.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "support/ui/NumberList.h"
#include "support/ui/TestUi.h"
#include "ui/widgets/CellList.h"
#include "ui/widgets/DragRotator.h"
#include "ui/widgets/Gauges.h"
#include "ui/widgets/Pointers.h"
#include "ui/widgets/ScrollRectSnap.h"
#include "ui/widgets/Tabs.h"

namespace vorak {
namespace {

using testing::ElementsAre;

// T is the component or node type that the markup's outermost element must provide.
template <class T>
T* Make(const std::string& xml) {
    return Templates::InstantiateText(xml)->As<T>();
}

TEST(Gauges, ColourPictureAndMarkerFollowTheFill) {
    TestUi ui;
    auto* gauge = Make<UISlider>(R"(<Gauge width="256" colors="0.3 #f00 0.6 #ff0 1 #0f0" fullSprite="gauge_gold"/>)");
    // A colour holds below its limit: 0.29 is red, 0.3 already yellow, 0.6 green. A full gauge is
    // below no limit and keeps the colour of the row before, so 120 of 100 stays yellow and 0 of 0
    // stays red. The order of the rows therefore matters.
    const struct {
        float current, max, fill;
        std::uint32_t color;
    } cases[] = {{29, 100, 0.29f, 0xff0000}, {30, 100, 0.3f, 0xffff00}, {120, 100, 1, 0xffff00},
                 {60, 100, 0.6f, 0x00ff00},  {-1, 0, 0, 0xff0000},      {0, 0, 1, 0xff0000}};
    for (const auto& c : cases) {
        gauge->SetFillAmount(c.current, c.max);
        EXPECT_FLOAT_EQ(gauge->FillAmount(), c.fill);
        EXPECT_EQ(gauge->img_Filled->GetColor(), Color::Rgb(c.color)) << c.current;
        EXPECT_EQ(gauge->img_Filled->GetSprite() == Sprites::Require("gauge_gold"), c.fill == 1);
        // The gauge reaches from -1 to 1 in world units, so a fill of 0.3 puts its edge at -0.4.
        EXPECT_NEAR(gauge->GetEdgePosition().x, c.fill * 2 - 1, 1e-4);
    }
}

TEST(Gauges, ALossDrainsAwayAndAGainCutsThatShort) {
    TestUi ui;
    auto* bar = Make<UIAnimBar>(R"(<Gauge type="UIAnimBar" trail="true" amount="1" speed="0.5"/>)");
    const auto* trail = bar->GetNode()->Require<Image>("Filled_Anim");
    bar->SetFillAmount(4, 10);
    ui.Run(0.4f);
    // The trail drains at 0.5 a second, so 0.4 s take it from 1 to 0.8 while the bar itself
    // already stands at 0.4.
    EXPECT_NEAR(trail->FillAmount(), 0.8f, 0.01f);
    bar->SetFillAmount(5, 10);
    ui.Run(0.4f);
    // A drain that went on would be at 0.6 by now. The rise to 0.5 has to bring the trail straight
    // to the bar.
    EXPECT_FLOAT_EQ(trail->FillAmount(), 0.5f);
}

TEST(Gauges, AMovingBarReportsOnceThatItIsFull) {
    TestUi ui;
    auto* bar = Make<UIMoveSlider>(R"(<Gauge type="UIMoveSlider"/>)");
    // After 0.5 s the short way to 0.3 is mostly done, at 0.25, while a whole bar is halfway. Only
    // reaching the maximum counts as full: 999 of 1000 doesn't, and neither does starting full and
    // emptying.
    const struct {
        float before, current, max, halfway;
        int fulls;
    } cases[] = {{0, 3, 10, 0.25f, 0}, {900, 1200, 1000, 1, 1}, {0, 999, 1000, 0.5f, 0}, {1000, 0, 1000, 0.5f, 0}};
    for (const auto& c : cases) {
        int fulls = 0;
        bar->SetDestination(c.before, c.current, c.max, {}, [&] { ++fulls; });
        ui.Run(0.5f);
        EXPECT_NEAR(bar->FillAmount(), c.halfway, 0.01f);
        ui.Run(0.6f);
        // The exact value is kept, even 1200 where the bar itself stops at a maximum of 1000.
        EXPECT_EQ(bar->startValue, c.current);
        EXPECT_EQ(fulls, c.fulls);
    }
}

// The pager finds its dots and its button by name, and the pages count from 0, so it starts on the
// middle one.
constexpr const char* kPager = R"(
    <Node>
      <Pager startingPage="2" style="dotted" pageSelectionIcons="Dots" nextButton="Next">
        <Repeat count="5"><Node name="Page{i}"/></Repeat>
      </Pager>
      <Row name="Dots"><Repeat count="5"><Icon name="Dot{i}"/></Repeat></Row>
      <Button name="Next" anchor="top"/>
    </Node>)";

TEST(Pager, AFlickTurnsThePageAndAnyOtherDragEndsOnTheNearest) {
    TestUi ui;
    auto* pager = Templates::InstantiateText(kPager)->Require<ScrollRectSnap>("Pager");
    int reported = -1;
    const auto connection = pager->scrollEndEvent.Connect([&](int page) { reported = page; });
    // The same 200 units turn the page in 0.15 s but not in 0.6 s. A quick 90 is too short to
    // count as a flick, a slow 500 is past the middle and ends on the next page, and the last page
    // has nowhere to go.
    const struct {
        int from;
        float by, seconds;
        int to;
    } cases[] = {{2, -200, 0.15f, 3}, {2, 200, 0.15f, 1}, {2, -200, 0.6f, 2},
                 {2, -90, 0.1f, 2},   {2, -500, 0.6f, 3}, {4, -300, 0.15f, 4}};
    ui.Step();
    for (const auto& c : cases) {
        pager->SetPage(c.from);
        // Starts half the way to one side, so the drag is centred: -200 runs from 100 to -100 and
        // stays on the screen.
        ui.DragAt({-c.by / 2, 0}, {c.by, 0}, c.seconds);
        ui.Run(1);
        // Puts -1 back after reading, so a case without a report of its own can't pass on the one
        // before it.
        EXPECT_EQ(std::exchange(reported, -1), c.to) << c.by << " in " << c.seconds;
        EXPECT_EQ(ui.Shown(fmt::format("Page{}", c.to))->CanvasRect(), Screen::Bounds());
        EXPECT_EQ(ui.Shown(fmt::format("Dot{}", c.to))->As<Image>()->GetSprite(), Sprites::Require("page_dot_on"));
    }
}

TEST(Pager, KeepsItsPageWhenTheWindowIsResized) {
    TestUi ui;
    Templates::InstantiateText(kPager);
    ui.Step();
    ui.Tap("Next");
    // The page is still turning to Page3 when the size changes, so both its target and its width
    // have to be worked out anew.
    Screen::SetPixelSize({900, 1280});
    ui.Run(1);
    EXPECT_EQ(ui.Shown("Page3")->CanvasRect(), (Rect{{-450, -640}, {450, 640}}));
}

// The indices of the shown cells, in order.
std::vector<int> ShownItems(const NumberList* list) {
    std::vector<int> items;
    // Cells are used again for other items, so the order of the nodes says nothing about the
    // items. Spare cells are inactive and left out, and the indices are sorted.
    for (const auto* cell : list->GetNode()->GetInChildren<ReuseScroller::BaseCell<int>>()) {
        if (cell->IsActive()) items.push_back(cell->dataIndex);
    }
    std::ranges::sort(items);
    return items;
}

TEST(ReuseList, CoversTheViewWithTheSameFewCellsInEveryDirection) {
    TestUi ui;
    // The same numbers must hold in all four directions. towardTail points from the head of the
    // list to its end, so that one set of offsets serves them all.
    const struct {
        const char* attributes;
        Vec2 towardTail;
    } cases[] = {{R"(size="600 612")", {0, -1}},
                 {R"(size="600 612" scrollReverse="true")", {0, 1}},
                 {R"(size="600 212" horizontal="true")", {1, 0}},
                 {R"(size="600 212" horizontal="true" scrollReverse="true")", {-1, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        const std::string plain = R"( defaultCellSize="200" spacing="20" contentPadding="0")";
        const auto* list = NumberList::Make(100, c.attributes + plain);
        Node* content = list->GetNode()->As<ScrollView>()->Content();
        const auto scrollTo = [&](float offset) {
            // Moving the content against the tail's direction brings later items into view. The
            // step lets the list hand out its cells anew.
            content->SetAnchoredPosition(c.towardTail * -offset);
            ui.Step();
            return ShownItems(list);
        };
        EXPECT_THAT(scrollTo(0), ElementsAre(0, 1, 2));
        // 100 cells of 200 and 99 gaps of 20 make 21980. The longer side is the one that scrolls.
        EXPECT_EQ(std::max(content->Size().x, content->Size().y), 21980);
        // Items start 220 apart and the view is 600 long. From 100 to 700 it touches item 3, which
        // begins at 660.
        EXPECT_THAT(scrollTo(100), ElementsAre(0, 1, 2, 3));
        // Item 0 ended at 200 and is out of view, so its cell moves to the other end and becomes
        // item 4, at 880, a little ahead of need.
        EXPECT_THAT(scrollTo(220), ElementsAre(1, 2, 3, 4));
        // The first cell, which is item 4 by now, has its middle 980 from the head.
        EXPECT_NEAR((content->Child(0)->CanvasRect().Center() - c.towardTail * (980 - 220 - 300)).Length(), 0, 0.01);
        // The very end, 21980 - 600. The fourth cell has no item 100 to show and is switched off.
        EXPECT_THAT(scrollTo(21380), ElementsAre(97, 98, 99));
        EXPECT_THAT(scrollTo(0), ElementsAre(0, 1, 2));
        EXPECT_EQ(content->ChildCount(), 4);
    }
}

TEST(ReuseList, ARefreshKeepsThePlaceAndAResetReturnsToTheHead) {
    TestUi ui;
    auto* list = NumberList::Make(100);
    list->GetNode()->As<ScrollView>()->SetVerticalPosition(0.5f);
    ui.Step();
    const std::vector<int> middle = ShownItems(list);
    // With twice the rows, keeping the relative position would jump to other items.
    // ReloadData(false) must keep the distance from the head instead.
    list->CellData().resize(200);
    list->ReloadData(false);
    ui.Step();
    EXPECT_EQ(ShownItems(list), middle);

    list->SetCellData({7, 8});
    ui.Step();
    // These are indices, not the values 7 and 8.
    EXPECT_THAT(ShownItems(list), ElementsAre(0, 1));
    // No step follows, so emptying the list has to hide its cells at once.
    list->SetCellData({});
    EXPECT_THAT(ShownItems(list), testing::IsEmpty());
}

TEST(CellList, MakesCellsOnceAndShowsTheFirstOnes) {
    TestUi ui;
    Node* parent = Node::Create("List");
    CellList<UISlider> cells{parent, "Kit/Gauge"};
    cells.Resize(3);
    cells.Show(std::vector{0.5f}, [](UISlider& cell, float fill) { cell.SetFillAmount(fill, 1); });
    // Takes the second of the three cells that Resize made, so the parent gets no new child.
    cells.Add();
    EXPECT_EQ(parent->ChildCount(), 3);
    EXPECT_EQ(cells.at(0).FillAmount(), 0.5f);
    EXPECT_TRUE(ui.Shown("Gauge[1]") && !ui.Shown("Gauge[2]"));
    // The third cell exists but isn't in use, and the bounds follow the cells in use.
    EXPECT_THROW(cells.at(2), std::out_of_range);
}

TEST(Tabs, ATapSelectsAndReports) {
    TestUi ui;
    auto* tabs = Make<Tabs>(R"(<TabBar><Tab name="A"/><Tab name="B"/></TabBar>)");
    int tapped = -1;
    const auto connection = tabs->tapped.Connect([&](int index) { tapped = index; });
    ui.Tap("B");
    EXPECT_EQ(tapped, 1);
    EXPECT_TRUE(ui.Shown("A/Off") && ui.Shown("B/On") && !ui.Shown("A/On"));
}

TEST(LongPress, FiresOnceAndCountsAfreshAfterSlidingBackOn) {
    TestUi ui;
    int presses = 0;
    auto* trigger = Make<LongPressEventTrigger>(R"(<LongPressEventTrigger size="100"/>)");
    const auto connection = trigger->onLongPress.Connect([&] { ++presses; });
    ui.Press({});
    ui.Run(0.9f);
    // Off the trigger, whose edge is at 50, and back on. No single stay reaches the needed time,
    // although the finger is down for 2.7 s in all; time before the slide must not count.
    for (const float x : {200.f, 0.f}) {
        Input::QueuePointerMove({x, 0});
        ui.Run(0.9f);
        EXPECT_EQ(presses, 0);
    }
    ui.Run(3);
    EXPECT_EQ(presses, 1);
}

TEST(Tooltip, LiesBesideItsTargetWhileThatIsPressed) {
    TestUi ui;
    Templates::InstantiateText(
        R"(<TooltipContent size="100" x="50" localizeTitle="ALARM" localizeDesc="EXIT" side="top-left" spacing="-5 9"/>)");
    ui.Press({50, 0});
    ui.Step();
    // The spacing counts from the target's middle at (50, 0): the panel ends at 50 - 5 and begins
    // at a height of 9.
    const Rect panel = ui.Shown("tx_Title")->Parent()->CanvasRect();
    EXPECT_NEAR(panel.max.x, 45, 0.01);
    EXPECT_NEAR(panel.min.y, 9, 0.01);
    ui.Release({50, 0});
    // Checked without a step, so letting go has to hide the tooltip right away.
    EXPECT_FALSE(ui.Shown("tx_Title"));
}

TEST(DragRotator, TiltsWithinItsLimitsAndSettles) {
    TestUi ui;
    auto* rotator = Make<DragRotator>(R"(<DragRotator size="100" pitch="1 -10 10 2"/>)");
    rotator->StartDragRotator();
    // A move this small must not tilt anything.
    rotator->GetNode()->SetLocalPosition({1, 0});
    ui.Step();
    EXPECT_EQ(rotator->Roll(), 0);

    rotator->GetNode()->SetLocalPosition({6, 30});
    ui.Step();
    // The jump of 30 in one step would tilt far, but the pitch has to stay at or below its limit
    // of 10, here between 9 and 10.
    EXPECT_NEAR(rotator->Pitch(), 9.5f, 0.5f);
    EXPECT_LT(rotator->Roll(), 0);
    // Nothing moves any more, so the tilt has to fade away.
    ui.Run(2);
    EXPECT_NEAR(rotator->Pitch(), 0, 0.01f);
}

TEST(SafeArea, LeavesOutTheUnsafeEdges) {
    TestUi ui;
    Screen::unsafeEdges = {.top = 64, .bottom = 32};
    // The area loses 64 at the top and 32 at the bottom, so its middle shifts by (32 - 64) / 2 =
    // -16.
    EXPECT_NEAR(Make<Node>(R"(<SafeArea anchor="fill"/>)")->CanvasRect().Center().y, -16, 0.01);
}

}  // namespace
}  // namespace vorak
