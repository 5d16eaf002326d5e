// The parts that every ranking is made of. Their templates are in "Ranking/".
#pragma once

#include <vector>

#include "modes/shared/ranking/PopupRankingUserInfo.h"
#include "ui/widgets/ReuseScroller.h"

namespace vorak {

class Image;
class Text;

// "Ranking/Badge": a rank's number, on a medal for the first three.
class RankBadge : public Component {
public:
    // `suffix` follows a number that has no medal. Rank 0 is a dash.
    void SetRank(int rank, const std::string& suffix = "");

    Image* sp_Rank = nullptr;
    Text* tx_Rank = nullptr;

protected:
    void Awake() override;
};

// On the root of "Ranking/SquadRow": a player's rank, name and squad. What else a board shows goes into its slot.
class SquadRankRow : public Component {
public:
    // `title` is drawn literally. Rank 0 shows only that the player is not ranked.
    void SetData(PopupRankingUserInfo::RankData rankData, const std::string& title);
    // Opens the player's squad.
    void OnClick_Content();

protected:
    void Awake() override;

private:
    PopupRankingUserInfo::RankData data;
    Node* go_RankInfo = nullptr;
    Node* go_RankNone = nullptr;
    Image* sp_RankTitle = nullptr;
    Text* tx_Name = nullptr;
    RankBadge* badge_ = nullptr;
    std::vector<Node*> li_Character;
};

// The controller of a "Ranking/List": `class HallRankController : public RankController<HallRankData> {};`
template <class Entry>
class RankController : public ReuseScroller::BaseController<Entry> {
public:
    // Shows the board from its top, or says that it is empty.
    void Init(std::vector<Entry> board) {
        this->Bind("go_RankingNone")->SetActive(board.empty());
        this->SetCellData(std::move(board));
    }
};

}  // namespace vorak
