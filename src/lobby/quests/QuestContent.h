// The rows of the quest lists: a goal, its progress and rewards, and a button that claims them or leads to where the
// goal is reached. "Content/QuestContent" and "Content/RuneQuestContent".
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "player/QuestManager.h"

namespace vorak {

class Image;
class Text;
class UISlider;

class QuestRow : public Component {
protected:
    void Awake() override;

    // The goal's text key is `titlePrefix` and the task's number.
    void Show(const csv::Quest& quest, int value, QuestState questState, std::string_view titlePrefix, bool leadsOn);
    virtual void Claim(Vec2 start) const = 0;
    virtual void MovePos() const = 0;

    csv::Quest tableData;

private:
    void ShowRewards() const;
    void OnClick_GetReward();

    QuestState state = QuestState::None;
    bool haveMovePos = false;
    Node* go_Clear = nullptr;
    Node* go_Block = nullptr;
    Image* sp_Box = nullptr;
    Text* tx_Title = nullptr;
    UISlider* sl_Progress = nullptr;
    std::vector<Text*> li_RewardText;
    Node* go_GetButton = nullptr;
    Text* tx_RewardButton = nullptr;
    Image* sp_RewardButton = nullptr;
};

class QuestContent : public QuestRow {
public:
    void SetData(const QuestData& data);

private:
    void Claim(Vec2 start) const override;
    void MovePos() const override;
};

class RuneQuestContent : public QuestRow {
public:
    void SetData(const RuneQuestData& data);

private:
    void Claim(Vec2 start) const override;
    void MovePos() const override;
};

}  // namespace vorak
