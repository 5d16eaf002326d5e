// A logged-in player who sends the server whatever they like.
#include "fuzz/Fuzzing.h"
#include "fuzz/LocalApi.h"

namespace vorak {
namespace {

using namespace server;

// Most paths come from the server's own endpoint tables, so an endpoint added to one of these
// families is fuzzed without a change here.
std::vector<std::string> AllPaths() {
    std::vector<std::string> paths{"version/100", "productList/100", "common/banner"};
    for (const auto family : {AccountEndpoints, CharacterEndpoints, StageEndpoints, ArenaEndpoints, PvPEndpoints,
                              ShopEndpoints, ClaimEndpoints}) {
        for (const auto& endpoint : family()) paths.push_back(endpoint.first);
    }
    // There would be no account left to go on with.
    std::erase(paths, "play/user/drop");
    return paths;
}

// Every parameter that any endpoint takes.
Json SomeParameters(FuzzedDataProvider& input) {
    Json params{{"name", "Fuzz"},
                {"slotNum", "0"},
                {"reward", Json::array({5001})},
                {"missions", Json::array({{{"id", 1001}, {"count", 1}}})}};
    for (const char* key : {"isAds", "isClear", "previous"}) params[key] = input.ConsumeBool();
    // Small ranges make it likely that an index names something that exists, which gets a request
    // past the first checks.
    for (const char* key : {"deckIdx", "difficulty", "pfstate", "regionType", "rewardType", "slotIdx", "floor"}) {
        params[key] = input.ConsumeIntegralInRange(0, 4);
    }
    for (const char* key :
         {"characterId", "duration", "gold", "id", "point", "resType", "ruby", "score", "srl", "tableId"}) {
        params[key] = SomeInt(input);
    }
    if (input.ConsumeBool()) params["inAppPaidObj"] = ApiClient::ReceiptFor("vorak_season_pass", "order");
    // Damage can put bytes in a string that are not valid UTF-8. TextOf replaces them while
    // writing, so parsing the text again gives parameters that can be sent as JSON.
    return Json::parse(TextOf(Damaged(params, input)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static LocalApi server;
    static const Account fresh = server.accounts.Read(server.srl);
    static const auto paths = AllPaths();
    // The server lives through many inputs. Restoring the account keeps what one input spent or
    // won from affecting the next.
    server.accounts.Edit(server.srl, [](Account& account) { account = fresh; });

    FuzzedDataProvider input(data, size);
    // Several requests in a row let a later one act on what an earlier one changed.
    for (int sent = 0; sent < 4 && input.remaining_bytes() > 0; ++sent) {
        const std::string& path = paths.at(input.ConsumeIntegralInRange<std::size_t>(0, paths.size() - 1));
        ApiRequest request = server.player.Prepare(path, SomeParameters(input));
        // For one value in sixteen the prepared body gives way to raw bytes, which tries the
        // reading of the body itself.
        if (input.ConsumeIntegralInRange(0, 15) == 15) request.body = input.ConsumeRandomLengthString(64);

        // Taken before sending and compared as text after an error, so a request that is refused
        // after it has already spent or granted something is caught.
        const std::string before = ToDocument(server.accounts.Read(server.srl));
        const Json answer = server.player.Send(request);
        if (answer.contains("err")) {
            Check(answer["err"]["type"] != static_cast<int>(ErrorCode::ServerFault),
                  "no request is the server's fault");
            Check(ToDocument(server.accounts.Read(server.srl)) == before, "a refusal changes nothing");
        } else {
            // An answer without goods falls back to an empty object and passes. Iterating an
            // object visits its values, and those that are not numbers are skipped.
            for (const Json& amount : answer.at("ret").value("goods", Json::object())) {
                Check(!amount.is_number() || amount >= 0, "nobody owns less than nothing");
            }
        }
    }
    return 0;
}

}  // namespace vorak
