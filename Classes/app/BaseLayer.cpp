/*
 * Ties a layer's time on the stage to two shared places, the running-layer pointer and the
 * back-key stack. Entering claims both; leaving or being destroyed gives them up.
 */
#include "Classes/app/BaseLayer.h"

#include "Classes/widgets/StatusBar.h"

BaseLayer::BaseLayer() = default;

BaseLayer::~BaseLayer() {
    resign();
}

void BaseLayer::earnGoldWithTapjoy(int /*amount*/) {
    if (m_statusBar)
        m_statusBar->updateGoldLabel();
}

void BaseLayer::onEnterStage() {
    Layer::onEnterStage();
    mCurrRunningLayer = this;
    setKeypadEnabled(true);
    BackBtnManager::Inst()->pushHandler(this);
}

void BaseLayer::onTransitionFinished() {
    Layer::onTransitionFinished();
    m_transitionFinished = true;
}

void BaseLayer::onExitStage() {
    Layer::onExitStage();
    setUserObject(nullptr);
    resign();
}

void BaseLayer::keyBackClicked() {
    Layer::keyBackClicked();
    BackBtnManager::Inst()->process();
}

void BaseLayer::resign() {
    BackBtnManager::Inst()->popHandler(this);
    // The next layer may already have entered and taken the pointer, so a layer clears it only
    // while it still names that layer.
    if (mCurrRunningLayer == this)
        mCurrRunningLayer = nullptr;
}
