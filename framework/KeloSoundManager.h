#pragma once

#include <map>
#include <set>
#include <string>

/// The audio engine as the layouts' sound keyframes use it: an ".ogg" file of the same name takes the place of any
/// sound, and the effects that were loaded are remembered so that they can be unloaded together.
class KeloSoundManager {
public:
    KeloSoundManager() = delete;

    /// The full path of the ".ogg" substitute, or else `path`. The files are looked at once for each path.
    static std::string convFilePath(const std::string& path);
    static bool isSoundFileExist(const std::string& path);

    static unsigned playEffect(const std::string& path, bool loop = false);
    static void preloadEffect(const std::string& path);
    static void preloadEffectAsync(const std::string& path);
    static void unloadEffect(const std::string& path);
    static void unloadAllEffects();
    static void stopEffect(unsigned id);
    static void stopAllEffects();

    static void preloadBackgroundMusic(const std::string& path);
    /// With `onlyIfChanged`, a track that is already playing goes on undisturbed.
    static void playBackgroundMusic(const std::string& path, bool loop = true, bool onlyIfChanged = true,
                                    bool preload = false);
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();
    static void stopBackgroundMusic();
    static void setBackgroundMusicVolume(float volume);
    static float getBackgroundMusicVolume();

    /// Substitutes by requested path; an empty one means that there is none.
    static inline std::map<std::string, std::string> g_mapPath2NewPath;
    static inline std::set<std::string> g_SoundManagerLoadedEffectPaths;
    static inline std::string g_strCurrentBGMPath;

private:
    /// Converts the path and counts it as loaded.
    static const std::string& markLoaded(const std::string& path);
};
