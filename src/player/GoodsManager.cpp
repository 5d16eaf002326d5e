/*
 * Takes over the balances from the server's answers into one map keyed by goods id, which the
 * queries read through Get. An answer may carry balances under "user" and under "goods"; the
 * second is read later, so it wins.
 */
#include "player/GoodsManager.h"

#include "player/JsonRead.h"
#include "tables/Formulas.h"
#include "tables/GlobalCsv.h"
#include "tables/rewards/RewardRoll.h"

namespace vorak {

void GoodsManager::ParseGoodsData(const Json& answer) {
    if (const Json* user = FindMember(answer, "user")) ReadGoodsBlock(*user);

    const Json* goods = FindMember(answer, "goods");
    if (!goods) return;
    ReadGoodsBlock(*goods);
    for (const auto& [id, key] : kGoodsKeys) {
        // Goods from RuneFire up are read one by one, and those the answer leaves out keep their
        // amount.
        if (id >= Goods::RuneFire && goods->contains(key)) dic_Goods[id] = ReadInt(*goods, key);
    }
}

void GoodsManager::ReadGoodsBlock(const Json& block) {
    // "gold" marks a block with balances. Once it is there, all the members read below are
    // required, and a missing one throws.
    if (!block.contains("gold")) return;
    AdvanceAnimated(dic_Goods[Goods::Gold], gold_before, ReadInt(block, "gold"));
    AdvanceAnimated(dic_Goods[Goods::Ruby], ruby_before, ReadInt(block, "ruby"));
    dic_Goods[Goods::Stamina] = ReadInt(block, "stamina");
    staminaRecoverTs = ReadInt(block, "staminaRecoverTs");
    dic_Goods[Goods::GoldKey] = ReadInt(block, "goldKey");
    dic_Goods[Goods::Ticket] = ReadInt(block, "ticket");
    ticketRecoverTs = ReadInt(block, "ticketRecoverTs");
    dic_Goods[Goods::Token] = ReadInt(block, "token");
    tokenBuyCount = ReadInt(block, "tokenBuyCount");
}

int GoodsManager::Get(int goodsId) {
    // Looks up with find because the index operator would insert an entry for unknown goods.
    const auto held = dic_Goods.find(goodsId);
    return held == dic_Goods.end() ? 0 : static_cast<int>(held->second);
}

bool GoodsManager::CheckMaxGoods(int goodsType) {
    switch (goodsType) {
        case Goods::Gold: return Get(Goods::Gold) >= GlobalCsv::GetInt("MAX_GOLD");
        case Goods::Ruby: return Get(Goods::Ruby) >= GlobalCsv::GetInt("MAX_CASH");
        // True as soon as either of the two is at its cap.
        case kAnyCurrency: return CheckMaxGoods(Goods::Gold) || CheckMaxGoods(Goods::Ruby);
        default: return false;
    }
}

int GoodsManager::GetTokenRecoverCost() {
    return TokenRecoverCost(tokenBuyCount);
}

}  // namespace vorak
