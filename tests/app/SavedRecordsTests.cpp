#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "support/Isolation.h"
#include "support/TestSupport.h"

// The player's records against the real game in a process of its own: killed while it saves, kept from
// writing by a full disk, a read-only folder or a second copy, or started on damaged records. Whatever
// happens, what was saved stays, and the player is told when progress is not being kept.

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path Program(const char* aName) {
    return ContentFolder().parent_path() / "bin" / aName;
}

struct Finish {
    bool killed = false;
    int status = -1;  // the exit status when the program ended by itself
    std::string log;
};

// Runs a program with its output read line by line. `aOnLine` may ask to kill it, which then happens
// after `aKillDelay`; so does giving up after `aLimit`.
Finish RunWatched(const std::vector<std::string>& anArguments,
                  const std::function<bool(const std::string&)>& aOnLine,
                  std::chrono::milliseconds aKillDelay = {},
                  std::chrono::seconds aLimit = std::chrono::seconds(240)) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDERR_FILENO);
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        setenv("PLAYTEST_VERBOSE", "1", 1);
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        std::vector<char*> arguments;
        for (const std::string& argument : anArguments)
            arguments.push_back(const_cast<char*>(argument.c_str()));
        arguments.push_back(nullptr);
        execv(arguments[0], arguments.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    Finish finish;
    std::string pending;
    const Clock::time_point giveUp = Clock::now() + aLimit;
    std::optional<Clock::time_point> killAt;
    for (bool open = true; open;) {
        const Clock::time_point now = Clock::now();
        if (now >= giveUp && !killAt) killAt = now;
        if (killAt && now >= *killAt) {
            kill(child, SIGKILL);
            finish.killed = true;
            break;
        }
        pollfd reading{pipeEnds[0], POLLIN, 0};
        const auto wait = killAt ? *killAt - now : std::chrono::milliseconds(200);
        if (poll(&reading, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(wait).count())) <=
            0)
            continue;
        char block[4096];
        const ssize_t count = read(pipeEnds[0], block, sizeof block);
        if (count <= 0) break;
        pending.append(block, static_cast<size_t>(count));
        for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            const std::string line = pending.substr(0, end);
            finish.log += line + "\n";
            if (!killAt && aOnLine && aOnLine(line)) killAt = Clock::now() + aKillDelay;
        }
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!finish.killed) finish.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return finish;
}

std::string Contents(const fs::path& aFile) {
    std::error_code error;
    return fs::exists(aFile, error) ? ReadFile(aFile) : "";
}

// What the shopping below can only add to: upgrade levels bought, and money spent.
struct Shopping {
    int levels = -1;
    int money = -1;
    bool operator==(const Shopping&) const = default;
};

// Fails the test when the stored records are not whole.
Shopping StoredShopping(const fs::path& aFolder) {
    const auto store = nlohmann::json::parse(Contents(aFolder / "preferences.json"), nullptr, false);
    EXPECT_TRUE(store.is_object() && store.contains("Profile")) << "the store is not whole";
    if (!store.is_object() || !store.contains("Profile")) return {};
    const auto profile = nlohmann::json::parse(store["Profile"].get<std::string>(), nullptr, false);
    EXPECT_TRUE(profile.is_object()) << "the profile is not whole";
    if (!profile.is_object()) return {};
    Shopping shopping{0, profile["progress"]["money"].get<int>()};
    for (const auto& vehicle : profile["vehicles"])
        for (const auto& variant : vehicle["mods"])
            for (const auto& line : variant["upgrades"]) shopping.levels += line[0].get<int>();
    return shopping;
}

// Buys upgrades and leaves the page, which saves, four times over.
std::string ShoppingScript() {
    std::string script =
        "wait-page MainStartBtnText\nwait 1\nclick MainStartBtnText\n"
        "wait-page ChallengeSelectCampBtn\nwait 1\nclick ChallengeSelectCampBtn\n";
    for (int round = 0; round < 4; ++round) {
        script +=
            "wait-page VehicleSelectUpgradesBtn\nwait 1\nclick VehicleSelectUpgradesBtn\n"
            "wait-page UpgradeSelectEngineBuyBtn\nwait 1\nclick UpgradeSelectEngineBuyBtn\n"
            "click UpgradeSelectHandlingBuyBtn\nclick UpgradeSelectArmorBuyBtn\nclick "
            "UpgradeSelectBackBtnText\n";
    }
    return script;
}

}  // namespace

