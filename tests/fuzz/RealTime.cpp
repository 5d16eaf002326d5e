// Real-time frames, and what the other player's client says inside them.
#include "foundation/Packet.h"
#include "fuzz/Fuzzing.h"
#include "fuzz/LocalApi.h"
#include "modes/pvp/battle/CardUse.h"
#include "modes/pvp/matching/GameInfo.h"
#include "net/endpoints/AccountEndpoints.h"

namespace vorak {
namespace {

// Turns each packet back into a frame and requires the frames so far to be a prefix of the bytes
// so far. An impossible length throws out of Next and ends the reading in the caller's MayRefuse.
void ReadFrames(FuzzedDataProvider& input) {
    FrameReader reader;
    std::string arrived;
    std::string understood;
    while (input.remaining_bytes() > 0) {
        const std::string piece = input.ConsumeRandomLengthString(64);
        arrived += piece;
        reader.Append(piece);
        while (const auto packet = reader.Next()) {
            CardUse::Read(packet->data);
            understood += packet->ToFrame();
            Check(arrived.starts_with(understood), "frames come out as they went in, however they were split");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const LocalApi server;
    // The comma expression gives the call a value to initialise with, so the login is applied once
    // per process, before the first GameInfo is built.
    [[maybe_unused]] static const bool loggedIn = (NetLogin::Apply(server.login), true);

    FuzzedDataProvider input(data, size);
    const GameMode mode = input.ConsumeBool() ? GameMode::Survival : GameMode::Battlefield;
    const Json honest = Json::parse(GameInfo::OfLocalPlayer(mode, 7).ToText());
    // Whatever passes the check must be fit to fight with, so nothing may throw here.
    if (const auto info = GameInfo::Read(TextOf(Damaged(honest, input)), mode)) info->BecomeOpponent(mode);
    // This stands outside MayRefuse on purpose: a damaged card message has to be handled without
    // an exception, which would otherwise end the fuzzer.
    CardUse::Read(TextOf(Damaged({{"srl", 1}, {"useCardSrl", 2}}, input)));
    MayRefuse([&] { ReadFrames(input); });
    return 0;
}

}  // namespace vorak
