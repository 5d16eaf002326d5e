/*
 * Builds one cell per row of CharacterCsv and deals the same cells out again at every Refresh
 * among the squad, owned and locked blocks. Awake binds the widgets; Init then creates the cells,
 * fills them and subscribes to the signals that keep the page current. Changes to the squad or the
 * owned characters lead to a full Refresh, while the character popups ask for a scroll, a floating
 * stat change or a flash of light. Cells change their character between refreshes, so code that
 * wants a certain character looks its cell up by id.
 */
#include "lobby/squad/SquadUI.h"

#include <algorithm>

#include "engine/widgets/Image.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "lobby/squad/DeckPreset.h"
#include "lobby/squad/PopupCharacterInfo.h"
#include "net/AnswerEvents.h"
#include "player/PlayerManager.h"
#include "roster/AwakenSkillView.h"
#include "roster/CharacterContent.h"
#include "roster/CommandCards.h"
#include "roster/PopupCharacterChange.h"
#include "roster/StatTexts.h"
#include "services/Warnings.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SoundManager.h"

namespace vorak {
namespace {

constexpr Vec2 kCellSize{126, 186};

// Makes fresh data for the table rows that the player does not own. The sort goes by grade first
// and by id within a grade, so grade 1 with id 30 comes before grade 2 with id 7.
CharacterList UnownedCharacters() {
    CharacterList unowned;
    for (const auto& [id, row] : CharacterCsv::data) {
        if (!PlayerManager::FindCharacter(id)) unowned.push_back(CharacterData::Make(id));
    }
    std::ranges::sort(unowned, {},
                      [](const CharacterPtr& one) { return std::pair(one->tableData.grade, one->tableData.id); });
    return unowned;
}

}  // namespace

VORAK_COMPONENT(SquadUI);

void SquadUI::Awake() {
    sc_Main = Bind<ScrollView>("sc_Squad");
    tr_CurrentSquad = Bind("tr_CurrentSquad");
    tr_UnLockSquad = Bind("tr_UnLockSquad");
    tr_LockSquad = Bind("tr_LockSquad");
    tx_Title_Unlock = Bind<Text>("UnlockTitle/Label");
    commandCards = Bind<CommandCards>("tr_CommandCard");
    tx_Title_Command = Bind<Text>("CommandTitle/Label");
    stats = Bind<StatTexts>("Stats");
    tx_BonusHp = Bind<Text>("tx_BonusHp");
    tx_LeaderSkillName = Bind<Text>("tx_LeaderSkillName");
    tx_LeaderSkillDesc = Bind<Text>("tx_LeaderSkillDesc");
    sp_CharacterChangeEffect = Bind<Image>("sp_CharacterChangeEffect");
    deckPreset = Bind<DeckPreset>("deckPreset");
    OnClick("HpInfo", &SquadUI::OnClickHpInfo);
}

void SquadUI::Init() {
    // Counts the cells that exist already, so a second pass would add none. New cells start under
    // the locked block; the Refresh below gives them their data and final parent.
    while (li_CharacterContent.size() < CharacterCsv::data.size()) {
        auto* cell = Templates::Instantiate<CharacterContent>(CharacterContent::kTemplate, tr_LockSquad);
        cell->GetNode()->SetSize(kCellSize);
        // The handler reads the cell's data and lock at the moment of the click, since a later
        // Refresh can put another character into the same cell.
        Listen(cell->chosen, [cell] { PopupCharacterInfo::Instance().Show(cell->data, cell->isLock); });
        li_CharacterContent.push_back(cell);
    }
    Refresh();

    Listen(PlayerManager::squadChanged, [this] { Refresh(); });
    Listen(AnswerEvents::charactersChanged, [this] { Refresh(); });
    Listen(PopupCharacterChange::confirmed, [this] { RepositionScroll(1); });
    Listen(PopupCharacterChange::slotChanged, [this](const CharacterPtr& incoming, const Status& change) {
        ShowStatChangeText(change);
        ShowCharacterChangeEffect(*incoming);
    });
    // A dismissed change leads back to the details of the character that was to come in. It is
    // passed as not locked.
    Listen(PopupCharacterChange::dismissed,
           [](const CharacterPtr& incoming) { PopupCharacterInfo::Instance().Show(incoming, false); });
    Listen(PopupCharacterInfo::leaderChosen, [this] { RepositionScroll(1); });
    Listen(PopupCharacterInfo::profileSwitched, [this](const CharacterPtr& data) { ShowCharacterChangeEffect(*data); });
}

void SquadUI::Refresh() {
    const CharacterList squad = PlayerManager::GetSelectCharacter();
    // First, since the leader's skill and the cards count with it.
    PlayerManager::playerData.RefreshPlayerStat(squad);
    RefreshCharacters(squad);
    // The leader is the first of the squad. The squad must hold at least one character, as at(0)
    // throws on an empty list.
    RefreshLeader(*squad.at(0));
    deckPreset->Refresh();
    RefreshCard();
    RefreshStats();
}

void SquadUI::RefreshCharacters(const CharacterList& squad) {
    std::size_t next = 0;
    // Takes the next unused cells in order, and next runs on across the three calls. With 4 in the
    // squad, 3 others owned and 3 unowned, they get cells 0 to 3, 4 to 6 and 7 to 9. The three
    // lists together must not outnumber the cells, or at() throws.
    const auto fill = [&](Node* block, const CharacterList& characters, bool isLock) {
        for (const CharacterPtr& character : characters) {
            CharacterContent& cell = *li_CharacterContent.at(next++);
            cell.GetNode()->SetParent(block, Keep::Local);
            // A cell may already sit in this block from an earlier refresh. Moving it to the end
            // each time makes the order on screen follow the list.
            cell.GetNode()->SetAsLastSibling();
            cell.SetData(CharacterContent::Type::Squard, character, isLock);
        }
    };
    const CharacterList unowned = UnownedCharacters();
    fill(tr_CurrentSquad, squad, false);
    fill(tr_UnLockSquad, PlayerManager::GetUnSelectCharacter(), false);
    fill(tr_LockSquad, unowned, true);
    // Hides the parent, not just the cell holder, once no character is left to unlock.
    tr_LockSquad->Parent()->SetActive(!unowned.empty());
    tx_Title_Unlock->SetText(LanguageCsv::GetString("SQUAD_UNLOCK",
                                                    static_cast<int>(PlayerManager::li_HaveCharacter.size()),
                                                    static_cast<int>(CharacterCsv::data.size())));
}

void SquadUI::RefreshLeader(const CharacterData& leader) {
    ShowLeaderSkill(leader, *tx_LeaderSkillName, *tx_LeaderSkillDesc);
}

// Uses the stats as they were last computed and does not recompute them. After a change of squad,
// RefreshPlayerStat has to run first, as in Refresh.
void SquadUI::RefreshCard() {
    commandCards->Show(PlayerManager::GetSelectCharacter(), PlayerManager::playerData.stat, *tx_Title_Command);
}

void SquadUI::RefreshStats() {
    const PlayerData& player = PlayerManager::playerData;
    stats->ShowSquad(player.stat, player.levelTable.hpBonus, *tx_BonusHp);
}

void SquadUI::RepositionScroll(float value) {
    sc_Main->SetVerticalPosition(value);
}

// Scrolls past the blocks above the one that holds the other owned characters. Each adds its
// height and one gap: heights of 300 and 200 with a gap of 10 give 520. Arrange comes first
// because the sum reads the blocks' sizes.
void SquadUI::SetScroll_HaveCharacter() {
    Node* content = sc_Main->Content();
    content->Arrange();
    float above = 0;
    for (const Node* block : content->Children()) {
        if (block == tr_UnLockSquad->Parent()) break;
        above += block->Size().y + content->As<Layout>()->gap.y;
    }
    sc_Main->ScrollPast(above);
}

void SquadUI::ShowStatChangeText(const Status& change) const {
    stats->FloatChange(change);
}

void SquadUI::ShowCharacterChangeEffect(const CharacterData& data) {
    const CharacterContent* cell = GetChracterContent(data.tableData.id);
    if (!cell) return;
    // Ends a flash still running, whose last step would otherwise hide the light in the middle of
    // the new one.
    flash_.Kill();
    Image* light = sp_CharacterChangeEffect;
    Node* node = light->GetNode();
    node->SetActive(true);
    // The one light is shared by all cells, so it moves under the target cell and has its
    // position, scale and alpha set anew.
    node->SetParent(cell->GetNode(), Keep::Local);
    node->SetLocalPosition({});
    node->SetScale(3);
    light->SetAlpha(0);
    // The light shrinks from 3 to 1 in 0.1 seconds while it fades in over 0.4, holds for 0.4 and
    // fades out in 0.2, about one second in all.
    flash_ = Tweens::Sequence(this)
                 .Append(Tweens::Scale(node, 1, 0.1f).SetEase(Ease::Linear))
                 .Join(Tweens::Fade(light, 1, 0.4f).SetEase(Ease::Linear))
                 .AppendInterval(0.4f)
                 .Append(Tweens::Fade(light, 0, 0.2f).SetEase(Ease::Linear))
                 .OnComplete([this] { HideCharacterEffect(); });
}

void SquadUI::HideCharacterEffect() {
    sp_CharacterChangeEffect->SetActive(false);
}

void SquadUI::OnClickHpInfo() {
    PlayTouchSound();
    ShowWarning("BONUS_HP_INFO");
}

// Reads the id through each cell's data, so the cells must have been filled by RefreshCharacters
// before.
CharacterContent* SquadUI::GetChracterContent(int id) const {
    const auto found = std::ranges::find(li_CharacterContent, id,
                                         [](const CharacterContent* cell) { return cell->data->tableData.id; });
    return found == li_CharacterContent.end() ? nullptr : *found;
}

}  // namespace vorak
