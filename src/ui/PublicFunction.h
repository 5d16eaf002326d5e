// Presentation rules that many screens share. Colours are six hexadecimal digits without "#".
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/motion/Routine.h"
#include "foundation/Delegates.h"

namespace vorak {

class Node;

class PublicFunction {
public:
    // Each level with the experience that leads to the next, in ascending order.
    using ExpTable = std::vector<std::pair<int, int>>;

    // An instance of the template, or null when there is none.
    static Node* LoadPrefab(std::string_view path, Node* parent = nullptr);
    // Shows a glow in the middle of `parent`, at its own size and behind the parent's other children.
    static void ShowBehind(Node* glow, Node* parent);

    // A grade's bright colour, and its dark one.
    static std::string GetGradeColorHex(int grade);
    static std::string GetGradeColorHex2(int grade);
    static std::string GetRankingColor(int rank);

    static std::string ReplaceNameColor(const std::string& origin);
    // Puts the value, in the tag's colour, wherever the tag `target` (such as "#V") stands.
    static std::string ReplaceHashTag(const std::string& origin, std::string_view target, std::string_view value);
    static std::string ReplaceHashTag(const std::string& origin, std::string_view target, int value) {
        return ReplaceHashTag(origin, target, std::to_string(value));
    }
    // A hit of which a shield took `def` and `dmg` got through.
    static std::string DamageString(int def, int dmg);

    static std::string GetBuildInfo();
    static std::string GetServerName();
    static std::string GetFireBaseKeyName(const std::string& key);

    // Counts the gained experience up in about a second, across level-ups. The last update may overshoot, so redraw in
    // `del_End`. `nextExpTable` is any map from level to experience.
    template <class Map>
    static Routine RefreshLevelGageEffect(int startLevel, int startExp, int getValue, const Map& nextExpTable,
                                          Del_ExpAnim del_Update, Del_Void del_LevelUp, Del_Void del_End) {
        return CountExpUp(startLevel, startExp, getValue, ExpTable(nextExpTable.begin(), nextExpTable.end()),
                          std::move(del_Update), std::move(del_LevelUp), std::move(del_End));
    }

private:
    static Routine CountExpUp(int level, int startExp, int getValue, ExpTable table, Del_ExpAnim del_Update,
                              Del_Void del_LevelUp, Del_Void del_End);
};

}  // namespace vorak