TEST(SavedRecords, KillingTheGameAsItShopsLosesNoSavedPurchase) {
    ScratchFolder folder;
    const fs::path script = folder.Path() / "shopping.script", data = folder.Path() / "data";
    WriteFile(script, ShoppingScript());
    std::mt19937 random(20261229);
    Shopping saved;
    std::map<int, int> moneyAtLevels;  // the one balance that each number of levels bought leaves
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        // The kill lands a random while after a random save: in the middle of the next purchases, or of the
        // next save itself.
        const int killAfterSave = std::uniform_int_distribution(1, 5)(random);
        const auto killDelay = std::chrono::milliseconds(std::uniform_int_distribution(0, 400)(random));
        int saves = 0;
        bool loaded = false;
        const Finish finish = RunWatched(
            {Program("playtest").string(), "script", script.string(), "--data-dir", data.string(), "--size",
             "320x180"},
            [&](const std::string& aLine) {
                loaded = loaded || Contains(aLine, "UserData loaded!");
                if (!Contains(aLine, "UserData saved!")) return false;
                // A later round reads what the earlier ones kept, and never starts afresh.
                EXPECT_TRUE(round == 0 || loaded) << "the stored profile was not taken up";
                saved = StoredShopping(data);
                moneyAtLevels.emplace(saved.levels, saved.money);
                return ++saves == killAfterSave;
            },
            killDelay);
        ASSERT_TRUE(finish.killed || finish.status == 0) << finish.log;
        if (saves == 0) continue;
        const Shopping kept = StoredShopping(data);
        EXPECT_GE(kept.levels, saved.levels) << "a saved purchase was lost";
        EXPECT_LE(kept.money, saved.money) << "money spent came back";
        if (const auto seen = moneyAtLevels.find(kept.levels); seen != moneyAtLevels.end()) {
            EXPECT_EQ(kept.money, seen->second) << "the purchases and the money disagree";
        }
        saved = kept;
    }
    EXPECT_GT(saved.levels, 0) << "nothing was ever bought";
    for (const auto& entry : fs::directory_iterator(data))
        EXPECT_FALSE(Contains(entry.path().filename().string(), "damaged")) << entry.path();
}

namespace {

// Plays to the main menu on `aData` and returns what went wrong: the notice with `aTitle` must show.
std::string Plays(const fs::path& aProgram, const fs::path& aData, const std::string& aScript) {
    const fs::path script = fs::temp_directory_path() / fmt::format("notice-{}.script", getpid());
    WriteFile(script, aScript);
    const Finish finish = RunWatched(
        {aProgram.string(), "script", script.string(), "--data-dir", aData.string(), "--size", "640x360"},
        {});
    fs::remove(script);
    // The run counts the failures it meets as errors; what matters here is that every action held.
    return Contains(finish.log, R"("result":"Passed")") ? "" : "the script did not hold:\n" + finish.log;
}

std::string ShowsTheNotice(const fs::path& aData, const std::string& aTitle) {
    return Plays(Program("playtest"), aData,
                 "wait-page NoticeTitle\nexpect-text NoticeTitle " + aTitle +
                     "\nclick NoticeOkBtn\nwait 0.5\nwait-page MainStartBtnText\n");
}

const std::string oldRecords = R"({"Profile": "{\"version\": \"0.9\"}", "Keep": "the old records"})";

}  // namespace

