/*
 * Checks how remote values reach the component's fields and the cached preferences, and that a bad
 * answer changes neither. The first fixture runs the component over real addresses, with local
 * servers and files as the other end, and can imitate a second run of the game. The second puts a
 * scripted service in its place and fires the callbacks by hand, in the order dependencies,
 * defaults, fetch, activation. Each step registers the next callback, so a test can stop the chain
 * at any point.
 */
#include <chrono>
#include <cmath>
#include <thread>

#include "LoopbackServer.h"
#include "ServicesFixture.h"
#include "TlsServer.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/services/UrlRemoteValues.h"

namespace {

using Outcomes = RemoteValues::Outcomes;

class RemoteConfigTest : public ServicesTest {
protected:
    // Starts the component over the real back end at that address and waits for its one fetch to end.
    Handle<RemoteConfigControl> StartWith(const std::string& anUrl,
                                          std::chrono::milliseconds aTimeLimit = std::chrono::seconds(5)) {
        Services::remoteValues = std::make_shared<UrlRemoteValues>(anUrl, aTimeLimit);
        const Handle<RemoteConfigControl> remote = Place<RemoteConfigControl>("Remote");
        // The log is the only sign of the end used here, so lines left from an earlier fetch would
        // end the wait at once; Restart clears them for that reason.
        const auto ended = [&] {
            return log.Has("Remote data loaded") || log.Has("Fetch encountered an error") ||
                   log.Has("Fetch canceled");
        };
        // The download runs on real time, so the loop sleeps between frames. 2000 turns of 5 ms
        // give it at least ten seconds, twice the default time limit.
        for (int frame = 0; frame < 2000 && !ended(); ++frame) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        RunFrames(2);
        EXPECT_TRUE(ended());
        return remote;
    }

    // What a second run of the game would read from the cache.
    void Restart() {
        // Closing the preferences makes the next reads come from what was stored, not from what
        // this run holds in memory.
        Preferences::Close();
        RemoteConfigControl::instance->Object().DestroyNow();
        RunFrames(1);
        log.lines.clear();
    }
};

}  // namespace

TEST_F(RemoteConfigTest, ValuesFromAFileAddressReachTheFieldsAndTheCache) {
    folder.Write("values.json",
                 R"({"ai_speed": 1.25, "ai_health": 0.5, "player_damage": 2.0, "ads_time": 2.9,
                     "inter_win": -0.5, "banner": 1, "comment": "ignored"})");
    const Handle<RemoteConfigControl> remote =
        StartWith("file://" + (folder.Path() / "values.json").string());
    EXPECT_FLOAT_EQ(remote->ai_speed, 1.25f);
    EXPECT_FLOAT_EQ(remote->ai_health, 0.5f);
    EXPECT_FLOAT_EQ(remote->ai_damage, 2.0f);
    // Fractions are cut off towards zero: 2.9 gives 2, and -0.5 gives 0.
    EXPECT_EQ(remote->ads_time, 2);
    EXPECT_EQ(remote->inter_win, 0);
    EXPECT_EQ(remote->banner, 1);
    EXPECT_EQ(remote->force_ads, 1);  // left out: the cached default holds
    EXPECT_TRUE(log.Has("RemoteConfig configured and ready!"));

    Restart();
    // The service's "player_damage" fills the field ai_damage, and the cache uses the field's
    // name, not the service's.
    EXPECT_FLOAT_EQ(Preferences::GetFloat("remote_ai_damage"), 2.0f);
    EXPECT_FALSE(Preferences::HasKey("remote_player_damage"));
    const Handle<RemoteConfigControl> next = StartWith("");
    EXPECT_FLOAT_EQ(next->ai_speed, 1.25f);
    EXPECT_FLOAT_EQ(next->ai_damage, 2.0f);
    EXPECT_EQ(next->ads_time, 2);
}

TEST_F(RemoteConfigTest, AnHttpAnswerOnLoopbackChangesTheAiAndHoldsForTheNextRun) {
    LoopbackServer server(LoopbackServer::Replies::Body, R"({"ai_speed": 1.5, "ai_health": 3})");
    const Handle<RemoteConfigControl> remote = StartWith(server.Url());
    EXPECT_EQ(server.Requests(), 1);
    EXPECT_FLOAT_EQ(remote->ai_speed, 1.5f);
    EXPECT_FLOAT_EQ(remote->ai_health, 3.0f);

    Restart();
    LoopbackServer dead(LoopbackServer::Replies::Silent);
    // The silent server lets the 200 ms run out, so the 1.5 below can only come from the cache of
    // the first run.
    const Handle<RemoteConfigControl> next = StartWith(dead.Url(), std::chrono::milliseconds(200));
    EXPECT_TRUE(log.Has("Fetch encountered an error."));
    EXPECT_FLOAT_EQ(next->ai_speed, 1.5f);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("remote_ai_health"), 3.0f);
}

