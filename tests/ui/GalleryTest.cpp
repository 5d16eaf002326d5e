// Opens every kit piece and dialog in three scripts. With VORAK_SCREENSHOTS set, it leaves pictures to look at.
#include "engine/core/Screen.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/ScrollView.h"
#include "player/GoodsManager.h"
#include "support/ui/NumberList.h"
#include "support/ui/TestUi.h"
#include "ui/SceneLoadManager.h"
#include "ui/popups/PopupCheck.h"
#include "ui/popups/PopupError.h"
#include "ui/popups/PopupLoading.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupProductBuy.h"
#include "ui/popups/PopupRefill.h"
#include "ui/popups/PopupSuspend.h"
#include "ui/popups/PopupYesNo.h"

namespace vorak {
namespace {

// {n} fills both the gauge's amount and its label, so a bar at 0.3 stands beside "3 / 10". The
// price is itself markup inside an XML attribute, hence the escaped brackets around its sprite
// tag.
constexpr std::string_view kWindow = R"(
    <Window title="@PURCHASE_TITLE">
      <TabBar>
        <Tab text="@GOODS_1"/>
        <Tab text="@CONFIRM"><Badge text="2"/></Tab>
        <Tab text="@WATCH_AD"><Badge text="99+"/></Tab>
      </TabBar>
      <Row justify="spread"><Repeat count="4" from="1"><Portrait grade="{i}" picture="icon_goods_{n}" size="132"/></Repeat></Row>
      <Heading text="@ALARM"/>
      <ScrollList height="330">
        <Repeat count="4">
          <ListRow>
            <RewardCell grade="{n}" icon="icon_goods_{i}" text="x500" size="88"/>
            <Column grow="1" items="stretch" gap="4">
              <Text style="label left" text="@LOADING"/>
              <Gauge amount="0.{n}" text="{n} / 10"/>
            </Column>
            <Button style="go small" text="@CONTINUE"><RedDot/></Button>
          </ListRow>
        </Repeat>
      </ScrollList>
      <Inset><Text style="note" text="@NETWORK_CONNECT_FAIL"/></Inset>
      <Buttons>
        <Button style="quiet" text="@CANCEL"/>
        <PriceButton text="@RETRY" price="&lt;sprite name=icon_goods_1&gt; 1,200"/>
      </Buttons>
    </Window>)";

// Pieces finds the dropdown in here by the name DropdownBox, so that name has to stay unique on
// the page. The 13 reward cells are there to overfill the low grid and make it scroll.
constexpr std::string_view kPage = R"(
    <Page title="@SUSPEND_TITLE">
      <Pill slot="header" icon="icon_goods_0" text="12,480"/>
      <Column anchor="fill" margin="24" gap="14" items="stretch" justify="start">
        <Row gap="10">
          <Button style="claim small" text="@OK"/>
          <Button style="danger small" text="@CANCEL"/>
          <Button style="small" text="@CONFIRM" interactable="false"/>
          <IconButton icon="icon_gear"/>
          <IconButton style="claim" icon="icon_plus"/>
        </Row>
        <Row gap="10"><Button style="large" text="@CONTINUE"/><Button style="go" icon="icon_ad" text="@WATCH_AD"/></Row>
        <Panel>
          <Row><CheckBox text="@EXIT" isOn="true" grow="1"/><Switch/><Switch isOn="true"/></Row>
          <Row gap="12"><TextField placeholder="@LOADING" grow="1"/><DropdownBox width="260" listHeight="170"/></Row>
          <Divider/>
          <Row gap="24" justify="start"><Price text="300"/><Pill text="1-3" width="100"/></Row>
        </Panel>
        <ScrollGrid height="250">
          <Repeat count="13"><RewardCell icon="icon_goods_{i}" text="x{n}"/></Repeat>
        </ScrollGrid>
        <ListRow sprite="row_highlight"><Text style="title gold" text="@ALARM"/><Gauge bar="gauge_blue" amount="1" grow="1"/></ListRow>
        <Row gap="60" height="200"><Spinner/><Node size="160"><Rays size="320"/><Glow/><Icon sprite="icon_star" size="110"/></Node></Row>
      </Column>
    </Page>)";

// The code chooses the language of the test's UI. The name ends up in the test's name and in the
// picture's file name, so it must be unique and made of letters, digits or underscores.
struct Language {
    int code;
    const char* name;
};

