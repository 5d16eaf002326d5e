// What PvPSceneManager sends and receives during the battle. docs/protocol.md has the messages.
#include <algorithm>

#include "battle/flow/hud/EnemySkillUI.h"
#include "battle/units/MonsterUnitManager.h"
#include "battle/units/PlayerUnit.h"
#include "foundation/SubUtil.h"
#include "modes/pvp/battle/CardUse.h"
#include "modes/pvp/battle/PvPSceneManager.h"
#include "net/tcp/TcpServerManager.h"
#include "player/JsonRead.h"
#include "player/PlayerManager.h"
#include "player/PvPManager.h"

namespace vorak {
namespace {

using enum PacketHeader;

// Stands in the report for a move that names no card.
constexpr int kNoCard = -1;

TcpServerManager& Tcp() {
    return TcpServerManager::Instance();
}

// Null unless the unit holds that card and its hand bar would accept it.
SkillPtr FindPlayable(const PlayerUnit& unit, int srl) {
    const auto found = std::ranges::find(unit.li_Hand, srl, &SkillData::srl);
    if (found == unit.li_Hand.end()) return nullptr;
    SkillData& card = **found;
    card.CheckCanUse();
    return card.isUseable && card.GetRealCost() <= unit.mana ? *found : nullptr;
}

void ReportIllegalMove(int cardSrl) {
    SubUtil::LogError(Format("핸드에 없는 카드 사용!! : {0}", cardSrl));
}

}  // namespace

void PvPSceneManager::SendToOpponent(const Packet& packet) {
    if (!IsAgainstComputer()) Tcp().SendPacket(packet);
}

void PvPSceneManager::SendCardUse(const SkillData& card) {
    SendToOpponent({SYNC_USE_SKILL, CardUse{PlayerManager::playerData.srl, card.srl}.ToText()});
}

// The body says whether the host wins. Only the host reports an end that was fought out.
void PvPSceneManager::SendOutcome(PacketHeader type, bool won) {
    const bool isHost = PlayerManager::playerData.srl == PvPManager::hostSrl;
    if (type == GAME_END && !isHost) return;
    const Packet packet{type, won == isHost ? "true" : "false"};
    // With another player, the relay may have answered already.
    IsAgainstComputer() ? Tcp().SendRequest(packet) : Tcp().SendPacket(packet);
}

bool PvPSceneManager::CheckOtherPlayerDisconnect() {
    if (IsAgainstComputer() || !Tcp().PickMessage(INGAME_DISCONNECT)) return false;
    SetState(IngameState::Victory_Disconnect);
    return true;
}

Routine PvPSceneManager::AwaitRelay(std::function<bool()> hasArrived) {
    isWaiting_ = true;
    co_await WaitUntil(std::move(hasArrived));
    isWaiting_ = false;
}

// Gives the next packet. When the relay has ended the battle it gives none, and sets the state that follows.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the caller owns packet and awaits at once.
Routine PvPSceneManager::ReceiveFromOpponent(std::optional<Packet>& packet) {
    packet.reset();
    co_await NextFrame();
    co_await AwaitRelay([] { return Tcp().PeekMessage() != nullptr; });
    switch (Tcp().PeekMessage()->type) {
        case INGAME_DISCONNECT: CheckOtherPlayerDisconnect(); break;
        // Nothing follows the result, which stays queued for its own state.
        case GAME_END: SetState(IngameState::BattleResult); break;
        default: packet = Tcp().PickMessage();
    }
}

Routine PvPSceneManager::ExchangeTurnEnd() {
    if (IsAgainstComputer()) co_return;
    Tcp().SendPacket(TURN_END);
    std::optional<Packet> packet;
    do {
        co_await ReceiveFromOpponent(packet);
    } while (packet && packet->type != TURN_END);
}

Routine PvPSceneManager::ReplayEnemyCards() {
    // The hand bar allows the first move of a phase even without action points.
    bool isPhaseOpen = true;
    for (std::optional<Packet> packet;;) {
        co_await ReceiveFromOpponent(packet);
        if (!packet || packet->type == SYNC_TURN_END) co_return;
        if (packet->type == SYNC_END_GAME) co_return SetState(IngameState::EndGame);

        if (packet->type == SYNC_TURN_SKIP) {
            if (!isPhaseOpen) {
                ReportIllegalMove(kNoCard);
                continue;
            }
            enemyUnit->DecreaseActionPoint(1);
            co_await enemyUnit->Skip();
        } else if (const SkillPtr card = packet->type == SYNC_USE_SKILL ? CardOf(*packet, isPhaseOpen) : nullptr) {
            co_await UseSkill(card, enemyUnit);
            enemyUnit->DrawSkill();
        } else {
            continue;
        }
        enemySkillUI->Refresh();
        isPhaseOpen = enemyUnit->actingPoint > 0 && enemyUnit->IsAlive() && monsterUnitManager->CheckRemainMonster();
    }
}

// Null for a play that is not the opponent's, and, after a fatal report, for one that the rules do not allow.
SkillPtr PvPSceneManager::CardOf(const Packet& play, bool isPhaseOpen) const {
    const std::optional<CardUse> use = CardUse::Read(play.data);
    if (use && use->srl != PvPManager::playerData.srl) return nullptr;
    SkillPtr card = use && isPhaseOpen ? FindPlayable(*enemyUnit, use->useCardSrl) : nullptr;
    if (!card) ReportIllegalMove(use ? use->useCardSrl : kNoCard);
    return card;
}

}  // namespace vorak
