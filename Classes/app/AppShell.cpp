/*
 * Connects the engine's application callbacks to the game's managers. Launch sets the screen up,
 * connects the hooks and then shows the first scene. Later the two background callbacks mirror
 * each other: one stops the timer and pauses the director, the sound and the chat, the other
 * checks the player's record before it resumes the last three. A map of texts, filled pair by pair
 * or from a JSON object, answers lookups.
 */
#include "Classes/app/AppShell.h"

#include "Classes/app/BaseLayer.h"
#include "Classes/app/BlankScene.h"
#include "Classes/state/DataManager.h"
#include "chat/NxChatManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "platform/AdmobManager.h"
#include "platform/PlatformHelper.h"
#include "platform/TapjoyCredit.h"

#include <json/json.h>

namespace {

constexpr const char* kLogTag = "AppShell";
constexpr engine::Size kDesignSize{640, 960};
constexpr float kSmallContentScale = 0.5f;

/// Fills in what the layers below leave to the game.
void connectHooks() {
    engine::setLayoutTextSource([](const std::string& key) { return localized(key); });
    // The credit may come while no layer is running; then there is no label to redraw.
    TapjoyCredit::setObserver([](int amount) {
        if (BaseLayer* layer = BaseLayer::getRunningLayer())
            layer->earnGoldWithTapjoy(amount);
    });
}

// Objects and arrays need the writer, since `asString` does not convert them. Scalars convert
// directly: 5 gives "5", and null gives an empty string.
std::string asText(const Json::Value& value) {
    if (!value.isObject() && !value.isArray())
        return value.asString();
    Json::StreamWriterBuilder compact;
    // Without indentation the writer keeps everything on one line, as in {"a":[1,2]}.
    compact["indentation"] = "";
    return Json::writeString(compact, value);
}

} // namespace

std::unique_ptr<engine::Application> engine::createApplication() {
    return std::make_unique<AppShell>();
}

AppShell::~AppShell() {
    NxChatManager::Finalize();
}

bool AppShell::onLaunch() {
    auto& director = engine::Director::shared();
    director.setDesignSize(kDesignSize);
    const engine::Size frame = director.frameSize();
    // Both sides must be smaller: a 480x800 frame takes the small resources, while 480x960 does
    // not, since its height is not below 960.
    if (frame.width < kDesignSize.width && frame.height < kDesignSize.height)
        director.setContentScale(kSmallContentScale, "resources-small");
    setFrameInterval(1.f / 60);

    connectHooks();
    director.changeScene(engine::create<BlankScene>());
    AdmobManager::sharedManager()->initAdmob();
    return true;
}

void AppShell::onEnterBackground() {
    DataManager::sharedManager()->stopTimer();
    engine::Director::shared().suspend();
    engine::audio::pauseMusic();
    engine::audio::pauseAllEffects();
    NxChatManager::OnApplicationPause(true);
}

void AppShell::onEnterForeground() {
    // Until the title has loaded the record there is nothing to catch up on.
    if (DataManager* data = DataManager::sharedManager(); data->getUserData()) {
        data->checkDataValid();
        data->checkItemRecharged();
        data->checkStaminaCharged();
        data->invitationConfirmed();
    }
    engine::Director::shared().resume();
    engine::audio::resumeMusic();
    engine::audio::resumeAllEffects();
    NxChatManager::OnApplicationPause(false);
}

// The fallback stands in only for a missing key; a stored empty text is returned as it is.
std::string AppShell::getKey2Str(const std::string& key, const std::string& fallback) const {
    const auto found = m_texts.find(key);
    return found == m_texts.end() ? fallback : found->second;
}

void AppShell::setEnvJson(const std::string& json) {
    engine::log::info(kLogTag, "env:%s", json.c_str());
    Json::Value root;
    // Text that fails to parse, or whose top level is no object, leaves the stored texts as they
    // were.
    if (!Json::Reader().parse(json, root) || !root.isObject())
        return;
    for (const std::string& name : root.getMemberNames()) {
        const std::string text = asText(root[name]);
        engine::log::info(kLogTag, "env:%s-%s", name.c_str(), text.c_str());
        setKey2Str(name, text);
    }
}
