/*
 * Lets the player pick which squad member gives way to an incoming character, and previews the
 * change in stats. Show stores the squad, its stats and the newcomer, then resets the choice; a
 * tap on a cell goes through SelectOutCharacter, which keeps the outgoing member and redraws
 * whatever depends on it. Confirming hides the popup and either edits the running battle's squad
 * or sends a request to the server. Closing without a choice goes through Dismiss. Other screens
 * follow the outcome through the static signals.
 */
#include "roster/PopupCharacterChange.h"

#include <algorithm>

#include "battle/units/Battle.h"
#include "battle/units/PlayerUnit.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "net/endpoints/CharacterEndpoints.h"
#include "player/PlayerManager.h"
#include "roster/CharacterContent.h"
#include "roster/CharacterContent_Large.h"
#include "ui/SoundManager.h"
#include "ui/TutorialSteps.h"

namespace vorak {
namespace {

constexpr Vec2 kCheckPosition{-40, 80};

}  // namespace

VORAK_COMPONENT(PopupCharacterChange);

void PopupCharacterChange::Awake() {
    li_CharacterContent = BindChildren<CharacterContent>("Squad");
    inCharacterContent = Bind<CharacterContent_Large>("In");
    outCharacterContent = Bind<CharacterContent_Large>("Out");
    stats = Bind<StatTexts>("SquadStats");
    sp_Button = Bind<Image>("Change");
    go_OutEmptyDesc = Bind("go_OutEmptyDesc");
    go_SelectArrow = Bind("go_SelectArrow");
    tr_SelectCharacterCheck = Bind("Check");
    // The cell's character is read at the time of the tap, so one connection made here serves each
    // later Show.
    for (CharacterContent* cell : li_CharacterContent)
        Listen(cell->chosen, [this, cell] { SelectOutCharacter(cell->data, cell->GetNode()); });
    OnClick("Change", &PopupCharacterChange::OnClick_ChangeCharacter);
}

void PopupCharacterChange::Show(Type newType, CharacterList squad, const Status& squadStat, CharacterPtr incoming) {
    Popup::Show();
    type = newType;
    li_CurrentCharacter = std::move(squad);
    playerStat = squadStat;
    inCharacter = std::move(incoming);
    // The squad needs a member for each cell of the row, since every slot is read with at().
    for (std::size_t slot = 0; slot < li_CharacterContent.size(); ++slot)
        li_CharacterContent[slot]->SetData(CharacterContent::Type::CharacterChange, li_CurrentCharacter.at(slot),
                                           false);
    inCharacterContent->SetData(CharacterContent_Large::Type::Normal, inCharacter);
    // Clears the choice left from an earlier showing. It comes last because it reads playerStat.
    SelectOutCharacter(nullptr, nullptr);
}

void PopupCharacterChange::SelectOutCharacter(CharacterPtr member, Node* cell) {
    outCharacter = std::move(member);
    const bool isChosen = outCharacter != nullptr;
    go_OutEmptyDesc->SetActive(!isChosen);
    go_SelectArrow->SetActive(!isChosen);
    tr_SelectCharacterCheck->SetActive(isChosen);
    sp_Button->SetSprite(isChosen ? "btn_red" : "btn_gray");
    if (isChosen) {
        // The mark moves into the chosen cell first, since its position counts from its parent.
        tr_SelectCharacterCheck->SetParent(cell, Keep::Local);
        tr_SelectCharacterCheck->SetLocalPosition(kCheckPosition);
        outCharacterContent->SetData(CharacterContent_Large::Type::Normal, outCharacter);
        // The squad's present stats stay as they are and the difference goes in brackets: attack
        // 30 coming in for 20 shows +10.
        stats->ShowChange(playerStat, StatOf(*inCharacter) - StatOf(*outCharacter));
    } else {
        outCharacterContent->Hide();
        stats->Show(playerStat);
    }
    TutorialSteps::Next(TutorialStep::TouchOutCharacter);
}

void PopupCharacterChange::OnClick_ChangeCharacter() {
    // With nobody chosen the popup stays open and no signal is sent.
    if (!outCharacter) return PlayTouchSound();
    SoundManager::Instance().PlayEFX("snd_squadChange");
    Hide();
    if (type == Type::Tower) {
        ChangeRunningSquad();
        confirmed.Emit();
    } else {
        TutorialSteps::Next(TutorialStep::TouchChangeConfirm);
        confirmed.Emit();
        RequestSlotChange();
    }
}

void PopupCharacterChange::ChangeRunningSquad() const {
    PlayerUnit& unit = *Battle::Current().playerUnit;
    // Compares pointers, not ids: the outgoing character must be the very object in the unit's
    // list, or nothing is replaced. The list has to hold the newcomer before ChangeCharacter is
    // called.
    std::ranges::replace(unit.li_Character, outCharacter, inCharacter);
    unit.ChangeCharacter();
}

void PopupCharacterChange::RequestSlotChange() {
    // The slot of the first member who is the outgoing character, or the leader's when none is.
    const auto found = std::ranges::find(li_CurrentCharacter, outCharacter->characterId, &CharacterData::characterId);
    // Slots count from 0, so the third member gives 2.
    const auto slot = found == li_CurrentCharacter.end() ? 0 : found - li_CurrentCharacter.begin();
    // By the time of the callback the squad page has recomputed the squad's stats.
    NetCharacterSlotChange::Request(inCharacter->characterId, static_cast<int>(slot),
                                    [incoming = inCharacter, before = playerStat] {
                                        // The captures are copies, because the popup may already
                                        // show another exchange when the answer comes. With 500
                                        // hit points before and 540 now, listeners receive +40.
                                        slotChanged.Emit(incoming, PlayerManager::playerData.stat - before);
                                    });
}

void PopupCharacterChange::OnClick_Hide() {
    PlayTouchSound();
    Dismiss();
}

void PopupCharacterChange::PressBackButton() {
    Dismiss();
}

// Not part of Hide, so that closing every popup at once does not open another.
void PopupCharacterChange::Dismiss() {
    Hide();
    // Sent after hiding, so a listener may open another popup. A tower run gets no signal.
    if (type == Type::Lobby) dismissed.Emit(inCharacter);
}

}  // namespace vorak
