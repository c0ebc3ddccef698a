#include "playtest/ScriptCommand.h"

#include <fmt/core.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

#include "challenges/Challenges.h"
#include "engine/base/Fields.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/input/Controls.h"
#include "engine/platform/Application.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "interface/Interface.h"
#include "interface/InterfaceScript.h"
#include "playtest/Player.h"
#include "playtest/RaceBot.h"
#include "playtest/Report.h"
#include "playtest/Session.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr float pageTimeout = 30.0f;
constexpr float trackTimeout = 60.0f;  // from the race button to a running count-down
constexpr float raceLimit = 900.0f;    // far longer than any race or fight should take
constexpr int dragSteps = 10;
constexpr size_t seenLimit = 400;  // letters of the screen's texts quoted in a failure
// Carries a run across a restart: the next process reads where to go on from here.
constexpr const char* resumeVariable = "PLAYTEST_SCRIPT_RESUME";

using Failure = ActionFailure;

std::string Trim(const std::string& aText) {
    const size_t first = aText.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return aText.substr(first, aText.find_last_not_of(" \t\r") - first + 1);
}

Key KeyOf(const std::string& aName) {
    const std::optional<Key> key = KeyNamed(aName);
    if (!key) throw Failure(fmt::format("there is no key called {}", aName));
    return *key;
}

float SecondsOf(const std::string& aText) {
    const std::optional<float> seconds = ParseFloat(aText);
    if (!seconds || *seconds < 0.0f) throw Failure(fmt::format("expected seconds, not {}", aText));
    return *seconds;
}

// The rest of the line after the first `aWords` words.
std::string Rest(const std::string& aLine, int aWords) {
    size_t at = 0;
    for (int word = 0; word < aWords && at != std::string::npos; ++word) {
        at = aLine.find_first_not_of(' ', at);
        if (at != std::string::npos) at = aLine.find(' ', at);
    }
    if (at == std::string::npos) return {};
    at = aLine.find_first_not_of(' ', at);
    return at == std::string::npos ? std::string() : aLine.substr(at);
}

// A text as the player reads it: rich-text tags are not drawn.
std::string Readable(const UiText& aText) {
    if (!aText.richText) return aText.text;
    std::string plain;
    bool inTag = false;
    for (const char letter : aText.text) {
        if (letter == '<') inTag = true;
        if (!inTag) plain += letter;
        if (letter == '>') inTag = false;
    }
    return plain;
}

// A text that is drawn on the screen at the moment: on the shown canvas, not faded out and not clipped
// away or off the edge.
struct ShownText {
    std::string text;
    Handle<SceneObject> object;
    Vector2 middle;
};

