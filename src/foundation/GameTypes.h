// The enums and ids that the game and the server share. Those that travel as numbers in tables and messages are ints.
#pragma once

namespace vorak {

// Loading is no scene: it is the state while a change is under way.
enum class SceneType { Login, Lobby, Play, Play_Survival, Play_Tower, Play_Cave, Play_Hall, Loading };

enum class GameMode { Explore, Survival, Survival_AI, Tower, Cave, Hall, Battlefield };

enum class PostType { GM, InappBuy, Pending, TowerReward, CaveReward, HallReward };

enum class RewardType { Package, Goods, Character, Profile };

// Each type of reward has a block of this many ids. A profile's id is one block above its character's.
inline constexpr int kRewardIdBlock = 100000;

constexpr RewardType RewardTypeOf(int rewardId) {
    return static_cast<RewardType>(rewardId / kRewardIdBlock);
}

struct Difficulty {
    static constexpr int Normal = 0;
    static constexpr int Hard = 1;
    static constexpr int VeryHard = 2;
};

struct Grade {
    static constexpr int Normal = 1;
    static constexpr int Rare = 2;
    static constexpr int Unique = 3;
    static constexpr int Legend = 4;
};

struct Goods {
    static constexpr int Free = 0;
    static constexpr int Cash = 1;
    static constexpr int Gold = 100000;
    static constexpr int Ruby = 100001;
    static constexpr int Point = 100002;
    static constexpr int Stamina = 100003;
    static constexpr int GoldKey = 100004;
    static constexpr int Ticket = 100005;
    static constexpr int Token = 100006;
    static constexpr int RuneFire = 100007;
    static constexpr int RuneWater = 100008;
    static constexpr int RuneForest = 100009;
    static constexpr int RuneLight = 100010;
    static constexpr int RuneDark = 100011;
    static constexpr int RuneRandom = 100012;
};

// The shop's sections in display order.
struct ShopTabType {
    static constexpr int Pass = 0;
    static constexpr int Character = 1;
    static constexpr int Special = 2;
    static constexpr int Daily = 3;
    static constexpr int Normal = 4;
    static constexpr int Ruby = 5;
    static constexpr int Gold = 6;
    static constexpr int MAX = 7;
};

}  // namespace vorak
