// The marker over a monster that announces its next skill and the damage to expect.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "tables/skills/MonsterSkillCsv.h"

namespace vorak {

class Image;
class MonsterUnit;
class Text;

class IntentionUI : public Component {
public:
    // Named after the two lowest intention types among the skill's pieces.
    static std::string GetIntentionIconName(const IntGrid& skill);

    void Init(MonsterUnit& monster);
    void Show(const MonsterSkillCsv::Data& skill);
    // The icon bursts, and the marker goes.
    void Use();
    void RefreshText();
    void Hide();

protected:
    void Awake() override;

private:
    MonsterUnit* parent = nullptr;
    MonsterSkillCsv::Data data;
    Image* sp_Icon = nullptr;
    Image* sp_IconCopy = nullptr;
    Text* tx_Value = nullptr;
};

}  // namespace vorak
