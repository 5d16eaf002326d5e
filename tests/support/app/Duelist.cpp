/*
 * Drives one client of a versus match through search, battle and result, and records what the two
 * clients have to agree on. A handler that runs on each frame looks for a new battle and hooks its
 * state changes, which fill history. Waits that hang on the opponent go through Repeat, which
 * counts real time because the opponent runs on another clock. The usual order is Register, the
 * constructor, Seek, PlayToResult and CloseResult.
 */
#include "support/app/Duelist.h"

#include <thread>

#include <fmt/ranges.h>

#include "battle/units/MonsterUnitManager.h"
#include "battle/units/PlayerUnit.h"
#include "engine/core/Time.h"
#include "foundation/SubUtil.h"
#include "modes/pvp/battle/PopupPvPResult.h"
#include "modes/pvp/battle/PvPSceneManager.h"
#include "net/endpoints/PvPEndpoints.h"
#include "net/tcp/TcpServerManager.h"
#include "platform/Preferences.h"
#include "platform/WallClock.h"
#include "player/PvPManager.h"
#include "services/FirebaseManager.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {
namespace {

constexpr auto kPatience = std::chrono::minutes(10);
// It also keeps the heartbeats of a racing clock below the server's flood limit.
constexpr auto kIdleFrame = std::chrono::milliseconds(2);

std::string Describe(const BaseUnit& unit) {
    std::string text = fmt::format("hp {} shield {} conditions", int{unit.hp}, int{unit.shield});
    for (const ConditionPtr& condition : unit.li_Condition) {
        text += fmt::format(" {}x{}", static_cast<int>(condition->id), condition->count);
    }
    return text;
}

std::string DescribeSquad(const PlayerUnit& unit) {
    std::string text = fmt::format("{} mana {} actions {}", Describe(unit), int{unit.mana}, int{unit.actingPoint});
    for (const SkillList* pile : {&unit.li_Deck, &unit.li_Hand, &unit.li_Grave, &unit.li_Exile}) {
        text += " |";
        // Cards are listed in pile order with serial, id and cost, so a shuffle that differs
        // between the clients shows up in the text.
        for (const SkillPtr& card : *pile) text += fmt::format(" {}:{}:{}", card->srl, card->id, card->cost);
    }
    return text;
}

std::string DescribeBattle(const Battle& battle) {
    const PlayerUnit* first = battle.playerUnit;
    const PlayerUnit* second = battle.GetEnemyPlayerUnit();
    // The text starts with whoever attacks first, not with the local player. The client that
    // attacks second swaps the two, so both clients produce the same string for the same battle.
    if (!PvPManager::isFirstAttack) std::swap(first, second);
    std::string text = fmt::format("seed {} turn {} draws {}\nfirst {}\nsecond {}", PvPManager::randomSeed,
                                   battle.GetTurn(), battle.totalRand, DescribeSquad(*first), DescribeSquad(*second));
    for (const MonsterUnit* monster : battle.monsterUnitManager->li_Enemy) {
        text += fmt::format("\nmonster {} intends {}", Describe(*monster), monster->currentSkill.id);
    }
    return text;
}

bool DependsOnOthers() {
    if (const PvPSceneManager* battle = Duelist::Manager()) {
        // A relay that is already queued must be handled without delay, so the frame idles only
        // while one is due and none has arrived.
        return battle->IsWaitingForRelay() && !TcpServerManager::Instance().PeekMessage();
    }
    // Without a battle, an active matching popup means that the search still waits for somebody.
    return PopupPvPMatching::Existing() && PopupPvPMatching::Existing()->IsActive();
}

}  // namespace

int Duelist::Register(Installation& installation, const std::string& name, int wins, int streak) {
    // The channel id takes the same form as in the constructor, which is how the device logs in to
    // this account.
    const int srl = installation.accounts.Add({.channelId = "id-" + name,
                                               .name = name,
                                               .level = 5,
                                               .stagesCleared = 10,
                                               .tickets = kTickets,
                                               .trophies = kTrophies});
    installation.accounts.Edit(srl, [=](server::Account& account) {
        account.survival.wins = wins;
        account.survival.streak = streak;
    });
    return srl;
}

void OpenSurvival(Game& game) {
    game.Tap("BottomBar/Main");
    game.Tap("MainUI/Survival");
    while (game.Shown("PopupGuide")) game.Tap("PopupGuide/Next");
    game.WaitFor("PopupSurvival");
}

void OpenBattlefield(Game& game) {
    game.Tap("BottomBar/Arena");
    game.Tap("ArenaUI/Battlefield");
    game.WaitFor("PopupBattlefield");
}

Duelist::Duelist(Installation& installation, const std::string& name) : Game(installation) {
    // The login has to be stored before TapStart, which enters the lobby with it.
    Preferences::SetInt("channelType", ChannelType::Guest);
    Preferences::SetString("channelId", "id-" + name);
    stepped_ = stepped.Connect([this](float) {
        // The battle is hooked before any sleep, on the first frame that shows it.
        WatchBattle();
        if (DependsOnOthers()) std::this_thread::sleep_for(kIdleFrame);
    });
    TapStart();
    SettleLobby();
}

