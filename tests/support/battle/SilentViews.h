// The battle's views without anything to see. They take a little time where the real ones do, and note what they are
// told.
#pragma once

#include <string>
#include <vector>

#include "battle/effects/SkillStage.h"
#include "battle/units/views/BattleScreen.h"
#include "battle/units/views/MonsterView.h"
#include "battle/units/views/UnitPanel.h"

namespace vorak {

// Being a Component as well as a panel, it can sit on the unit's node and be found there by a
// test. The type parameter supplies the interface, so the player's and the monster's panel share
// the HP label and the anchor.
template <class Panel>
class SilentPanel : public Component, public Panel {
public:
    void SetHp(int, int, const std::string& label) override { hpLabel = label; }
    // Overwrites the same label as SetHp, so hpLabel holds whichever text came last.
    void SetHealPreview(int, int, const std::string& label) override { hpLabel = label; }
    void SetShield(int) override {}
    void SetConditions(BaseUnit&) override {}
    Node* HpBarNode() const override { return anchor_; }
    Vec2 HpEdgePosition() const override { return {}; }
    Node* ShieldNode() const override { return anchor_; }

    std::string hpLabel;

protected:
    // One child node stands in for every node that the unit asks its panel for. Until Awake has
    // run, those getters give null.
    void Awake() override { anchor_ = Node::Create("Anchor", GetNode()); }

    Node* anchor_ = nullptr;
};

class SilentPlayerPanel : public SilentPanel<PlayerPanel> {
public:
    void SetMana(int) override {}
    void SetActionPoints(const std::string& text) override { actionPoints = text; }
    // Joined by one space: "100" and "20" are kept as "100 20".
    void SetStats(const std::string& atk, const std::string& def) override { stats = atk + " " + def; }
    void SetPiles(int, int) override {}
    Node* ManaNode() const override { return anchor_; }
    Node* ActionPointNode() const override { return anchor_; }
    Node* DeckNode() const override { return anchor_; }

    std::string actionPoints;
    std::string stats;
};

class SilentMonsterPanel : public SilentPanel<MonsterPanel> {
public:
    void Init(MonsterUnit&) override {}
    void FitToSize(float) override {}
    void SetShown(bool) override {}
    void SetHpBarShown(bool) override {}
    void ShowTargetUI(bool) override {}
    void HideTargetUI() override {}
    void ShowIntention(const MonsterSkillCsv::Data&) override {}
    void UseIntention() override {}
    void RefreshIntention() override {}
    Node* IntentionNode() const override { return anchor_; }
};

// Whoever waits for onEnd goes on only because it is called here, so an override that takes a
// callback must pass it on. The waits are counted in game time and pass only while the engine is
// stepped.
class SilentMonsterView : public Component, public MonsterView {
public:
    void SetPicture(const std::string&, float) override {}
    void SetOutline(bool) override {}
    void Flip(bool) override {}
    Node* HitPoint() const override { return GetNode(); }
    void PlaySummon(float seconds, Del_Void onEnd) override { Invoke(seconds, std::move(onEnd)); }
    void PlayIdle() override {}
    void PlayAttack(Del_Void onEnd) override { Invoke(0.45f, std::move(onEnd)); }
    Routine PlayHit() override { co_await WaitSeconds(0.2f); }
    void PlayDeath(Del_Void onEnd) override { Invoke(1, std::move(onEnd)); }
};

// Its close-up strikes after a quarter of a second and ends after one.
class SilentStage : public Component, public SkillStage {
public:
    Vec2 AreaAttackPosition() const override { return {}; }
    void ShakeCamera(float, float) override {}
    void FlashHit() override {}
    void PlayCloseUp(CloseUp closeUp) override {
        if (raisesEvent) Invoke(0.25f, closeUp.onHit);
        Invoke(1, closeUp.onEnd);
    }

    // When false, the close-up still ends but never reports its hit, which lets a test cover a
    // stage without that event.
    bool raisesEvent = true;
};

// Serves as screen and hand bar at once, so that the notes of both land in one list in the order
// in which they were made.
class SilentScreen : public BattleScreen, public HandBar {
public:
    Routine DrawSkill() override { return Note("draw"); }
    Routine DropSkill(int index) override { return Note(fmt::format("drop {}", index)); }
    void RefreshContent() override {}
    void RefreshContent_SkillInfo() override {}
    void RefreshEffect() override {}

    Routine ShowBossWarning() override { return Note("boss"); }
    void ShowEnemyIntention(MonsterUnit&) override {}
    void HideEnemyIntention() override {}
    // No routine, so the note is there as soon as the call returns. Character 1 gives "leader 1"
    // or "awaken 1".
    void ShowAwakenBanner(const CharacterPtr& character, bool isLeaderSkill) override {
        shown.push_back(fmt::format("{} {}", isLeaderSkill ? "leader" : "awaken", character->characterId));
    }
    void ShowStageSkillIcons(const std::vector<StageSkillCsv::Data>&) override {}
    Routine PlayNewestStageSkillIcon() override { return Note("keepsake"); }
    Routine ShowAddedCards(int count, PlayerUnit*, SkillPtr) override { return Note(fmt::format("add {}", count)); }

    // Short texts such as "draw", "drop 2" or "add 1", oldest first. Nothing here empties the
    // list.
    std::vector<std::string> shown;

private:
    // Takes the text by value because a coroutine keeps its own copy of such a parameter; a
    // reference to a temporary could dangle before the body runs. It waits for nothing, so it adds
    // no time to the battle.
    Routine Note(std::string what) {
        shown.push_back(std::move(what));
        co_return;
    }
};

}  // namespace vorak