TEST(SavedRecords, TheGameTellsThePlayerWhenItCannotKeepProgressAndLeavesTheOldRecords) {
    using Lock = std::function<bool(const fs::path&)>;
    const struct {
        const char* title;
        std::string stored;
        Lock lockDown;       // run inside a private disk mounted on the folder
        const char* keptAs;  // the file that must still hold the old records
        std::string kept;
    } cases[] = {
        {"PROGRESS NOT SAVED", oldRecords, FillDisk, "preferences.json", oldRecords},
        {"PROGRESS NOT SAVED", oldRecords, MakeReadOnly, "preferences.json", oldRecords},
        {"ALREADY RUNNING", oldRecords, {}, "preferences.json", oldRecords},
        {"RECORDS DAMAGED",
         R"({"Profile": "{\"vers)",
         {},
         "preferences.damaged-1.json",
         R"({"Profile": "{\"vers)"},
        // The store reads, but the profile in it does not.
        {"RECORDS DAMAGED", R"({"Profile": "{\"vers"})", {}, "Profile.damaged-1.txt", R"({"vers)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title + std::string(" ") + c.keptAs);
        ScratchFolder folder;
        const fs::path data = folder.Path();
        const auto check = [&]() -> std::string {
            WriteFile(data / "preferences.json", c.stored);
            if (c.lockDown && !c.lockDown(data)) return "the folder could not be locked down";
            std::string problem = ShowsTheNotice(data, c.title);
            if (problem.empty() && Contents(data / c.keptAs) != c.kept) problem = "the old records changed";
            return problem;
        };
        std::optional<std::string> outcome;
        if (c.lockDown) {
            outcome = RunOnPrivateDisk(data, 256, check);
            if (!outcome) GTEST_SKIP() << "this system allows no private mounts";
        } else if (std::string_view(c.title) == "ALREADY RUNNING") {
            // This process plays the first copy, holding the store's lock.
            const int lock = open((data / "preferences.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
            ASSERT_EQ(flock(lock, LOCK_EX | LOCK_NB), 0);
            outcome = check();
            close(lock);
        } else {
            outcome = check();
        }
        EXPECT_EQ(*outcome, "");
    }
}

namespace {

// Baked content that shares the build's files, with `aFile` removed or cut in half. Links cost nothing to
// make, and the damaged file is a new one, so the build's own content stays as it is.
void CopyContentWithout(const fs::path& aContent, const std::string& aFile, bool aTruncate) {
    fs::copy(ContentFolder(), aContent, fs::copy_options::recursive | fs::copy_options::create_hard_links);
    const fs::path damaged = aContent / aFile;
    const std::string bytes = Contents(damaged);
    ASSERT_FALSE(bytes.empty()) << damaged;
    fs::remove(damaged);
    if (aTruncate) WriteFile(damaged, std::string_view(bytes).substr(0, bytes.size() / 2));
}

}  // namespace

TEST(SavedRecords, AMissingOrDamagedContentFileIsNamedAndNeverCrashesTheGame) {
    const struct {
        const char* file;
        bool truncate;  // else removed
        const char* named;
        bool stops;  // the game cannot start without it; otherwise it plays on without it
    } cases[] = {
        {"Data/SharedData.txt", true, "Data/SharedData.txt", true},
        {"Data/VehicleData.txt", false, "Data/VehicleData.txt", true},
        {"Prefabs/2D/Interface.scene", false, "Prefabs/2D/Interface", true},
        {"Fonts/Display.otf", true, "Fonts/Display.otf", true},
        {"Scenes/Track0.scene", false, "Scenes/Track0.scene", false},
        {"Textures/2D/Interface_Texture.png", true, "Textures/2D/Interface_Texture.png", false},
        {"Audio/Music/Fifth_MSC.ogg", false, "Fifth_MSC", false},
        {"Audio/Music/Fifth_MSC.ogg", true, "Audio/Music/Fifth_MSC.ogg", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ScratchFolder folder;
        const fs::path content = folder.Path() / "content", data = folder.Path() / "data";
        CopyContentWithout(content, c.file, c.truncate);
        // The game is given time to reach its garage, where each of these files is needed.
        const Finish finish = RunWatched(
            {Program("gristmoor").string(), "--content-dir", content.string(), "--data-dir", data.string(),
             "--window", "320x180"},
            [&](const std::string& aLine) { return Contains(aLine, c.named); },
            std::chrono::milliseconds(3000), std::chrono::seconds(40));
        EXPECT_TRUE(Contains(finish.log, c.named)) << finish.log;
        if (c.stops) {
            EXPECT_EQ(finish.status, 1) << finish.log;
        } else {
            EXPECT_TRUE(finish.killed) << "the game ended with status " << finish.status;
        }
    }
}

TEST(SavedRecords, AMissingTrackTakesThePlayerBackToTheGarageWithAMessage) {
    ScratchFolder folder;
    // The tool plays the content beside its own folder.
    const fs::path program = folder.Path() / "bin" / "playtest";
    fs::create_directories(program.parent_path());
    fs::create_hard_link(Program("playtest"), program);
    CopyContentWithout(folder.Path() / "content", "Scenes/Track1.scene", false);
    EXPECT_EQ(Plays(program, folder.Path() / "data",
                    "wait-page MainStartBtnText\nwait 1\nclick MainStartBtnText\n"
                    "wait-page ChallengeSelectCampBtn\nwait 1\nclick ChallengeSelectCampBtn\n"
                    "wait-page VehicleSelectRaceBtn\nwait 1\nclick VehicleSelectRaceBtn\n"
                    "wait-page NoticeTitle\nexpect-text NoticeTitle TRACK MISSING\n"
                    "wait-page ChallengeSelectCampBtn\nwait 1\nclick NoticeOkBtn\n"),
              "");
}

namespace {

// The achievements that only a won challenge's reward counts. DAREDEVIL is left out: the game counts it
// afresh from its own list at each start.
const char* const rewardAchievements[] = {"ROAD AHEAD", "GOING PRESTIGE", "BOSS BUSTER",
                                          "TAG TEAM",   "SPEED DEMON",    "MASTER BLASTER"};

// What a won challenge and its reward change in the stored records.
struct Standing {
    std::set<int> won;       // challenges with stars
    std::set<int> cleared;   // challenges whose record says so
    std::set<int> unlocked;  // challenges open on the card
    int xp = 0;
    int level = 0;
    int racesWon = 0;
    std::map<std::string, int> counted;  // progress of the reward achievements
    bool operator==(const Standing&) const = default;
};

nlohmann::json StoredProfile(const nlohmann::json& aStore) {
    if (!aStore.is_object() || !aStore.contains("Profile")) return {};
    return nlohmann::json::parse(aStore["Profile"].get<std::string>(), nullptr, false);
}

// Fails the test when the stored records are not whole.
Standing StoredStanding(const fs::path& aFolder) {
    const auto store = nlohmann::json::parse(Contents(aFolder / "preferences.json"), nullptr, false);
    const auto profile = StoredProfile(store);
    EXPECT_TRUE(profile.is_object()) << "the records are not whole";
    if (!profile.is_object()) return {};
    Standing standing;
    for (const auto& [key, stars] : store.items())
        if (key.starts_with("challenger_star") && stars.get<int>() > 0)
            standing.won.insert(std::stoi(key.substr(std::string_view("challenger_star").size())));
    const auto& progress = profile["progress"];
    for (size_t number = 1; number < progress["challengeProgress"].size(); ++number)
        if (progress["challengeProgress"][number]["cleared"].get<bool>())
            standing.cleared.insert(static_cast<int>(number));
    for (const auto& number : progress["challenges"]) standing.unlocked.insert(number.get<int>());
    standing.xp = progress["XP"].get<int>();
    standing.level = progress["level"].get<int>();
    for (const auto& vehicle : profile["vehicles"]) standing.racesWon += vehicle["racesWon"].get<int>();
    for (const auto& achievement : profile["achievements"]["achievementsList"])
        for (const char* name : rewardAchievements)
            if (achievement["name"] == name) standing.counted[name] = achievement["progress"].get<int>();
    return standing;
}

// Puts every reward achievement one short of its limit, so that the next win completes them all, and
// each completion is saved in the middle of that win's reward.
void ArmAchievements(const fs::path& aFolder) {
    auto store = nlohmann::json::parse(Contents(aFolder / "preferences.json"));
    auto profile = StoredProfile(store);
    for (auto& achievement : profile["achievements"]["achievementsList"]) {
        if (!std::ranges::any_of(rewardAchievements,
                                 [&](const char* aName) { return achievement["name"] == aName; }))
            continue;
        achievement["progress"] = achievement["limit"].get<int>() - 1;
        achievement["completed"] = false;
    }
    store["Profile"] = profile.dump();
    WriteFile(aFolder / "preferences.json", store.dump(2));
}

int FirstNotWon(const Standing& aStanding) {
    int number = 1;
    while (aStanding.won.contains(number)) ++number;
    return number;
}

int Sum(const std::map<std::string, int>& aCounts) {
    int sum = 0;
    for (const auto& [name, count] : aCounts) sum += count;
    return sum;
}

// Empty when `aKept` is `aBefore` with challenge `aChallenge` either wholly won or not won at all.
std::string WholeOrNotAtAll(const Standing& aBefore, const Standing& aKept, int aChallenge) {
    if (aKept.won != aKept.cleared) return "the stars and the challenge records disagree";
    if (!aKept.won.contains(aChallenge))
        return aKept == aBefore ? "" : "the challenge is not won, yet some of its reward was kept";
    Standing expected = aBefore;
    expected.won.insert(aChallenge);
    expected.cleared.insert(aChallenge);
    if (aKept.won != expected.won) return "other challenges changed";
    if (aKept.xp <= aBefore.xp || aKept.racesWon <= aBefore.racesWon)
        return "the win was kept without its pay";
    if (!std::ranges::includes(aKept.unlocked, aBefore.unlocked) || !aKept.unlocked.contains(aChallenge + 1))
        return "the next challenge was not opened";
    const int opened = static_cast<int>(aKept.unlocked.size() - aBefore.unlocked.size());
    if (aKept.counted.at("ROAD AHEAD") != aBefore.counted.at("ROAD AHEAD") + opened)
        return "the opened challenges and their achievement disagree";
    // Every campaign win counts once as a race, a team battle or a boss fight.
    const auto byType = [](const Standing& aStanding) {
        return aStanding.counted.at("SPEED DEMON") + aStanding.counted.at("TAG TEAM") +
               aStanding.counted.at("BOSS BUSTER");
    };
    if (byType(aKept) != byType(aBefore) + 1)
        return "the win was counted " + std::to_string(byType(aKept) - byType(aBefore)) + " times";
    return Sum(aKept.counted) >= Sum(aBefore.counted) ? "" : "an achievement went back";
}

}  // namespace

TEST(SavedRecords, KillingTheGameAsItWinsKeepsTheWinAndItsRewardWholeOrNotAtAll) {
    ScratchFolder folder;
    const fs::path data = folder.Path() / "data";
    const auto campaign = [&](const char* aSeconds) {
        return std::vector<std::string>{Program("playtest").string(),
                                        "campaign",
                                        "--draw",
                                        "none",
                                        "--seconds",
                                        aSeconds,
                                        "--data-dir",
                                        data.string()};
    };
    // A first short run only makes the records.
    ASSERT_FALSE(RunWatched(campaign("5"), {}).killed);
    std::mt19937 random(20261230);
    int wins = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        ArmAchievements(data);
        const Standing before = StoredStanding(data);
        // Most kills land as the reward is being saved, after one of the saves that it makes; the others a
        // random while after the race ended: on its results, on the way back to the garage, or in the shop.
        const bool atTheSave = round % 4 != 3;
        int savesToWait = std::uniform_int_distribution(1, 3)(random);
        const auto killDelay =
            std::chrono::milliseconds(atTheSave ? 0 : std::uniform_int_distribution(0, 300)(random));
        int target = 0, firstTarget = 0, endedOn = 0;
        const Finish finish = RunWatched(
            campaign("3600"),
            [&](const std::string& aLine) {
                if (const size_t at = aLine.find("on the way to challenge "); at != std::string::npos) {
                    target =
                        std::stoi(aLine.substr(at + std::string_view("on the way to challenge ").size()));
                    if (firstTarget == 0) firstTarget = target;
                }
                if (endedOn == 0 && Contains(aLine, "[Challenges] EndChallenge().")) endedOn = target;
                if (endedOn == 0) return false;
                // A save still to come is another run's, once the next run is under way.
                if (Contains(aLine, "is under way")) return true;
                return !atTheSave || (Contains(aLine, "UserData saved!") && --savesToWait == 0);
            },
            killDelay, std::chrono::seconds(120));
        ASSERT_TRUE(finish.killed && endedOn != 0)
            << finish.log.substr(finish.log.size() - std::min<size_t>(finish.log.size(), 4000));
        // The restarted game went on from what the records held.
        EXPECT_EQ(firstTarget, FirstNotWon(before));
        const Standing kept = StoredStanding(data);
        EXPECT_EQ(WholeOrNotAtAll(before, kept, endedOn), "") << "challenge " << endedOn;
        wins += kept.won.size() > before.won.size() ? 1 : 0;
    }
    EXPECT_GT(wins, 0) << "no win was ever kept";
    for (const auto& entry : fs::directory_iterator(data))
        EXPECT_FALSE(Contains(entry.path().filename().string(), "damaged")) << entry.path();
}
