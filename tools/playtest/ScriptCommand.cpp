#include "playtest/ScriptCommand.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <fstream>

#include "engine/base/Strings.h"
#include "engine/input/Controls.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Placement.h"
#include "engine/ui/UiText.h"
#include "playtest/Player.h"
#include "playtest/Report.h"
#include "playtest/Session.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr float pageTimeout = 30.0f;
constexpr int dragSteps = 10;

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
    for (int word = 0; word < aWords; ++word) {
        at = aLine.find_first_not_of(' ', at);
        at = aLine.find(' ', at);
        if (at == std::string::npos) return {};
    }
    return aLine.substr(aLine.find_first_not_of(' ', at) == std::string::npos
                            ? aLine.size()
                            : aLine.find_first_not_of(' ', at));
}

void Perform(Player& aPlayer, const std::string& aLine) {
    const std::vector<std::string> words = Split(aLine, ' ');
    const std::string& action = words[0];
    const auto need = [&](size_t aCount) {
        if (words.size() < aCount + 1) throw Failure(fmt::format("{} needs {} argument(s)", action, aCount));
    };
    if (action == "click") {
        need(1);
        aPlayer.Tap(Player::Target(words[1]));
    } else if (action == "drag") {
        need(2);
        const Vector2 from = Player::Target(words[1]);
        const Handle<SceneObject> to = Player::Shown(words[2]);
        if (!to) throw Failure(fmt::format("{} is not shown", words[2]));
        const Vector2 end = Placement::Of(*to).CanvasBounds().Center();
        aPlayer.Drag(from, end, dragSteps);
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
        const float until = aPlayer.simSeconds + pageTimeout;
        while (!Player::Shown(words[1])) {
            if (aPlayer.simSeconds > until) throw Failure(fmt::format("{} was not shown in time", words[1]));
            aPlayer.Frame();
        }
    } else if (action == "expect-text") {
        need(1);
        const Handle<SceneObject> object = Player::Shown(words[1]);
        const Handle<UiText> text = object ? object->Get<UiText>() : nullptr;
        if (!text) throw Failure(fmt::format("{} shows no text", words[1]));
        const std::string expected = Rest(aLine, 2);
        if (text->text != expected)
            throw Failure(fmt::format("{} says \"{}\", not \"{}\"", words[1], text->text, expected));
    } else if (action == "shot") {
        need(1);
        Graphics::SaveScreenshot(Rest(aLine, 1));
        aPlayer.Frame();
    } else {
        throw Failure(fmt::format("there is no action called {}", action));
    }
}

}  // namespace

int RunScript(const ScriptOptions& anOptions) {
    std::ifstream file(anOptions.file);
    if (!file) throw std::runtime_error(fmt::format("cannot read {}", anOptions.file.string()));
    const Clock::time_point start = Clock::now();
    Session session({.size = anOptions.size, .dataFolder = anOptions.dataFolder});
    std::string failure;
    int lineNumber = 0, actions = 0;
    Player player(session);
    if (!session.Start()) failure = "the game did not start";
    std::string line;
    while (failure.empty() && std::getline(file, line)) {
        ++lineNumber;
        line = Trim(line);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            Perform(player, line);
            ++actions;
        } catch (const Failure& error) {
            failure = fmt::format("line {}: {}", lineNumber, error.what());
        }
    }
    const std::vector<std::string> missing = session.MissingResources();
    for (const std::string& address : missing) fmt::print(stderr, "playtest: missing {}\n", address);
    if (!failure.empty()) fmt::print(stderr, "playtest: {}\n", failure);

    Report report;
    report.Add("result", failure.empty() ? "Passed" : "Failed");
    report.Add("actions", actions);
    if (!failure.empty()) report.Add("failure", failure);
    report.Add("simSeconds", static_cast<double>(player.simSeconds));
    report.Add("wallSeconds", std::chrono::duration<double>(Clock::now() - start).count());
    report.Add("frames", player.frames);
    report.Add("errors", session.Errors());
    report.Add("missing", static_cast<int>(missing.size()));
    fmt::print("{}\n", report.Line());
    std::fflush(stdout);  // the report must survive a failure while the game shuts down
    return failure.empty() && session.Errors() == 0 && missing.empty() ? 0 : 1;
}