// One run per language. Look is the shared last step for a piece or dialog: it lets it settle,
// checks that it fits, takes the picture and clears the popups for the next one.
class Gallery : public testing::TestWithParam<Language> {
protected:
    // The window, if there is one, must lie on the screen.
    void Look(const std::string& name) {
        ui.Run(0.4f);
        // Both names are tried, and one that isn't shown is skipped, so a piece with neither gets
        // its picture without a check of its bounds.
        for (const char* window : {"AnimBG", "Window"}) {
            if (const Node* node = ui.Shown(window)) {
                // A rectangle equals its intersection with the screen just when it lies wholly
                // inside. A long translation that pushes an edge out makes the two differ.
                EXPECT_EQ(node->CanvasRect().Intersection(Screen::Bounds()), node->CanvasRect()) << name;
            }
        }
        ui.Screenshot(fmt::format("kit_{}_{}", name, GetParam().name));
        PopupManager::Instance().AllHide();
    }

    static std::string TextOf(const std::string& key) { return LanguageCsv::GetString(key); }

    // The parameter is already set while the fixture is built, so the language is in place before
    // a test creates its first text.
    TestUi ui{GetParam().code};
};

TEST_P(Gallery, Pieces) {
    Node* window = Templates::InstantiateText(kWindow);
    Look("window");
    // Look hides popups, but this window was made directly from a template. It would stay under
    // the page if it weren't destroyed here.
    window->Destroy();

    auto* dropdown = Templates::InstantiateText(kPage)->Require<Dropdown>("DropdownBox");
    dropdown->SetOptions({TextOf("YES"), TextOf("NO")});
    // The list has to stay open from this tap to the one on its item, through the AllHide that
    // Look does in between.
    ui.Tap("DropdownBox");
    Look("page");
    ui.Tap("DropdownItem[1]");
    // Values count from 0, so the second item, "NO", is 1.
    EXPECT_EQ(dropdown->Value(), 1);
}

TEST_P(Gallery, AThousandRows) {
    Node* window = Templates::InstantiateText(R"(<Window title="@GOODS_1"/>)");
    const auto* list = NumberList::Make(1000, R"(height="900")", window);
    // Scrolls into the middle, where the list has to fill the view with rows on both sides cut off
    // by its edges.
    list->GetNode()->As<ScrollView>()->SetVerticalPosition(0.4f);
    Look("list");
    // A thousand rows must not mean a thousand nodes: the few cells in view are used again as the
    // list scrolls.
    EXPECT_LE(list->GetNode()->Require("Content")->ChildCount(), 10);
}

TEST_P(Gallery, Dialogs) {
    Templates::InstantiateText(R"(<Image sprite="page_bg" anchor="fill"/>)");
    // The goods are static state, so the stock is set here to give the dialogs a known number of
    // rubies.
    GoodsManager::dic_Goods[Goods::Ruby] = 120;
    PopupCheck::Instance().Show(TextOf("LACK_RUBY"), false);
    Look("check");
    PopupYesNo::Instance().Show_NetworkFail({});
    Look("yesno");
    PopupRefill::Instance().Show_Ingame(30, TextOf("GIVE_UP_DESC"), {}, [] {});
    Look("refill");
    PopupProductBuy::Instance().Show(Goods::Gold, 5000, TextOf("EXIT"));
    Look("buy");
    PopupSuspend::Instance().Show();
    Look("suspend");
    PopupLoading::Instance().Show();
    Look("loading");
    // LoadScene builds the scene from its template, and an empty node is enough for a picture of
    // the transition.
    Templates::Define("Scene/Lobby", "<Node/>");
    SceneLoadManager::Instance().LoadScene(SceneType::Lobby);
    Look("transition");
    // AllHide can't cut a scene change short, so the transition is waited out here. Otherwise its
    // cover could still lie over the error picture.
    ui.WaitUntilGone("PopupSceneTransition");
    // This one comes last because the error popup survives AllHide and would be in the pictures of
    // dialogs that followed it.
    PopupError::Instance().Show(SubUtil::ErrorLog_Infomation() + "MonsterCsv 테이블에서 없는 값 참조: 404");
    Look("error");
}

// The prefix is empty, so the tests are called Gallery.Pieces/en and so on: three tests in three
// languages, nine runs.
INSTANTIATE_TEST_SUITE_P(, Gallery,
                         testing::Values(Language{SystemLanguage::English, "en"},
                                         Language{SystemLanguage::German, "de"},
                                         Language{SystemLanguage::Korean, "ko"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vorak
