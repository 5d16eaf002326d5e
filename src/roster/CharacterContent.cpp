/*
 * Draws one character tile and reports a tap on it through chosen. SetData stores the type, the
 * character and the lock before anything is drawn, because RefreshInfo and RefreshExp take no
 * arguments and read those members. They therefore need a SetData before them.
 */
#include "roster/CharacterContent.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "roster/CharacterLooks.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SoundManager.h"
#include "ui/widgets/Gauges.h"

namespace vorak {
namespace {

// The info text stands at the first offset when the experience bar is shown with it, and at the
// second otherwise.
constexpr Vec2 kInfoAboveGauge{0, 34};
constexpr Vec2 kInfoAlone{0, 6};

}  // namespace

VORAK_COMPONENT(CharacterContent);

void CharacterContent::Awake() {
    sp_BG = GetNode()->As<Image>();
    sp_Thumbnail = Bind<Image>("sp_Thumbnail");
    sp_AwakenLevel = Bind<Image>("sp_AwakenLevel");
    go_GradeLine = Bind<Image>("go_GradeLine");
    go_ProfileState = Bind("go_ProfileState");
    go_Arrow = Bind("go_Arrow");
    go_Lock = Bind("go_Lock");
    tx_Info = Bind<Text>("tx_Info");
    sl_Exp = Bind<UISlider>("sl_Exp");
    GetNode()->As<Button>()->SetOnClick([this] { OnClick_Content(); });
}

void CharacterContent::SetData(Type newType, CharacterPtr character, bool locked) {
    SetActive(true);
    type = newType;
    data = std::move(character);
    isLock = locked;

    const auto& row = data->tableData;
    const char* atlas = data->PortraitAtlas();
    sp_Thumbnail->SetSprite(fmt::format("{}/{}", atlas, row.skinName));
    sp_Thumbnail->SetGrey(isLock);
    go_GradeLine->SetActive(row.grade == CharacterData::kTopGrade);
    go_GradeLine->SetGrey(isLock);
    go_ProfileState->SetActive(data->profileState != 0);
    go_Lock->SetActive(isLock);
    // A locked tile takes background 1 whatever its grade: a grade 4 character gets
    // character_content_bg_4 only once unlocked.
    sp_BG->SetSprite(fmt::format("character_content_bg_{}", isLock ? 1 : row.grade));
    ShowAwakenBadge(*data, *sp_AwakenLevel);
    sp_AwakenLevel->SetGrey(isLock);
    RefreshInfo();
}

void CharacterContent::RefreshInfo() {
    const bool isRanking = type == Type::Ranking;
    // The bar needs an unlocked character outside a ranking.
    const bool hasGauge = !isRanking && !isLock;
    // A locked character shows its grade name in place of a level, except in a ranking, where the
    // level is shown even if the tile is locked.
    tx_Info->SetText(isLock && !isRanking ? LanguageCsv::GetString(fmt::format("GRADE_{}", data->tableData.grade))
                                          : LevelText(*data));
    tx_Info->GetNode()->SetAnchoredPosition(hasGauge ? kInfoAboveGauge : kInfoAlone);
    sl_Exp->SetActive(hasGauge);
    if (hasGauge) RefreshExp();
}

void CharacterContent::RefreshExp() {
    // Reads the held character afresh, so a change to its experience can be drawn without setting
    // up the whole tile again.
    ShowExp(*data, *sl_Exp, *go_Arrow);
}

void CharacterContent::OnClick_Content() {
    // Ranking tiles are for display only: a tap gives neither sound nor signal.
    if (type == Type::Ranking) return;
    PlayTouchSound();
    chosen.Emit();
}

}  // namespace vorak
