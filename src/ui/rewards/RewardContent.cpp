/*
 * Plays the reveal of one reward card. Show keeps the reward, fills in the texts and the icon, and
 * Reveal then runs a single sequence: the card grows and moves out, turns over, and its info
 * slides in. When that ends, ShowEffect adds what suits the reward's type. PopupRewardBox reads
 * isTweening to tell a tap that hurries the reveal from one that asks for the next card.
 */
#include "ui/rewards/RewardContent.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/SubUtil.h"
#include "player/GoodsManager.h"
#include "player/RewardManager.h"
#include "player/SeasonManager.h"
#include "tables/text/LanguageCsv.h"
#include "ui/PublicFunction.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/MoveTextManager.h"
#include "ui/rewards/RewardDisplay.h"
#include "ui/rewards/RewardIcon.h"
#include "ui/widgets/Gauges.h"

namespace vorak {
namespace {

// The turn runs from 180 down to 0, where the card's front is in view.
constexpr float kFaceDown = 180;

// Season points are kept with the season's data, not in GoodsManager. For gold, a gold_before of
// 1000 and a reward of 200 read 1200.
int AmountHeld(const RewardData& goods) {
    if (goods.id == Goods::Point) return SeasonManager::seasonData.point;
    // Without the gold for surplus cards, which later cards will show.
    if (goods.id == Goods::Gold) return GoodsManager::gold_before + goods.value;
    return GoodsManager::Get(goods.id);
}

}  // namespace

VORAK_COMPONENT(RewardContent);

void RewardContent::Awake() {
    holder_ = Bind("Holder");
    rewardIcon = Bind<RewardIcon>("rewardIcon");
    sp_Glow = Bind<Image>("sp_Glow");
    tr_info = Bind("tr_info");
    tx_Name = Bind<Text>("tx_Name");
    go_Goods = Bind("tr_info/go_Goods");
    sp_GoodsIcon = Bind<Image>("sp_GoodsIcon");
    tx_GoodsName = Bind<Text>("tx_GoodsName");
    tx_GoodsValue = Bind<Text>("tx_GoodsValue");
    go_UpgradePossible = Bind("go_UpgradePossible");
    go_MaxExp = Bind("go_MaxExp");
    go_OverCharacter = Bind("go_OverCharacter");
    sp_OverGrade = Bind<Image>("sp_OverGrade");
    tx_OverCardCount = Bind<Text>("tx_OverCardCount");
    tx_OverGetGold = Bind<Text>("tx_OverGetGold");

    // Read once, before a reveal has moved anything. The end positions are the resting places of
    // the nodes themselves, so reading them later could pick up a place halfway along.
    iconStartPos = Bind("IconStart")->AnchoredPosition();
    iconEndPos = holder_->AnchoredPosition();
    infoStartPos = Bind("InfoStart")->AnchoredPosition();
    infoEndPos = tr_info->AnchoredPosition();
}

void RewardContent::Show(const RewardData& reward) {
    data = reward;
    isTweening = true;
    SetActive(true);
    SetInfo();
    rewardIcon->SetIcon(data, true);
    Reveal(RewardIcon::GradeOf(data));
}

void RewardContent::Hide() {
    // The flag is cleared here by hand, as a reveal stopped midway should not count on its
    // OnComplete to do it.
    reveal_.Kill();
    isTweening = false;
    SetActive(false);
}

void RewardContent::SetInfo() {
    // These marks may still be on from the card before. ShowEffect turns on the ones that apply
    // once the reveal is over.
    go_UpgradePossible->SetActive(false);
    go_MaxExp->SetActive(false);
    go_OverCharacter->SetActive(false);
    tx_Name->SetText(fmt::format("{}\n<size=22>{}</size>", RewardManager::GetRewardName(data.id),
                                 RewardDisplay::GetRewardSubDesc(data.id)));

    go_Goods->SetActive(data.type == RewardType::Goods);
    // For other types the goods texts keep their old content, which go_Goods hides.
    if (data.type != RewardType::Goods) return;
    sp_GoodsIcon->SetSprite(RewardManager::GetGoodsSpriteName(data.id));
    tx_GoodsName->SetText(LanguageCsv::GetString("HAVE_GOODS", RewardManager::GetRewardName(data.id)));
    tx_GoodsValue->SetText(fmt::format("x{}", AmountHeld(data)));
}

// The starting pose is set before the sequence is built, so each card sets out from the same
// place, whatever the last one left.
void RewardContent::Reveal(int grade) {
    sp_Glow->SetActive(false);
    tr_info->SetActive(false);
    tr_info->SetAnchoredPosition(infoStartPos);
    holder_->SetScale(0);
    holder_->SetAnchoredPosition(iconStartPos);
    rewardIcon->SetTurn(kFaceDown);

    // Only grades above Normal get the burst and the coloured glow.
    const bool isSpecial = grade > Grade::Normal;
    const auto burst = [this, grade, isSpecial] {
        if (!isSpecial) return;
        EffectManager::Instance().ShowEffect(fmt::format("Effect_Gacha_Grade_{}", grade), holder_->WorldPosition(),
                                             GetNode());
    };
    const auto showInfo = [this, grade, isSpecial] {
        tr_info->SetActive(true);
        sp_Glow->SetActive(isSpecial);
        if (isSpecial) sp_Glow->SetColor(SubUtil::GetHexColor(PublicFunction::GetGradeColorHex(grade)));
    };
    reveal_.Kill();
    // At normal speed this takes 1.3 seconds: 0.5 to grow and move together, 0.5 to turn and 0.3
    // for the info. The burst waits for the first step because it is placed at the holder's
    // position at that moment.
    reveal_ = Tweens::Sequence(this)
                  .Append(Tweens::Scale(holder_, 1, 0.5f).SetEase(Ease::OutBack))
                  .Join(Tweens::AnchoredMove(holder_, iconEndPos, 0.5f).SetEase(Ease::OutBack))
                  .AppendCallback(burst)
                  .Append(Tweens::Value(this, kFaceDown, 0, 0.5f, [this](float turn) { rewardIcon->SetTurn(turn); }))
                  .AppendCallback(showInfo)
                  .Append(Tweens::AnchoredMove(tr_info, infoEndPos, 0.3f).SetEase(Ease::OutCubic))
                  .OnComplete([this, grade] {
                      ShowEffect(grade);
                      isTweening = false;
                      // Ends the hurry that a tap may have started, so the next card begins at
                      // normal speed.
                      Time::scale = 1;
                  });
}

void RewardContent::ShowEffect(int grade) {
    if (data.type == RewardType::Goods)
        MoveTextManager::Instance().ShowGainBeside(*tx_GoodsValue->GetNode(), *tx_GoodsName->GetNode(), data.value);
    if (data.type == RewardType::Character) {
        // When CountCards returns false, the mark for full experience shows instead. The upgrade
        // mark waits for its callback.
        go_MaxExp->SetActive(!rewardIcon->CountCards([this] { go_UpgradePossible->SetActive(true); }));
        MoveTextManager::Instance().ShowGain(*rewardIcon->sl_Exp->GetNode(), data.value);
    }
    // The surplus panel needs both a grade and surplus cards. With an overCount of 3 and an
    // overGold of 300 it shows those two numbers.
    if (grade == 0 || data.overCount == 0) return;
    go_OverCharacter->SetActive(true);
    sp_OverGrade->SetSprite(fmt::format("character_content_bg_{}", grade));
    tx_OverCardCount->SetText(std::to_string(data.overCount));
    tx_OverGetGold->SetText(std::to_string(data.overGold));
}

}  // namespace vorak
