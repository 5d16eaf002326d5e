/*
 * Turns each child node into a button for one squad preset and marks the current one. A button's
 * place among its siblings is its preset index.
 */
#include "lobby/squad/DeckPreset.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "player/PlayerManager.h"
#include "ui/SoundManager.h"

namespace vorak {

VORAK_COMPONENT(DeckPreset);

void DeckPreset::Awake() {
    for (Node* button : GetNode()->Children()) {
        li_Icon.push_back(button->As<Image>());
        button->As<Button>()->SetOnClick([this, index = button->SiblingIndex()] { OnClick_Deck(index); });
    }
}

void DeckPreset::Refresh() {
    // Counts along li_Icon, which Awake filled in child order. With currentDeck 1 and three
    // buttons the sprites are red, gold, red.
    for (int index = 0; Image * icon : li_Icon)
        icon->SetSprite(index++ == PlayerManager::currentDeck ? "btn_gold" : "btn_red");
}

void DeckPreset::OnClick_Deck(int index) {
    SoundManager::Instance().PlayEFX("snd_touch_squadList");
    PlayerManager::ChangeDeck(index);
}

}  // namespace vorak
