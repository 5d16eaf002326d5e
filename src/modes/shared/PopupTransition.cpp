/*
 * Slides a cover across the screen, holds it for a moment and slides it off again, with a callback
 * at each end. Show sets up the face for the mode and starts TransitionStart, a coroutine that
 * runs the whole sequence. The only input during it is isNext, which a tap sets to cut the stay
 * short. For Explore the face is a list of waves, sized by SetMiniMap and scrolled to the current
 * wave before the cover moves in.
 */
#include "modes/shared/PopupTransition.h"

#include <array>

#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/templates/Attributes.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "foundation/BuildSetting.h"
#include "player/DungeonManager.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SoundManager.h"
#include "ui/TutorialSteps.h"

namespace vorak {
namespace {

constexpr float kSettleSeconds = 0.2f;
constexpr float kStaySeconds = 2;
constexpr int kWavesPerPage = 6;
constexpr float kListMargin = 12;

// By PopupTransition::Type.
constexpr std::array kFaces{"go_MiniMap", "go_PVP", "go_Tower", "go_Cave", "go_Hall", "go_Battlefield"};

int WaveCount() {
    return static_cast<int>(DungeonManager::selectRegion.wave.size());
}

}  // namespace

VORAK_COMPONENT(PopupTransition);

void PopupTransition::Configure(const Attributes& attributes) {
    Popup::Configure(attributes);
    // The present value is passed as the fallback, so a template without the attribute keeps 0.5
    // seconds.
    transitionTime = attributes.GetFloat("transitionTime", transitionTime);
}

void PopupTransition::Awake() {
    rt_BlackBG = Bind("Cover");
    btn_Next = Bind("Next");
    tx_Title = Bind<Text>("go_MiniMap/Title");
    sc_Main = Bind<ScrollView>("Waves");
    li_MinimapContent = {Bind("Waves/Content"), "Content/TransitionContent"};
    for (const char* face : kFaces) faces_.push_back(Bind(face));
    OnClick("Cover", [this] {
        // Taps on the cover count only while the Next button is up, so they do nothing during the
        // slides.
        if (btn_Next->IsActive()) OnClick_Next();
    });
}

void PopupTransition::Show(Type newType, int newWave, bool first, Del_Void onCovered, Del_Void onGone) {
    Popup::Show();
    btn_Next->SetActive(false);
    // The wave map has the debug build's jump buttons.
    type = newType == Type::Tower && BuildSetting::isUseDebugMode ? Type::Explore : newType;
    wave = newWave;
    isFirst = first;
    del_FadeInEnd = std::move(onCovered);
    del_FadeOutEnd = std::move(onGone);
    SoundManager::Instance().PlayEFX("snd_stage_waveList");

    // Type is used as an index here, so kFaces must keep the order of the enum.
    Node* shown = faces_.at(static_cast<std::size_t>(type));
    for (Node* face : faces_) face->SetActive(face == shown);
    if (type == Type::Explore) SetMiniMap();
    if (type == Type::Tower) {
        shown->Require<Text>("tx_Desc")->SetText(LanguageCsv::GetString("TRANSITION_TOWER_DESC", wave + 1));
    }
    // A sequence still running from an earlier Show would move the same cover and call the new
    // callbacks, so it is stopped first.
    StopAllRoutines();
    StartRoutine(TransitionStart());
}

void PopupTransition::SetMiniMap() {
    tx_Title->SetText(Format("{0} {1}", LanguageCsv::GetString("WAVE"), wave + 1));
    li_MinimapContent.Resize(WaveCount());
    for (int index = 0; TransitionContent * cell : li_MinimapContent) cell->SetData(index++, wave);
    const float cellHeight = li_MinimapContent.at(0).GetNode()->Size().y;
    // The list is as high as its waves up to 6 of them: 4 waves give 4 cells, 20 give 6 and
    // scroll.
    sc_Main->GetNode()->SetHeight(cellHeight * static_cast<float>(std::min(WaveCount(), kWavesPerPage)) + kListMargin);
}

void PopupTransition::ScrollToWave() {
    const int page = wave / kWavesPerPage;
    const int pages = WaveCount() / kWavesPerPage;
    GetNode()->Arrange();
    // Position 1 is the start of the list. Wave 7 of 20 is on page 1 with pages at 3, which gives
    // 1 - 1/3, about 0.67. With fewer than 6 waves pages is 0, and the test avoids dividing by it.
    sc_Main->SetVerticalPosition(pages > 0 ? 1 - static_cast<float>(page) / static_cast<float>(pages) : 0);
}

Routine PopupTransition::TransitionStart() {
    const bool hasMap = type == Type::Explore;
    const float movePosX = GetNode()->Size().x;
    Tweens::Kill(rt_BlackBG);
    rt_BlackBG->SetLocalPosition({isFirst ? 0 : movePosX, 0});
    if (hasMap) ScrollToWave();
    if (!isFirst) co_await Tweens::LocalMoveX(rt_BlackBG, 0, transitionTime);

    if (del_FadeInEnd) del_FadeInEnd();
    // Done after onCovered, so the cover also stands in front of siblings which that callback has
    // added.
    GetNode()->SetAsLastSibling();
    co_await WaitSeconds(kSettleSeconds);
    if (hasMap) TutorialSteps::Next({TutorialStep::Wait_StartTransition_2, TutorialStep::Wait_StartTransition});

    // Cleared just before the wait, so that a tap from an earlier showing cannot end this one. PVP
    // gets no button and therefore stays for the full 2 seconds.
    isNext = false;
    // Both players of a survival match start together.
    btn_Next->SetActive(type != Type::PVP);
    for (float timer = 0; !isNext && timer < kStaySeconds; timer += Time::Delta()) co_await NextFrame();

    btn_Next->SetActive(false);
    if (hasMap) TutorialSteps::Next({TutorialStep::Wait_Transition_2, TutorialStep::Wait_Transition});
    co_await Tweens::LocalMoveX(rt_BlackBG, -GetNode()->Size().x, transitionTime);
    HideThen(del_FadeOutEnd);
}

}  // namespace vorak
