// One mode on the arena page, on the root of an "Arena/Panel". While the mode is locked, a tap shows its rules.
#pragma once

#include "engine/scene/Component.h"

namespace vorak {

class Text;

class ArenaPanel : public Component {
public:
    virtual void Refresh() = 0;
    virtual void RefreshTimer() = 0;

    void OnClick_Content();
    void OnClick_Info();

protected:
    void Awake() override;

    virtual bool IsLocked() const = 0;
    // `isError` adds the line that says what unlocks the mode.
    virtual void ShowRules(bool isError) = 0;
    virtual void Open() = 0;

    // Shows the cover in place of the details.
    void SetBlocked(bool isBlocked);

    Text* tx_Timer = nullptr;

private:
    Node* go_Block = nullptr;
    Node* go_Details = nullptr;
};

}  // namespace vorak
