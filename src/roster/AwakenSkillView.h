// The two blocks that describe a character's awaken skill and leader skill: the template "Content/AwakenSkillView".
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vorak {

struct CharacterData;
class Text;

// A squad's leader block: the heading of the leader skill, marked while the skill waits for an awakening, and what it
// does with the player's stats as they stand.
void ShowLeaderSkill(const CharacterData& leader, Text& name, Text& desc);

class AwakenSkillView : public Component {
public:
    // With `next`, the same character further awakened, whatever changes shows both values. In a preview a skill not
    // yet awakened shows its first level beside that of `next`.
    void Show(const CharacterData& data, const CharacterData* next = nullptr, bool isPreview = false);

protected:
    void Awake() override;

private:
    // An empty text is hidden.
    void ShowLevels(const std::string& now, const std::string& after);

    Node* go_AwakenSkill = nullptr;
    Text* tx_AwakenSkillName = nullptr;
    Text* tx_AwakenSkillLevel = nullptr;
    Node* go_LevelArrow = nullptr;
    Text* tx_AwakenSkillLevelAfter = nullptr;
    Text* tx_AwakenSkillDesc = nullptr;
    Node* go_LeaderSkill = nullptr;
    Text* tx_LeaderSkillDesc = nullptr;
};

}  // namespace vorak
