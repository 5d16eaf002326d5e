/*
 * Queues skill banners and shows them at a fixed interval, several on screen at once. AddEffect
 * starts one PlayEffect routine, which for each entry asks MakeRoom to lift the older banners and
 * hand over a free one, then starts it with SetData. Each banner's state, set along its own tween
 * sequence, tells MakeRoom whether to lift it, leave it or use it again.
 */
#include "battle/flow/hud/AwakenSkillEffectUI.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Canvas.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SpriteManager.h"

namespace vorak {
namespace {

// Both the gap between banners and the time of a step up, so one step is about over when the next
// reads the position. It must stay longer than the 0.2 seconds a banner spends in Move, or the
// newest would not be lifted.
constexpr float kInterval = 0.4f;
constexpr float kStepUp = 120;

}  // namespace

VORAK_COMPONENT(AwakenSkillEffectContent);
VORAK_COMPONENT(AwakenSkillEffectUI);

void AwakenSkillEffectContent::Awake() {
    cg = GetNode()->As<FadeGroup>();
    sp_TitleBG = Bind<Image>("sp_TitleBG");
    sp_Character = Bind<Image>("Picture");
    sp_Glow = Bind<Image>("sp_Glow");
    tx_AwakenSkillName = Bind<Text>("tx_AwakenSkillName");
    tx_AwakenSkillDesc = Bind<Text>("tx_AwakenSkillDesc");
}

void AwakenSkillEffectContent::SetData(const AwakenSkillEffectData& data, Vec2 from, Vec2 to) {
    const CharacterData& character = *data.characterData;
    sp_Character->SetSprite(
        SpriteManager::Instance().LoadSprite(character.PortraitAtlas(), "mini_" + character.tableData.skinName));
    const std::string name = LanguageCsv::GetString(Format("AWAKEN_SKILL_{0}", character.tableData_Awaken.id));
    sp_TitleBG->SetColor(Color::Rgb(data.isLeaderSkill ? 0x401818 : 0x262626));
    tx_AwakenSkillName->SetText(data.isLeaderSkill ? "<sprite name=icon_star> " + name : name);
    tx_AwakenSkillDesc->SetText(
        LanguageCsv::GetString(data.isLeaderSkill ? "LEADER_SKILL_ACTIVE" : "AWAKENING_SKILL_ACTIVE"));

    state = State::Move;
    cg->alpha = 1;
    sp_Glow->SetAlpha(0);
    // A step up may still be running: one begun at 1.6 seconds lasts until 2.0, while the banner
    // is free again at 1.8.
    Tweens::Kill(GetNode());
    GetNode()->SetLocalPosition(from);
    GetNode()->SetAsLastSibling();
    Tweens::Sequence(this)
        .Append(Tweens::LocalMove(GetNode(), to, 0.1f))
        .Append(Tweens::Fade(sp_Glow, 1, 0.1f))
        .AppendCallback([this] { state = State::Glow; })
        .Append(Tweens::Fade(sp_Glow, 0, 0.6f))
        .AppendInterval(0.5f)
        .AppendCallback([this] { state = State::Fade; })
        .Append(Tweens::Fade(cg, 0, 0.5f))
        .OnComplete([this] { state = State::Stop; });
}

void AwakenSkillEffectUI::Awake() {
    startPos = Bind("StartPos");
    EndPos = Bind("EndPos");
}

void AwakenSkillEffectUI::AddEffect(CharacterPtr character, bool isLeader) {
    que_Data.push({std::move(character), isLeader});
    if (!isPlaying) StartRoutine(PlayEffect());
}

Routine AwakenSkillEffectUI::PlayEffect() {
    isPlaying = true;
    while (!que_Data.empty()) {
        MakeRoom()->SetData(que_Data.front(), startPos->LocalPosition(), EndPos->LocalPosition());
        que_Data.pop();
        // The wait also follows the last banner, with isPlaying still set, so an effect added
        // meanwhile joins this loop and keeps the spacing.
        co_await WaitSeconds(kInterval);
    }
    isPlaying = false;
}

AwakenSkillEffectContent* AwakenSkillEffectUI::MakeRoom() {
    using State = AwakenSkillEffectContent::State;
    for (const AwakenSkillEffectContent* banner : li_Content) {
        // A banner in Move is still on its way to the end position, and one in Stop has faded out.
        if (banner->state != State::Glow && banner->state != State::Fade) continue;
        Tweens::LocalMoveY(banner->GetNode(), banner->GetNode()->LocalPosition().y + kStepUp, kInterval);
    }
    const auto spare = std::ranges::find(li_Content, State::Stop, &AwakenSkillEffectContent::state);
    if (spare != li_Content.end()) return *spare;
    return li_Content.emplace_back(
        Templates::Instantiate<AwakenSkillEffectContent>("Content/AwakenSkillEffectContent", GetNode()));
}

}  // namespace vorak