TEST_F(RemoteConfigTest, SlowOversizedMalformedOrAbsentAnswersLeaveTheCacheAlone) {
    // Both numbers differ from the initial 1.0 and 20, so finding them later proves that the cache
    // was read and not overwritten.
    Preferences::SetFloat("remote_ai_speed", 0.75f);
    Preferences::SetInt("remote_ads_time", 7);
    Preferences::Flush();
    LoopbackServer slow(LoopbackServer::Replies::Silent);
    LoopbackServer huge(LoopbackServer::Replies::Endless);
    // Cut off after a readable pair: a parser that kept what it had read so far would set ai_speed
    // to 9.
    LoopbackServer malformed(LoopbackServer::Replies::Body, R"({"ai_speed": 9,)");
    LoopbackServer listOfNumbers(LoopbackServer::Replies::Body, "[1, 2, 3]");
    const std::string addresses[] = {slow.Url(), huge.Url(), malformed.Url(), listOfNumbers.Url(),
                                     "http://127.0.0.1:1/values.json", "file:///dev/zero",
                                     // a plain server cannot pass as a secure one
                                     "https://" + malformed.Url().substr(7), "ftp://127.0.0.1/values.json"};
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        const Handle<RemoteConfigControl> remote = StartWith(address, std::chrono::milliseconds(300));
        EXPECT_FLOAT_EQ(remote->ai_speed, 0.75f);
        EXPECT_EQ(remote->ads_time, 7);
        EXPECT_FALSE(log.Has("Remote data loaded"));
        // Each round ends by reading the stored value again, so a bad answer written to the cache
        // would show under its own address.
        Restart();
        EXPECT_FLOAT_EQ(Preferences::GetFloat("remote_ai_speed"), 0.75f);
    }
}

TEST_F(RemoteConfigTest, AServerWhoseCertificateCannotBeVerifiedIsNotBelieved) {
    // The file offers 4. The field staying at its initial 1.0 shows that the answer was refused,
    // not merely late.
    folder.Write("values.json", R"({"ai_speed": 4})");
    const TlsServer server(folder.Path());
    if (!server.Running()) GTEST_SKIP() << "no openssl program to serve TLS with";
    const Handle<RemoteConfigControl> remote = StartWith(server.Url("/values.json"));
    EXPECT_TRUE(log.Has("Fetch encountered an error."));
    EXPECT_FLOAT_EQ(remote->ai_speed, 1.0f);
}

