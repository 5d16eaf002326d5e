// One card of the battle screen: its face, and in the hand the gesture that plays it. A pressed card follows the
// finger upwards at half speed, and is played when it is let go high enough.
#pragma once

#include <string_view>
#include <vector>

#include "battle/units/SkillData.h"
#include "battle/units/SkillPieceData.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace vorak {

class Image;
class SkillSelectUI;
class Text;

class SkillContent_Hand : public Component, public PressHandler {
public:
    static constexpr std::string_view kTemplate = "Battle/Card";
    // The lift from which a release plays the card, and the highest lift.
    static constexpr float pressY_UseLimit = 100;
    static constexpr float pressY_End = 200;

    // A card of the hand, waiting below its slot.
    void Init(SkillSelectUI* parent, SkillPtr card, float x, PlayerUnit* owner);
    // A card that is only shown.
    void Init(PlayerUnit* owner, SkillPtr card);

    // What never changes, and all that does.
    void SetDefaultCard();
    void Refresh();
    // The attack and defence to expect.
    void RefreshSkillInfo();
    void RefreshOutLineEffect();
    // Nothing forbids it, and its owner has the mana.
    bool IsPlayable() const;

    void Draw(float time);
    // Gives the time it takes.
    float Drop();
    void MoveLeft(Vec2 position, float time);
    void ResetSelect();
    // Shades the card, without its outline, while the hand waits for a played card or a skip to finish.
    void SetWaiting(bool isWaiting);
    bool IsWaiting() const { return isWaiting_; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    SkillPtr data;
    bool isShowEffect = true;
    bool isUseArea = false;
    int expectedAtk = 0;
    int expectedDef = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    void RefreshCost();
    void Select(Vec2 pointer);
    void Deselect();
    void Refuse(const char* reasonKey);
    void Use();
    void ReportUse() const;
    void SetLift(float lift);
    void HighlightOwner(bool isOn) const;

    FadeGroup* cg = nullptr;
    // Everything that is drawn. It grows and leans while the card is held, and glides back afterwards.
    Node* face_ = nullptr;
    Node* liftHint_ = nullptr;
    // Darkens the face while the hand waits.
    FadeGroup* faceTint_ = nullptr;
    Text* tx_Name = nullptr;
    Text* tx_SubValueText = nullptr;
    Text* tx_Desc = nullptr;
    Text* tx_Cost = nullptr;
    Text* tx_Atk = nullptr;
    Text* tx_Def = nullptr;
    Text* tx_Srl = nullptr;
    Image* sp_BG = nullptr;
    Image* sp_Icon = nullptr;
    Image* sp_TaticIcon = nullptr;
    Image* selectEffect = nullptr;
    Node* go_LockSkill = nullptr;
    Node* go_LockMana = nullptr;
    PlayerCharacter* spineCharacter = nullptr;

    // Null unless it is a card of the hand.
    SkillSelectUI* parentScp = nullptr;
    Ref<PlayerUnit> playerData;
    std::vector<SkillPieceData> li_SkillPiece;
    float pressY = 0;
    float prevPos = 0;
    float pressX_ = 0;
    bool isWaiting_ = false;
    // 0 bright, 1 fully shaded.
    float waitShade_ = 0;
};

}  // namespace vorak
