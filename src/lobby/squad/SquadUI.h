// The lobby's squad page: the current squad with its stats and cards, the other owned characters, and the locked ones.
#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "lobby/LobbyPage.h"
#include "player/Status.h"

namespace vorak {

class CharacterContent;
class CommandCards;
class DeckPreset;
class Image;
class ScrollView;
class StatTexts;
class Text;

class SquadUI : public LobbyPage {
public:
    void Init() override;
    void Refresh();
    void RefreshCard();

    // 1 is the top.
    void RepositionScroll(float value);
    void SetScroll_HaveCharacter();
    void ShowStatChangeText(const Status& change) const;
    void ShowCharacterChangeEffect(const CharacterData& data);
    void HideCharacterEffect();
    void OnClickHpInfo();

    // Null when no cell shows that character.
    CharacterContent* GetChracterContent(int id) const;

protected:
    void Awake() override;

private:
    void RefreshCharacters(const CharacterList& squad);
    void RefreshLeader(const CharacterData& leader);
    void RefreshStats();

    std::vector<CharacterContent*> li_CharacterContent;
    ScrollView* sc_Main = nullptr;
    Node* tr_CurrentSquad = nullptr;
    Node* tr_UnLockSquad = nullptr;
    Node* tr_LockSquad = nullptr;
    Text* tx_Title_Unlock = nullptr;
    CommandCards* commandCards = nullptr;
    Text* tx_Title_Command = nullptr;
    StatTexts* stats = nullptr;
    Text* tx_BonusHp = nullptr;
    Text* tx_LeaderSkillName = nullptr;
    Text* tx_LeaderSkillDesc = nullptr;
    Image* sp_CharacterChangeEffect = nullptr;
    DeckPreset* deckPreset = nullptr;
    Tween flash_;
};

}  // namespace vorak
