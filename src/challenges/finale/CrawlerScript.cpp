/*
 * Moves the crawler through its own states, one update step per frame, and offers the finale
 * switches for its hatch, doors, arrows, boosters and sky. SetState() clears the duration and does
 * a state's entry work; the update steps and the booster flames often assign the state directly
 * and skip both. From GoingDown on, the steps chain themselves through crash, grind and nuke until
 * PostNuke. StartUp() has to run first, since it looks up the parts that the other methods use.
 */
#include "challenges/finale/CrawlerScript.h"

#include <algorithm>

#include "challenges/Challenges.h"
#include "challenges/finale/Challenge37Script.h"
#include "challenges/finale/FinaleProps.h"
#include "combat/effects/Rotate.h"
#include "combat/effects/TextureScrollingScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Enums.h"
#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/render/Environment.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Audio.h"
#include "foundation/Loader.h"
#include "foundation/Utils.h"
#include "vehicles/cameras/Cameras.h"

namespace {

constexpr float loopDistance = 100.0f;

bool ChallengeFinished() {
    return Challenges::currentChallengeData.challengeState == ChallengeStates::Finished;
}

void Shake(float aDuration, float aPower) {
    if (Cameras::activeCamera)
        Cameras::AddShake(Cameras::activeCamera->Position(), aDuration, Random::InsideUnitSphere(), aPower);
}

// The machine's loops sit on the audio holder, so that a stop by name finds them.
void PlayLoop(const char* aSound, float aVolume) {
    if (Audio::audio) Audio::PlaySFX3D(aSound, Audio::audio, aVolume, -1, 0.0f, loopDistance);
}

}  // namespace

void CrawlerScript::OnCreate() {
    StartUp();
}

void CrawlerScript::StartUp() {
    // Makes a second call harmless, so this can be called from elsewhere as well as from
    // OnCreate().
    if (started) return;
    started = true;
    // The second entry is where the top part begins its dive in GoingDown.
    positions = {Vector3{}, Vector3{-70.0f, 150.0f, 0.0f}, Vector3{}};
    duration = 0.0f;
    top = Object().Find("CrawlerTop");
    bottom = Object().Find("CrawlerBottom");
    arrowsStage1 = Object().Find("CrawlerBottom/CrawlerArrowsStage1");
    arrowsStage2 = Object().Find("CrawlerTop/CrawlerArrowsStage2");
    arrowsLaunch = Object().Find("CrawlerTop/CrawlerArrowsLaunch");
    arrowsJump = Object().Find("CrawlerTop/CrawlerArrowsJump");
    creditsRollDummy = Utils::FindChild(Object(), "CreditsRollReset_Dummy");
    track13Skybox = Loader::LoadMaterial("Tracks/Track13/Track13Skybox_Material", true);
    track13SkyboxFalling = Loader::LoadMaterial("Tracks/Track13/Track13SkyboxFalling_Material", true);
    SetSkybox(track13Skybox);
    if (const Handle<SceneObject> tracks = Object().Find("CrawlerBottom/CrawlerBottomTracks"))
        trackScrolling = tracks->Get<TextureScrollingScript>();
}

void CrawlerScript::SetSkybox(const Asset<Material>& aSky) const {
    if (aSky) Environment::Current().sky = aSky;
}

// Without a top part the result is an empty handle, so callers need to test just the result.
Handle<SceneObject> CrawlerScript::TopChild(const std::string& aPath) const {
    return top ? top->Find(aPath) : Handle<SceneObject>{};
}

void CrawlerScript::Reset() {
    Object().SetLocalPosition({});
    SetActiveTopBoosters(false);
    SetHatchOpen(false);
    SetCrawlerBoosterFlames(false);
}

