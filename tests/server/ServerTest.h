// The API in this process, on a clock that the test moves. It uses the game's tables for what they contain, and
// fixes the amounts that the tests count with, so that balancing the game does not break them.
#pragma once

#include <gmock/gmock.h>

#include "foundation/GameTypes.h"
#include "platform/Paths.h"
#include "server/web/Api.h"
#include "support/server/AccountSeed.h"
#include "support/server/ApiClient.h"
#include "support/tables/ServerProcess.h"
#include "support/tables/TestTables.h"
#include "tables/Tables.h"

namespace vorak::server {

class ServerTest : public testing::Test {
protected:
    // Boxes of known content.
    static constexpr int kGoldBox = 6901;  // 100 gold
    static constexpr int kRubyBox = 6902;  // 10 rubies
    static constexpr int kHero = 200012;   // not a starter
    static constexpr int kStarter = 200001;

    static Catalogue LoadData() {
        LoadBuiltInTables();
        SetGlobals({{"STAMINA_INTERVAL", "100"},
                    {"REWARD_POINT_WIN", "100"},
                    {"REWARD_POINT_LOSE", "10"},
                    {"REWARD_RATE", "0.5"},
                    {"MAX_GOLD", "1000000"},
                    {"TOWER_OPEN_LEVEL", "4"},
                    {"HALL_OPEN_LEVEL", "4"},
                    {"CAVE_OPEN_LEVEL", "4"},
                    {"PVP_OPEN_STAGE", "6"},
                    {"TOWER_INTERVAL", "604800"},
                    {"HALL_INTERVAL", "604800"},
                    {"TOWER_FIX_TIME", "600"},
                    {"HALL_FIX_TIME", "600"},
                    {"CAVE_INTERVAL", "86400"},
                    {"BATTLEFIELD_NEED_TROPHY", "80"}});
        for (const auto& [box, goodsId, amount] :
             {std::tuple{kGoldBox, Goods::Gold, 100}, {kRubyBox, Goods::Ruby, 10}}) {
            RewardPieceCsv::data[box] = {.id = box, .type = goodsId, .min = amount, .max = amount};
            RewardGachaCsv::data[box] = {.id = box, .gachaValue = {{box}}, .count = 1};
        }
        return Catalogue::Load(Paths::Assets() / "server");
    }

    ApiClient Connect() {
        return ApiClient([this](const ApiRequest& request) { return api.Answer(request); });
    }

    // Logs `player` in as this account.
    void Become(const SeededPlayer& seeded) {
        srl = seed.Add(seeded);
        player.LogIn(seeded.channelId);
    }
    void Edit(const std::function<void(Account&)>& edit) { seed.Edit(srl, edit); }
    void WaitUntil(int moment) {
        now = moment;
        player.Call("play/user/sync");
    }
    int Have(const char* goodsKey) const { return player.goods.at(goodsKey); }

    // Also checks that the refusal left the account as it was.
    void ExpectRefused(ErrorCode code, const std::string& path, const Json& params = {}) {
        const std::string before = ToDocument(seed.Read(srl));
        EXPECT_EQ(static_cast<int>(player.Error(path, params)), static_cast<int>(code)) << path << " " << params;
        EXPECT_EQ(ToDocument(seed.Read(srl)), before) << path << " " << params;
    }

    static Json StageStart(int stage, int difficulty = 0) {
        return {{"regionCsvId", stage}, {"difficulty", difficulty}};
    }
    static Json StageEnd(int stage, const Json& changes = Json::object()) {
        Json params{{"regionCsvId", stage},      {"isClear", true}, {"point", 0},   {"reward", Json::array()},
                    {"missions", Json::array()}, {"difficulty", 0}, {"deckIdx", 0}, {"duration", 60000}};
        params.update(changes);
        return params;
    }
    Json PlayStage(int stage, const Json& changes = Json::object()) {
        player.Call("play/game/start", StageStart(stage, changes.value("difficulty", 0)));
        return player.Call("play/game/end", StageEnd(stage, changes));
    }

    // The element of `list` whose `key` has that value; null when there is none.
    static Json Find(const Json& list, const char* key, int value) {
        for (const Json& element : list) {
            if (element.at(key) == value) return element;
        }
        return nullptr;
    }

    int now = ServerProcess::kStartTime;
    TempFolder folder;
    World world{folder.Path(), LoadData(), [this] { return now; }};
    Api api{world};
    AccountSeed seed{folder.Path()};
    ApiClient player = Connect();
    int srl = 0;
};

}  // namespace vorak::server
