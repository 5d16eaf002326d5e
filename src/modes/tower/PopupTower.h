// The tower in the lobby: the season's stage skill, its board and its bonus events; and the tower's rules.
#pragma once

#include "modes/shared/RulePopup.h"
#include "modes/shared/season/SeasonPopup.h"

namespace vorak {

class StageSkillContent;
class TowerRankContent;
class TowerRankController;
struct NetTowerStart;

class PopupTower : public SeasonPopup<PopupTower, SeasonMode::Type::Tower, NetTowerStart> {
public:
    void Init() override;
    void Refresh() override;
    void RefreshTimer() override;
    void RefreshTimeEvent();

protected:
    void Awake() override;

private:
    Text* tx_RegionName = nullptr;
    StageSkillContent* stageSkill = nullptr;
    TowerRankController* ctr_Ranking = nullptr;
    TowerRankContent* myRanking = nullptr;
    Node* go_GoldEvent = nullptr;
    Text* tx_GoldEvent = nullptr;
    Node* go_RubyEvent = nullptr;
    Text* tx_RubyEvent = nullptr;
};

class PopupTowerRule : public RulePopup<PopupTowerRule> {
protected:
    std::string GetLockText() const override;
};

}  // namespace vorak