std::vector<ShownText> TextsOnScreen() {
    std::vector<ShownText> texts;
    const Handle<Canvas> canvas = Canvas::Shown();
    if (!canvas) return texts;
    const Vector2 size = canvas->Size();
    const Rect screen{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    canvas->ForEachGraphic([&](const ShownGraphic& aShown) {
        const auto* text = dynamic_cast<const UiText*>(aShown.graphic);
        if (!text || aShown.alpha < 0.05f) return;
        const Vector2 middle = aShown.placement.CanvasBounds().Center();
        if (!aShown.clip.Contains(middle) || !screen.Contains(middle)) return;
        std::string readable = Trim(Readable(*text));
        if (!readable.empty()) texts.push_back({std::move(readable), text->Object(), middle});
    });
    return texts;
}

// What the screen says, for a failure's message.
std::string Seen() {
    std::string seen;
    for (const ShownText& text : TextsOnScreen()) {
        std::string line = text.text;
        std::ranges::replace(line, '\n', ' ');
        seen += (seen.empty() ? "" : ", ") + ("\"" + line + "\"");
        if (seen.size() > seenLimit) return seen.substr(0, seenLimit) + "...";
    }
    return seen.empty() ? "no text" : seen;
}

// The pages that are open, for a failure's message.
std::string OpenPages() {
    std::string pages;
    if (const Handle<InterfaceScript> interface = Interface::currentInterface) {
        for (const Handle<SceneObject>& page : interface->Object().Children())
            if (page->IsActive()) pages += (pages.empty() ? "" : ", ") + page->Name();
    }
    return pages.empty() ? "none" : pages;
}

bool Sees(const std::string& aText) {
    return std::ranges::any_of(TextsOnScreen(),
                               [&](const ShownText& aShown) { return aShown.text == aText; });
}

// Where to press to reach the control that shows that text: the middle of the text, once the pointer would
// land there on the text itself or on a control that holds it.
Vector2 TextTarget(const std::string& aText) {
    const Handle<Canvas> canvas = Canvas::Shown();
    std::vector<Vector2> reachable;
    std::string blocker;
    for (const ShownText& shown : TextsOnScreen()) {
        if (shown.text != aText) continue;
        const Handle<SceneObject> hit = canvas->HitTest(shown.middle);
        if (hit && (hit->IsChildOf(*shown.object) || shown.object->IsChildOf(*hit)))
            reachable.push_back(shown.middle);
        else
            blocker = hit ? "is covered by " + hit->Name() : "takes no pointer";
    }
    if (reachable.size() > 1) throw Failure(fmt::format("\"{}\" is on {} controls", aText, reachable.size()));
    if (!reachable.empty()) return reachable.front();
    if (!blocker.empty()) throw Failure(fmt::format("\"{}\" {}", aText, blocker));
    throw Failure(fmt::format("\"{}\" is not on the screen, which shows {}", aText, Seen()));
}

// A value of a record in the preference store on disk, by a path of keys and list indices such as
// "progress.money" or "vehicles.0.vehicleName". A stored text that holds JSON is entered as JSON.
std::string StoredValue(const std::string& aKey, const std::string& aPath) {
    const std::filesystem::path file = Application::DataFolder() / "preferences.json";
    std::ifstream stream(file);
    if (!stream) throw Failure(fmt::format("nothing is stored yet: there is no {}", file.string()));
    std::stringstream text;
    text << stream.rdbuf();
    const Json store = Json::parse(text.str(), nullptr, false);
    if (!store.is_object() || !store.contains(aKey))
        throw Failure(fmt::format("nothing is stored as {}", aKey));
    Json value = store[aKey];
    if (value.is_string()) {
        Json inner = Json::parse(value.get<std::string>(), nullptr, false);
        if (!inner.is_discarded()) value = std::move(inner);
    }
    for (const std::string& step : aPath == "." ? std::vector<std::string>() : Split(aPath, '.')) {
        const std::optional<int> index = ParseInt(step);
        if (value.is_array() && index && *index >= 0 && static_cast<size_t>(*index) < value.size())
            value = Json(value[static_cast<size_t>(*index)]);
        else if (value.is_object() && value.contains(step))
            value = Json(value[step]);
        else
            throw Failure(fmt::format("the stored {} has no {}", aKey, aPath));
    }
    return value.is_string() ? value.get<std::string>() : value.dump();
}

bool Racing() {
    using States = Challenges::States;
    const States state = Challenges::currentChallengeData.challengeState;
    return Challenges::currentTrackData && Challenges::currentChallengeData.index != 0 &&
           (state == States::Active || state == States::CountDown);
}

bool Decided() {
    return Challenges::currentChallengeProgressData.state != ChallengeProgressData::States::Unknown;
}

// Runs from the race button's press until the race is decided, with the bot at the keys or with nobody.
void Race(Player& aPlayer, bool aDriven) {
    const float until = aPlayer.simSeconds + trackTimeout;
    while (!Racing()) {
        if (aPlayer.simSeconds > until)
            throw Failure(
                fmt::format("no race began in {:.0f} s; the open pages are {}", trackTimeout, OpenPages()));
        aPlayer.Frame();
    }
    const float limit = aPlayer.simSeconds + raceLimit;
    RaceBot bot;
    while (!Decided()) {
        if (aPlayer.simSeconds > limit) {
            bot.Release();
            throw Failure(fmt::format("challenge {} was not decided in {:.0f} s",
                                      Challenges::currentChallengeData.index, raceLimit));
        }
        if (aDriven) bot.Drive();
        aPlayer.Frame();
    }
    bot.Release();
    aPlayer.Frame();
}

// Where `aTarget` says to press, once it can be pressed: a page that is still coming in, or a fade over it,
// is waited for. The failure is the last reason that it could not be.
template <class Target>
Vector2 Reachable(Player& aPlayer, Target aTarget) {
    const float until = aPlayer.simSeconds + pageTimeout;
    while (true) {
        try {
            return aTarget();
        } catch (const Failure&) {
            if (aPlayer.simSeconds > until) throw;
        }
        aPlayer.Frame();
    }
}

// Thrown by the restart action: the run goes on from the next line in a new process.
struct Restart {};

void Perform(Player& aPlayer, const std::string& aLine) {
    const std::vector<std::string> words = Split(aLine, ' ');
    const std::string& action = words[0];
    const auto need = [&](size_t aCount) {
        if (words.size() < aCount + 1) throw Failure(fmt::format("{} needs {} argument(s)", action, aCount));
    };
    const auto waitFor = [&](const std::string& aWhat, auto aCondition, auto aSaw) {
        const float until = aPlayer.simSeconds + pageTimeout;
        while (!aCondition()) {
            if (aPlayer.simSeconds > until)
                throw Failure(fmt::format("{} did not come in {:.0f} s; {}", aWhat, pageTimeout, aSaw()));
            aPlayer.Frame();
        }
    };
    if (action == "click") {
        need(1);
        aPlayer.Tap(Reachable(aPlayer, [&] { return Player::Target(words[1]); }));
    } else if (action == "click-text") {
        need(1);
        const std::string text = Rest(aLine, 1);
        aPlayer.Tap(Reachable(aPlayer, [&] { return TextTarget(text); }));
    } else if (action == "drag") {
        need(2);
        // The place to drop on may only come up once the drag has begun.
        const Vector2 from = Reachable(aPlayer, [&] { return Player::Target(words[1]); });
        aPlayer.MoveTo(from);
        aPlayer.Button(true);
        aPlayer.MoveTo(from + Vector2(1.0f, 1.0f));
        const Handle<SceneObject> to = Player::Shown(words[2]);
        if (!to) {
            aPlayer.Button(false);
            throw Failure(fmt::format("{} is not shown once the drag has begun", words[2]));
        }
        const Vector2 end = Placement::Of(*to).CanvasBounds().Center();
        for (int step = 1; step <= dragSteps; ++step)
            aPlayer.MoveTo(from + (end - from) * (static_cast<float>(step) / static_cast<float>(dragSteps)));
        aPlayer.Button(false);
    } else if (action == "key") {
        need(1);
        aPlayer.KeyChange(KeyOf(words[1]), true);
        aPlayer.KeyChange(KeyOf(words[1]), false);
    } else if (action == "hold") {
        need(2);
        const Key key = KeyOf(words[1]);
        aPlayer.KeyChange(key, true);
        aPlayer.Frames(SecondsOf(words[2]));
        aPlayer.KeyChange(key, false);
    } else if (action == "type") {
        need(1);
        aPlayer.Type(Rest(aLine, 1));
    } else if (action == "wait") {
        need(1);
        aPlayer.Frames(SecondsOf(words[1]));
    } else if (action == "wait-page") {
        need(1);
        waitFor(
            words[1], [&] { return Player::Shown(words[1]) != nullptr; },
            [] { return "the open pages are " + OpenPages(); });
    } else if (action == "wait-text") {
        need(1);
        const std::string text = Rest(aLine, 1);
        waitFor(
            "\"" + text + "\"", [&] { return Sees(text); }, [] { return "the screen shows " + Seen(); });
    } else if (action == "see") {
        need(1);
        const std::string text = Rest(aLine, 1);
        if (!Sees(text))
            throw Failure(fmt::format("\"{}\" is not on the screen, which shows {}", text, Seen()));
    } else if (action == "expect-text") {
        need(1);
        const Handle<SceneObject> object = Player::Shown(words[1]);
        const Handle<UiText> text = object ? object->Get<UiText>() : nullptr;
        if (!text) throw Failure(fmt::format("{} shows no text", words[1]));
        const std::string expected = Rest(aLine, 2);
        if (Readable(*text) != expected)
            throw Failure(fmt::format("{} says \"{}\", not \"{}\"", words[1], Readable(*text), expected));
    } else if (action == "expect-image") {
        need(2);
        const Handle<SceneObject> object = Player::Shown(words[1]);
        const Handle<UiImage> image = object ? object->Get<UiImage>() : nullptr;
        if (!image) throw Failure(fmt::format("{} shows no picture", words[1]));
        const std::string shown = image->sprite ? image->sprite->name : "none";
        if (shown != words[2])
            throw Failure(fmt::format("{} shows the picture {}, not {}", words[1], shown, words[2]));
    } else if (action == "expect-hidden") {
        need(1);
        if (Player::Shown(words[1])) throw Failure(fmt::format("{} is shown", words[1]));
    } else if (action == "expect-stored") {
        need(3);
        const std::string expected = Rest(aLine, 3);
        const std::string stored = StoredValue(words[1], words[2]);
        if (stored != expected)
            throw Failure(
                fmt::format("the stored {} {} is {}, not {}", words[1], words[2], stored, expected));
    } else if (action == "race") {
        if (words.size() > 1 && words[1] != "idle") throw Failure("race takes nothing or idle");
        Race(aPlayer, words.size() == 1);
    } else if (action == "given") {
        throw Failure("given comes before the game starts: at the top, or after a restart");
    } else if (action == "restart") {
        throw Restart{};
    } else if (action == "shot") {
        need(1);
        Graphics::SaveScreenshot(Rest(aLine, 1));
        aPlayer.Frame();
    } else if (action == "show") {
        fmt::print(stderr, "playtest: the open pages are {}; the screen shows {}\n", OpenPages(), Seen());
    } else {
        throw Failure(fmt::format("there is no action called {}", action));
    }
}

// Where a run stands, handed on to the process that goes on after a restart.
struct Progress {
    int line = 0;
    int actions = 0;
    float simSeconds = 0.0f;
    int frames = 0;
    int errors = 0;
    double wallSeconds = 0.0;
    std::string dataFolder;
    bool scratch = false;  // the data folder is the run's own, to remove at the end
    FIELDS(Progress, line, actions, simSeconds, frames, errors, wallSeconds, dataFolder, scratch)
};

// The `given KEY FILE` lines at the top of what is left of the script, and those before them that say
// nothing: each puts the record in FILE, beside the script, into the store as KEY before the game starts.
// Returns the number of lines done.
int PutGivenRecords(const std::filesystem::path& aScript, std::istream& aLines, Progress& aProgress) {
    int done = 0;
    std::vector<std::pair<std::string, std::string>> records;
    for (std::string line; std::getline(aLines, line);) {
        line = Trim(line);
        if (!line.empty() && !line.starts_with('#')) {
            const std::vector<std::string> words = Split(line, ' ');
            if (words[0] != "given") break;
            if (words.size() != 3)
                throw Failure(
                    fmt::format("line {}: given needs a key and a file", aProgress.line + done + 1));
            const std::filesystem::path file = aScript.parent_path() / words[2];
            std::ifstream stream(file);
            if (!stream)
                throw Failure(
                    fmt::format("line {}: cannot read {}", aProgress.line + done + 1, file.string()));
            std::stringstream text;
            text << stream.rdbuf();
            records.emplace_back(words[1], text.str());
            ++aProgress.actions;
        }
        ++done;
    }
    if (records.empty()) return 0;
    PreferenceStore store(aProgress.dataFolder);
    for (auto& [key, text] : records) store.Set(key, std::move(text));
    if (!store.Flush()) throw Failure("the given records could not be stored");
    return done;
}

// Starts this program again with the same arguments; the run goes on from `aProgress`.
[[noreturn]] void StartAgain(const Progress& aProgress) {
    std::fflush(stdout);
    std::fflush(stderr);
    setenv(resumeVariable, ToJson(aProgress).c_str(), 1);
    std::ifstream commandLine("/proc/self/cmdline", std::ios::binary);
    std::vector<std::string> arguments;
    for (std::string argument; std::getline(commandLine, argument, '\0');) arguments.push_back(argument);
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    execv("/proc/self/exe", pointers.data());
    throw std::runtime_error(fmt::format("cannot start the game again: {}", std::strerror(errno)));
}

}  // namespace

