#include "framework/KeloSoundManager.h"

#include "engine/layout/Layout.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HeardAudio.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

struct KeloSounds : EngineFixture {
    HeardAudio heard;
};

} // namespace

TEST_F(KeloSounds, KeyframesPlayTheOggSubstituteAndAllEffectsUnloadTogether) {
    const std::string ogg = m_folder.write("hit.ogg", "");
    m_scene->add(engine::buildLayout(
        R"({"play": "go", "timelines": {"go": {"sounds": [[0.1, "hit.wav"], [0.2, "miss.wav"], [0.3, "hit.mp3"]]}}})"));
    EXPECT_THAT(heard.take(),
                ElementsAre("preloadEffect " + ogg, "preloadEffect miss.wav", "preloadEffect " + ogg));
    m_folder.write("miss.ogg", ""); // too late
    wait(0.25f);
    EXPECT_THAT(heard.take(), ElementsAre("playEffect " + ogg, "playEffect miss.wav"));
    EXPECT_TRUE(KeloSoundManager::isSoundFileExist("hit.wav"));
    EXPECT_FALSE(KeloSoundManager::isSoundFileExist("miss.wav"));

    KeloSoundManager::unloadAllEffects();
    KeloSoundManager::unloadAllEffects();
    EXPECT_THAT(heard.take(), ElementsAre("unloadEffect " + ogg, "unloadEffect miss.wav"));
}

TEST_F(KeloSounds, APlayingTrackRestartsOnlyWhenAsked) {
    KeloSoundManager::playBackgroundMusic("a");
    KeloSoundManager::playBackgroundMusic("a");
    KeloSoundManager::playBackgroundMusic("a", true, false, true);
    KeloSoundManager::stopBackgroundMusic();
    KeloSoundManager::playBackgroundMusic("a");
    EXPECT_THAT(heard.take(), ElementsAre("playMusic a", "preloadMusic a", "playMusic a", "stopMusic", "pauseMusic",
                                          "playMusic a"));
}