void CrawlerScript::SetState(States aState) {
    Log::Info("[CrawlerScript] SetState(): {}", EnumName(aState));
    state = aState;
    duration = 0.0f;
    switch (aState) {
        // A flame call that is still waiting would otherwise fire later and put the halted crawler
        // into Launching.
        case States::Idle: CancelCalls("SetCrawlerBoosterFlames"); break;
        case States::GoingDown: {
            // The loop may be running already from ExplodeBoosters; then it is neither doubled nor
            // moved to another position.
            if (!Audio::IsPlaying("BossLosingAltitudeLoop")) {
                PlayLoop("Challenge37/BossLosingAltitudeLoop", 1.0f);
                // The fall is heard from its middle, where the engines already scream.
                for (const Audio::Source& source : Audio::FindAudioSource("BossLosingAltitudeLoop_SFX"))
                    if (source) source->Seek(5.0f);
            }
            if (bottom) {
                // The bottom part is handed to the track root, so it no longer hangs on the
                // crawler, and is then hidden.
                if (Challenge37Script::instance && Challenge37Script::instance->set.trackRoot)
                    bottom->SetParent(Challenge37Script::instance->set.trackRoot.Get());
                bottom->SetActive(false);
            }
            if (top) {
                top->SetRotation(Quaternion::Euler(-20.0f, -10.0f, -5.0f));
                top->SetPosition(positions[1]);
            }
            // Takes back the falling sky that ExplodeBoosters put up.
            SetSkybox(track13Skybox);
            break;
        }
        case States::ExplodeBoosters:
            SetSkybox(track13SkyboxFalling);
            SetupBoosterExplosions();
            break;
        default: break;
    }
}

void CrawlerScript::SetSpinning(SceneObject& anObject, bool aState) const {
    for (const Handle<Rotate>& spinner : anObject.GetAll<Rotate>()) spinner->SetEnabled(aState);
}

// The boosters spin at once, while their flames follow after a delay. That call carries the name
// by which Idle cancels it.
void CrawlerScript::SetActiveTopBoosters(bool aState) {
    for (int i = 1; i <= boosterCount; ++i)
        if (const Handle<SceneObject> booster = TopChild("CrawlerTopBooster" + std::to_string(i)))
            SetSpinning(*booster, aState);
    if (const Handle<SceneObject> off = TopChild("CrawlerTopBoostersOff")) off->SetActive(!aState);
    if (aState)
        CallAfter(boosterFlamesDelay, "SetCrawlerBoosterFlames", [this] { SetCrawlerBoosterFlames(true); });
}

// Switching on does more than show the flames: it swaps the start sound for the engine loop and
// puts the crawler into Launching. Switching off returns early, so Reset() can use it without
// changing the state.
void CrawlerScript::SetCrawlerBoosterFlames(bool aState) {
    for (int i = 1; i <= boosterCount; ++i) {
        if (const Handle<SceneObject> flame = TopChild("CrawlerBoosterFlame" + std::to_string(i))) {
            flame->SetActive(aState);
            SetSpinning(*flame, aState);
        }
    }
    if (!aState) return;
    Audio::StopSFX("BossJetEnginesStart");
    PlayLoop("Challenge37/BossJetEnginesLoop", 0.5f);
    state = States::Launching;
}

void CrawlerScript::SetHatchOpen(bool aState) const {
    const Handle<SceneObject> hatch = Object().Find("CrawlerBottom/CrawlerBottomRearHatch");
    if (const Handle<HatchOpenScript> motion =
            hatch ? hatch->Get<HatchOpenScript>() : Handle<HatchOpenScript>{})
        motion->SetState(aState ? HatchOpenScript::States::Open : HatchOpenScript::States::Close);
}

void CrawlerScript::SetDoorOpen(int aDoorNumber, bool aState) const {
    if (aState) {
        // The sounds play whether or not a door of that number is found.
        Audio::PlaySFX("Challenge37/DoorOpenSiren");
        Audio::PlaySFX("Challenge37/DoorOpen");
    } else {
        Audio::PlaySFX("Challenge37/DoorClose");
    }
    const std::string door = "CrawlerTopDoor" + std::to_string(aDoorNumber);
    if (const Handle<SceneObject> found = TopChild(door))
        if (const Handle<DoorOpenScript> motion = found->Get<DoorOpenScript>())
            motion->SetState(aState ? DoorOpenScript::States::Open : DoorOpenScript::States::Close);
    // The proxy is the door's opposite, present while it is closed. It switches in this same call
    // and does not wait for the door's motion script.
    if (const Handle<SceneObject> proxy = TopChild(door + "Proxy")) proxy->SetActive(!aState);
}

void CrawlerScript::ResetArrows() const {
    for (const Handle<SceneObject>& arrows : {arrowsStage1, arrowsStage2, arrowsLaunch, arrowsJump})
        if (arrows) arrows->SetActive(false);
}

