#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <random>

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/platform/PreferenceStore.h"
#include "support/Isolation.h"
#include "support/TestSupport.h"

// The store holds the player's whole progress. Whatever happens while it writes, the file must afterwards
// hold the old records or the new ones, and a failure must never pass for success.

namespace {

namespace fs = std::filesystem;

std::string Text(const PreferenceStore& aStore, std::string_view aKey) {
    const auto* text = std::get_if<std::string>(aStore.Find(aKey));
    return text ? *text : "(none)";
}

std::string Contents(const fs::path& aFile) {
    std::error_code error;
    return fs::exists(aFile, error) ? ReadFile(aFile) : "";
}

// Checks that an attempt to write over `aFile` failed, said so, in the log and to the player, and left the
// file as it was.
std::string FailsAndKeeps(PreferenceStore& aStore, const fs::path& aFile, PreferenceTrouble::Kind aKind) {
    const std::string before = Contents(aFile);
    aStore.Set("progress", std::string(20000, 'n'));
    LogCapture log;
    if (aStore.Flush()) return "the flush claimed success";
    if (!log.Has("Cannot save")) return "the failure was not logged";
    if (aStore.Trouble().kind != aKind || aStore.Trouble().serial == 0) return "the player is told otherwise";
    if (Contents(aFile) != before) return "the old file was changed";
    return {};
}

}  // namespace

TEST(PreferenceStore, KeepsTextsIntegersAndFloatsExactly) {
    ScratchFolder folder;
    const float floats[] = {0.1f, 1.0f / 3.0f, 1e-38f, 3.4028235e38f, -0.0f, 16777216.0f, 2.5f};
    {
        PreferenceStore store(folder.Path());
        store.Set("name", std::string("Zoë \"Rust\" \\ Ng"));
        store.Set("money", -2147483647 - 1);
        for (int i = 0; const float number : floats) store.Set(fmt::format("float {}", i++), number);
        ASSERT_TRUE(store.Flush());
    }
    PreferenceStore store(folder.Path());
    EXPECT_EQ(Text(store, "name"), "Zoë \"Rust\" \\ Ng");
    EXPECT_EQ(std::get<int>(*store.Find("money")), -2147483647 - 1);
    for (int i = 0; const float number : floats) {
        const auto* read = std::get_if<float>(store.Find(fmt::format("float {}", i++)));
        ASSERT_TRUE(read);
        EXPECT_EQ(std::bit_cast<uint32_t>(*read), std::bit_cast<uint32_t>(number)) << number;
    }
    EXPECT_FALSE(store.Find("missing"));
}

TEST(PreferenceStore, SurvivesBeingKilledAtAnyMomentOfAWriteLoop) {
    ScratchFolder folder;
    const fs::path file = folder.Path() / "preferences.json";
    std::mt19937 random(12345);
    int lastSeen = -1;
    for (int round = 0; round < 25; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Each record is large enough to need several writes, and tells by itself whether it is whole.
            PreferenceStore store(folder.Path());
            for (int i = 0;; ++i) {
                store.Set("counter", i);
                store.Set("padding", std::string(60000 + i % 7000, static_cast<char>('a' + i % 26)));
                store.Flush();
            }
        }
        // The first child lives to write once, however slow the machine, so that there is something to keep.
        for (int wait = 0; round == 0 && wait < 10000 && !fs::exists(file); ++wait) usleep(1000);
        usleep(std::uniform_int_distribution<useconds_t>(1000, 40000)(random));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const std::string text = Contents(file);
        if (text.empty()) continue;  // killed before the first flush
        SCOPED_TRACE(round);
        const auto json = nlohmann::json::parse(text, nullptr, false);
        ASSERT_TRUE(json.is_object()) << text.substr(0, 200);
        const int counter = json["counter"].get<int>();
        const std::string padding = json["padding"].get<std::string>();
        EXPECT_EQ(padding, std::string(60000 + counter % 7000, static_cast<char>('a' + counter % 26)));
        lastSeen = counter;
    }
    EXPECT_GE(lastSeen, 0);

    // What the last child left is read as it is: nothing was set aside as damaged.
    PreferenceStore store(folder.Path());
    EXPECT_EQ(std::get<int>(*store.Find("counter")), lastSeen);
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        EXPECT_FALSE(Contains(entry.path().filename().string(), "damaged")) << entry.path();
}

