// The web API inside the fuzzer's own process, with one account that has everything open.
#pragma once

#include "engine/Engine.h"
#include "platform/Paths.h"
#include "server/web/Api.h"
#include "support/server/AccountSeed.h"
#include "support/server/ApiClient.h"
#include "support/tables/ServerProcess.h"
#include "tables/CsvManager.h"

namespace vorak {

struct LocalApi {
    static server::Catalogue LoadData() {
        CsvManager::LoadBuiltIn();
        return server::Catalogue::Load(Paths::Assets() / "server");
    }

    // The web client, which holds the session, is a scene object.
    Engine engine;
    TempDataFolder folder;
    server::World world{folder.Path(), LoadData(), [] { return ServerProcess::kStartTime; }};
    server::Api api{world};
    AccountSeed accounts{folder.Path()};
    int srl =
        accounts.Add({.level = 10, .stagesCleared = 25, .gold = 50000, .rubies = 5000, .runes = 50, .trophies = 200});
    ApiClient player{[this](const server::ApiRequest& request) { return api.Answer(request); }};
    Json login = player.LogIn();
};

}  // namespace vorak
