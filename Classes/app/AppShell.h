#pragma once

#include "engine/scene/Application.h"

#include <map>

/// The game as the engine sees it: it sets the screen up, runs the first scene and follows the host's pauses.
class AppShell : public engine::Application {
public:
    ~AppShell() override;

    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

    bool isGameWidgetMode() const override { return true; }
    void setKey2Str(const std::string& key, const std::string& text) override { m_texts[key] = text; }
    std::string getKey2Str(const std::string& key, const std::string& fallback) const override;
    /// Stores the members of a JSON object; one that is no text is stored as its JSON.
    void setEnvJson(const std::string& json) override;
    void setSafeArea(const engine::Rect& /*area*/) override {}
    engine::Rect getSafeArea() const override { return {}; }
    void setWideView(bool wide) override { m_wideView = wide; }
    bool isWideView() const override { return m_wideView; }

private:
    std::map<std::string, std::string> m_texts;
    bool m_wideView = false;
};
