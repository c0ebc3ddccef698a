/*
 * Plays a track's camera shots before the challenge and then hands the camera back. Initialize
 * stores the current camera, loads the track's animation prefab, queues its shots and points the
 * camera at the first; OnFrame runs down the front shot's time and NextShot moves on. An empty
 * queue, the space key or a failed load leads to DestroyTrackIntro, which restores the camera and
 * starts the countdown unless the intro leads to the garage.
 */
#include "challenges/tracks/TrackIntro.h"

#include <charconv>

#include "challenges/Challenges.h"
#include "challenges/tracks/TrackData.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "foundation/Audio.h"
#include "foundation/Loader.h"
#include "interface/Interface.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"
#include "vehicles/cameras/CameraScript.h"
#include "vehicles/cameras/Cameras.h"

namespace {

constexpr float framesPerSecond = 30.0f;
constexpr float garageShotSeconds = 100.0f;

const char* TrueFalse(bool aValue) {
    return aValue ? "True" : "False";
}

}  // namespace

// "CameraAnimation01_90" and "CameraAnimation01_90_2" both give "90"; a name without an underscore
// gives an empty part.
std::string_view CameraShot::LengthPart(std::string_view aPointName) {
    const size_t first = aPointName.find('_');
    if (first == std::string_view::npos) return {};
    const std::string_view rest = aPointName.substr(first + 1);
    return rest.substr(0, rest.find('_'));
}

std::optional<float> CameraShot::Duration(const SceneObject& aPoint) {
    const std::string_view frames = LengthPart(aPoint.Name());
    int count = 0;
    const auto [end, error] = std::from_chars(frames.data(), frames.data() + frames.size(), count);
    // The whole part must be a number, so "90b" is refused although its start would parse. A valid
    // 90 becomes 90 / 30 = 3 seconds.
    if (frames.empty() || error != std::errc{} || end != frames.data() + frames.size()) {
        Log::Error("[TrackIntro] The shot {} names no length in frames", aPoint.Name());
        return std::nullopt;
    }
    return static_cast<float>(count) / framesPerSecond;
}

void CameraShot::TurnToCamera() const {
    if (gameObject)
        gameObject->SetLocalRotation(gameObject->LocalRotation() *
                                     Quaternion::AngleAxis(-90.0f, Vector3::up));
}

void TrackIntro::OnCreate() {
    instance = this;
}

void TrackIntro::Initialize(const TrackData& aTrackData) {
    Log::Info("TrackIntro called. ToGarage: {}", TrueFalse(toGarage));
    // Has to come before UpdateSettings, which would otherwise replace the very settings that are
    // to be restored.
    StoreCamera();
    animationHolder = Loader::LoadSceneObject("Tracks/Animations/Track" +
                                              std::to_string(aTrackData.trackNumber) + "Animations_Prefab");
    if (!animationHolder) {
        // A missing prefab does not hold up the game: ending the intro still starts the countdown
        // unless toGarage is set.
        DestroyTrackIntro();
        return;
    }
    animation = animationHolder->GetInChildren<AnimationPlayer>(SceneObject::Search::IncludeInactive);
    CollectShots();
    if (animationDetails.empty()) {
        Log::Error("[TrackIntro] Initialize(). The track {} has no camera shots", aTrackData.trackNumber);
        DestroyTrackIntro();
        return;
    }
    const bool finale = Challenges::currentChallengeData.IsFinale();
    Cameras::UpdateSettings(finale ? "Challenge37TrackIntro" : "TrackIntro",
                            animationDetails.front().gameObject);
    const bool garage = Challenges::currentChallengeData.challengeType == ChallengeTypes::Menu;
    if (!garage && !toGarage) Interface::ShowTrackIntro();
    if (garage && !toGarage) StartRoutine(SplashSequence(), "SplashSequence");
    if (animation) animation->Play();
}

void TrackIntro::StoreCamera() {
    if (const Handle<CameraScript> camera = Cameras::activeCameraScript) {
        storedCameraSettings = camera->cameraData->settings;
        storedCameraTarget = camera->chaseFollow.target;
    }
    // With no camera target to go back to, the current vehicle is used, if there is one.
    if (!storedCameraTarget) {
        Log::Warning("[TrackIntro] Initialize(). Capturing null transform.");
        if (const Handle<VehicleScript> current = Vehicles::currentVehicle)
            storedCameraTarget = &current->Object();
    }
}

