/*
 * Checks the shared services behind the UI: music and its crossfade, the loading of assets, the
 * object pools and the helpers for text and numbers. The sound tests read the volumes straight
 * from the manager's two sources, and the pool tests step the engine so that destroyed nodes are
 * really gone. Tests that depend on timing run the engine for a set time and then look at the
 * result.
 */
#include "engine/audio/AudioSource.h"
#include "player/OptionManager.h"
#include "support/tables/TestTables.h"
#include "support/ui/TestUi.h"
#include "ui/ObjPool.h"
#include "ui/PublicFunction.h"
#include "ui/SoundManager.h"
#include "ui/SpriteManager.h"

namespace vorak {
namespace {

using testing::ElementsAre;

// The sources are on the manager's node: the music first, the outgoing music second.
const AudioSource& Source(std::size_t index) {
    // Skips the component at index 0. Both at() and the cast to a reference throw if the
    // components are laid out differently, so a change there fails loudly.
    return dynamic_cast<AudioSource&>(*SoundManager::Instance().GetNode()->Components().at(index + 1));
}

TEST(Sound, NewMusicCrossfadesUnlessNoneWasPlaying) {
    TestUi ui;
    SoundManager& sound = SoundManager::Instance();
    sound.PlayBGM("snd_lobby");
    // Asking for the music that is already playing must not start it again, so one sound is
    // recorded.
    sound.PlayBGM("snd_lobby");
    EXPECT_THAT(ui.TakeSounds(), ElementsAre("snd_lobby"));
    EXPECT_EQ(Source(0).Volume(), 1);

    sound.PlayBGM("snd_pve");
    ui.Run(0.5f);
    // A third of the way after 0.5 s, so the fade takes 1.5 s in all. The 1.6 s below are just
    // long enough to finish a new one.
    EXPECT_NEAR(Source(0).Volume(), 1 / 3.f, 0.03f);
    EXPECT_NEAR(Source(1).Volume(), 2 / 3.f, 0.03f);

    // A change in the middle of a fade still ends at the full volume.
    sound.PlayBGM("snd_pvp");
    ui.Run(1.6f);
    EXPECT_EQ(Source(0).Volume(), 1);
    EXPECT_FALSE(Source(1).IsPlaying());
}

TEST(Sound, MusicSwitchedOffDuringAFadeStaysOff) {
    TestUi ui;
    SoundManager& sound = SoundManager::Instance();
    sound.PlayBGM("snd_lobby");
    sound.PlayBGM("snd_pve");
    ui.Run(0.5f);
    OptionManager::optionData.isBGM = false;
    // Applied a third of the way into the fade. The rest of it must not raise the volume again,
    // which the next 2 s would show.
    sound.ApplyOptions();
    ui.Run(2);
    EXPECT_EQ(Source(0).Volume(), 0);
}

TEST(Assets, MissingSoundsAndTexturesAreFatalButAMissingSpriteIsNot) {
    TestUi ui;
    SoundManager::Instance().PlayBGM("snd_none");
    SoundManager::Instance().PlayEFX("snd_none");
    EXPECT_FALSE(SpriteManager::Instance().LoadTexture("Monster", "none"));
    // A sprite that isn't in its atlas gives null and no report, while an atlas that doesn't exist
    // throws. The list below therefore holds three reports, not five.
    EXPECT_FALSE(SpriteManager::Instance().LoadSprite("UI_Atlas", "none"));
    EXPECT_THROW(SpriteManager::Instance().LoadSprite("No_Atlas", "none"), std::runtime_error);
    EXPECT_THAT(ui.fatalReports.Take(), ElementsAre("BGM is Missing : snd_none", "없는 사운드 이펙트 : snd_none",
                                                    "없는 텍스쳐 참조 : Monster/2_Texture/Monster/none"));
}

TEST(ObjPool, NeverHandsOutAnObjectTwiceOrADeadOne) {
    TestEngine engine;
    ObjPool pool(1, [] { return Node::Create("Pooled"); });
    Node* first = pool.PopObject();
    pool.PushObject(first);
    // Pushed twice on purpose. If the pool kept both entries, two callers would share one node;
    // instead the second pop has to make a new one.
    pool.PushObject(first);
    EXPECT_EQ(pool.PopObject(), first);
    EXPECT_NE(pool.PopObject(), first);

    pool.AllPushObject();
    // Destroyed while it lies in the pool. The three pops have to pass over it and make new nodes
    // as needed.
    first->Destroy();
    engine.Step();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(pool.PopObject()->IsActive());
    pool.Dispose();
    engine.Step();
    EXPECT_FALSE(Scene::Root()->Find("Pooled"));
}

TEST(ObjPool, ContentGoesHomeOnceCountingFromItsLastStart) {
    TestEngine engine;
    int returns = 0;
    auto* content = Templates::InstantiateText(R"(<ObjPoolContent hideTime="1"/>)")->As<ObjPoolContent>();
    content->del_Return = [&] { ++returns; };
    // Starts twice, 0.8 s apart. After 1.6 s the first start's one second is long over, but the
    // second Init began the count again, so nothing has returned yet.
    for (int start = 0; start < 2; ++start) {
        content->Init();
        engine.Run(0.8f);
    }
    EXPECT_EQ(returns, 0);
    engine.Run(2);
    EXPECT_EQ(returns, 1);
}

TEST(PublicFunction, ColoursTagsAndNumbers) {
    SetGlobals({{"COLOR_V", "112233"}});
    EXPECT_EQ(PublicFunction::ReplaceHashTag("#V+#V", "#V", 7), "<color=#112233>7</color>+<color=#112233>7</color>");
    // No colour is set for X, so the tag is left as it stands.
    EXPECT_EQ(PublicFunction::ReplaceHashTag("#X", "#X", 7), "#X");
    EXPECT_EQ(PublicFunction::DamageString(10, 25), "<color=#FF0000>-25</color><color=#00FFFF>(10)</color>");
    for (const int grade : {0, 5}) EXPECT_EQ(PublicFunction::GetGradeColorHex(grade), "FF0000");
}

TEST(PublicFunction, TheLevelGaugeCountsAcrossLevelsUpToTheLast) {
    TestEngine engine;
    // The last level has no next one, so experience piles up there: 700 from level 3 loses 100 and
    // 200 and leaves 400 at level 5, though its entry is 300. Level 9 isn't in the table and just
    // adds up, 290 + 60 = 350.
    const std::map<int, int> table{{3, 100}, {4, 200}, {5, 300}};
    const struct {
        int level, exp, gain, levelUps, finalExp;
    } cases[] = {{3, 90, 30, 1, 20}, {3, 0, 700, 2, 400}, {9, 290, 60, 0, 350}, {3, 5, 0, 0, -1}};
    for (const auto& c : cases) {
        int levelUps = 0;
        int shownExp = -1;
        bool isOver = false;
        Routines::Start(*Scene::Root(), PublicFunction::RefreshLevelGageEffect(
                                            c.level, c.exp, c.gain, table, [&](int, int exp, int) { shownExp = exp; },
                                            [&] { ++levelUps; }, [&] { isOver = true; }));
        // With nothing to gain the routine ends at once, inside Start, and never shows a value, so
        // shownExp keeps its -1.
        EXPECT_EQ(isOver, c.gain == 0);
        engine.Run(1.1f);
        EXPECT_TRUE(isOver);
        EXPECT_EQ(levelUps, c.levelUps);
        EXPECT_NEAR(shownExp, c.finalExp, c.gain / 50.0 + 1);
    }
}

}  // namespace
}  // namespace vorak