TEST(PreferenceStore, AnUnparseableFileIsSetAsideAndNeverOverwritten) {
    ScratchFolder folder;
    const fs::path file = folder.Path() / "preferences.json";
    const std::string damaged[] = {"{\"money\": 12, \"name\": \"Zo", R"({"money": [1, 2]})"};
    for (int i = 0; const std::string& text : damaged) {
        SCOPED_TRACE(text);
        WriteFile(file, text);
        LogCapture log;
        PreferenceStore store(folder.Path());
        EXPECT_TRUE(log.Has("set aside"));
        const fs::path copy = folder.Path() / fmt::format("preferences.damaged-{}.json", ++i);
        EXPECT_EQ(Contents(copy), text);
        EXPECT_EQ(store.Trouble().kind, PreferenceTrouble::Kind::Damaged);
        EXPECT_EQ(store.Trouble().detail, copy.filename().string());
        store.Set("money", 5);
        EXPECT_TRUE(store.Flush());
        EXPECT_EQ(Contents(copy), text);
    }
    EXPECT_EQ(Contents(folder.Path() / "preferences.damaged-1.json"), damaged[0]);
}

TEST(PreferenceStore, ASecondCopyOfTheGameWritesNothing) {
    ScratchFolder folder;
    PreferenceStore first(folder.Path());
    first.Set("money", 1);
    ASSERT_TRUE(first.Flush());
    LogCapture log;
    PreferenceStore second(folder.Path());
    EXPECT_EQ(FailsAndKeeps(second, folder.Path() / "preferences.json", PreferenceTrouble::Kind::InUse), "");
}

TEST(PreferenceStore, AFullDiskFailsTheFlushKeepsTheOldFileAndTheChanges) {
    ScratchFolder folder;
    const auto outcome = RunOnPrivateDisk(folder.Path(), 128, [&]() -> std::string {
        const fs::path file = folder.Path() / "preferences.json";
        PreferenceStore store(folder.Path());
        store.Set("money", 10);
        if (!store.Flush()) return "the first flush failed";
        if (!FillDisk(folder.Path())) return "the disk did not fill";
        if (std::string problem = FailsAndKeeps(store, file, PreferenceTrouble::Kind::DiskFull);
            !problem.empty())
            return problem;
        // Each later save fails alike, and the player has been told once.
        const int told = store.Trouble().serial;
        store.Set("money", 11);
        if (store.Flush() || store.Trouble().serial != told) return "the same failure was told again";
        fs::remove(folder.Path() / "filler");
        if (!store.Flush()) return "the flush after making room failed";
        if (!Contains(Contents(file), std::string(20000, 'n'))) return "the changes were lost";
        // A failure after a save that worked is news again.
        if (!FillDisk(folder.Path())) return "the disk did not fill again";
        store.Set("money", 12);
        return !store.Flush() && store.Trouble().serial == told + 1 ? "" : "a new failure went untold";
    });
    if (!outcome) GTEST_SKIP() << "this system allows no private mounts";
    EXPECT_EQ(*outcome, "");
}

namespace {

// Writes the store, makes its folder unwritable with `aLockDown`, and checks that nothing more is written.
std::string RefusesToWriteOnceLockedDown(const fs::path& aFolder, const std::function<bool()>& aLockDown) {
    const fs::path file = aFolder / "preferences.json";
    {
        PreferenceStore store(aFolder);
        store.Set("money", 10);
        if (!store.Flush()) return "the first flush failed";
    }
    PreferenceStore store(aFolder);
    if (!aLockDown()) return "the folder could not be made unwritable";
    if (std::string problem = FailsAndKeeps(store, file, PreferenceTrouble::Kind::ReadOnly); !problem.empty())
        return problem;
    // Opened afresh on the unwritable folder, it still reads the records, and still refuses to write.
    PreferenceStore reopened(aFolder);
    if (!reopened.Find("money")) return "the records could not be read";
    return FailsAndKeeps(reopened, file, PreferenceTrouble::Kind::ReadOnly);
}

}  // namespace

TEST(PreferenceStore, AnUnwritableFolderFailsTheFlushAndKeepsTheOldFile) {
    ScratchFolder folder;
    const fs::path path = folder.Path();
    std::optional<std::string> outcome = RunOnPrivateDisk(
        path, 256, [&] { return RefusesToWriteOnceLockedDown(path, [&] { return MakeReadOnly(path); }); });
    if (!outcome && geteuid() != 0) {
        // Without private mounts, plain permissions stop a user who is not root.
        outcome = RunInChild([&] {
            return RefusesToWriteOnceLockedDown(path, [&] { return chmod(path.c_str(), 0500) == 0; });
        });
        chmod(path.c_str(), 0700);
    }
    if (!outcome) GTEST_SKIP() << "this system allows no private mounts";
    EXPECT_EQ(*outcome, "");
}
