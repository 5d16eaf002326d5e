/*
 * Holds the helpers that the battle endpoints share for opening and closing a run, reading the
 * deck, reporting missions and storing scores. An account has a single run, which BeginRun fills
 * and EndRun closes by its kind.
 */
#include "server/endpoints/Endpoints.h"
#include "server/rules/Goals.h"
#include "server/store/Store.h"

namespace vorak::server {

void BeginRun(Visit& visit, Run run) {
    run.startedAt = visit.now;
    // Replaces the whole run, so one that was never ended is dropped.
    visit.account.run = run;
}

void EndRun(Visit& visit, RunKind kind) {
    Require(visit.account.run.kind == kind, ErrorCode::NoRunStarted);
    visit.account.run.kind = RunKind::None;
}

void ReportMissions(Visit& visit, const Params& params) {
    for (const Params& mission : params.Objects("missions"))
        ReportMission(visit, mission.Int("id"), mission.Int("count"));
}

int DeckIndex(const Visit& visit, const Params& params) {
    return params.Int("deckIdx", 0, static_cast<int>(visit.account.decks.size()) - 1);
}

std::vector<SquadMember> SquadOf(const Account& account, int deckIndex) {
    std::vector<SquadMember> squad;
    for (int id : account.decks.at(deckIndex)) {
        const Character& character = account.characters.at(id);
        squad.push_back({id, character.level, character.awakenLevel, character.profileState});
    }
    return squad;
}

void KeepBest(Visit& visit, const std::string& board, const Score& score) {
    const auto best = visit.store.FindScore(board, visit.account.srl);
    // On equal merit the score already stored stays.
    if (!best || score.merit > best->merit) visit.store.SaveScore(board, visit.account.srl, score);
}

}  // namespace vorak::server
