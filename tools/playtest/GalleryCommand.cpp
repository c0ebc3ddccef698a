#include "playtest/GalleryCommand.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "challenges/Challenges.h"
#include "engine/render/ContactSheet.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "interface/Interface.h"
#include "interface/InterfaceScript.h"
#include "playtest/Report.h"
#include "playtest/Session.h"
#include "view/Photographer.h"

namespace {

constexpr int pictureWidth = 400;
constexpr int pictureHeight = 225;
constexpr int pageFrames = 45;  // long enough for a page's opening animation
constexpr int loadFrameLimit = 1800;
const char* const trackViews[] = {"Waypoint001", "Waypoint040", "Waypoint080", "Waypoint120"};

// A weapon that is part of its vehicle has an empty resource; its frame shows what it makes instead.
struct StandIn {
    const char* weapon;
    const char* effect;
};
constexpr StandIn standIns[] = {
    {"Prefabs/Weapons/MainGun_Prefab", "Prefabs/Effects/MuzzleFlashes/MainGunMuzzleFlash_Prefab"},
    {"Prefabs/Weapons/AutoGuns_Prefab", "Prefabs/Effects/MuzzleFlashes/AutoGunMuzzleFlash_Prefab"},
    {"Prefabs/Weapons/MobileRedeemer_Prefab", "Prefabs/Effects/Projectiles/ScudMissileLaunchEffect_Prefab"},
    {"Prefabs/Weapons/FireTrail_Prefab", "Prefabs/Effects/Car/CarWheelFire_Prefab"},
    {"Prefabs/Weapons/DFA_Prefab", "Prefabs/Effects/Explosions/DFAExplosion_Prefab"},
};

// The horse's rig lies on its side until the game's set-up gives it a quarter turn; the sheet stands it up
// the same way.
struct Pose {
    const char* address;
    std::array<float, 3> turn;
};
constexpr Pose poses[] = {{"Prefabs/Vehicles/Cars/Horse_Prefab", {90.0f, 0.0f, 0.0f}}};

struct Sheet {
    const char* file;
    std::vector<std::string> folders;
    ViewOptions options;
};

std::vector<std::string> ScenesIn(const std::string& aFolder, std::string_view aPrefix = {}) {
    std::vector<std::string> found;
    for (std::string& address : Resources::List(aFolder, ".scene")) {
        const std::string name = std::filesystem::path(address).filename().string();
        if (name.starts_with(aPrefix)) found.push_back(std::move(address));
    }
    return found;
}

// Every page of the garage's interface, opened one at a time over the garage.
int ShootPages(Session& aSession, const std::filesystem::path& aFile) {
    Challenges::Create(Challenges::GetChallengeData(0));
    for (int frame = 0; frame < loadFrameLimit && !Challenges::currentTrackData; ++frame)
        aSession.Step(Session::frameTime);
    // The garage's own pages and the race's live on different canvases.
    ContactSheet sheet;
    int count = 0;
    for (const Handle<InterfaceScript>& interface : std::vector(Interface::allInterfaces)) {
        if (!interface) continue;
        for (const Handle<SceneObject>& page : interface->Object().Children()) {
            if (!page) continue;
            interface->CloseActivePanels();
            page->SetActive(true);
            for (int frame = 0; frame < pageFrames; ++frame) aSession.Step(Session::frameTime);
            sheet.Add(Graphics::CaptureScreen().Resized(pictureWidth, pictureHeight), page->Name());
            if (page) page->SetActive(false);
            ++count;
        }
    }
    sheet.Compose(6).SavePng(aFile);
    return count;
}

std::vector<Photograph> ShootStandIn(const std::string& anAddress, const ViewOptions& anEffectFraming) {
    const auto standIn = std::ranges::find(standIns, anAddress, &StandIn::weapon);
    if (standIn == std::end(standIns)) return {};
    std::vector<Photograph> photographs = Photographer(anEffectFraming, standIn->effect).Shoot();
    const std::string weapon = std::filesystem::path(anAddress).filename().string();
    for (Photograph& photograph : photographs) photograph.caption = weapon + ": " + photograph.caption;
    return photographs;
}

int ShootSheet(const Sheet& aSheet, const std::filesystem::path& aFolder,
               const ViewOptions& anEffectFraming) {
    ContactSheet sheet;
    int count = 0;
    for (const std::string& folder : aSheet.folders) {
        for (const std::string& address : ScenesIn(folder)) {
            ViewOptions options = aSheet.options;
            if (const auto pose = std::ranges::find(poses, address, &Pose::address); pose != std::end(poses))
                options.turn = pose->turn;
            std::vector<Photograph> photographs;
            {
                Photographer photographer(options, address);
                if (!photographer.ShowsNothing()) photographs = photographer.Shoot();
            }
            if (photographs.empty()) photographs = ShootStandIn(address, anEffectFraming);
            // Nothing to stand in for it: the empty frame shows the fault.
            if (photographs.empty()) photographs = Photographer(options, address).Shoot();
            for (auto& [image, caption] : photographs) sheet.Add(std::move(image), caption);
            ++count;
        }
    }
    if (count > 0) sheet.Compose().SavePng(aFolder / aSheet.file);
    return count;
}

ViewOptions Framing(std::vector<std::array<float, 2>> someOrbits) {
    ViewOptions options;
    options.size = {pictureWidth, pictureHeight};
    options.orbits = std::move(someOrbits);
    return options;
}

}  // namespace

