/*
 * Sends changes to a character or to the current deck and takes in the server's answers. A Request
 * packs its arguments into Json and hands the callback to Send; the matching Apply parses the
 * answer into the shared player state and then emits signals. Parsing comes first throughout,
 * because listeners that read that state on a signal would otherwise still find the old values.
 */
#include "net/endpoints/CharacterEndpoints.h"

#include "player/EventManager.h"
#include "player/PlayerManager.h"

namespace vorak {
namespace {

constexpr int kStandardPortrait = 1;
constexpr int kProfilePortrait = 2;

void ParseUpgrade(const Json& result) {
    ParseAccount(result);
    PlayerManager::ParseCharacterData(result, false);
}

}  // namespace

void NetCharacterLevelUp::Request(int characterId, Del_Void onSuccess) {
    Send(Json{{"characterId", characterId}}, std::move(onSuccess));
}

void NetCharacterLevelUp::Apply(const Json& result) {
    ParseUpgrade(result);
    // The account may have reached the next level of the level pass.
    EventManager::changed.Emit();
    AnswerEvents::charactersChanged.Emit();
    AnswerEvents::goldPaid.Emit();
}

void NetAwakening::Request(int characterId, Del_Void onSuccess) {
    Send(Json{{"characterId", characterId}}, std::move(onSuccess));
}

void NetAwakening::Apply(const Json& result) {
    ParseUpgrade(result);
    PlayerManager::squadChanged.Emit();
    AnswerEvents::goldPaid.Emit();
}

void NetCharacterProfile::Request(int characterId, int currentState, Del_Void onSuccess) {
    // The caller passes the state it has now, and the request asks for the other one: 1 sends 2,
    // and 2 sends 1. Any unexpected value also sends 1.
    const int wanted = currentState == kStandardPortrait ? kProfilePortrait : kStandardPortrait;
    Send(Json{{"characterId", characterId}, {"pfstate", wanted}}, std::move(onSuccess));
}

void NetCharacterProfile::Apply(const Json& result) {
    PlayerManager::ParseCharacterData(result, false);
    AnswerEvents::charactersChanged.Emit();
}

void NetCharacterSlotChange::Request(int characterId, int slotIdx, Del_Void onSuccess) {
    // The deck index is read here, not passed in, so currentDeck must already name the deck to
    // change.
    Send(Json{{"deckIdx", PlayerManager::currentDeck}, {"characterId", characterId}, {"slotIdx", slotIdx}},
         std::move(onSuccess));
}

void NetCharacterSlotChange::Apply(const Json& result) {
    PlayerManager::ParseDeckInfo(result);
    PlayerManager::squadChanged.Emit();
}

}  // namespace vorak
