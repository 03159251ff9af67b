/*
 * Checks the audio calls once without a usable device, where they only keep state, and once on
 * SDL's dummy driver, where the mixer itself can be queried. The driver is chosen through the
 * environment, which must be set before audio opens; the destructor closes audio and unsets it for
 * the next test.
 */
#include "engine/audio/Audio.h"
#include "tests/support/EngineFixture.h"

#include <SDL_mixer.h>

using namespace engine;

namespace {

class Audio : public EngineFixture {
protected:
    ~Audio() override {
        audio::close();
        unsetenv("SDL_AUDIODRIVER");
    }

    static bool openWith(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        return audio::open();
    }
};

TEST_F(Audio, WithoutADeviceItKeepsStateAndReadsNothing) {
    EXPECT_FALSE(openWith("none"));
    // Drops whatever opening logged, so the last check covers only the calls below.
    m_log.clear();
    audio::preloadEffect("lost.mp3");
    audio::stopEffect(audio::playEffect("lost.mp3"));
    audio::playMusic("lost.mp3", true);
    audio::pauseMusic();
    EXPECT_FALSE(audio::isMusicPlaying());
    audio::resumeMusic();
    EXPECT_TRUE(audio::isMusicPlaying());
    // Stopping forgets the music, unlike pausing, so the resume that follows has nothing to start.
    audio::stopMusic();
    audio::resumeMusic();
    EXPECT_FALSE(audio::isMusicPlaying());
    EXPECT_TRUE(m_log.empty());
}

TEST_F(Audio, PlaysThroughTheMixer) {
    useShippedResources();
    audio::setEffectsVolume(0);
    ASSERT_TRUE(openWith("dummy"));
    audio::preloadEffectAsync("sound/effect_heartbeat.mp3");
    const audio::EffectId loop = audio::playEffect("sound/effect_heartbeat.mp3", true);
    audio::pauseEffect(loop);
    // A hundred overlapping effects compete for channels with the paused loop.
    for (int i = 0; i < 100; ++i)
        audio::playEffect("sound/effect_coin.mp3");
    EXPECT_EQ(Mix_Volume(0, -1), 0) << "muting was lost";
    audio::unloadEffect("sound/effect_coin.mp3");
    // With -1 the mixer returns a count of channels; the one still paused is the loop.
    EXPECT_EQ(Mix_Paused(-1), 1) << "the flurry displaced the loop";
    audio::stopEffect(loop);
    EXPECT_EQ(Mix_Playing(-1), 0);

    audio::playMusic("sound/effect_intro.mp3", true);
    audio::pauseMusic();
    // Playing the file that is already paused must start it again.
    audio::playMusic("sound/effect_intro.mp3", true);
    EXPECT_TRUE(audio::isMusicPlaying() && !Mix_PausedMusic());
    // A failed load must not leave the previous track playing.
    audio::playMusic("lost.mp3", true);
    EXPECT_TRUE(!audio::isMusicPlaying() && logged("lost.mp3"));
}

} // namespace
