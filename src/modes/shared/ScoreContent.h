// One row of a result's score, "Result/ScoreRow": a title and a number that pop in together.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vorak {

class Text;

class ScoreContent : public Component {
public:
    // The row stays out of sight until ShowScore.
    void SetScore(const std::string& title, int newScore);
    Routine ShowScore();

    int score = 0;

protected:
    void Awake() override;

private:
    Text* tx_Title = nullptr;
    Text* tx_Score = nullptr;
};

}  // namespace vorak
