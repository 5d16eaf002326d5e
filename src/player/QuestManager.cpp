/*
 * Builds the chapter and rune quest lists from server answers through one template, replacing a
 * list whole on each read. The getters hand out shared pointers, so callers hold the stored quests
 * themselves.
 */
#include "player/QuestManager.h"

#include <algorithm>
#include <utility>

#include "player/CurrentScene.h"
#include "player/JsonRead.h"

namespace vorak {
namespace {

template <class Quest>
std::vector<std::shared_ptr<Quest>> ReadQuests(const Json& answer, std::string_view key) {
    if (!answer.contains(key)) return {};
    auto quests = ReadList(answer, key, [](const Json& entry) {
        auto quest = std::make_shared<Quest>();
        quest->id = ReadInt(entry, "id");
        quest->type = ReadInt(entry, "type");
        quest->subType = ReadInt(entry, "subType");
        quest->value = ReadInt(entry, "value");
        quest->hasReward = ReadBool(entry, "hasReward");
        // Must follow the reads above: it finds the table row by id and derives the state from
        // value and hasReward.
        quest->Init();
        return quest;
    });
    // False sorts before true, hence the negation. Quest 3 with its reward taken and 7 and 5 with
    // theirs open end as 5, 7, 3.
    std::ranges::stable_sort(quests, {}, [](const auto& quest) { return std::pair(!quest->hasReward, quest->id); });
    return quests;
}

bool IsMain(const QuestPtr& quest) {
    return quest->subType == 0;
}

}  // namespace

void QuestManager::ResetAllData() {
    li_Quest.clear();
    li_RuneQuest.clear();
}

void QuestManager::ParseQuest(const Json& answer) {
    li_Quest = ReadQuests<QuestData>(answer, "quests");
    if (CurrentScene::IsLobby()) questsChanged.Emit();
}

void QuestManager::ParseRuneQuest(const Json& answer) {
    li_RuneQuest = ReadQuests<RuneQuestData>(answer, "questsRune");
    // Only an answer that carries the list settles the pending refresh.
    if (answer.contains("questsRune")) isNeedRefresh_RuneQuest = false;
    if (CurrentScene::IsLobby()) runeQuestsChanged.Emit();
}

QuestPtr QuestManager::GetMainQuest() {
    // The first match in sorted order wins, so a main quest with an open reward goes before one
    // already taken.
    const auto found = std::ranges::find_if(li_Quest, IsMain);
    return found == li_Quest.end() ? nullptr : *found;
}

std::vector<QuestPtr> QuestManager::GetSubQuest() {
    std::vector<QuestPtr> subQuests = li_Quest;
    std::erase_if(subQuests, IsMain);
    return subQuests;
}

}  // namespace vorak
