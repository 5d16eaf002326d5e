// The game against a rival who is only a script on the wire, and says what no game would.
#include <gmock/gmock.h>

#include "battle/units/PlayerUnit.h"
#include "modes/pvp/battle/PvPSceneManager.h"
#include "modes/pvp/matching/GameInfo.h"
#include "player/PlayerManager.h"
#include "player/PvPManager.h"
#include "support/app/Duelist.h"
#include "support/server/ApiClient.h"
#include "support/server/FrameClient.h"
#include "support/server/StalledStore.h"
#include "tables/GlobalCsv.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {
namespace {

using enum PacketHeader;

// The rival Eve exists as an account, an HTTP login and hand-written packets, while the real game
// runs as Ann. The helpers build on each other: Meet brings both into one room, StartBattle goes
// on to Eve's first card phase, and HonestInfo supplies the introduction that the tests then
// falsify.
class DishonestRival : public testing::Test {
protected:
    // Built from the local player's own info, so the team and levels in it are ones this game can
    // produce. The srl and the name are replaced to make it Eve's; the tag in the name lets
    // StartBattle check that it is shown as plain text and not obeyed.
    Json HonestInfo() const {
        GameInfo info = GameInfo::OfLocalPlayer(GameMode::Survival, 7);
        info.playerInfo.srl = eve;
        info.playerInfo.name = "<size=99>Eve";
        return Json::parse(info.ToText());
    }

    // Eve asks first, so she is the host. Returns when the game has introduced itself to her.
    FrameClient Meet() {
        // Its lobby tells the game which monster set to ask for.
        if (!game.Shown("PopupSurvival")) OpenSurvival(game);
        // Eve logs in over HTTP before she opens a socket, and both of her connections present the
        // table version the game itself holds.
        ApiClient web(ApiClient::OverHttp(world.server.WebPort()));
        web.LogIn("id-Eve");
        web.Call("play/pvp/start");
        const int tables = PlayerManager::playerData.csvVer;
        FrameClient matching(world.server.MatchPort());
        matching.Send({MATCHING_SERVER_CONNECT_SUCCESS,
                       fmt::format("{};{};0;{};{};0", eve, tables, GlobalCsv::GetInt("MATCHING_VERSION"),
                                   PvPManager::pvpMonsterSetId)});
        // The game starts seeking after this answer and not before, which is what makes Eve the
        // first in the queue.
        matching.Expect(CREATE_ROOM_WAIT);
        game.Seek(Duelist::Mode::Survival);
        game.Run(1);

        const std::string invitation = matching.Expect(RELAY_SERVER_INFO);
        FrameClient relay(world.server.RelayPort());
        relay.Send({RELAY_SERVER_CONNECT_SUCCESS, fmt::format("{};{}", eve, tables)});
        relay.Expect(RELAY_SERVER_CONNECT_SUCCESS);
        // The relay is given only the first field of the invitation, the part before the first
        // semicolon: "12;ab;3" would be joined as "12".
        relay.Send({ROOM_JOIN, invitation.substr(0, invitation.find(';'))});
        relay.Expect(ROOM_JOIN_END);
        // The host's number is static and may still hold the value of an earlier meeting, as the
        // tests call Meet in loops. Clearing it first makes the wait below end on this room and
        // not at once.
        PvPManager::hostSrl = 0;
        game.Await([] { return PvPManager::hostSrl != 0; });
        // The game's introduction goes to a stranger, so it must not carry the id Ann logs in
        // with.
        EXPECT_THAT(relay.Expect(SYNC_GAME_INFO), testing::Not(testing::HasSubstr("id-Ann")));
        return relay;
    }

    // Returns in Eve's first card phase, in which she has one action point.
    FrameClient StartBattle() {
        // The order is that of the protocol: introduction, ready, and the end of turn only once
        // the game shows the pairing.
        FrameClient relay = Meet();
        relay.Send({SYNC_GAME_INFO, HonestInfo().dump()});
        relay.Send({GAME_READY});
        game.AwaitShown("PopupPvPInfo");
        EXPECT_EQ(game.TextOf("PopupPvPInfo/Enemy/tx_Name"), "<size=99>Eve");
        relay.Send({TURN_END});
        // The state alone is not enough. The moves that follow are meant for a game that already
        // waits for the relay.
        game.Await([] {
            return Duelist::Manager()->currentState == IngameState::EnemyTurn &&
                   Duelist::Manager()->IsWaitingForRelay();
        });
        return relay;
    }

    // The player's number is a parameter so that Eve can also send a move in Ann's name.
    static Packet Play(int who, int card) { return {SYNC_USE_SKILL, Json{{"srl", who}, {"useCardSrl", card}}.dump()}; }

