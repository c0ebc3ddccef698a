#include "playtest/MonkeyCommand.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <set>

#include "challenges/Challenges.h"
#include "engine/base/Enums.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "foundation/Data.h"
#include "foundation/User.h"
#include "interface/Interface.h"
#include "interface/InterfaceScript.h"
#include "playtest/Player.h"
#include "playtest/Report.h"
#include "playtest/Session.h"
#include "vehicles/Vehicles.h"

namespace {

using Clock = std::chrono::steady_clock;

// The same screen for this long makes the monkey look for a way out, and this long again without one is a
// state that cannot be left.
constexpr float restlessAfter = 120.0f;
constexpr float wayOutTime = 60.0f;
constexpr int richMoney = 50'000'000;
constexpr int richLevel = 40;
// How often the resident memory is written down, in simulated seconds.
constexpr float memoryEvery = 600.0f;

const Key playerKeys[] = {Key::Up,        Key::Down, Key::Left,  Key::Right, Key::W,      Key::A,
                          Key::S,         Key::D,    Key::Space, Key::Enter, Key::Escape, Key::Tab,
                          Key::LeftShift, Key::Q,    Key::E,     Key::F,     Key::C,      Key::Backspace};
// Wide, square-ish and upright, as windows and phones come; small, so that drawing stays quick.
const Resolution sizes[] = {{640, 360}, {320, 180}, {480, 360}, {360, 640}, {568, 320}, {400, 400}};

// What the player sees, coarsely: the scene, the open pages and the state of the challenge.
std::string Signature() {
    std::string signature = Scene::Name();
    if (const Handle<InterfaceScript> interface = Interface::currentInterface) {
        for (const Handle<SceneObject>& page : interface->Object().Children())
            if (page->IsActive()) signature += "|" + page->Name();
    }
    return signature + "|" + EnumName(Challenges::currentChallengeData.challengeState);
}

// Every point that a finger could press something at, on the canvas that is shown.
std::vector<Vector2> PressablePoints() {
    std::vector<Vector2> points;
    const Handle<Canvas> canvas = Canvas::Shown();
    if (!canvas) return points;
    canvas->ForEachGraphic([&](const ShownGraphic& aShown) {
        if (!aShown.IsPointerTarget()) return;
        // The button may sit on the graphic's object or on one of its parents.
        Handle<SceneObject> object = aShown.graphic->Object();
        Handle<Button> button;
        for (Handle<SceneObject> at = object; at && !button; at = at->Parent()) button = at->Get<Button>();
        if (!button || !button->interactable || !button->IsEnabled()) return;
        const Vector2 middle = aShown.placement.CanvasBounds().Center();
        const Handle<SceneObject> hit = aShown.clip.Contains(middle) ? canvas->HitTest(middle) : nullptr;
        if (hit && hit->IsChildOf(button->Object())) points.push_back(middle);
    });
    return points;
}

// What the monkey did, to show that it reached what it should.
struct Deeds {
    int resizes = 0;
    int minimised = 0;
    int padsPlugged = 0;
    int quits = 0;
};

// Owns every vehicle of the garage and every weapon, with money and levels to spare.
void MakeRich() {
    UserProgressData& progress = User::progress;
    progress.money = richMoney;
    progress.level = richLevel;
    progress.XP = User::LevelToXP(richLevel);
    progress.challenges.clear();
    for (int number = 1; number < UserProgressData::challengeCount; ++number)
        progress.challenges.push_back(number);
    for (const std::string& name : Vehicles::vehicleDisplayOrder) {
        if (std::ranges::find(progress.unlockedVehicles, name) != progress.unlockedVehicles.end()) continue;
        // The content command names what is missing; the monkey plays on with what there is.
        const DicEntry* records = Data::vehicles.Find("VehicleData");
        if (!records || !records->d().Find(name)) {
            fmt::print(stderr, "playtest: the rich profile goes without {}, which has no data\n", name);
            continue;
        }
        if (User::GetUserVehicleCount(name) == 0) User::SetupVehicle(name);
        progress.unlockedVehicles.push_back(name);
    }
    if (const DicEntry* weapons = Data::shared.Find("Weapons")) {
        for (const auto& [key, entry] : weapons->d()) {
            if (entry.d().Find("level") &&
                std::ranges::find(progress.unlockedWeapons, key) == progress.unlockedWeapons.end())
                progress.unlockedWeapons.push_back(key);
        }
    }
    User::Save();
}

// As the game is launched anew: the pages and everything else that outlives a track go too, or the start
// would build a second interface beside the old one, and the old one would keep the screen.
void StartTheGameAgain() {
    Scene::Clear();
    Interface::initialized = false;
    Scene::Load("Start");
}

class Monkey {
public:
    Monkey(Player& aPlayer, unsigned long long aSeed) : player(aPlayer), random(aSeed) {}

    // One thing a restless person might do.
    void Act() {
        const int choice = Roll(100);
        if (choice < 40) {
            TapSomething();
        } else if (choice < 50) {
            player.Tap(RandomPoint());
        } else if (choice < 58) {
            player.Drag(RandomPoint(), RandomPoint(), 1 + Roll(12));
        } else if (choice < 78) {
            HoldKey(playerKeys[Roll(std::size(playerKeys))], 0.05f + Uniform() * 3.0f);
        } else if (choice < 83) {
            HoldKey(Key::Escape, 0.05f);  // the pause, or back
        } else if (choice < 86) {
            const Resolution size = sizes[Roll(std::size(sizes))];
            Screen::SetResolution(size.width, size.height, false);
            ++deeds.resizes;
            player.Frame();
        } else if (choice < 89) {
            player.Focus(false);
            player.Minimise(true);
            ++deeds.minimised;
            player.Frames(Uniform() * 2.0f);
            player.Minimise(false);
            player.Focus(true);
        } else if (choice < 92) {
            if (player.PadPlugged()) {
                player.UnplugPad();
            } else {
                player.PlugPad();
                ++deeds.padsPlugged;
            }
        } else {
            player.Frames(Uniform() * 4.0f);  // watching
        }
    }