void TrackIntro::CollectShots() {
    animationDetails.clear();
    // This case has a single shot with a fixed 100 seconds; the 50 in its name is not read.
    if (toGarage && Challenges::currentChallengeData.challengeType == ChallengeTypes::Menu) {
        if (const Handle<SceneObject> shot = animationHolder->Find("CameraAnimationGarage_50"))
            animationDetails.push_back({shot, garageShotSeconds});
        return;
    }
    // Going by prefix puts the shots in order 00 to 03, whatever the order of the children.
    for (int i = 0; i <= 3; ++i) {
        const std::string prefix = "CameraAnimation0" + std::to_string(i);
        std::string firstMatch;
        for (const Handle<SceneObject>& child : animationHolder->Children()) {
            const std::string& name = child->Name();
            if (name.find(prefix) == std::string::npos) continue;
            // The first usable name sets the pattern for its number: after "CameraAnimation01_90",
            // "CameraAnimation01_90_2" is taken too, but "CameraAnimation01_60" is not.
            if (!firstMatch.empty() && name.find(firstMatch) == std::string::npos) continue;
            const std::optional<float> duration = CameraShot::Duration(*child);
            // Skipped before firstMatch is set, so a child without a valid length cannot shut out
            // the others.
            if (!duration) continue;
            if (firstMatch.empty()) firstMatch = name;
            animationDetails.push_back({child, *duration});
        }
    }
}

void TrackIntro::NextShot() {
    animationDetails.pop_front();
    if (animationDetails.empty()) {
        DestroyTrackIntro();
        return;
    }
    if (animation) {
        // Each shot plays the animation from its beginning.
        animation->Rewind();
        animation->Play();
    }
    // Changes only the target; the other settings from Initialize stay in force.
    Cameras::UpdateSetting("target", animationDetails.front().gameObject);
}

void TrackIntro::OnFrame() {
    if (ended) return;
    if (!animationDetails.empty()) {
        CameraShot& shot = animationDetails.front();
        shot.duration = std::max(0.0f, shot.duration - Time::Delta());
        // The clamp above makes the comparison with exactly 0 reliable. NextShot removes the front
        // entry, so shot must not be used after this call.
        if (shot.duration == 0.0f) NextShot();
    }
    // Asked again because NextShot may just have ended the intro.
    if (!ended && Input::Released(Key::Space)) DestroyTrackIntro();
}

void TrackIntro::OnLateFrame() {
    if (!ended && !animationDetails.empty()) animationDetails.front().TurnToCamera();
}

// Waits in real seconds: the music starts after 4.3 + 2.5 + 2.0 + 2.2 = 11 seconds.
Routine TrackIntro::SplashSequence() {
    Interface::SetBars(true);
    Interface::Fade("Splash");
    Audio::PlaySFX("Ambient/Track0AmbientWind", 1.0f, -1);
    co_await RealSeconds(4.3f);
    Audio::PlaySFX("Interface/Whoosh");
    co_await RealSeconds(2.5f);
    Audio::PlaySFX("Interface/Whoosh");
    co_await RealSeconds(2.0f);
    Audio::PlaySFX("Interface/Logo");
    co_await RealSeconds(2.2f);
    Audio::PlayMusic("Fifth");
    Audio::StopSFX("Track0AmbientWind");
}

void TrackIntro::DestroyTrackIntro() {
    // Several paths lead here, and the countdown must not be started twice.
    if (ended) return;
    ended = true;
    Log::Info("DestroyTrackIntro, toGarage: {}", TrueFalse(toGarage));
    if (!toGarage) {
        Interface::CloseAll();
        Cameras::UpdateSettings(storedCameraSettings, storedCameraTarget);
        Challenges::StartChallengeCountDown();
    }
    Audio::StopSFX("Track0AmbientWind");
    // A newer intro may have taken over instance, which is then left alone.
    if (instance.Get() == this) instance = nullptr;
    if (animationHolder) animationHolder->Destroy();
    // Not Object().Destroy(), since that object is the track itself.
    Destroy();
}