    // Members are built in this order, and it matters: the installation comes first, both accounts
    // are registered in it, and the game starts last, as Ann.
    Installation world;
    const int eve = Duelist::Register(world, "Eve");
    const int ann = Duelist::Register(world, "Ann");
    Duelist game{world, "Ann"};
};

// Each row overwrites one place in a fresh honest introduction, so a refusal can come from that
// lie alone. The rows cover wrong types, the game's own player number, values out of range, an
// empty team and the same character twice.
TEST_F(DishonestRival, AnImpossibleIntroductionEndsTheSearch) {
    const std::pair<const char*, Json> lies[] = {
        {"/randomSeed", "7"},
        {"/playerInfo/srl", ann},
        {"/playerInfo/level", 9999},
        {"/playerInfo/name", 5},
        {"/character", Json::array()},
        {"/character/0/characterId", 1},
        {"/character/0", HonestInfo()["character"][1]},
        {"/character/0/level", 9999},
        {"/character/0/awakenLevel", 99},
        {"/character/0/awakenLevel", -1},
    };
    for (const auto& [where, value] : lies) {
        SCOPED_TRACE(where);
        Json info = HonestInfo();
        info[Json::json_pointer(where)] = value;
        FrameClient relay = Meet();
        relay.Send({SYNC_GAME_INFO, info.dump()});
        // Either popup ends the wait. Had the game believed the lie, the loading popup would come
        // and the next line would fail, instead of the wait running on.
        game.Await([&] { return game.Shown("PopupCheck") || game.Shown("PopupLoading"); });
        ASSERT_EQ(game.TextOf("PopupCheck/lb_desc"), LanguageCsv::GetString("MATCHING_PLAYER_DODGE"));
        relay.Expect(LOBBY_DISCONNECT);
        // Closes the message, so that the next round can start from the survival lobby.
        game.PressKey(Key::Back);
    }
    // The same text that passes for survival is refused for the battlefield.
    EXPECT_FALSE(GameInfo::Read(HonestInfo().dump(), GameMode::Battlefield)) << "its levels are fixed";
}

// Up to the start signal, even once both are ready and the server is booking the start.
TEST_F(DishonestRival, LeavingAtTheLastMomentClosesTheSpinner) {
    for (const bool isReady : {false, true}) {
        SCOPED_TRACE(isReady ? "both ready" : "only the game ready");
        FrameClient relay = Meet();
        relay.Send({SYNC_GAME_INFO, HonestInfo().dump()});
        game.AwaitShown("PopupLoading");
        {
            // The optional ties the stall to the inner block. It begins before Eve reports ready
            // and ends after she has left, so her leaving falls into the time in which the server
            // cannot finish its booking.
            std::optional<StalledStore> stalled;
            if (isReady) {
                stalled.emplace(world.server.DataFolder());
                relay.Send({GAME_READY});
            }
            relay.Leave();
        }
        // Waits for either outcome, so a battle that begins by mistake fails on the next line.
        game.Await([this] { return game.Shown("PopupCheck") || Duelist::Manager(); });
        ASSERT_FALSE(Duelist::Manager()) << "the battle began";
        ASSERT_EQ(game.TextOf("PopupCheck/lb_desc"), LanguageCsv::GetString("MATCHING_PLAYER_DODGE"));
        EXPECT_THAT(Game::OpenPopups(), testing::ElementsAre("PopupSurvival", "PopupCheck"));
        if (isReady) {
            game.Run(1);
            game.Screenshot("rival-left-before-the-start");
        }
        game.PressKey(Key::Back);
    }
}

TEST_F(DishonestRival, IllegalMovesAreReportedAndNotPlayed) {
    FrameClient relay = StartBattle();
    PlayerUnit& rival = *Duelist::Manager()->GetEnemyPlayerUnit();
    // The game's own copy of Eve's hand is altered, so the verdicts do not depend on the cards
    // dealt. With one action point the first card is too dear, the second is free but sealed, and
    // the third can be played.
    rival.li_Hand.at(0)->cost = 99;
    rival.li_Hand.at(1)->cost = 0;
    rival.li_Hand.at(1)->subValue = {static_cast<int>(SkillSubValueType::Seal)};
    rival.li_Hand.at(2)->cost = 0;
    const int legal = rival.li_Hand.at(2)->srl;

    const Packet moves[] = {
        Play(ann, legal),  // merely dropped
        {SYNC_USE_SKILL, "junk"},
        Play(eve, 4711),
        Play(eve, rival.li_Hand.at(0)->srl),
        Play(eve, rival.li_Hand.at(1)->srl),
        {SYNC_TURN_SKIP},  // the one legal move
        {SYNC_TURN_SKIP},
        Play(eve, legal),
        {SYNC_TURN_END},
    };
    for (const Packet& move : moves) relay.Send(move);
    while (Duelist::Manager()->currentState == IngameState::EnemyTurn) game.Step();
    // Of nine packets the one in Ann's name is dropped in silence, the first skip is legal and the
    // last ends the turn. That leaves six reports: the junk, the unknown card, the dear one, the
    // sealed one, the second skip and the card played after skipping.
    EXPECT_EQ(game.fatalReports.Take().size(), 6u);
    EXPECT_TRUE(rival.li_UsedSkill.empty());
    EXPECT_EQ(rival.li_Grave.size(), 1u);
}

TEST_F(DishonestRival, AnEarlyVerdictDoesNotHangTheGame) {
    FrameClient relay = StartBattle();
    // The verdict comes in the middle of Eve's turn, and she sends nothing after it. The game has
    // to reach its result without another packet from her.
    relay.Send({GAME_END, "false"});
    game.PlayToResult();
    EXPECT_TRUE(game.IsShownAsWinner());
}

}  // namespace
}  // namespace vorak
