/*
 * Sweeps a banner in from the left, holds it and lets it fade out to the right, while the awaiting
 * caller is held for the same time. SetEnrage is separate from this: it changes the background and
 * decorations, which then stay until it is called again.
 */
#include "battle/flow/hud/BattleStateUI.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Canvas.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/SubUtil.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {
namespace {

// UserTurn and EnrageStart both fall through to the text with the name and turn number; the other
// two states ignore both.
std::string BannerText(BattleStateUI::State state, int turn, const std::string& name) {
    if (state == BattleStateUI::State::MonsterTurn) return LanguageCsv::GetString("MONSTER_TURN");
    if (state == BattleStateUI::State::Disconnect) return LanguageCsv::GetString("DISCONNECT_OTHER_PLAYER");
    return Format("{0}\n<color=#DBBB80><size=20>{1}</size></color>", LanguageCsv::GetString("USER_TURN", name),
                  LanguageCsv::GetString("CURRENT_TURN", Format("<color=#D7D7D7>{0}</color>", turn)));
}

}  // namespace

VORAK_COMPONENT(BattleStateUI);

void BattleStateUI::Awake() {
    rt_Main = Bind("Main");
    cg_Main = rt_Main->As<FadeGroup>();
    tx_Desc = Bind<Text>("tx_Desc");
    sp_BG = Bind<Image>("sp_BG");
    li_Deco = BindChildren<Image>("Deco");
    go_Enrage = Bind("Enrage");
    SetEnrage(false);
}

Routine BattleStateUI::Show(State state, int turn, std::string name) {
    SetActive(true);
    go_Enrage->SetActive(state == State::EnrageStart);
    tx_Desc->SetText(BannerText(state, turn, name));

    const float width = GetNode()->Size().x;
    // Without this, an earlier sweep could go on moving the banner and hide it half way through
    // the new one.
    Tweens::Kill(rt_Main);
    rt_Main->SetLocalPosition({-width, y});
    cg_Main->alpha = 0;
    Tweens::Sequence(rt_Main)
        .Append(Tweens::Fade(cg_Main, 1, 0.3f))
        .Append(Tweens::LocalMoveX(rt_Main, 0, 0.3f))
        .AppendInterval(0.8f)
        .Append(Tweens::Fade(cg_Main, 0, 0.5f))
        .Join(Tweens::LocalMoveX(rt_Main, width, 0.5f))
        .OnComplete([this] { Hide(); });
    // Must match the sequence above: 0.3 + 0.3 + 0.8 + 0.5 seconds, the last slide running
    // alongside the fade.
    co_await WaitSeconds(1.9f);
}

void BattleStateUI::SetEnrage(bool isEnrage) {
    sp_BG->SetColor(SubUtil::GetHexColor(isEnrage ? "34100DDC" : "1C0004DC"));
    for (Image* deco : li_Deco) deco->SetSprite(isEnrage ? "ingame_battlestate1_bg" : "ingame_battlestate_bg");
}

}  // namespace vorak
