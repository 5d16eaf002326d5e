// SkillManager's texts.
#include "battle/units/AwakenSkillManager.h"
#include "battle/units/BaseUnit.h"
#include "battle/units/SkillManager.h"
#include "foundation/Strings.h"
#include "player/DungeonManager.h"
#include "tables/skills/MonsterSkillCsv.h"
#include "tables/skills/SkillPieceCsv.h"
#include "tables/text/LanguageCsv.h"
#include "ui/PublicFunction.h"

namespace vorak {
namespace {

// A condition's first value is a plain number below this, and a piece id from here on.
constexpr int kFirstActionPiece = PieceId(PieceKind::NormalAttack, SkillTargetType::Self);
// Ids from here on are conditions, and those between the two limits are actions. Since this limit
// is the higher one, it has to be tested first.
constexpr int kFirstConditionPiece = PieceId(PieceKind::FirstCondition, SkillTargetType::Self);
// Stands in a piece's `showCondition` column when there is no further condition to explain.
constexpr int kNoCondition = -1;
// Start conditions are described with the stats that a monster has in this wave.
constexpr int kReferenceWave = 10000;
// GetAwakenNeedLevel gives this when there is no higher level to reach.
constexpr int kFullyAwakened = -1;

// Puts the ids into the pattern and looks the result up as a language key: "SKILL_NAME_{0}" with
// 12 reads "SKILL_NAME_12".
template <class... Ids>
std::string TextOf(std::string_view keyPattern, Ids... ids) {
    return LanguageCsv::GetString(Format(keyPattern, ids...));
}

template <class Id>
std::string ConditionName(Id id) {
    return TextOf("SKILL_CONDITION_NAME_{0}", id);
}

template <class Value>
void Fill(std::string& text, std::string_view tag, const Value& value) {
    text = PublicFunction::ReplaceHashTag(text, tag, value);
}

// A name is looked up only where the text asks for it: elsewhere `id` means something else.
void FillName(std::string& text, std::string_view tag, std::string_view keyPattern, int id) {
    if (text.find(tag) != std::string::npos) Fill(text, tag, TextOf(keyPattern, id));
}

std::string White(const std::string& text) {
    return fmt::format("<color=#FFFFFF>{0}</color>", text);
}

// Equal numbers come back bare, without colour tags: 5 and 5 give "5", while 5 and 7 give "5 → 7"
// with the 7 in green. Callers with nothing to compare pass the same number twice.
std::string NowAndNext(int now, int next) {
    return now == next ? std::to_string(now)
                       : fmt::format("<color=#FFFFFF>{0} → </color><color=#00FF1B>{1}</color>", now, next);
}

// Numbers that differ in `next` show both values.
std::string FillNumbers(std::string text, const SkillPieceData& piece, const SkillApplyValue& source,
                        const SkillPieceData& next, const SkillApplyValue& nextSource) {
    // A condition's text gets just its count here, and a count of 0 removes the tag instead of
    // printing a zero.
    if (SkillManager::isCondition(piece.id)) {
        if (piece.count == 0) return Strings::Replace(text, "#C", "");
        Fill(text, "#C", NowAndNext(piece.count, next.count));
        return text;
    }
    Fill(text, "#V", NowAndNext(piece.value, next.value));
    Fill(text, "#C", NowAndNext(piece.count, next.count));
    // Both results use their own stats, so the preview can show a gain that comes from higher
    // stats even where the piece itself stays the same.
    Fill(text, "#R",
         NowAndNext(SkillManager::GetTargetResultValue(piece, source),
                    SkillManager::GetTargetResultValue(next, nextSource)));
    return text;
}

// Other target types give an empty sentence.
std::string TargetSentence(SkillTargetType targetType) {
    switch (targetType) {
        case SkillTargetType::Self: return LanguageCsv::GetString("SKILL_TARGET_SELF");
        case SkillTargetType::CurrentTarget: return LanguageCsv::GetString("SKILL_TARGET_TARGET");
        case SkillTargetType::All: return LanguageCsv::GetString("SKILL_TARGET_ALL");
        case SkillTargetType::RandomTarget: return LanguageCsv::GetString("SKILL_TARGET_RANDOM");
        default: return {};
    }
}

// The first mention wins: a condition listed with count 2 and met again with 3 keeps the 2. This
// holds across calls too when a caller passes the same list on.
void Mention(std::vector<ConditionData>& conditions, ConditionId id, int count) {
    if (std::ranges::find(conditions, id, &ConditionData::id) == conditions.end()) conditions.emplace_back(id, count);
}

// `chance` arrives already coloured. `useTypeValue` depends on the type: a skill id for a played
// card, a number printed as it is for low hit points, and unused on the first turn.
std::string UseLine(const AwakeningCsv::Data& row, const std::string& chance) {
    switch (static_cast<AwakenUseType>(row.useType)) {
        case AwakenUseType::CardPlayed:
            return LanguageCsv::GetString("AWAKEN_SKILL_USETYPE_1", chance,
                                          White(TextOf("SKILL_NAME_{0}", row.useTypeValue)));
        case AwakenUseType::FirstTurn: return LanguageCsv::GetString("AWAKEN_SKILL_USETYPE_2", chance);
        case AwakenUseType::LowHp:
            return LanguageCsv::GetString("AWAKEN_SKILL_USETYPE_3", chance, White(std::to_string(row.useTypeValue)));
        default: return {};
    }
}

}  // namespace

// Writes one line per piece and gathers the conditions that need explaining. `li_Condition` is
// added to, not cleared, so one list can serve several cards; GetConditionDesc can then turn its
// entries into text.
std::string SkillManager::GetSkillDesc(const IntGrid& skill_value, const SkillApplyValue& source,
                                       std::vector<ConditionData>& li_Condition, bool isEnterDelete) {
    std::string text;
    for (int row = 0; row < skill_value.Rows(); ++row) {
        const SkillPieceData piece(skill_value, row);
        if (isCondition(piece.id)) Mention(li_Condition, GetConditionID(piece.id), piece.count);
        // Separate from the check above, because a piece that is no condition itself can still
        // point to one. Its computed result then serves as the count.
        if (const int shown = SkillPieceCsv::GetData(piece.id).showCondition; shown != kNoCondition) {
            const int count = GetResultValue(piece.resultType, piece.value, piece.intentionType, source);
            Mention(li_Condition, static_cast<ConditionId>(shown), count);
        }
        if (row > 0) text += '\n';
        text += GetSkillPieceDesc(piece, source, isEnterDelete);
    }
    return text;
}

std::string SkillManager::GetSkillPieceDesc(const SkillPieceData& data, const SkillApplyValue& source,
                                            bool isEnterDelete) {
    // Passing the same piece and stats as both now and next makes the numbers come out plain,
    // without an arrow.
    return FillNumbers(GetPieceDesc(data, isEnterDelete), data, source, data, source);
}

// Fills in names only and leaves #V, #C and #R to FillNumbers. The names have to go first: "#C" is
// also the start of "#CONDI", so filling the count earlier could break the longer tag.
std::string SkillManager::GetPieceDesc(const SkillPieceData& data, bool isEnterDelete) {
    std::string text;
    if (isCondition(data.id)) {
        text = TargetSentence(data.targetType);
        Fill(text, "#CONDI", ConditionName(GetConditionID(data.id)));
    } else {
        text = TextOf("SKILL_PIECE_DESC_{0}", data.id);
        // `value` and `count` are read as ids here, which holds only for pieces whose text carries
        // the matching tag.
        FillName(text, "#SKILL", "SKILL_NAME_{0}", data.value);
        FillName(text, "#CONDI", "SKILL_CONDITION_NAME_{0}", data.count);
        FillName(text, "#ADD_CONDI", "SKILL_CONDITION_NAME_{0}", SkillPieceCsv::GetData(data.id).showCondition);
    }
    return isEnterDelete ? Strings::Replace(text, "\n", "") : text;
}

// Appends to both strings and leaves them alone when there are no sub-values. Two of them give
// "A,B" and a line break in `names`, and a line apiece in `explanations`.
void SkillManager::GetSubValueName(const std::vector<int>& subValue, std::string& names, std::string& explanations) {
    for (std::size_t i = 0; i < subValue.size(); ++i) {
        const std::string name = PublicFunction::ReplaceNameColor(TextOf("SKILL_SUB_VALUE_NAME_{0}", subValue[i]));
        names += name + (i + 1 < subValue.size() ? "," : "\n");
        explanations += fmt::format("{} : {}\n", name, TextOf("SKILL_SUB_VALUE_DESC_{0}", subValue[i]));
    }
}

// The condition's first value decides how its text is filled. From the first condition piece on,
// it names another condition. From the first action piece on, it names an action, and the amount
// is the second table value. Below that, it is the amount itself. The amount then goes through the
// same formula as a skill piece to give #R.
std::string SkillManager::GetConditionDesc(const ConditionData& condition, const SkillApplyValue& source) {
    std::string explanation = TextOf("SKILL_CONDITION_DESC_{0}", condition.id);
    SkillPieceData effect;
    effect.value = condition.Value();
    effect.resultType = condition.tableData.resultType;
    if (effect.value >= kFirstConditionPiece) {
        Fill(explanation, "#CONDI", ConditionName(GetConditionID(effect.value)));
        // Replaces the piece id, which would otherwise go into the number tags below as if it were
        // an amount.
        effect.value = -1;
    } else if (effect.value >= kFirstActionPiece) {
        // Target and intention must be read while `effect.value` still holds the piece id, since
        // the amount overwrites it two lines further on.
        effect.targetType = GetSkillTargetType(effect.value);
        effect.intentionType = SkillPieceCsv::GetData(effect.value).intentionType;
        effect.value = condition.tableData.value.at(1);
    }
    Fill(explanation, "#V", effect.value);
    Fill(explanation, "#C", condition.count);
    Fill(explanation, "#R", GetTargetResultValue(effect, source));

    const std::string name = ConditionName(condition.id);
    const bool isSpecial = condition.tableData.type == ConditionType::Special;
    return Format("<sprite name=icon_condition_{0}> {1} : {2}", condition.id,
                  isSpecial ? fmt::format("<color=#D7D7D7>{}</color>", name) : PublicFunction::ReplaceNameColor(name),
                  explanation);
}

// Explains the condition that another condition gives, and returns an empty text if it gives none.
// The table values are read as a whole piece, which supplies both id and count. It goes one level
// deep, and the leading line break lets a caller append the result directly.
std::string SkillManager::GetSubConditionDesc(const ConditionData& condition, const SkillApplyValue& source,
                                              int fontSize) {
    if (condition.Value() < kFirstConditionPiece) return {};
    const SkillPieceData piece(condition.tableData.value);
    const ConditionData given(GetConditionID(piece.id), piece.count);
    return fmt::format("\n<size={0}>( {1} )</size>", fontSize, GetConditionDesc(given, source));
}

std::string SkillManager::GetIntentionDesc(const SkillPieceData& data, const BaseUnit& user) {
    // Intention and target stand side by side in the key with no separator, so the language table
    // has to hold an entry for each pair in use.
    std::string text = TextOf("INTENTION_DESC_{0}{1}", data.intentionType, data.targetType);
    if (data.intentionType == IntentionType::Attack) {
        const int damage = GetTargetResultValue(data, SkillApplyValue(user));
        // Several hits show the damage of one and their number, such as "12 x 3"; a single hit
        // shows just "12".
        Fill(text, "#R", data.count > 1 ? fmt::format("{0} x {1}", damage, data.count) : std::to_string(damage));
    }
    return text;
}

// Collects the conditions from the monster's start skills, once each, and explains them line by
// line. With no such conditions the text is empty.
std::string SkillManager::GetMonsterStartConditionDesc(const MonsterCsv::Data& monster) {
    std::vector<ConditionData> conditions;
    for (const int skillId : monster.startSkillCondition) {
        const IntGrid& pieces = MonsterSkillCsv::GetData(skillId).skill_value;
        for (int row = 0; row < pieces.Rows(); ++row) {
            if (isCondition(pieces.At(row, 0)))
                Mention(conditions, GetConditionID(pieces.At(row, 0)), pieces.At(row, 1));
        }
    }

    // The texts can hold amounts that depend on stats, and no live unit is needed here, so the
    // stats are calculated. They use Normal difficulty whatever is being played.
    Status stat;
    stat.CalcMonsterStat(monster, WaveSetCsv::GetData(kReferenceWave), Difficulty::Normal);
    std::string text;
    for (const ConditionData& condition : conditions) {
        if (!text.empty()) text += '\n';
        text += GetConditionDesc(condition, SkillApplyValue(stat));
    }
    return text;
}

std::string SkillManager::GetAwakenSkillName(const CharacterData& data, bool isShowLevel) {
    // Callers should ask HaveAwaken first; this text makes a wrong call visible on screen.
    if (!data.HaveAwaken()) return "(버그)각성 없는데 보여줄려고 함";
    std::string name = TextOf("AWAKEN_SKILL_{0}", data.tableData_Awaken.id);
    // Comes before the check of `isShowLevel`, so a skill that is still locked shows the red note
    // in either case.
    if (data.awakenLevel == 0)
        return fmt::format("{} <color=#FF0000> ( {} )</color>", name, LanguageCsv::GetString("AWAKENING_NEED"));
    if (!isShowLevel) return name;
    if (data.GetAwakenNeedLevel() == kFullyAwakened)
        return fmt::format("{0} <color=#FFAE00>Lv.{1} MAX</color>", name, data.awakenLevel);
    return fmt::format("{0} Lv.{1}", name, data.awakenLevel);
}

// Describes the skill at the current level and, if `nextData` is given and a higher level exists,
// shows changed numbers as now and next. Levels index both `activeChance` and the rows of
// `skill_value`, so a locked skill at level 0 uses the first entry. A leader skill has its own
// table row but shares the character's level.
std::string SkillManager::GetAwakenSkillDesc(bool isLeaderSkill, const CharacterData& data,
                                             const SkillApplyValue& source, const CharacterData* nextData) {
    const AwakeningCsv::Data& row =
        isLeaderSkill ? AwakeningCsv::GetData(data.tableData_Awaken.leaderSkillId) : data.tableData_Awaken;
    const bool showsNext = nextData && data.GetAwakenNeedLevel() != kFullyAwakened;
    // Without a preview `next` is the same character, so both halves of every pair below match and
    // no arrow appears.
    const CharacterData& next = showsNext ? *nextData : data;

    const int chance = row.activeChance.at(data.awakenLevel);
    const int nextChance = row.activeChance.at(next.awakenLevel);
    // NowAndNext brings its own colours when the chances differ, so only an unchanged chance is
    // coloured white here.
    const std::string useLine =
        UseLine(row, chance == nextChance ? White(std::to_string(chance)) : NowAndNext(chance, nextChance));

    const SkillPieceData piece(row.skill_value, data.awakenLevel);
    // Adds just the growth between the two characters, which keeps bonuses already in `source`.
    // With 130 attack in `source` and character values of 100 now and 120 next, the preview has
    // 150.
    const Status preview{.hp = source.GetMaxHp() + next.hp - data.hp,
                         .atk = source.GetAtk() + next.atk - data.atk,
                         .def = source.GetDef() + next.def - data.def};
    // The wording comes from the current piece and only the numbers from the next one, so both
    // rows should describe the same effect. Line breaks inside the effect are removed, which keeps
    // it on one line under the use line.
    return useLine + '\n' +
           FillNumbers(GetPieceDesc(piece, true), piece, source, SkillPieceData(row.skill_value, next.awakenLevel),
                       showsNext ? SkillApplyValue(preview) : source);
}

// 0 means used up, a negative number means no limit, and a positive one is put into the text. The
// tower has its own wording for the last two but shares the first.
std::string SkillManager::GetSkillDurationDesc(int remain) {
    const bool isTower = DungeonManager::mode == GameMode::Tower;
    if (remain == 0) return LanguageCsv::GetString("SKILL_TIME_VALUE_USED");
    if (remain < 0)
        return LanguageCsv::GetString(isTower ? "SKILL_TIME_VALUE_UNLIMIT_TOWER" : "SKILL_TIME_VALUE_UNLIMIT");
    return LanguageCsv::GetString(isTower ? "SKILL_TIME_VALUE_LIMIT_TOWER" : "SKILL_TIME_VALUE_LIMIT", remain);
}

}  // namespace vorak
