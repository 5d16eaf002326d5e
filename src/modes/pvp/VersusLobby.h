// What the popups of survival and of the battlefield share: the monster that both modes currently fight over, and the
// rule that nothing goes ahead on a rotation that has expired.
#pragma once

#include "net/endpoints/PvPEndpoints.h"
#include "ui/popups/Popup.h"

namespace vorak {

class Image;
class ScrollView;
class Text;

// "PvP/MonsterPanel".
class PvPMonsterPanel : public Component {
public:
    static bool IsRotationCurrent();
    static void AnnounceRotation();

    void Refresh();
    void RefreshMonsterRefresh();

protected:
    void Awake() override;

private:
    Image* sp_Monster = nullptr;
    Text* tx_Condition = nullptr;
    ScrollView* sc_Condition = nullptr;
    Text* tx_MonsterRefreshTimer = nullptr;
};

template <class Self>
class VersusLobby : public PopupOf<Self> {
public:
    void Show() override {
        if (PvPMonsterPanel::IsRotationCurrent()) return Open();
        NetPvPRegionInfo::Request(this->WhileAlive([this] { Open(); }));
    }

protected:
    void Awake() override { monster = this->template Bind<PvPMonsterPanel>("MonsterPanel"); }
    virtual void Redraw() = 0;
    virtual void RefreshTimer() { monster->RefreshMonsterRefresh(); }

    // False when the monster has changed; the player is shown the new one instead of a match.
    bool CheckRotation() {
        if (PvPMonsterPanel::IsRotationCurrent()) return true;
        NetPvPRegionInfo::Request(this->WhileAlive([this] {
            Redraw();
            PvPMonsterPanel::AnnounceRotation();
        }));
        return false;
    }

    PvPMonsterPanel* monster = nullptr;

private:
    void Open() {
        Popup::Show();
        this->CancelInvoke();
        RefreshTimer();
        this->InvokeRepeating(1, 1, [this] { RefreshTimer(); });
        Redraw();
    }
};

}  // namespace vorak
