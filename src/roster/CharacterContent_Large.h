// A character's large card: figure, stats, skill cards and awaken skill.
#pragma once

#include <vector>

#include "roster/StatTexts.h"

namespace vorak {

class Image;
class PlayerCharacter;
class SquadCardContent;

class CharacterContent_Large : public Component {
public:
    static constexpr const char* kTemplate = "Content/CharacterContent_Large";

    // Tower: offered during a run, so its cards count with the running battle's squad.
    enum class Type { Normal, Tower };

    void SetData(Type newType, CharacterPtr newData);
    void RefreshAwakenInfo();
    void Hide() { SetActive(false); }
    void OnClick_LeaderSkill();

    Type type = Type::Normal;
    CharacterPtr data;

protected:
    void Awake() override;

private:
    void RefreshPossession();

    Image* sp_Grade = nullptr;
    Text* tx_Name = nullptr;
    Text* tx_Level = nullptr;
    Text* tx_Possessed = nullptr;
    PlayerCharacter* character = nullptr;
    StatTexts* stats = nullptr;
    Text* tx_LeaderSkillName = nullptr;
    Image* sp_LeaderSkillButton = nullptr;
    Image* sp_AwakenLevel = nullptr;
    std::vector<SquadCardContent*> li_Card;
};

}  // namespace vorak
