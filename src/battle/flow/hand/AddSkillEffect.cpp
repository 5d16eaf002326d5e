/*
 * Builds one temporary hand card per added copy, lays them out in a centred row and gives each its
 * own tween sequence. ShowEffect clears the list before it starts and again after a fixed wait,
 * which has to outlast the sequences. The cards have no SkillSelectUI as parent, so they are
 * pictures that cannot be played.
 */
#include "battle/flow/hand/AddSkillEffect.h"

#include "battle/units/PlayerUnit.h"
#include "battle/units/views/UnitPanel.h"
#include "engine/motion/Tween.h"
#include "ui/SoundManager.h"
#include "ui/effects/EffectManager.h"

namespace vorak {

VORAK_COMPONENT(AddSkillEffect);

void AddSkillEffect::Awake() {
    tr_EffectPos = Bind("EffectPos");
    rt_SkillPos = Bind("SkillPos");
    li_Content = {rt_SkillPos, std::string(SkillContent_Hand::kTemplate)};
}

// Centres the row on 0. With a card size of 100 and a width of 320, three cards take a step of 110
// and stand at -110, 0 and 110; five take (320 - 100) / 4 = 55 and still span -110 to 110.
float AddSkillEffect::CardX(int index, int count, float oneSize) const {
    // One card has no gaps, and the division below would be by zero.
    if (count == 1) return 0;
    const float gaps = static_cast<float>(count - 1);
    const float step = std::min(oneSize + gap, (rt_SkillPos->Size().x - oneSize) / gaps);
    return step * (static_cast<float>(index) - gaps / 2);
}

Routine AddSkillEffect::ShowEffect(int count, Ref<PlayerUnit> target, SkillPtr card) {
    constexpr float kStep = 0.3f;
    const Vec2 deck = target->playerUI->DeckNode()->WorldPosition();
    li_Content.Clear();
    for (int i = 0; i < count; ++i) {
        SkillContent_Hand& view = li_Content.Add();
        view.Init(target, card);
        // Set before Refresh, which reads it when it draws the outline.
        view.isShowEffect = false;
        view.SetDefaultCard();
        view.Refresh();

        Node* node = view.GetNode();
        node->SetLocalPosition({CardX(i, count, node->Size().x), 0});
        node->SetScale(0);
        node->SetRotation(0);
        Tweens::Sequence(node)
            .Append(Tweens::Scale(node, 1, kStep).SetEase(Ease::OutBack))
            .AppendCallback([this, i, place = node->WorldPosition()] {
                if (i == 0) SoundManager::Instance().PlayEFX("snd_stage_keepsakePopup");
                EffectManager::Instance().ShowEffect("Effect_Skill_Boom", place, tr_EffectPos);
            })
            .AppendInterval(0.35f)
            .Append(Tweens::Move(node, deck, kStep).SetEase(Ease::InBack))
            .Join(Tweens::Scale(node, 0, kStep).SetEase(Ease::InQuart))
            .Join(Tweens::Rotate(node, -160, kStep).SetEase(Ease::Linear));
    }
    // The sequences last 0.3 + 0.35 + 0.3 = 0.95 s, so the cards have shrunk away before their
    // cells are cleared.
    co_await WaitSeconds(1.4f);
    li_Content.Clear();
}

}  // namespace vorak
