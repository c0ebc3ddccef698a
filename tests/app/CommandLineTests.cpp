#include <sys/wait.h>
#include <cstdio>

#include "engine/base/Strings.h"
#include "support/TestSupport.h"

namespace {

struct Outcome {
    int status;
    std::string output;  // standard output and standard error together
};

// The game's own program, as a player would start it.
Outcome Gristmoor(const std::string& anArguments) {
    const std::filesystem::path program = ContentFolder().parent_path() / "bin" / "gristmoor";
    const std::string command =
        "SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null '" + program.string() + "' " + anArguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    while (const size_t read = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

int Lines(const std::string& aText) {
    return static_cast<int>(std::ranges::count(aText, '\n'));
}

}  // namespace

TEST(CommandLine, AnswersHelpAndVersion) {
    const Outcome help = Gristmoor("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* option :
         {"--data-dir DIR", "--content-dir DIR", "--window WxH", "--editor", "--version"})
        EXPECT_TRUE(Contains(help.output, option)) << option;
    const Outcome version = Gristmoor("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.output.starts_with("gristmoor ")) << version.output;
}

TEST(CommandLine, RefusesABadOptionInOneLine) {
    const struct {
        const char* arguments;
        const char* says;
    } cases[] = {{"--bogus", "--bogus"},
                 {"--window 12x", "expected a size such as 1280x720"},
                 {"--window", "--window"},
                 {"--content-dir /nonexistent", "/nonexistent holds no baked content"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome run = Gristmoor(c.arguments);
        EXPECT_NE(run.status, 0);
        EXPECT_EQ(Lines(run.output), 1) << run.output;
        EXPECT_TRUE(run.output.starts_with("gristmoor: ")) << run.output;
        EXPECT_TRUE(Contains(run.output, c.says)) << run.output;
    }
}

TEST(CommandLine, StopsOnIncompleteDataBeforeTouchingThePlayersRecords) {
    ScratchFolder folder;
    std::filesystem::copy(ContentFolder(), folder.Path() / "content",
                          std::filesystem::copy_options::recursive);
    std::filesystem::remove(folder.Path() / "content" / "Data" / "ChallengeData.txt");
    const Outcome run = Gristmoor("--data-dir '" + (folder.Path() / "player").string() + "' --content-dir '" +
                                  (folder.Path() / "content").string() + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Contains(run.output, "[GameScript] The game cannot start: Data/")) << run.output;
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "player" / "preferences.json"));
}