int RunScript(const ScriptOptions& anOptions) {
    std::ifstream file(anOptions.file);
    if (!file) throw std::runtime_error(fmt::format("cannot read {}", anOptions.file.string()));
    const Clock::time_point start = Clock::now();
    Progress progress;
    if (const char* resumed = getenv(resumeVariable)) {
        progress = FromJson<Progress>(resumed);
        unsetenv(resumeVariable);
    } else if (anOptions.dataFolder.empty()) {
        progress.dataFolder = MakeScratchFolder().string();
        progress.scratch = true;
    } else {
        progress.dataFolder = std::filesystem::absolute(anOptions.dataFolder).string();
    }

    std::string failure;
    int lineNumber = 0;
    bool restart = false;
    try {
        std::ifstream lines(anOptions.file);
        for (std::string skipped; lineNumber < progress.line && std::getline(lines, skipped);) ++lineNumber;
        progress.line += PutGivenRecords(anOptions.file, lines, progress);
        lineNumber = 0;
    } catch (const Failure& error) {
        failure = error.what();
    }
    std::vector<std::string> missing;
    int errors = 0;
    float simSeconds = 0.0f;
    int frames = 0;
    {
        Session session(
            {.size = anOptions.size, .dataFolder = progress.dataFolder, .lowDetail = anOptions.lowDetail});
        Player player(session);
        if (!session.Start()) failure = "the game did not start";
        std::string line;
        while (failure.empty() && !restart && std::getline(file, line)) {
            if (++lineNumber <= progress.line) continue;
            line = Trim(line);
            if (line.empty() || line.starts_with('#')) continue;
            try {
                Perform(player, line);
                ++progress.actions;
            } catch (const Failure& error) {
                failure = fmt::format("line {}: {}", lineNumber, error.what());
            } catch (const Restart&) {
                ++progress.actions;
                restart = true;
            }
        }
        missing = session.MissingResources();
        errors = session.Errors();
        simSeconds = player.simSeconds;
        frames = player.frames;
    }
    progress.errors += errors;
    progress.simSeconds += simSeconds;
    progress.frames += frames;
    progress.wallSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    for (const std::string& address : missing) fmt::print(stderr, "playtest: missing {}\n", address);
    if (restart && missing.empty()) {
        progress.line = lineNumber;
        StartAgain(progress);
    }
    if (!failure.empty()) fmt::print(stderr, "playtest: {}\n", failure);
    if (progress.scratch) {
        std::error_code ignored;
        std::filesystem::remove_all(progress.dataFolder, ignored);
    }

    Report report;
    report.Add("result", failure.empty() ? "Passed" : "Failed");
    report.Add("actions", progress.actions);
    if (!failure.empty()) report.Add("failure", failure);
    report.Add("simSeconds", static_cast<double>(progress.simSeconds));
    report.Add("wallSeconds", progress.wallSeconds);
    report.Add("frames", progress.frames);
    report.Add("errors", progress.errors);
    report.Add("missing", static_cast<int>(missing.size()));
    fmt::print("{}\n", report.Line());
    std::fflush(stdout);  // the report must survive a failure while the game shuts down
    return failure.empty() && progress.errors == 0 && missing.empty() ? 0 : 1;
}
