// The amounts of the player's goods, and when stamina and tickets regenerate next.
#pragma once

#include <map>

#include "foundation/EInt32.h"
#include "foundation/GameTypes.h"
#include "platform/Json.h"
#include "player/PlayerData.h"

namespace vorak {

class GoodsManager {
public:
    // For CheckMaxGoods: gold or rubies.
    static constexpr int kAnyCurrency = -1;

    static void ParseGoodsData(const Json& answer);

    // The amount held; 0 for goods that no answer has named.
    static int Get(int goodsId);
    // Whether gold or rubies have reached their cap. Other goods never have.
    static bool CheckMaxGoods(int goodsType);
    // `needRunes` maps goods ids to amounts and names all five runes.
    template <class Amounts>
    static bool CheckHaveRune(const Amounts& needRunes) {
        for (int rune = Goods::RuneFire; rune <= Goods::RuneDark; ++rune) {
            if (Get(rune) < needRunes.at(rune)) return false;
        }
        return true;
    }
    // The ruby price of the next token refill.
    static int GetTokenRecoverCost();

    static inline std::map<int, EInt32> dic_Goods;
    static inline EInt32 gold_before = kNotYetRead;
    static inline EInt32 ruby_before = kNotYetRead;
    // When the next point is due, in server time; 0 while nothing regenerates.
    static inline EInt32 staminaRecoverTs;
    static inline EInt32 ticketRecoverTs;
    static inline EInt32 tokenBuyCount;

private:
    static void ReadGoodsBlock(const Json& block);
};

}  // namespace vorak
