/*
 * Fills a result row while its node is scaled to 0 and leaves the growing to ResultReveal::Reveal,
 * so SetScore has to come before ShowScore.
 */
#include "modes/shared/ScoreContent.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "modes/shared/ResultReveal.h"

namespace vorak {

VORAK_COMPONENT(ScoreContent);

void ScoreContent::Awake() {
    tx_Title = Bind<Text>("tx_Title");
    tx_Score = Bind<Text>("tx_Score");
}

void ScoreContent::SetScore(const std::string& title, int newScore) {
    GetNode()->SetScale(0);
    score = newScore;
    tx_Title->SetText(title);
    tx_Score->SetText(std::to_string(score));
}

Routine ScoreContent::ShowScore() {
    co_await ResultReveal::Reveal(GetNode());
}

}  // namespace vorak
