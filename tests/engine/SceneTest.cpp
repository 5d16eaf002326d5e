/*
 * Covers the life of components, the placing of nodes, layout and the errors of XML templates.
 * Witness records its lifecycle calls in a static trace, while the geometry tests build a small
 * tree from text and compare rectangles worked out by hand. Coordinates have their origin in the
 * middle of the canvas with y pointing up, and mistakes in templates are expected to name the file
 * and line they stand on.
 */
#include <gmock/gmock.h>

#include "engine/scene/Singleton.h"
#include "support/engine/TestEngine.h"

namespace vorak {
namespace {

using testing::HasSubstr;

class Witness : public Singleton<Witness> {
public:
    // Static, so that it can be read after the component is gone; a test has to clear it first.
    static inline std::string trace;

protected:
    void Awake() override { trace += "awake "; }
    void OnEnable() override { trace += "enable "; }
    void Start() override { trace += "start "; }
    void Update() override { trace += "update "; }
    void OnDisable() override { trace += "disable "; }
    void OnDestroy() override { trace += "destroy"; }
};

std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    // Returned when nothing was thrown, so a missing error fails the comparison with a readable
    // text.
    return "no error";
}

TEST(Scene, AComponentLivesUntilTheEndOfTheFrameAndItsHandlesEmpty) {
    TestEngine engine;
    Witness::trace.clear();
    const Ref<Witness> witness = &Witness::Instance();
    EXPECT_EQ(witness->GetNode()->Name(), "Witness");
    engine.Step();
    witness->GetNode()->Destroy();
    // Destroy only marks the node. Until the frame ends, the singleton still answers with the same
    // object and gets one more update.
    EXPECT_EQ(&Witness::Instance(), witness.Get());
    engine.Step();

    EXPECT_EQ(Witness::trace, "awake enable start update update disable destroy");
    EXPECT_FALSE(witness);
    EXPECT_FALSE(Witness::Existing());
    // An emptied handle throws when it is followed, instead of reaching freed memory.
    EXPECT_THROW(witness->GetNode(), std::logic_error);
}

TEST(Scene, ReparentingKeepsWorldOrLocalValues) {
    TestEngine engine;
    const Node* top = Templates::InstantiateText(R"(
        <Node><Node name="Big" x="100" scale="2"/><Node name="A" x="228" y="64"/><Node name="B" x="10"/></Node>)");
    Node* a = top->Require("A");
    Node* b = top->Require("B");
    a->SetParent(top->Require("Big"), Keep::World);
    b->SetParent(top->Require("Big"), Keep::Local);

    // Big sits at 100 with scale 2, so to stay in place A needs (228 - 100) / 2 = 64 and 64 / 2 =
    // 32, and half the scale.
    EXPECT_EQ(a->LocalPosition(), (Vec2{64, 32}));
    EXPECT_EQ(a->Scale(), (Vec2{0.5f, 0.5f}));
    // B keeps its local 10, which now means 100 + 2 * 10 on the canvas.
    EXPECT_EQ(b->ToCanvas().origin, (Vec2{120, 0}));
}

TEST(Scene, AnchorsFollowATallerWindow) {
    TestEngine engine({1080, 2400});
    const Node* top = Templates::InstantiateText(
        R"(<Node><Node name="Bar" anchor="top-fill" height="100" margin="10 0 30 0" y="-5"/></Node>)");
    // The window measures 720 by 1600 canvas units. The sides are -360 + 10 and 360 - 30, the top
    // is 800 - 5, and the bar hangs 100 down from there.
    EXPECT_EQ(top->Require("Bar")->CanvasRect(), (Rect{{-350, 695}, {330, 795}}));
}

TEST(Layout, NestedRowsGridsAndColumnsSettleInOneCall) {
    TestEngine engine;
    Node* column = Templates::InstantiateText(R"(
        <Column width="420" padding="10" gap="20" items="stretch">
          <Row gap="10"><Node size="90 40"/><Node name="Rest" grow="1" height="20"/><Node size="50" active="false"/></Row>
          <Grid cell="100 50" gap="20"><Repeat count="4"><Node name="Cell{i}" size="100 50"/></Repeat></Grid>
        </Column>)");
    column->Arrange();

    // Three cells of 100 with gaps of 20 fit into the inner width of 400, so four cells make two
    // rows, 120 high. With the row of 40, the gap and the padding that is 10 + 40 + 20 + 120 + 10.
    EXPECT_EQ(column->Size(), (Vec2{420, 200}));
    // Rest starts after the 90 of its neighbour and a gap, and takes the remaining 300. The
    // inactive node costs neither room nor a gap.
    EXPECT_EQ(column->Require("Rest")->CanvasRect(), (Rect{{-100, 60}, {200, 80}}));
    // Counting from zero, this is the fourth cell, first in the second row. The 340 of the cells
    // are centred in 400, hence the left edge at -170.
    EXPECT_EQ(column->Require("Cell3")->CanvasRect(), (Rect{{-170, -90}, {-70, -40}}));
}

TEST(Templates, MistakesNameTheirFileAndLine) {
    TestEngine engine;
    const struct {
        std::string_view element, problem;
    } cases[] = {
        {R"(<Node widht="3"/>)", "widht"},
        {R"(<Node x="left"/>)", "left"},
        {R"(<Wibble/>)", "Wibble"},
        {R"(<Node style="nonesuch"/>)", "nonesuch"},
        {R"(<Use template="No/Such"/>)", "No/Such"},
        {R"(<Image sprite="unheard_of"/>)", "unheard_of"},
        {R"(<Node x="nan"/>)", "nan"},
    };
    for (const auto& c : cases) {
        const auto error = ErrorOf([&] { Templates::InstantiateText(fmt::format("<Node>\n{}</Node>", c.element)); });
        EXPECT_THAT(error, testing::AllOf(HasSubstr("Inline.xml:2"), HasSubstr(c.problem)));
    }
    EXPECT_THAT(ErrorOf([] { Templates::InstantiateText("\n\n<Node/>")->Require("tx_Lost"); }),
                testing::AllOf(HasSubstr("Inline.xml:3"), HasSubstr("tx_Lost")));
}

TEST(Templates, StylesBasedOnEachOtherInACircleAreAMistake) {
    TestEngine engine;
    Templates::Define("Kit/Styles", R"(<Styles>
        <Style name="loud" base="shout" width="10"/>
        <Style name="shout" base="loud" height="20"/>
    </Styles>)");
    // The circle is reported when a style is used, as Define lies outside the guarded call.
    EXPECT_THAT(ErrorOf([] { Templates::InstantiateText(R"(<Node style="loud"/>)"); }), HasSubstr("in a circle"));
}

}  // namespace
}  // namespace vorak
