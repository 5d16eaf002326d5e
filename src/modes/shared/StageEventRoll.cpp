/*
 * Turns a wave's event codes into offer ids, one for each code and in the same order. The two
 * filter lists are the state that ties the rolls together: the caller fills them with what the
 * player already has, and each filtered keepsake or character adds itself, so that later codes
 * avoid it. MixInRewardBox is a separate step on the finished list and may replace one offer with
 * a box.
 */
#include "modes/shared/StageEventRoll.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "battle/units/BattleRandom.h"
#include "battle/units/SkillManager.h"
#include "player/RewardManager.h"
#include "tables/GlobalCsv.h"
#include "tables/characters/CharacterCsv.h"
#include "tables/world/StageSkillSetCsv.h"

namespace vorak {
namespace {

// An event code is its kind times kKindSpan, plus a number.
enum class CodeKind { Character = 2, KeepsakeSet, FilteredKeepsakeSet };
constexpr int kKindSpan = 10000;
constexpr int kRolledGrade = 0;
constexpr int kCertain = 10000;

bool Holds(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

// In table order.
std::vector<int> CharactersExcept(const std::vector<int>& excluded, std::optional<int> grade) {
    std::vector<int> ids;
    for (const auto& [id, row] : CharacterCsv::data) {
        // Without a grade, value_or compares the row's grade with itself, so every grade passes.
        if (grade.value_or(row.grade) == row.grade && !Holds(excluded, id)) ids.push_back(id);
    }
    return ids;
}

int PickOne(BattleRandom& random, const std::vector<int>& values) {
    // The upper bound is exclusive, as it is the size of the list. The list must not be empty.
    return values.at(random.RandomRange(0, static_cast<int>(values.size())));
}

}  // namespace

std::vector<int> StageEventRoll::RollOffers(const std::vector<int>& codes) {
    std::vector<int> offers;
    int offer = 0;
    for (const int code : codes) {
        // A code of any other kind repeats the offer before it.
        switch (static_cast<CodeKind>(code / kKindSpan)) {
            // Code 20003 is kind 2, a character of grade 3, while 30012 is kind 3 and serves as a
            // whole as the id of the keepsake set.
            case CodeKind::FilteredKeepsakeSet: offer = RollNewKeepsake(code); break;
            case CodeKind::KeepsakeSet:
                offer = random.GetTwoArrayRandomValue(StageSkillSetCsv::GetData(code).skillSet);
                break;
            case CodeKind::Character: offer = RollCharacter(code % kKindSpan); break;
        }
        offers.push_back(offer);
    }
    return offers;
}

int StageEventRoll::RollNewKeepsake(int setId) {
    const IntGrid& set = StageSkillSetCsv::GetData(setId).skillSet;
    std::vector<GachaData> candidates;
    for (int row = 0; row < set.Rows(); ++row) {
        if (!Holds(li_Filter, set.At(row, 0))) candidates.push_back({set.At(row, 0), set.At(row, 1)});
    }
    // emplace_back returns the new entry, so the pick is filtered from now on and returned in one
    // step. When the whole set is filtered out, the draw falls back to the full set and may repeat
    // a keepsake.
    return li_Filter.emplace_back(candidates.empty() ? random.GetTwoArrayRandomValue(set)
                                                     : random.GetTwoArrayRandomValue_WithGachaData(candidates));
}

int StageEventRoll::RollCharacter(int grade) {
    // Grade 0 in the code means that the grade itself is rolled by the chances in the global
    // table.
    std::vector<int> candidates = CharactersExcept(li_Filter_Character, grade == kRolledGrade ? RollGrade() : grade);
    // The squad and the other offers may hold every character of a small grade.
    if (candidates.empty()) candidates = CharactersExcept(li_Filter_Character, std::nullopt);
    return li_Filter_Character.emplace_back(PickOne(random, candidates));
}

int StageEventRoll::RollGrade() {
    std::vector<GachaData> chances;
    for (int grade = 1; const char* name : {"NORMAL", "RARE", "UNIQUE", "LEGEND"}) {
        chances.push_back({grade++, GlobalCsv::GetInt(std::string("TOWER_CHARACTER_CHANCE_") + name)});
    }
    return random.GetTwoArrayRandomValue_WithGachaData(chances);
}

void StageEventRoll::MixInRewardBox(std::vector<int>& offers, const std::vector<int>& rewardEvent) {
    // The second value is a chance out of 10000: with 2500, the draws 0 to 2499 bring the box,
    // which is one in four.
    if (rewardEvent.empty() || random.RandomRange(0, kCertain) >= rewardEvent.at(1)) return;
    std::vector<int> slots(offers.size());
    std::iota(slots.begin(), slots.end(), 0);
    // Heals keep their place as long as there is something else to replace. A heal followed by two
    // keepsakes leaves slots 1 and 2 to pick from, but with nothing but heals every slot stays
    // open.
    if (!std::ranges::all_of(offers, SkillManager::isStageSkill_Heal)) {
        std::erase_if(slots, [&offers](int slot) { return SkillManager::isStageSkill_Heal(offers.at(slot)); });
    }
    offers.at(PickOne(random, slots)) = rewardEvent.at(0);
}

}  // namespace vorak
