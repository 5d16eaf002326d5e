// The server's answers, damaged, on their way into the stores.
#include "fuzz/Fuzzing.h"
#include "fuzz/LocalApi.h"
#include "net/banners/NoticeBannerManager.h"
#include "net/endpoints/AccountEndpoints.h"
#include "player/MissionManager.h"
#include "player/PlayerManager.h"
#include "player/SeasonManager.h"
#include "player/ShopManager.h"

namespace vorak {
namespace {

// Pairs an honest answer with the function that stores it. The reader is a plain function pointer,
// so a lambda used here cannot capture anything.
struct Sample {
    Json answer;
    void (*read)(const Json&);
};

// The answers come from a real login and real calls, so damage starts from messages with the full
// structure the readers expect.
std::vector<Sample> TakeSamples() {
    static LocalApi server;
    ApiClient& player = server.player;
    const Json global = player.global;
    return {
        {player.Call("productList/100"), ShopManager::ParseMarketProduct},
        {player.Call("common/banner", {{"platform", 0}, {"language", 10}, {"clientVer", 100}}),
         NoticeBannerManager::ParseNoticeBanner},
        {server.login, NetLogin::Apply},
        {global, [](const Json& answer) { NetworkManager::ParseGlobalData({}, answer); }},
    };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<Sample> samples = TakeSamples();
    // The stores are static; without these resets, the result of an input would depend on the
    // inputs before it.
    PlayerManager::ResetAllData();
    MissionManager::ResetAllData();
    SeasonManager::ResetAllData();
    ShopManager::ResetAllData();

    // Twice over, since the stores compare an answer with the one before.
    FuzzedDataProvider input(data, size);
    for (int round = 0; round < 2; ++round) {
        // Each sample is damaged afresh in both rounds, and a refusal by one reader does not stop
        // the others.
        for (const Sample& sample : samples) MayRefuse([&] { sample.read(Damaged(sample.answer, input)); });
    }
    return 0;
}

}  // namespace vorak