TEST_F(RemoteConfigTest, QuittingDuringASlowFetchDoesNotWaitForIt) {
    LoopbackServer slow(LoopbackServer::Replies::Silent);
    // This limit of 30 seconds and the server's own 20 are both far longer than the waits below,
    // so neither can end the download within the test.
    Services::remoteValues = std::make_shared<UrlRemoteValues>(slow.Url(), std::chrono::seconds(30));
    Place<RemoteConfigControl>("Remote");
    // Waits until the server has read the request; otherwise the reset could come before there is
    // a download to break off.
    for (int frame = 0; frame < 400 && slow.Requests() == 0; ++frame) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(slow.Requests(), 1);
    // As at exit: the download hangs up at once instead of waiting out the server or its own time limit.
    Services::remoteValues.reset();
    // Gives the server two seconds at most to notice the hang-up, polling because it counts on its
    // own thread.
    for (int wait = 0; wait < 100 && slow.Abandoned() == 0; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(slow.Abandoned(), 1);
    // A callback left over from the dropped service would get its chance to run in these frames.
    RunFrames(3);
    EXPECT_FALSE(log.Has("Remote data loaded"));
}

// The service's own steps, scripted: failures at each and numbers that do not fit.
class ScriptedRemoteConfigTest : public ServicesTest {
protected:
    ScriptedRemoteConfigTest() {
        Services::remoteValues = service;
        // Cached before the component exists. 12 differs from the initial 20, so a test can tell
        // whether the cache has been loaded.
        Preferences::SetInt("remote_ads_time", 12);
        remote = Place<RemoteConfigControl>("Remote");
        RunFrames(1);
    }

    // Takes the first step for the later tests. The check confirms that the component went on to
    // send its defaults and waits for the answer.
    void PassDependencies() {
        service->onDependencies(RemoteValues::Dependencies::Available);
        ASSERT_TRUE(service->onDefaults);
    }

    std::shared_ptr<ScriptedRemoteValues> service = std::make_shared<ScriptedRemoteValues>();
    Handle<RemoteConfigControl> remote;
};

TEST_F(ScriptedRemoteConfigTest, AFailedDependencyCheckKeepsTheInitialValues) {
    service->onDependencies(RemoteValues::Dependencies::Missing);
    // Still 20 and not the cached 12: the cache is loaded only after the dependency check has
    // passed.
    EXPECT_EQ(remote->ads_time, 20);
    EXPECT_TRUE(log.Has("Missing"));
    EXPECT_FALSE(service->onDefaults);
}

TEST_F(ScriptedRemoteConfigTest, DefaultsThatFailStopTheFetchAndKeepTheLoadedValues) {
    PassDependencies();
    EXPECT_EQ(remote->ads_time, 12);
    // The defaults sent to the service are the values loaded from the cache, under the service's
    // names, so "player_damage" appears here and not ai_damage.
    EXPECT_DOUBLE_EQ(service->defaults.at("ads_time"), 12.0);
    EXPECT_DOUBLE_EQ(service->defaults.at("player_damage"), 1.0);
    // Without defaults no fetch is started, which the empty onFetch below shows.
    service->onDefaults(Outcomes::Faulted);
    EXPECT_FALSE(log.Has("RemoteConfig configured and ready!"));
    EXPECT_FALSE(service->onFetch);
}

TEST_F(ScriptedRemoteConfigTest, AnActivationThatFailsLeavesValuesAndCacheAlone) {
    PassDependencies();
    service->onDefaults(Outcomes::Completed);
    service->values = {{"ads_time", 3}};
    // Set before onFetch is called, because the component looks at the fetch status during that
    // callback.
    service->info.status = RemoteValues::FetchStatuses::Success;
    service->onFetch(Outcomes::Completed);
    service->onActivate(Outcomes::Faulted);
    EXPECT_EQ(remote->ads_time, 12);
    EXPECT_FALSE(log.Has("Remote data loaded"));
    // Closing first makes the read below come from storage, where a 3 written too early would be
    // found.
    Preferences::Close();
    EXPECT_EQ(Preferences::GetInt("remote_ads_time"), 12);
}

TEST_F(ScriptedRemoteConfigTest, NumbersThatDoNotFitKeepThePreviousValue) {
    PassDependencies();
    service->onDefaults(Outcomes::Completed);
    // 3e12 and -3e9 lie outside the range of an int, NaN is no number, and 1e300 is finite as a
    // double but too large for a float. 2147483647.9 still fits, because it is cut to 2147483647
    // first, and a negative fraction is an ordinary float.
    service->values = {{"ads_time", 3e12},      {"banner", -3e9},     {"inter_win", NAN},
                       {"ai_speed", INFINITY},  {"ai_health", 1e300}, {"inter_race", 2147483647.9},
                       {"player_damage", -0.25}};
    service->info.status = RemoteValues::FetchStatuses::Success;
    service->onFetch(Outcomes::Completed);
    service->onActivate(Outcomes::Completed);
    EXPECT_EQ(remote->ads_time, 12);
    EXPECT_EQ(remote->banner, 0);
    EXPECT_EQ(remote->inter_win, 0);
    EXPECT_FLOAT_EQ(remote->ai_speed, 1.0f);
    EXPECT_FLOAT_EQ(remote->ai_health, 1.0f);
    EXPECT_EQ(remote->inter_race, 2147483647);
    EXPECT_FLOAT_EQ(remote->ai_damage, -0.25f);
}

TEST_F(ScriptedRemoteConfigTest, AThrottledFetchIsLoggedAndChangesNothing) {
    PassDependencies();
    service->onDefaults(Outcomes::Completed);
    service->info = {RemoteValues::FetchStatuses::Failure, RemoteValues::FailureReasons::Throttled,
                     "2031-01-01T10:00:00", ""};
    service->onFetch(Outcomes::Faulted);
    EXPECT_TRUE(log.Has("Fetch throttled until 2031-01-01T10:00:00"));
    // A failed fetch ends the chain here: activation is never requested, so the cached 12 stays.
    EXPECT_FALSE(service->onActivate);
    EXPECT_EQ(remote->ads_time, 12);
}