void CrawlerScript::SetupBoosterExplosions() {
    // Emptied first, so that entering the state again does not list a flame twice.
    boosters.clear();
    for (int i = 1; i <= boosterCount; ++i)
        if (const Handle<SceneObject> flame = TopChild("CrawlerBoosterFlame" + std::to_string(i)))
            boosters.push_back(flame);
    perBoosterDelay = 0.1f;
    if (!Audio::IsPlaying("BossLosingAltitudeLoop")) PlayLoop("Challenge37/BossLosingAltitudeLoop", 1.0f);
}

void CrawlerScript::OnFrame() {
    // Stored once per frame for the update steps, which read it instead of taking it as a
    // parameter.
    deltaTime = Time::Delta();
    switch (state) {
        case States::Move: UpdateMove(); break;
        case States::Launching: Shake(1.0f, 2.0f); break;
        case States::ExplodeBoosters: UpdateExplodeBoosters(); break;
        case States::Falling: UpdateFalling(); break;
        case States::GoingDown: UpdateGoingDown(); break;
        case States::Crash: UpdateCrash(); break;
        case States::Grind: UpdateGrind(); break;
        case States::PreNuke:
            // The top part vanishes one frame before the nuke is created, since PreNuke and Nuke
            // last a frame each.
            if (top) top->SetActive(false);
            Audio::FadeAllMusic(Audio::FadeTypes::To, 0.25f, 0.0f);
            state = States::Nuke;
            break;
        case States::Nuke: UpdateNuke(); break;
        case States::PostNuke:
            // Looked up and set anew in each frame of PostNuke, a state that no step here leaves.
            if (const Handle<SceneObject> lookAt = Scene::Find("NukeLookAt_Dummy"))
                Cameras::UpdateSetting("lookAt", lookAt);
            break;
        default: break;
    }
}

void CrawlerScript::UpdateMove() {
    // It rolls straight down the street's middle, whatever nudged it aside.
    Object().SetLocalPosition({0.0f, 0.0f, Object().LocalPosition().z - speed * deltaTime});
    if (trackScrolling && !trackScrolling->IsEnabled()) trackScrolling->SetEnabled(true);
    // The crawler rolls towards negative z from the 0 that Reset() sets, and getting below
    // defeatDistance loses the challenge. Idle is entered first, so the defeat is reported once. A
    // challenge that finished for another reason just halts the crawler.
    if (Object().LocalPosition().z < defeatDistance && !ChallengeFinished()) {
        SetState(States::Idle);
        Challenges::CheatEndChallengeDefeat();
    } else if (ChallengeFinished()) {
        SetState(States::Idle);
    }
}

void CrawlerScript::UpdateExplodeBoosters() {
    perBoosterDelay = std::max(perBoosterDelay - deltaTime, 0.0f);
    // Once the list is empty nothing more explodes, and the state stays until something else
    // changes it.
    if (perBoosterDelay > 0.0f || boosters.empty()) return;
    const int index = Random::Int(0, static_cast<int>(boosters.size()) - 1);
    const Handle<SceneObject> booster = boosters[index];
    boosters.erase(boosters.begin() + index);
    if (booster) {
        booster->SetActive(false);
        if (const Handle<SceneObject> blast =
                Loader::LoadSceneObject("Effects/Explosions/BoosterDestruction_Prefab")) {
            blast->SetPosition(booster->Position());
            // Attached to the top part, so the blast moves along with it.
            blast->SetParent(top.Get());
        }
    }
    Audio::PlaySFX("General/ExplosionLarge");
    Shake(1.0f, 7.0f);
    // Gives a pause between 0.1 s and 1 s before the next booster.
    perBoosterDelay = Random::Float(10.0f, 100.0f) * 0.01f;
}

void CrawlerScript::UpdateFalling() const {
    Shake(1.0f, 0.2f);
    if (!track13SkyboxFalling) return;
    const float time = Time::Now();
    // A slow sway and a fast tremble: the rotation drifts between 284.9 and 285.1 over about 12.6
    // s, while the vertical offset shivers between 0.25 and 0.27 about eight times a second.
    track13SkyboxFalling->SetFloat("_Rotation", std::sin(time * 0.5f) * 0.1f + 285.0f);
    track13SkyboxFalling->SetFloat("_VerticalOffset", std::sin(time * 50.0f) * 0.01f + 0.26f);
}
