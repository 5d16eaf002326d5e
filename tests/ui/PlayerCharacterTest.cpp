/*
 * Checks how a character view picks its skeleton and skin from a table row, and how its actions
 * run through their states over time. The fixture builds one view under a test engine and
 * initialises it. Tests then change the row, call Init again to apply the change, start an action
 * and let the engine run before they read the state. The last two tests leave the fixture aside:
 * one looks at the shadow that copies a figure's picture, the other compares the parts of the
 * figure sheets with the bones of their rigs.
 */
#include "ui/character/PlayerCharacter.h"

#include <gtest/gtest.h>

#include "engine/figure/SkeletonView.h"
#include "engine/widgets/Image.h"
#include "player/CharacterData.h"
#include "support/engine/TestEngine.h"
#include "support/tables/TestTables.h"
#include "tables/monsters/MonsterCsv.h"
#include "ui/effects/EffectManager.h"

namespace vorak {
namespace {

using State = PlayerCharacter::State;

// The engine is declared first because making the view from its template already needs it. The row
// comes next, and the constructor fills it before Init reads it.
class PlayerCharacterTest : public testing::Test {
protected:
    PlayerCharacterTest() {
        row.skinName = "astra";
        row.skinNameAwaken = "astra_awaken";
        view->Init(row, nullptr);
    }

    TestEngine engine;
    CharacterCsv::Data row;
    PlayerCharacter* view = Templates::Instantiate<PlayerCharacter>(PlayerCharacter::kTemplate, Node::Create("Field"));
};

TEST_F(PlayerCharacterTest, TheRowsSkeletonTakesThePlaceOfTheFirst) {
    // Taken before the change, since the new skeleton is expected at exactly the spot where the
    // first one stood.
    const Vec2 place = view->li_Spine.at(0)->GetNode()->LocalPosition();
    row.prefabType = 2;
    view->Init(row, nullptr);

    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(view->li_Spine.at(i)->IsActive(), i == 2);
    EXPECT_EQ(view->li_Spine.at(2)->GetNode()->LocalPosition(), place);
    // The effects hang on the active skeleton, so their anchor must move along with the switch or
    // they'd stay on a hidden figure.
    EXPECT_EQ(view->tr_Effect->Parent(), view->li_Spine.at(2)->GetNode());
}

TEST_F(PlayerCharacterTest, OnlyACompletedAwakeningChangesTheSkin) {
    const auto record = std::make_shared<CharacterData>();
    record->tableData.awakeningId = 1;
    record->tableData_Awaken.openLevel = {10, -1};
    // The skin is chosen in Init, so a change to the record shows up only after the view is
    // initialised again.
    const auto skinWith = [this](const CharacterPtr& data) {
        view->Init(row, data);
        return view->spineAnimation->Picture()->name;
    };

    // Having an awakening in the table isn't enough: as long as awakenLevel hasn't been raised,
    // the plain skin stays.
    EXPECT_EQ(skinWith(record), "Skin/astra");
    record->awakenLevel = 1;
    EXPECT_EQ(skinWith(record), "Skin/astra_awaken");
    // Without a record the view must fall back to the plain skin and not keep the awakened one
    // from the call before.
    EXPECT_EQ(skinWith(nullptr), "Skin/astra");
}

TEST_F(PlayerCharacterTest, EveryActionEndsInItsStateOnEveryRig) {
    // The states are read 0.2 s into an action and again 2 s later. Most actions fall back to
    // Idle; Victory and Dead have end states of their own, while Stop and Shop simply hold.
    const struct {
        void (PlayerCharacter::*action)();
        State during;
        State after;
    } cases[] = {
        {&PlayerCharacter::Run, State::Run, State::Idle},
        {&PlayerCharacter::StartRun, State::Run, State::Idle},
        {&PlayerCharacter::Attack, State::Attack, State::Idle},
        {&PlayerCharacter::Damaged, State::Damaged, State::Idle},
        {&PlayerCharacter::Defend, State::Defend, State::Idle},
        {&PlayerCharacter::SkillUsed, State::SkillUse, State::Idle},
        {&PlayerCharacter::Victory, State::Victory, State::VictoryEnd},
        {&PlayerCharacter::Dead, State::Dead, State::DeadEnd},
        {&PlayerCharacter::Stop, State::Stop, State::Stop},
        {&PlayerCharacter::Shop, State::Shop, State::Shop},
    };
    // The loop counts in the row itself, so Init sees the next rig each time. There is no Init
    // between the actions, which means that one must also work from where the last one ended, such
    // as Stop after DeadEnd.
    for (row.prefabType = 0; row.prefabType < 3; ++row.prefabType) {
        view->Init(row, nullptr);
        for (const auto& c : cases) {
            (view->*c.action)();
            engine.Run(0.2f);
            EXPECT_EQ(view->currentState, c.during);
            engine.Run(2);
            EXPECT_EQ(view->currentState, c.after);
        }
        // After all ten actions the figure must be back at its resting place, so none of them may
        // leave it shifted.
        EXPECT_EQ(view->GetNode()->LocalPosition(), view->vSlipingEnd);
    }
}

TEST_F(PlayerCharacterTest, DefendingShowsItsEffectOnTheCharacter) {
    view->Defend();
    engine.Run(0.2f);
    EXPECT_EQ(view->tr_Effect_Defence->ChildCount(), 1);
    EXPECT_FALSE(EffectManager::Instance().CheckAllEffectHide("Effect_Character_Defence"));
}

TEST_F(PlayerCharacterTest, ADefeatDuringTheRunInPlaysOut) {
    view->StartRun();
    engine.Run(0.2f);
    // The run-in is still going at this point. Its end must not put the state back to Idle over
    // the defeat.
    view->Dead();
    engine.Run(3);
    EXPECT_EQ(view->currentState, State::DeadEnd);
}

TEST(UnitShadow, FollowsTheFigureItBelongsTo) {
    TestEngine engine;
    Node* unit = Templates::InstantiateText(R"(<Node component="UnitShadow">
        <Image name="Shadow"/><SkeletonView name="Sprite" rig="monster" skin="Monster/boss_king"/></Node>)");
    engine.Step();
    // The template gives the shadow no sprite or size, so both can only have come from the figure
    // during the step.
    EXPECT_EQ(unit->Require<Image>("Shadow")->GetSprite(), Sprites::Require("Monster/boss_king"));
    EXPECT_EQ(unit->Require("Shadow")->Size(), unit->Require<SkeletonView>("Sprite")->SkinSize());
}

// A misspelt part would stand still while the rest of its figure moves.
TEST(Figures, EveryPartHangsOnABone) {
    TestEngine engine;
    // A failed ASSERT leaves just this lambda, so one absent sheet is reported and the remaining
    // names are still checked.
    const auto check = [](const std::string& name, std::string_view rig) {
        const Sheet* sheet = Sprites::FindSheet(name);
        ASSERT_TRUE(sheet) << name;
        for (const SheetPart& part : sheet->parts)
            EXPECT_TRUE(Rig::Load(rig).FindBone(part.id)) << name << ' ' << part.id;
    };
    LoadBuiltInTables();
    for (const auto& [id, row] : CharacterCsv::data) {
        check("Skin/" + row.skinName, "hero");
        check("Skin/" + row.skinNameAwaken, "hero");
    }
    for (const auto& [id, row] : MonsterCsv::data) check("Monster/" + row.resName, "monster");
}

}  // namespace
}  // namespace vorak
