// One player's side of a battle: the squad as a single combatant, with its mana, action points and cards.
//
// Its node has the children "HitPoint" and "ConditionPoint" and one PlayerCharacter to a squad slot.
#pragma once

#include <string>
#include <vector>

#include "battle/units/BaseUnit.h"
#include "player/CharacterData.h"

namespace vorak {

class PlayerPanel;

class PlayerUnit : public BaseUnit {
public:
    PlayerUnit() : BaseUnit(this) {}

    // `playerUI` must be set by now.
    void Init(bool isMine, int hpBonus, CharacterList squad);
    void ChangeCharacter(CharacterList squad);
    // For a squad that was changed in place.
    void ChangeCharacter();
    // Between waves: only the hit points carry over.
    void ResetCharacter();
    void ResetCharacterPos();
    bool CheckPlayerDead() const { return !IsAlive(); }

    // A fresh, shuffled deck and a full hand.
    void RefreshDeck();
    // The tutorial's fixed order 1 or 2. Outside the tutorial it does nothing.
    void TutorialRefreshDeck(int type);
    SkillList GetDeckInfo();
    SkillList GetDeckInfo_Character(int index);
    // Fills the hand, as far as deck and grave reach.
    void DrawSkill();
    void FillDeck_for_Grave();
    // Pays for the card and moves it on.
    void CheckUseSkill(SkillPtr card);
    // False when the hand has no such card.
    bool DropSkill(int index, bool isExile);
    // These let the hand bar catch up with a drop or a draw. For the opponent they end at once.
    Routine ShowDrop(int index);
    Routine ShowDraw();
    // Whoever skips pays the action point first.
    Routine Skip();
    void CheckEvaporation();
    void UseCardReset();
    const SkillList& GetHandCard() const { return li_Hand; }
    bool HandHoldsOnly(CardType type) const;
    int GetNextCardSrl() const;
    // These two count deck, hand and grave.
    int GetCardTypeCount(CardType cardType) const;
    int GetCardHaveCount() const;
    void RefreshDeckGraveUI();
    void ScalePingpong_Deck();

    void AddMana(int value);
    void UseMana(int value);
    void RefreshMana();
    int GetActionPointMax() const;
    void RefreshActionPoint();
    void RefillSelectCount();
    void IncreaseActionPoint(int addValue, bool isShowText);
    void DecreaseActionPoint(int value);

    // Keeps a living target, or picks a new one.
    void CheckPlayerTarget();
    void SetPlayerTarget(MonsterUnit* target);
    void RefreshPlayerTargetUI();

    Routine CheckCondition_StartTurn();
    Routine CheckCondition_UseSkill(SkillPtr card);
    void RefreshCondition() override;
    void RefreshStat();

    Routine StartRun();
    Routine Victory();
    Routine Dead();

    // "id(level)" of each member, joined by commas.
    std::string GetSelectCharacterInfo() const;
    // The leader's id, then the others in ascending order.
    std::vector<int> GetSelectCharacterID() const;

    bool isMyUnit = false;
    EInt32 bonusHp;
    // The leader first.
    CharacterList li_Character;
    std::vector<PlayerCharacter*> li_Model;
    PlayerPanel* playerUI = nullptr;

    EInt32 mana;
    EInt32 actingPoint;
    EInt32 actingPointMax;
    // The deck's first card is the next one.
    SkillList li_Deck;
    SkillList li_Hand;
    SkillList li_Grave;
    SkillList li_Exile;
    // How often the grave has been shuffled back.
    EInt32 shuffleCount;
    Ref<MonsterUnit> targetUI_Monster;

protected:
    void Awake() override;

private:
    UnitPanel& Panel() const override;
    void ShowHit(int absorbed, int damage, bool gotThrough) override;
    void RecordHit(DamageType type, int damage, const BaseUnit* source) override;
    void AfterHit() override { RefreshActionPoint(); }

    void ClearPiles();
    void AppendCards(SkillList& cards, PlayerCharacter* model);
    int CostToPay(const SkillData& card) const;
    void ScalePingpong_Mana();
    static void StatPingPong(Node* node);
};

}  // namespace vorak
