#pragma once

#include "engine/audio/Audio.h"

#include <string>
#include <utility>
#include <vector>

/// Notes what is asked of the audio engine while it exists, as "playMusic sound/a.mp3".
class HeardAudio {
public:
    HeardAudio() {
        engine::audio::setObserver([this](const std::string& operation, const std::string& subject) {
            m_requests.push_back(subject.empty() ? operation : operation + " " + subject);
        });
    }
    ~HeardAudio() { engine::audio::setObserver({}); }

    /// The requests since the last call.
    std::vector<std::string> take() { return std::exchange(m_requests, {}); }

private:
    std::vector<std::string> m_requests;
};
