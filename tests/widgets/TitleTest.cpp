#include "Classes/app/Screens.h"
#include "Classes/state/DataManager.h"
#include "Classes/title/IntroLayer.h"
#include "chat/NxChatManager.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "platform/PlayerAPIManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HostFixture.h"

using namespace engine;

namespace {

class Title : public EngineFixture, public TestHost {
protected:
    ~Title() override {
        Director::shared().changeScene(create<Scene>());
        step();
        NxChatManager::Finalize();
        DataManager::sharedManager()->stopTimer();
    }
};

TEST_F(Title, HandsOverOnceWhenTheLoginIsAnsweredTwice) {
    useShippedResources();
    screens::go(screens::introScene, screens::Transition::None);
    wait(1.7f);
    const Ref<IntroLayer> title = dynamic_cast<IntroLayer*>(BaseLayer::getRunningLayer());
    findButtons(*title, "onStart").at(0)->activate();
    pump();
    step(2);
    const Ref<BaseLayer> hub = BaseLayer::getRunningLayer();
    ASSERT_NE(hub.get(), title.get());

    forgetCalls();
    title->getMetaDataFinished(false);
    title->eventListCallback();
    EXPECT_TRUE(calls().empty());
    wait(1);
    EXPECT_EQ(BaseLayer::getRunningLayer(), hub.get());
    EXPECT_NE(PlayerAPIManager::sharedManager()->getDelegate(), title.get());
}

} // namespace
