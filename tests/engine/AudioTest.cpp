#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "support/engine/TestEngine.h"

namespace vorak {
namespace {

TEST(AudioSource, FollowsRealTimeWithoutADevice) {
    const AudioClip clip{.name = "tune", .length = 2};
    TestEngine game;
    Time::scale = 0;
    auto* source = Node::Create("Speaker")->Add<AudioSource>();
    source->SetClip(&clip);
    source->SetLoop(true);
    source->SetPosition(1.5f);
    source->Play();
    game.Run(1);
    EXPECT_NEAR(source->Position(), 0.5f, 0.05f);

    source->Pause();
    game.Run(1);
    EXPECT_FALSE(source->IsPlaying());
    source->Resume();
    source->SetLoop(false);
    game.Run(1.4f);
    EXPECT_TRUE(source->IsPlaying());
    game.Run(0.2f);
    EXPECT_FALSE(source->IsPlaying());

    source->PlayOneShot(&clip);
    EXPECT_TRUE(source->IsPlaying());
    game.Run(2.1f);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace vorak
