/*
 * Converts a card play to JSON text and back; a standard exception raised while reading becomes an
 * empty result instead of reaching the caller.
 */
#include "modes/pvp/battle/CardUse.h"

#include "player/JsonRead.h"

namespace vorak {

std::optional<CardUse> CardUse::Read(const std::string& text) {
    try {
        const Json body = Json::parse(text);
        return CardUse{ReadInt(body, "srl"), ReadInt(body, "useCardSrl")};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string CardUse::ToText() const {
    return Json{{"srl", srl}, {"useCardSrl", useCardSrl}}.dump();
}

}  // namespace vorak