    // Tries what a player would to get away from a screen: the back key, and every button in turn.
    void LookForAWayOut() {
        HoldKey(Key::Escape, 0.1f);
        const std::vector<Vector2> points = PressablePoints();
        if (points.empty()) {
            player.Frame();
        } else {
            player.Tap(points[nextWayOut++ % points.size()]);
        }
        player.Frames(0.5f);
    }

    Deeds deeds;

private:
    int Roll(size_t aCount) { return static_cast<int>(random() % aCount); }
    float Uniform() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(random); }

    Vector2 RandomPoint() {
        const Handle<Canvas> canvas = Canvas::Shown();
        const Vector2 size = canvas ? canvas->Size() : Vector2(1280.0f, 720.0f);
        return {(Uniform() - 0.5f) * size.x, (Uniform() - 0.5f) * size.y};
    }

    void TapSomething() {
        const std::vector<Vector2> points = PressablePoints();
        if (points.empty()) {
            player.Frame();
            return;
        }
        player.Tap(points[Roll(points.size())]);
    }

    void HoldKey(Key aKey, float aSeconds) {
        player.KeyChange(aKey, true);
        player.Frames(aSeconds);
        player.KeyChange(aKey, false);
    }

    Player& player;
    std::mt19937_64 random;
    size_t nextWayOut = 0;
};

}  // namespace

int RunMonkey(const MonkeyOptions& anOptions) {
    const Clock::time_point start = Clock::now();
    Session session({.size = anOptions.size, .lowDetail = true, .draws = anOptions.draws});
    Player player(session);
    std::vector<std::string> stuck;
    std::set<std::string> pages;
    int racesEntered = 0;
    int pauses = 0;
    std::vector<double> residentMiB;
    Deeds deeds;
    const bool started = session.Start();
    if (started) {
        Random::Seed(anOptions.seed);
        Monkey monkey(player, anOptions.seed);
        bool rich = false;
        std::string signature = Signature();
        float since = player.simSeconds;
        float nextMemory = 0.0f;
        bool racing = false;  // counting down
        bool paused = false;
        while (player.simSeconds < anOptions.seconds) {
            if (Application::QuitRequested()) {
                if (Application::ExitCode() != 0) break;
                // A player who quits starts the game again.
                ++monkey.deeds.quits;
                fmt::print(stderr, "playtest: at {:.0f} s the monkey quit, and starts the game again\n",
                           player.simSeconds);
                Application::StartAgain();
                StartTheGameAgain();
                player.Frame();
            }
            if (player.simSeconds >= nextMemory) {
                residentMiB.push_back(ResidentMiB());
                nextMemory += memoryEvery;
            }
            if (!rich && player.simSeconds >= anOptions.seconds * 0.5f) {
                rich = true;
                fmt::print(stderr, "playtest: the monkey goes on from a rich profile\n");
                MakeRich();
                StartTheGameAgain();
            }
            const float restless = player.simSeconds - since;
            if (restless > restlessAfter + wayOutTime) {
                stuck.push_back(
                    fmt::format("at {:.0f} s the game could not leave {}", player.simSeconds, signature));
                fmt::print(stderr, "playtest: {}\n", stuck.back());
                since = player.simSeconds;
            }
            restless > restlessAfter ? monkey.LookForAWayOut() : monkey.Act();
            bool pauseShown = false;
            bool countingDown = false;
            if (const Handle<InterfaceScript> interface = Interface::currentInterface) {
                for (const Handle<SceneObject>& page : interface->Object().Children()) {
                    if (!page->IsActive()) continue;
                    pages.insert(page->Name());
                    pauseShown = pauseShown || page->Name() == "Pause";
                    countingDown = countingDown || page->Name() == "Countdown";
                }
            }
            pauses += pauseShown && !paused ? 1 : 0;
            paused = pauseShown;
            // Every race starts with its count-down.
            racesEntered += countingDown && !racing ? 1 : 0;
            racing = countingDown;
            const std::string now = Signature();
            if (now != signature) {
                signature = now;
                since = player.simSeconds;
            }
        }
        residentMiB.push_back(ResidentMiB());
        deeds = monkey.deeds;
    }
    const std::vector<std::string> missing = session.MissingResources();
    for (const std::string& address : missing) fmt::print(stderr, "playtest: missing {}\n", address);
    const int errors = (started ? 0 : 1) + session.Errors() + static_cast<int>(stuck.size() + missing.size());

    Report report;
    report.Add("simSeconds", static_cast<double>(player.simSeconds));
    report.Add("wallSeconds", std::chrono::duration<double>(Clock::now() - start).count());
    report.Add("frames", player.frames);
    report.Add("pagesVisited", static_cast<int>(pages.size()));
    report.Add("pages", std::vector<std::string>(pages.begin(), pages.end()));
    report.Add("racesEntered", racesEntered);
    report.Add("pauses", pauses);
    report.Add("resizes", deeds.resizes);
    report.Add("minimised", deeds.minimised);
    report.Add("padsPlugged", deeds.padsPlugged);
    report.Add("quits", deeds.quits);
    report.Add("rssMiB", residentMiB);
    report.Add("peakRssMiB", PeakResidentMiB());
    report.Add("errors", errors);
    report.Add("stuck", stuck);
    report.Add("missing", static_cast<int>(missing.size()));
    fmt::print("{}\n", report.Line());
    std::fflush(stdout);
    return errors > 0 ? 1 : 0;
}
