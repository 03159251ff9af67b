/*
 * Covers object lifetime, ordered dictionaries, file lookup, stored defaults and timers, all
 * without a scene. Several of these rest on process-wide state, so the tests compare with a
 * starting object count or put the search folders back when done.
 */
#include "engine/core/Containers.h"
#include "engine/core/Files.h"
#include "engine/core/Scheduler.h"
#include "engine/core/UserDefaults.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

TEST(Object, LivesUntilThePoolAndTheLastReferenceLetGo) {
    const long before = Object::liveCount();
    // A new object is held by the pool until the drain. "kept" also has a Ref, so the count goes
    // from 2 extra to 1, and to 0 after the reset.
    Ref<String> kept = create<String>("kept");
    create<String>("passing");
    EXPECT_EQ(Object::liveCount(), before + 2);
    pool::drain();
    EXPECT_EQ(Object::liveCount(), before + 1);
    kept.reset();

    struct Failing : Object {
        bool init() { return false; }
    };
    // A failed init gives null and leaves no object behind, even without a drain.
    EXPECT_EQ(create<Failing>(), nullptr);
    EXPECT_EQ(Object::liveCount(), before);
}

TEST(Dictionary, KeepsInsertionOrderThroughReplacingAndRemoving) {
    Dictionary dictionary;
    for (const char* key : {"z", "a", "m", "b"})
        dictionary.set(key, make<String>(key));
    // Replacing keeps the key's first place. The value is now a Bool, so asking for a String below
    // gives null.
    dictionary.set("z", make<Bool>(true));
    dictionary.remove("a");
    EXPECT_THAT(dictionary.keys(), ElementsAre("z", "m", "b"));
    EXPECT_EQ(dictionary.get<String>("b")->text(), "b");
    EXPECT_EQ(dictionary.get<String>("z"), nullptr);
}

TEST(Files, SearchesResolutionAndLanguageFoldersFirst) {
    const TempDir root;
    for (const char* name : {"a", "ko/a", "small/a", "small/ko/a", "b", "ko/b", "small/b", "c", "ko/c", "d"})
        root.write(name, name);
    files::setRoot(root.path());
    files::setResolutionFolder("small", 0.5f);
    files::setLanguageFolder("ko");
    // The order is resolution with language, resolution, language, root: "b" exists in both small
    // and ko, and small wins. "ko" is a folder and reads as nothing.
    EXPECT_THAT(
        (std::vector{files::read("a"), files::read("b"), files::read("c"), files::read("d"), files::read("ko")}),
        ElementsAre("small/ko/a", "small/b", "ko/c", "d", std::nullopt));
    // The scale follows the folder the file was found in; "c" exists only outside small.
    EXPECT_EQ(files::scaleOf("b"), 0.5f);
    EXPECT_EQ(files::scaleOf("c"), 1);
    files::setResolutionFolder({}, 1);
    files::setLanguageFolder({});
}

TEST(UserDefaults, SurviveARestartAndADamagedFile) {
    const TempDir folder;
    const std::string path = folder.path() / "defaults.json";
    UserDefaults first, second;
    first.open(path);
    first.setBool("flag", true);
    first.setInt("count", -7);
    first.setString("text", "알 \"🥚\"\n");
    // The first object is still open, so its values must already be in the file.
    second.open(path);
    EXPECT_TRUE(second.getBool("flag"));
    EXPECT_EQ(second.getInt("count"), -7);
    EXPECT_EQ(second.getString("text"), "알 \"🥚\"\n");
    EXPECT_EQ(second.getInt("text", 3), 3);

    // This deep nesting would exhaust the stack of a plainly recursive parser. Values from the
    // earlier open must go too.
    folder.write("defaults.json", std::string(100000, '['));
    second.open(path);
    EXPECT_FALSE(second.contains("flag"));
}

TEST(Timers, FireOnTimeAndMayEndEachOtherFromACallback) {
    auto timers = std::make_unique<Timers>();
    int frame = 0;
    std::vector<int> ticks;
    timers->every("tick", 1, [&] { ticks.push_back(frame); });
    timers->once("end", 1, [] { FAIL() << "was replaced"; });
    // Replaces the timer above and destroys all timers from inside a callback. The one due at the
    // same moment must then stay silent.
    timers->once("end", 2.5f, [&] { timers.reset(); });
    timers->once("same frame", 2.5f, [] { FAIL() << "ended with its owner"; });
    for (frame = 1; frame <= 300; ++frame)
        Scheduler::shared().tick(1.f / 60);
    // At 60 frames a second the ticks fall on 60 and 120; the owner ends at 2.5 s, frame 150,
    // before the tick due on 180.
    EXPECT_THAT(ticks, ElementsAre(60, 120));
}
