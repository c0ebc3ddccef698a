#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/services/Services.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiModule.h"
#include "foundation/Game.h"
#include "services/RemoteConfigControl.h"
#include "support/TestSupport.h"

// An ad-mediation service whose fill the test decides. Loads and shows are counted; events come only when
// the test raises them, as from the network, on the main thread.
class ScriptedAds : public AdMediation {
public:
    void Initialize(const std::string& aKey, std::function<void()> anOnDone) override {
        key = aKey;
        MainThread::Post([this, anOnDone] {
            initialized = true;
            anOnDone();
        });
    }
    bool IsInitialized() const override { return initialized; }
    void Subscribe(Units aUnit, Listener aListener) override { listeners[aUnit] = std::move(aListener); }
    void Load(Units aUnit, const std::string& aUnitId) override {
        ++loads[aUnit];
        unitIds[aUnit] = aUnitId;
        loadTimes[aUnit].push_back(Time::Now());
    }
    bool IsReady(Units aUnit) const override { return ready.contains(aUnit) && ready.at(aUnit); }
    void Show(Units aUnit) override {
        ++shows[aUnit];
        ready[aUnit] = false;
    }
    void CreateBanner(const std::string&, BannerPositions) override { ++bannersCreated; }
    void SetBannerParameter(const std::string&, const std::string&) override {}
    void ShowBanner() override { ++bannerShows; }
    void HideBanner() override {}
    void DestroyBanner() override {}

    void Raise(Units aUnit, Events anEvent, AdInfo anInfo = {}) {
        if (listeners.contains(aUnit)) listeners[aUnit](anEvent, anInfo);
    }

    bool initialized = false;
    std::string key;
    std::map<Units, std::string> unitIds;
    std::map<Units, Listener> listeners;
    std::map<Units, int> loads, shows;
    std::map<Units, std::vector<float>> loadTimes;
    std::map<Units, bool> ready;
    int bannersCreated = 0, bannerShows = 0;
};

// A remote-values service that answers only when the test says so.
class ScriptedRemoteValues : public RemoteValues {
public:
    void CheckDependencies(std::function<void(Dependencies)> anOnDone) override { onDependencies = anOnDone; }
    void SetDefaults(Values aDefaults, Continuation anOnDone) override {
        defaults = std::move(aDefaults);
        onDefaults = anOnDone;
    }
    void Fetch(Continuation anOnDone) override { onFetch = anOnDone; }
    void Activate(Continuation anOnDone) override { onActivate = anOnDone; }
    FetchInfo Info() const override { return info; }
    double GetValue(const std::string& aKey) const override {
        if (const auto found = values.find(aKey); found != values.end()) return found->second;
        return defaults.contains(aKey) ? defaults.at(aKey) : 0.0;
    }

    std::function<void(Dependencies)> onDependencies;
    Continuation onDefaults, onFetch, onActivate;
    Values defaults, values;
    FetchInfo info;
};

// The engine on the baked content with the interface's canvas module, the player's files in a scratch folder
// and the game's log switched on.
class ServicesTest : public testing::Test {
protected:
    ServicesTest() {
        Application::SetDataFolder(folder.Path());
        Engine::Install(ContentFolder());
        InstallUi();
        Game::initialized = true;
    }

    template <class T>
    Handle<T> Place(std::string_view aName = "Services") {
        return SceneObject::Create(aName)->Add<T>();
    }

    // A remote-values component whose fields the test sets, without asking any service.
    Handle<RemoteConfigControl> Switches() {
        if (!Services::remoteValues) Services::remoteValues = std::make_shared<ScriptedRemoteValues>();
        const Handle<RemoteConfigControl> remote = SceneObject::Create("Remote")->Add<RemoteConfigControl>();
        RemoteConfigControl::instance = remote;
        return remote;
    }

    ScratchFolder folder;
    LogCapture log;
};