PvPSceneManager* Duelist::Manager() {
    return dynamic_cast<PvPSceneManager*>(IngameManager::Existing());
}

void Duelist::WatchBattle() {
    PvPSceneManager* battle = Manager();
    // A battle is hooked once, however many frames it lasts. As history is cleared only when
    // another battle appears, it can still be read after the end and back in the lobby.
    if (!battle || watched_.Get() == battle) return;
    watched_ = battle;
    history.clear();
    stateEntered_ = battle->stateEntered.Connect([this, battle](IngameState state) {
        using enum IngameState;
        if (state == PlayerTurn || state == EnemyTurn || state == EndGame) history.push_back(DescribeBattle(*battle));
    });
}

void Duelist::Seek(Mode mode) {
    // The virtual clock outruns the server's, and a rotation that only this device has seen end would stop every
    // search with its notice: the device keeps to the server's time.
    if (const int ahead = SubUtil::GetServerTime() - Server().Now(); ahead > 0) {
        // Only a lead is taken back: a device 90 seconds ahead of the server goes back by 90, and
        // one that lags is left alone.
        WallClock::Advance(-std::chrono::seconds(ahead));
    }
    const std::string lobby = mode == Mode::Survival ? "PopupSurvival" : "PopupBattlefield";
    // After an earlier match the mode's popup may be open already. Settling the lobby would close
    // it, so that is done only when it is not shown.
    if (!Shown(lobby)) {
        SettleLobby();
        mode == Mode::Survival ? OpenSurvival(*this) : OpenBattlefield(*this);
    }
    Tap(lobby + "/Match");
    // Either popup ends the wait, so a notice is noticed at once instead of after the full
    // timeout.
    const auto answered = [this] { return Shown("PopupPvPMatching") || Shown("PopupCheck"); };
    // A long run outlasts the monster's rotation: the lobby shows the new monster first, and the next tap seeks.
    if (RunUntil(answered) && !Shown("PopupPvPMatching") &&
        TextOf("PopupCheck/lb_desc") == LanguageCsv::GetString("PVP_MONSTER_ROTATION")) {
        // Only the rotation notice earns a second tap. With another one the wait below runs out,
        // and the notice's text goes into the exception.
        Tap("PopupCheck/Close");
        Tap(lobby + "/Match");
    }
    if (RunUntil([this] { return Shown("PopupPvPMatching") != nullptr; })) return;
    const std::string notice = Shown("PopupCheck") ? TextOf("PopupCheck/lb_desc") : "";
    throw std::runtime_error(fmt::format("the search never began, under [{}] with the notice \"{}\"",
                                         fmt::join(OpenPopups(), ", "), notice));
}

void Duelist::Repeat(const std::function<void()>& step, const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + kPatience;
    // The condition is tested before the first step, so one that already holds costs no frame. The
    // continue below leads to step() in the loop head. The throw is reached when the patience is
    // used up, or at once when the game has flagged an error.
    for (; !done(); step()) {
        if (std::chrono::steady_clock::now() < giveUp && !SubUtil::m_isError) continue;
        // State -1 stands for no battle. The last history entry shows how the battle stood at the
        // latest recorded change.
        throw std::runtime_error(fmt::format("stuck in state {} under [{}] after\n{}",
                                             Manager() ? static_cast<int>(Manager()->currentState) : -1,
                                             fmt::join(OpenPopups(), ", "), history.empty() ? "" : history.back()));
    }
}

void Duelist::Await(const std::function<bool()>& done) {
    Repeat([this] { Step(); }, done);
}

void Duelist::PlayUntil(const std::function<bool()>& done) {
    // The function in act is looked up at each call, so a test can put its own move in the bot's
    // place.
    Repeat(act, done);
}

void Duelist::AwaitShown(std::string_view path) {
    Await([&] { return Shown(path) != nullptr; });
}

void Duelist::PlayToResult() {
    // Manager() is null during the search, so it is checked before its state is read.
    PlayUntil([] { return Manager() && Manager()->currentState == IngameState::BattleResult; });
    AwaitShown("PopupPvPResult");
    // Measured on the game's clock from the moment the popup shows, so neither the battle nor the
    // speed of the machine counts.
    const double shownAt = Time::Now();
    if (!RunUntil([] { return PopupPvPResult::Instance().isBackButtonClose; }, 5)) {
        throw std::runtime_error("the result never lets the back key close it");
    }
    secondsUntilClosable = static_cast<float>(Time::Now() - shownAt);
    Run(4);
}

void Duelist::CloseResult() {
    // The lobby is reached but not settled here; Seek does that when it needs to.
    Tap("PopupPvPResult/Close");
    WaitForScene(SceneType::Lobby);
}

bool Duelist::IsShownAsWinner() const {
    // The banner is compared with the text table, so the check holds in whichever language is
    // being played.
    return TextOf("PopupPvPResult/Mine/tx_Banner") == LanguageCsv::GetString("WIN");
}

}  // namespace vorak
