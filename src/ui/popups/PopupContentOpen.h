// Announces a part of the game that has just opened. Closing it notes on the device that this notice has been seen.
#pragma once

#include <string>

#include "ui/popups/Popup.h"

namespace vorak {

class Text;

class PopupContentOpen : public PopupOf<PopupContentOpen> {
public:
    enum class Type { Stage, Survival, Tower, Enrage, Battlefield, CounterAttack };

    // A stage notice counts for the player's latest normal stage, the counter-attack warning for the account.
    static bool WasShown(Type notice);
    static void SetShown(Type notice, bool isShown);

    // The stages that open in the harder difficulties with this one.
    void Show_Stage(int stageId);
    void Show_Survival();
    void Show_Tower();
    void Show_Enrage();
    void Show_Battlefield();
    void Show_CounterAttack(const std::string& desc);
    void Hide() override;

    Type type = Type::Stage;

protected:
    void Awake() override;

private:
    using Popup::Show;

    void Open(Type notice, const std::string& titleKey, const std::string& desc);

    Node* go_Deco_Skull = nullptr;
    Node* go_Deco_Enrage = nullptr;
    Text* tx_Title = nullptr;
    Text* tx_Desc = nullptr;
    Node* go_Hard = nullptr;
    Node* go_VeryHard = nullptr;
};

}  // namespace vorak
