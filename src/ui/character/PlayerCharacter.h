// The animated view of one character, in battle and in the lobby. Its feet stand on the node's pivot, and it is about
// 200 units tall. The run-in moves the node itself, so give it a parent that marks its place.
//
// Attributes: runTime, slipingTime, runStart, runEnd, slipingEnd.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "tables/characters/CharacterCsv.h"

namespace vorak {

struct CharacterData;
class Image;
class SkeletonView;

class PlayerCharacter : public Component {
public:
    static constexpr std::string_view kTemplate = "Character/PlayerCharacter";

    enum class State {
        None,
        Idle,
        Run,
        Attack,
        Damaged,
        Defend,
        SkillUse,
        Victory,
        Dead,
        VictoryEnd,
        DeadEnd,
        Stop,
        Shop
    };

    // Without a record the character wears its normal skin.
    void Init(const CharacterCsv::Data& row, std::shared_ptr<CharacterData> record);
    void SelectCharacter(bool select);
    void SetAwakenCharacter(bool awakened);
    // Whether the record has completed an awakening, and so wears the awakened skin.
    bool IsFullyAwakened() const;

    void Ready();
    void Run();
    void StartRun();
    void EndRun();
    void Attack();
    void Damaged();
    void Defend();
    void SkillUsed();
    void Victory();
    void Dead();
    void Stop();
    void Shop();
    void ResetCharacterPos();

    void SetSkeletonColor(float r, float g, float b);
    void SetSkeletonAlpha(float alpha);
    void SetGrayScale(bool grey);

    std::vector<SkeletonView*> li_Spine;
    SkeletonView* spineAnimation = nullptr;
    std::shared_ptr<CharacterData> data;
    CharacterCsv::Data tableData;
    State currentState = State::None;
    bool isSelect = false;

    float runTime = 1;
    float slipingTime = 1;
    Vec2 vRunStart;
    Vec2 vRunEnd;
    Vec2 vSlipingEnd;

    Node* tr_Effect = nullptr;
    Node* tr_Effect_SkillUsed = nullptr;
    Node* tr_Effect_Defence = nullptr;

protected:
    void Configure(const Attributes& attributes) override;
    void Awake() override;

private:
    void Loop(State state, std::string_view clip);
    // Plays a clip and returns to Ready. The effects that its events name appear at `effectAnchor`, if there is one.
    void Act(State state, std::string_view clip, Node* effectAnchor = nullptr);
    void Finish(State state, std::string_view clip, State endState);
    void RunIn(std::function<void()> onArrival);
    void Arrive();
    // The battle waits for victory and defeat to play out, so the end of a run-in must not replace them.
    bool IsFinishing() const;

    Image* sp_Selected = nullptr;
    Vec2 startScale{1, 1};
    // The first skeleton's placement, which the one in use takes.
    Vec2 scale{1, 1};
    Vec2 position;
    float rotation = 0;
};

}  // namespace vorak
