/*
 * Drives SoundManager and looks at the engine's volumes and at the requests that `HeardAudio`
 * writes down. A `take()` before the part under test throws away what came earlier.
 */
#include "platform/SoundManager.h"

#include "engine/core/Files.h"
#include "engine/core/UserDefaults.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HeardAudio.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

struct Sounds : EngineFixture {
    HeardAudio heard;
};

} // namespace

TEST_F(Sounds, VolumesFollowTheMuteSettings) {
    engine::UserDefaults::shared().setBool("mute_bg", true);
    // The first call applies the mute settings, so they have to be stored before it.
    SoundManager::sharedManager();
    EXPECT_EQ(engine::audio::musicVolume(), 0);
    EXPECT_EQ(engine::audio::effectsVolume(), 1);
    engine::UserDefaults::shared().setBool("mute_bg", false);
    engine::UserDefaults::shared().setBool("mute_fx", true);
    // Applies the stored settings again instead of flipping them: music returns to 0.7 and effects
    // fall to 0.
    SoundManager::sharedManager()->toggleMute();
    EXPECT_EQ(engine::audio::musicVolume(), 0.7f);
    EXPECT_EQ(engine::audio::effectsVolume(), 0);
}

TEST_F(Sounds, ATrackStartsOnlyWhenItIsNotTheLastOneStarted) {
    SoundManager* sounds = SoundManager::sharedManager();
    heard.take();
    sounds->playBG(BG_NORMAL, true);
    sounds->stopBG();
    // Makes no request, even after the stop, because the track is still remembered as the last
    // one. `BG_COUNT` makes none either.
    sounds->playBG(BG_NORMAL, true);
    sounds->playBG(BG_NIGHT, true);
    sounds->playBG(BG_COUNT, true);
    EXPECT_THAT(heard.take(),
                ElementsAre("playMusic sound/bgm_normal.mp3", "stopMusic", "playMusic sound/bgm_night.mp3"));
}

TEST_F(Sounds, StoppingAnEffectStopsItsLatestPlay) {
    SoundManager* sounds = SoundManager::sharedManager();
    // Gives a starting id: the three effects below get the next three, so the later coin is
    // `before + 2`.
    const unsigned before = engine::audio::playEffect("any");
    for (const FX effect : {FX_COIN, FX_COIN, FX_BUY})
        sounds->playFX(effect);
    heard.take();
    sounds->stopFX(FX_COIN);
    // This effect was not played here, and the request carries id 0.
    sounds->pauseFX(FX_BOW);
    EXPECT_THAT(heard.take(), ElementsAre("stopEffect " + std::to_string(before + 2), "pauseEffect 0"));
}

TEST_F(Sounds, EveryPreloadedSoundIsShipped) {
    useShippedResources();
    SoundManager* sounds = SoundManager::sharedManager();
    heard.take();
    sounds->prepareAllSound();
    const std::vector<std::string> requests = heard.take();
    // The set drops repeated requests before counting.
    EXPECT_EQ(std::set(requests.begin(), requests.end()).size(), 52u);
    for (const std::string& request : requests)
        EXPECT_TRUE(engine::files::exists(request.substr(request.find(' ') + 1))) << request;
}
