#pragma once

#include "Classes/app/BackBtnManager.h"
#include "engine/scene/Layer.h"

#include <string>

class StatusBar;

/// The height that screens leave free for the status bar when they place things from the top.
inline constexpr float _ADDITIONAL_UI_HEIGHT = 83.0f;

/// The root of a screen's layout. While on the stage it stands on the back-key stack.
class BaseLayer : public engine::Layer, public BackBtnHandler {
public:
    BaseLayer();
    ~BaseLayer() override;

    /// The layer that entered the stage last, or null.
    static BaseLayer* getRunningLayer() { return mCurrRunningLayer; }
    static void setRunningLayer(BaseLayer* layer) { mCurrRunningLayer = layer; }
    static void setLayerName(const std::string& name) { mPrevLayer = std::exchange(mCurrLayer, name); }

    void onBackBtnClicked() override {}
    /// Shows gold that has already been granted.
    virtual void earnGoldWithTapjoy(int amount);

    void onEnterStage() override;
    void onTransitionFinished() override;
    void onExitStage() override;
    void keyBackClicked() override;

    static inline std::string mCurrLayer, mPrevLayer;

protected:
    bool m_transitionFinished = false;
    /// Null on a screen without one.
    engine::Ref<StatusBar> m_statusBar;

private:
    void resign();

    static inline BaseLayer* mCurrRunningLayer = nullptr;
};
