// What the patch service, the property store, the player service and the social network deliver.
#include "Classes/hub/RewardLayer.h"
#include "Classes/state/DataManager.h"
#include "engine/layout/Layout.h"
#include "platform/FBManager.h"
#include "platform/PlayerAPIManager.h"
#include "tests/fuzz/Rules.h"
#include "tests/fuzz/Stage.h"
#include "tests/fuzz/Targets.h"

#include <algorithm>

namespace fuzz {

// Data that the parser turns down ends the run. Otherwise the rules meet the advanced player three
// times in four.
void gameData(const std::string& input) {
    DataManager* data = DataManager::sharedManager();
    if (!data->parseGameDataFromJSON(input))
        return;
    if (stage::choose(4) == 0)
        data->loadUserData("");
    else
        stage::loadPlayer();
    playByTheRules();
}

void record(const std::string& input) {
    DataManager* data = DataManager::sharedManager();
    if (stage::choose(8) == 0 ? data->loadLastestUserData(input) : data->loadUserData(input))
        playByTheRules();
}

void mergeAnswer(const std::string& input) {
    DataManager* data = DataManager::sharedManager();
    stage::loadPlayer();
    // Holding the old record keeps it alive, so a new one cannot turn up at the same address and
    // the comparison at the end can be relied on.
    const engine::Ref<engine::Dictionary> local = data->getUserData();
    const auto progress = [data] {
        return std::array{data->getUserLevel(),
                          data->getUserExp(),
                          data->getUserGold(),
                          data->getUserFood(),
                          data->getCollectedCount("m1"),
                          tree::count(data->getBoughtItems()),
                          data->getNumberOfCollectedMonsters()};
    };
    const auto before = progress();
    PlayerAPIManager::sharedManager()->onNxGameIServiceAPI_PlayerGetMetaByKey(true, input);
    // Compares value by value, unlike the >= of arrays, which the first difference decides. Going
    // from level 10 and 500 gold to level 11 and 499 gold therefore breaks the promise.
    require(std::ranges::equal(progress(), before, std::greater_equal()), "a merge takes nothing from the player");
    // A different object means that the merge put another record in place, and just then is there
    // something new to play.
    if (data->getUserData() != local)
        playByTheRules();
}

void eventList(const std::string& input) {
    stage::loadPlayer();
    PlayerAPIManager::sharedManager()->onNxGameIServiceAPI_EventList(true, input);
    auto events = tree::dicts(DataManager::sharedManager()->getPushEventArray());
    std::erase_if(events, std::not_fn(rewardEvent::isPlayable));
    if (events.empty())
        return;
    auto& loaders = engine::LoaderRegistry::shared();
    // The layout names its classes, so both loaders must be registered before it is read.
    loaders.add<RewardLayer>("RewardLayer");
    loaders.add<RewardCard>("RewardCard");
    const engine::Ref<RewardLayer> cards = engine::readLayoutAs<RewardLayer>("ui/ui_card_motion.lyti");
    require(cards, "the cards can be built");
    // The cards get their event before they are shown and drawn.
    cards->setEventDict(events[stage::choose(events.size())]);
    stage::show(cards);
    cards->drawCard(stage::choose(rewardEvent::kCardCount));
    if (stage::choose(16) == 0)
        stage::render();
    // Reports the end of the animation by hand, so that what follows a drawn card runs without
    // waiting for the frames.
    cards->completedAnimationSequenceNamed("selection1");
}

void graphReply(const std::string& input) {
    struct Screen : FBDelegate {
        void fbUserDetailCallback(bool found, FacebookUser user) override {
            require(found && !user.copyWithZone()->getFBID().empty(), "a reported user has an id");
            PlayerAPIManager::sharedManager()->registerToRealmWithFB(PlayerAPIManager::kRealm, user.getFBID(),
                                                                     user.getAccessToken(), "app");
        }
    } screen;
    FBManager* facebook = FBManager::sharedManager();
    facebook->setDelegate(&screen);
    // The same text serves as both replies, so one input exercises the reading of a single user
    // and of a list.
    facebook->onApi("me", input);
    facebook->onApi("friends", input);
    facebook->isSessionActive();
}

} // namespace fuzz
