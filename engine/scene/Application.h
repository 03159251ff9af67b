#pragma once

#include "engine/core/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class Language { En, Zh, Fr, It, De, Es, Nl, Ru, Ko, Ja, Hu, Pt, Ar, Th, Id, Ms, Vi };

/// The program that runs on the engine. At most one exists; the host tells it of its life.
class Application {
public:
    Application();
    virtual ~Application();
    /// Null while there is none.
    static Application* current();
    /// The device's language; English for one that is not in the list.
    static Language deviceLanguage();

    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;

    virtual void setFrameInterval(float seconds);
    virtual Language language() const { return deviceLanguage(); }
    virtual std::vector<std::string> preferredLanguages() const;
    virtual std::string targetPlatform() const { return "linux"; }

    virtual bool isGameWidgetMode() const = 0;
    virtual void setKey2Str(const std::string& key, const std::string& text) = 0;
    virtual std::string getKey2Str(const std::string& key, const std::string& fallback) const = 0;
    virtual void setEnvJson(const std::string& json) = 0;
    virtual void setSafeArea(const Rect& area) = 0;
    virtual Rect getSafeArea() const = 0;
    virtual void setWideView(bool wide) = 0;
    virtual bool isWideView() const = 0;
};

/// Defined by the game. The host calls it once there is a GL context, then `setEnvJson`, then `onLaunch`.
std::unique_ptr<Application> createApplication();

} // namespace engine
