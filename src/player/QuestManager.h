// The chapter quests and the periodic rune quests, as the server counts them.
#pragma once

#include <memory>
#include <vector>

#include "platform/Json.h"
#include "platform/Signal.h"
#include "tables/progress/QuestCsv.h"
#include "tables/progress/RuneQuestCsv.h"

namespace vorak {

// In progress; the reward can be taken; the reward has been taken.
enum class QuestState { None, Reward, Clear };

template <class Table>
struct QuestRecord {
    // Reads the table row and derives the state.
    void Init() {
        tableData = Table::GetData(id);
        state = CheckGetReward() ? QuestState::Reward : hasReward ? QuestState::None : QuestState::Clear;
    }
    bool CheckGetReward() const { return hasReward && value >= tableData.value; }

    int id = 0;
    // The chapter of a quest; 1 (daily) or 2 (weekly) for a rune quest.
    int type = 0;
    // The task; 0 marks a chapter's main quest.
    int subType = 0;
    int value = 0;
    // The reward has not been taken yet.
    bool hasReward = false;
    QuestState state = QuestState::None;
    typename Table::Data tableData;
};

using QuestData = QuestRecord<QuestCsv>;
using RuneQuestData = QuestRecord<RuneQuestCsv>;
using QuestPtr = std::shared_ptr<QuestData>;
using RuneQuestPtr = std::shared_ptr<RuneQuestData>;

class QuestManager {
public:
    using State = QuestState;

    static void ResetAllData();

    // An answer without the list empties it.
    static void ParseQuest(const Json& answer);
    static void ParseRuneQuest(const Json& answer);

    // Null when there is none.
    static QuestPtr GetMainQuest();
    static std::vector<QuestPtr> GetSubQuest();

    // The list was read anew while the lobby is shown.
    static inline Signal<> questsChanged;
    static inline Signal<> runeQuestsChanged;

    // Those whose reward is still to be taken come first, then by id.
    static inline std::vector<QuestPtr> li_Quest;
    static inline std::vector<RuneQuestPtr> li_RuneQuest;
    // A period has ended on the client's clock, and the server has not been asked since.
    static inline bool isNeedRefresh_RuneQuest = false;
};

}  // namespace vorak
