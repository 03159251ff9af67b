/*
 * Boots the game from the intro scene to the screen after login, with a test host answering the
 * requests. One test repeats the login answers after the handover, and the other boots with a chat
 * word list already loaded. Both rely on the fixture's destructor to leave the shared managers
 * idle.
 */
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
    // The empty scene replaces the running one, and a step lets the change happen, before chat and
    // the timer are shut down.
    ~Title() override {
        Director::shared().changeScene(create<Scene>());
        step();
        NxChatManager::Finalize();
        DataManager::sharedManager()->stopTimer();
    }

    /// Presses start and lets the host answer everything.
    Ref<IntroLayer> boot() {
        useShippedResources();
        screens::go(screens::introScene, screens::Transition::None);
        wait(1.7f);
        const Ref<IntroLayer> title = dynamic_cast<IntroLayer*>(BaseLayer::getRunningLayer());
        findButtons(*title, "onStart").at(0)->activate();
        pump();
        return title;
    }
};

TEST_F(Title, HandsOverOnceWhenTheLoginIsAnsweredTwice) {
    // The reference keeps the title alive after it leaves the screen, so its callbacks can still
    // be called below.
    const Ref<IntroLayer> title = boot();
    step(2);
    const Ref<BaseLayer> hub = BaseLayer::getRunningLayer();
    ASSERT_NE(hub.get(), title.get());

    // Drops the calls made while booting, so the empty check covers only the repeated answers.
    forgetCalls();
    title->getMetaDataFinished(false);
    title->eventListCallback();
    EXPECT_TRUE(calls().empty());
    wait(1);
    EXPECT_EQ(BaseLayer::getRunningLayer(), hub.get());
    EXPECT_NE(PlayerAPIManager::sharedManager()->getDelegate(), title.get());
}

// The words are known only once the chat has connected, so this is a second boot in one run.
TEST_F(Title, ClearsANicknameWithAForbiddenWord) {
    NxChatManager::Initialize(1, 1, "app", "others", 0);
    NxChatManager::GetSlangList().LoadSlangs({{"w1", "grub"}});
    // The forbidden word sits inside the name, as letters four to seven, so a match on whole words
    // would miss it.
    NxChatManager::UpdateUserName("Sirgrubby");
    boot();
    UserInfo stored;
    // Loading must still succeed: the record stays, with an empty name and a zero identifier.
    ASSERT_TRUE(DataManager::sharedManager()->LoadChatUserInfo(stored));
    EXPECT_EQ(stored.name, "");
    EXPECT_EQ(stored.identifier, 0);
}

} // namespace
