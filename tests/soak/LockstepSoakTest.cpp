// Two game processes play match after match through the real server, with random squads and moves, at different frame
// rates and over a bad line. They must agree on the whole battle after every half-turn.
#include <poll.h>
#include <sys/socket.h>

#include <thread>

#include <gtest/gtest.h>

#include "battle/flow/hand/SkillContent_Hand.h"
#include "battle/flow/hand/SkillSelectUI.h"
#include "modes/pvp/battle/PvPSceneManager.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "player/PlayerManager.h"
#include "player/PvPManager.h"
#include "soak/Dice.h"
#include "soak/Soak.h"
#include "support/app/Duelist.h"
#include "support/server/FrameClient.h"
#include "tables/Formulas.h"

namespace vorak {
namespace {

// Each plays one match for each percent, which makes a thousand in all.
constexpr int kPairs = 10;

// Stands between one client and both real-time servers, and passes their bytes on in late little pieces.
class BadLine {
public:
    BadLine(const ServerProcess& server, unsigned seed) : server_(server), dice_(seed) {}

    int Port() const { return listener_.Port(); }

private:
    // Serves one connection at a time. The poll times out after 50 ms, so that a stop request is
    // noticed even when nobody connects.
    void Run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            pollfd waiting{listener_.Descriptor(), POLLIN};
            if (poll(&waiting, 1, kPollMilliseconds) != 1) continue;
            // The flag is spent as it is read: the connection after a relay notice goes to the
            // relay, and the one after that to the match server again.
            Carry(listener_.Accept(),
                  FrameClient(std::exchange(isRelayNext_, false) ? server_.RelayPort() : server_.MatchPort()), stop);
        }
    }

    // Bytes from the client go on as they come, while those from the server are gathered into
    // whole packets, since PassDown has to read and sometimes change them. A close or error at
    // either end returns to Run, which waits for the next connection.
    void Carry(const FrameClient& client, const FrameClient& server, const std::stop_token& stop) {
        FrameReader fromServer;
        while (!stop.stop_requested()) {
            pollfd ends[]{{client.Descriptor(), POLLIN}, {server.Descriptor(), POLLIN}};
            if (poll(ends, 2, kPollMilliseconds) < 1) continue;
            const bool isFromClient = ends[0].revents != 0;
            char buffer[1024];
            const ssize_t count = recv(ends[isFromClient ? 0 : 1].fd, buffer, sizeof buffer, 0);
            if (count <= 0) return;
            const std::string_view bytes(buffer, count);
            isFromClient ? Dribble(server, bytes) : fromServer.Append(bytes);
            while (auto packet = fromServer.Next()) PassDown(client, std::move(*packet));
        }
    }

    void PassDown(const FrameClient& client, Packet packet) {
        // A slow echo would turn the match into one against the computer.
        if (packet.type == PacketHeader::PING_CHECK) return client.Send(packet);
        if (packet.type == PacketHeader::RELAY_SERVER_INFO) {
            // Keeps the text up to the last colon and puts this line's port after it, so
            // "host:7001" becomes "host:5123" if Port() is 5123. The client then comes back
            // through this line to reach the relay.
            packet.data = packet.data.substr(0, packet.data.rfind(':') + 1) + std::to_string(Port());
            isRelayNext_ = true;
        }
        Dribble(client, packet.ToFrame());
    }

    // Cuts at random places, so a frame may arrive in parts: 100 bytes could go as 60, 25 and 15.
    // A piece has at least one byte, so the loop ends. About one pause in 31 is set to 40 ms, the
    // others to 2 at most.
    void Dribble(const FrameClient& to, std::string_view bytes) {
        while (!bytes.empty()) {
            std::this_thread::sleep_for(
                std::chrono::milliseconds(dice_.Between(0, 30) == 0 ? 40 : dice_.Between(0, 2)));
            const int piece = dice_.Between(1, static_cast<int>(bytes.size()));
            to.SendBytes(bytes.substr(0, piece));
            bytes.remove_prefix(piece);
        }
    }

    static constexpr int kPollMilliseconds = 50;

    const ServerProcess& server_;
    Dice dice_;
    FrameListener listener_;
    bool isRelayNext_ = false;
    // Declared last, so that it starts when the other members are ready, and stops and joins
    // before they are destroyed.
    std::jthread thread_{[this](const std::stop_token& stop) { Run(stop); }};
};

// Refills the current deck to its old size with different heroes, so the table must hold at least
// that many.
void DrawSquad(Dice& dice) {
    const std::vector<CharacterCsv::Data> everyone = CharacterCsv::FindAll([](const auto&) { return true; });
    std::vector<int>& squad = PlayerManager::li_Deck.at(PlayerManager::currentDeck).li_Character;
    const std::size_t size = std::exchange(squad, {}).size();
    while (squad.size() < size) {
        const CharacterCsv::Data row = dice.OneOf(everyone);
        if (std::ranges::count(squad, row.id) > 0) continue;
        CharacterPtr member = CharacterData::Make(row.id);
        member->level = dice.Between(member->level, row.maxLv);
        while (member->awakenLevel < member->GetMaxAwakenLevel() && member->level >= member->GetAwakenNeedLevel()) {
            ++member->awakenLevel;
        }
        member = CharacterData::Make(row.id, member->level, member->awakenLevel, dice.Between(0, 2));
        std::erase(PlayerManager::li_HaveCharacter, PlayerManager::FindCharacter(row.id));
        PlayerManager::li_HaveCharacter.push_back(member);
        squad.push_back(row.id);
    }
}