int RunGallery(const std::filesystem::path& aFolder) {
    std::filesystem::create_directories(aFolder);
    Session session({.size = {1280, 720}});
    Report report;
    if (!session.Start()) throw std::runtime_error("the game did not start");
    report.Add("pages", ShootPages(session, aFolder / "pages.png"));

    // From here on the pictures are of resources alone, each on its own stage.
    Scene::Clear();
    Graphics::drawsEveryFrame = false;
    // Framed by where the particles have gone, so that a muzzle flash fills its frame as a nuke does.
    ViewOptions effects = Framing({{30.0f, 20.0f}});
    effects.times = {0.04f, 0.25f, 0.8f};  // the flash, the fireball and the smoke
    effects.emitted = 12;
    const Sheet sheets[] = {
        {"vehicles.png", {"Prefabs/Vehicles/Cars"}, Framing({{40.0f, 16.0f}, {200.0f, 10.0f}})},
        {"weapons.png", {"Prefabs/Weapons"}, Framing({{40.0f, 20.0f}})},
        {"projectiles.png", {"Prefabs/Projectiles", "Prefabs/Turrets"}, Framing({{40.0f, 20.0f}})},
        {"effects.png", {"Prefabs/Effects"}, effects},
    };
    for (const Sheet& sheet : sheets)
        report.Add(std::filesystem::path(sheet.file).stem().string(), ShootSheet(sheet, aFolder, effects));
    ContactSheet trackSheet;
    int trackCount = 0;
    for (const std::string& address : ScenesIn("Scenes", "Track")) {
        // Along the driving line, from the start and at three points further on, as far as the line goes.
        for (size_t views = std::size(trackViews); views > 0; --views) {
            ViewOptions options;
            options.size = {pictureWidth, pictureHeight};
            options.chased.assign(std::begin(trackViews), std::begin(trackViews) + views);
            try {
                std::vector<Photograph> photographs = Photographer(options, address).Shoot();
                const std::string track = std::filesystem::path(address).filename().string();
                for (auto& [image, caption] : photographs)
                    trackSheet.Add(std::move(image), track + " " + caption);
                ++trackCount;
                break;
            } catch (const std::exception&) {
                Scene::Clear();  // a track with a shorter line
            }
        }
    }
    if (trackCount > 0)
        trackSheet.Compose(static_cast<int>(std::size(trackViews))).SavePng(aFolder / "tracks.png");
    report.Add("tracks", trackCount);
    report.Add("errors", session.Errors());
    fmt::print("{}\n", report.Line());
    std::fflush(stdout);
    return session.Errors() > 0 ? 1 : 0;
}
