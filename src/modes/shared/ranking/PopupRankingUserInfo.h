// Another player's squad, with its stats and its cards, opened from a ranking row.
#pragma once

#include <string>
#include <vector>

#include "player/Status.h"
#include "ui/popups/Popup.h"
#include "ui/widgets/CellList.h"

namespace vorak {

class CharacterContent;
class CommandCards;
class Image;
class StatTexts;
class Text;

class PopupRankingUserInfo : public PopupOf<PopupRankingUserInfo> {
public:
    struct RankData {
        // From an entry of the stage ranking or of the hall's.
        template <class Entry>
        static RankData Of(const Entry& entry) {
            return {entry.rank, entry.userLevel, entry.name, entry.li_Character};
        }
        // The level and the name.
        std::string Title() const;

        int rank = 0;
        int userLevel = 0;
        std::string name;
        CharacterList li_Character;
    };

    void Show(const RankData& data);

protected:
    void Awake() override;

private:
    using Popup::Show;

    Image* sp_RankTitle = nullptr;
    Text* tx_Name = nullptr;
    StatTexts* stats_ = nullptr;
    Text* tx_BonusHp = nullptr;
    Text* tx_Title_Command = nullptr;
    CellList<CharacterContent> li_Character;
    CommandCards* cards_ = nullptr;
};

}  // namespace vorak