void MoveAtRandom(Duelist& game, Dice& dice) {
    const SkillSelectUI* hand = Duelist::Manager() ? Duelist::Manager()->skillSelectUI : nullptr;
    if (!hand || !hand->AcceptsCards() || hand->li_Content.empty()) return game.bot.Act();
    game.Run(0.2f);
    const int index = dice.Between(0, static_cast<int>(hand->li_Content.size()) - 1);
    hand->li_Content.at(index)->IsPlayable() ? game.bot.PlayCard(index) : game.bot.Act();
}

// Leaves its file behind however the scope ends.
struct Departure {
    explicit Departure(std::filesystem::path path) : file(std::move(path)) {}
    Departure(const Departure&) = delete;
    Departure& operator=(const Departure&) = delete;
    ~Departure() { Files::Write(file, ""); }

    std::filesystem::path file;
};

class LockstepSoak : public testing::TestWithParam<int> {
protected:
    // Both sides call this. Each leaves its account of every match in a file, and compares the other's with it.
    void Play(int side) {
        // However this side ends, the other stops waiting for its accounts.
        const Departure leave{notes / fmt::format("gone-{}", side)};
        // Pair 3 gets seeds 6 and 7, so no two sides share one.
        const unsigned seed = GetParam() * 2 + side;
        Dice dice(seed);
        const BadLine line(world.server, seed);
        Duelist game(world, kNames[side]);
        Settings::Set("network.matchPort", line.Port());
        game.act = [&] { MoveAtRandom(game, dice); };
        const std::vector<int> monsterSets =
            Json::parse(*Files::Read(Paths::Assets() / "server/schedule.json")).at("pvpMonsterSets");

        for (int match = 0; match < SoakPercent() && !HasFailure(); ++match) {
            SCOPED_TRACE(fmt::format("match {}", match));
            // Comes from the pair and match numbers, not the dice, so that both sides pick the
            // same mode and monster set: pair 3, match 2 gives round 5, a Battlefield match.
            const int round = GetParam() + match;
            game.frameSeconds = 1.f / dice.OneOf(kFrameRates[side]);
            game.Seek(round % 2 == 0 ? Duelist::Mode::Survival : Duelist::Mode::Battlefield);
            DrawSquad(dice);
            PvPManager::pvpMonsterSetId = monsterSets.at(round % monsterSets.size());
            PvPManager::pvpMonsterData = GetFirstMonster(PvPManager::pvpMonsterSetId);
            game.PlayToResult();
            Compare(game, match, side);
            game.CloseResult();
            game.SettleLobby();
        }
    }

    // Writes its own account before it waits for the other's, or both sides would wait in vain. A
    // failed ASSERT leaves only this method; the loop in Play then stops at HasFailure.
    void Compare(Duelist& game, int match, int side) const {
        const auto fileOf = [&](int who) { return notes / fmt::format("{}-{}", match, who); };
        Files::Write(fileOf(side), Json(game.history).dump());
        Json theirs;
        game.Await([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // Looked up before the account is read: once the mark exists, the other side writes no
            // more, so an account still missing will not come. The other way round, one written in
            // between would be missed.
            const bool isGone = std::filesystem::exists(notes / fmt::format("gone-{}", 1 - side));
            // A missing or half-written file does not parse and gives a value that is no array, so
            // the wait goes on.
            theirs = Json::parse(Files::Read(fileOf(1 - side)).value_or(""), nullptr, false);
            if (isGone && !theirs.is_array())
                throw std::runtime_error("the other side stopped before this match's end");
            return theirs.is_array();
        });
        // Goes over the shared length first, so a failure names the first half-turn that differs
        // and not just unequal lengths.
        for (std::size_t i = 0; i < std::min(theirs.size(), game.history.size()); ++i) {
            ASSERT_EQ(game.history[i], theirs[i].get<std::string>()) << "before half-turn " << i;
        }
        ASSERT_EQ(game.history.size(), theirs.size());
        ASSERT_GT(game.history.size(), 1u);
    }

    static constexpr const char* kNames[]{"Ann", "Bob"};
    // No rate is in both lists, so the two sides never step alike.
    static constexpr std::array<int, 3> kFrameRates[]{{12, 30, 60}, {17, 24, 90}};

    Installation world;
    TempFolder notes;
};

TEST_P(LockstepSoak, BothClientsComputeTheSameBattles) {
    for (const char* name : kNames) {
        world.accounts.Edit(Duelist::Register(world, name), [](server::Account& account) {
            account.goods[Goods::Ticket] = SoakPercent();
            account.survival.trophies = account.survival.topTrophies = 5000;
        });
    }
    // Starts before Play(0), because each side needs the other as its opponent. It has a data
    // folder of its own.
    ChildRun second([this] {
        const TempDataFolder device;
        Play(1);
    });
    Play(0);
    // A failure here can stop the other side too, so its result is then left out.
    if (!HasFailure()) EXPECT_TRUE(second.Succeeded());
}

INSTANTIATE_TEST_SUITE_P(Pair, LockstepSoak, testing::Range(0, kPairs));

}  // namespace
}  // namespace vorak
