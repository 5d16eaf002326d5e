// The cave's panel on the arena page.
#pragma once

#include "lobby/arena/ArenaPanel.h"

namespace vorak {

// Both refreshes write through pointers that Awake() binds, tx_Timer among them through the base
// class, so neither may run before it.
class CaveOfMystery : public ArenaPanel {
public:
    void Refresh() override;
    void RefreshTimer() override;

protected:
    void Awake() override;
    bool IsLocked() const override;
    void ShowRules(bool isError) override;
    void Open() override;

private:
    Text* tx_Desc = nullptr;
    Text* tx_TryCount = nullptr;
    Text* tx_OpenLevel = nullptr;
    Node* go_Complete = nullptr;
    Text* tx_Complete = nullptr;
};

}  // namespace vorak
