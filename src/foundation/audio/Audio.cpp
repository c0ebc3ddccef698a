/*
 * Plays effects and music by adding one source component per sound, and routes each through a
 * mixer group whose level can be set or muted. Plain effects and music sit on the "_Audio" holder,
 * while positional effects sit on the object they are heard from. Sounds that end on their own are
 * entered in a removal list that Audio::Update works off, driven each frame by the
 * AudioPositionScript on the holder. Stopping, finding and fading by name or group look only at
 * sources on the holder. Initialize has to come first, since it fills in the holder, the mixer and
 * the groups that the other calls use.
 */
#include "foundation/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "foundation/Settings.h"
#include "foundation/audio/AudioPositionScript.h"
#include "foundation/audio/FadeAudio.h"

namespace {

// One source and the moment it is due to go. The source may vanish earlier by another route, and
// then the handle tests as empty.
struct Removal {
    Audio::Source source;
    float time;  // real seconds
};

// Filled by RemoveAfter and emptied by Update. The entries need no order, because each carries its
// own end time.
std::vector<Removal> removals;

// What the volume and mute operations need to know of one group.
struct GroupControl {
    const Asset<AudioGroup>& group;
    // This and the stored level are references to the static members of Audio, so a change made
    // through a temporary GroupControl lasts.
    bool& muted;
    // In decibels, not linear: the level the group returns to when it is unmuted.
    float& stored;
    std::string_view parameter;
    std::string_view volumeLabel;
    std::string_view muteLabel;
};

GroupControl SFX() {
    return {Audio::sfxGroup, Audio::sfxMuted, Audio::storedSFXVolume, "SFXVolume", "SFXVolume", "MuteSFX"};
}

GroupControl SFX3D() {
    return {Audio::sfx3DGroup, Audio::sfx3DMuted, Audio::storedSFX3DVolume,
            "SFX3DVolume",     "SFX3DVolume",     "MuteSFX3D"};
}

GroupControl Music() {
    return {Audio::musicGroup, Audio::musicMuted, Audio::storedMusicVolume,
            "MusicVolume",     "MusicVolume",     "MuteMusic"};
}

// Takes a linear volume and hands the mixer decibels, so 0.5 becomes about -6 dB. Without a mixer
// nothing is kept either.
void SetVolume(const GroupControl& aGroup, float aVolume) {
    if (!Audio::defaultMixer) return;
    const float decibels = Audio::LinearToDecibel(aVolume);
    Log::Info("[Audio] {}(). Float was {}. DB is {}", aGroup.volumeLabel, aVolume, decibels);
    if (aGroup.muted) {
        // A muted group stays silent. The new level waits here until Mute(false) applies it.
        aGroup.stored = decibels;
    } else {
        Audio::defaultMixer->SetDecibels(aGroup.parameter, decibels);
    }
}

void Mute(const GroupControl& aGroup, bool aState) {
    if (Audio::log) Log::Info("[Audio] {}(). Mute was: {}", aGroup.muteLabel, aState ? "True" : "False");
    // A repeated mute must stop here: a second pass would read the muted level back from the mixer
    // and overwrite the stored one, so unmuting would stay silent.
    if (!Audio::defaultMixer || aGroup.muted == aState) return;
    if (aState) {
        // If the mixer gives no value for the parameter, unmuting goes to 0 dB, which is linear
        // volume 1.
        aGroup.stored = Audio::defaultMixer->Decibels(aGroup.parameter).value_or(0.0f);
        Audio::defaultMixer->SetDecibels(aGroup.parameter, Audio::mutedDecibels);
    } else {
        Audio::defaultMixer->SetDecibels(aGroup.parameter, aGroup.stored);
    }
    aGroup.muted = aState;
}

// Joins the parts into one resource path: the effect "Click" is looked up as
// "Audio/SFX/Click_SFX".
Asset<AudioClip> LoadClip(std::string_view aFolder, std::string_view aName, std::string_view aSuffix) {
    return Resources::Load<AudioClip>(std::string(aFolder) + std::string(aName) + std::string(aSuffix));
}

// The new source is left silent, so that callers can set looping and distances before they call
// Play.
Audio::Source AddSource(SceneObject& anObject, const Asset<AudioClip>& aClip, const Asset<AudioGroup>& aGroup,
                        float aVolume) {
    const Audio::Source source = anObject.Add<AudioSource>();
    source->group = aGroup;
    source->clip = aClip;
    source->SetVolume(aVolume);
    return source;
}

// A source on the object, neither played nor scheduled; `aCaller` names the operation in the log.
Audio::Source Positional(std::string_view aCaller, std::string_view aSFXName,
                         Handle<SceneObject> aReferenceObject, float aVolume, int aLoop, float aMinDistance,
                         float aMaxDistance) {
    if (Audio::debugNoAudio || !aReferenceObject) return nullptr;
    const Asset<AudioClip> clip = LoadClip("Audio/SFX/", aSFXName, "_SFX");
    if (!clip) {
        Log::Warning("[Audio] {}(). No such clip. Name was: {}_SFX", aCaller, aSFXName);
        return nullptr;
    }
    const Audio::Source source = AddSource(*aReferenceObject, clip, Audio::sfx3DGroup, aVolume);
    source->positional = true;
    source->minDistance = aMinDistance;
    source->maxDistance = aMaxDistance;
    // Any count other than zero loops without end here. PlaySFX3D passes 0 and leaves the choice
    // to ScheduleEnd.
    source->loop = aLoop != 0;
    return source;
}

// Once, a number of times, or for ever.
void ScheduleEnd(const Audio::Source& aSource, int aLoop, bool aLoopsForCount) {
    // A counted loop also runs as an endless one and is cut off by the removal. A count of 3 on a
    // clip of 2 seconds loops until the source is removed after 6 seconds; 0 and 1 both give one
    // length. A negative count schedules no removal, so the source stays until something stops it.
    // The source must already have its clip, as the length is read from it.
    aSource->loop = aLoop < 0 || (aLoopsForCount && aLoop != 0);
    if (aLoop >= 0)
        Audio::RemoveAfter(aSource, aSource->clip->length * static_cast<float>(std::max(1, aLoop)));
}

// Gathers the handles before anything is done with them, so a caller may destroy the sources
// without disturbing the walk over the holder's components.
Audio::Sources HolderSources(FunctionRef<bool(const AudioSource&)> aTest) {
    Audio::Sources found;
    // Before Initialize there is no holder, and searches simply find nothing.
    if (!Audio::audio) return found;
    for (const Audio::Source& source : Audio::audio->GetAll<AudioSource>()) {
        if (aTest(*source)) found.push_back(source);
    }
    return found;
}

// Compares the full clip name, suffix included. A source without a clip matches no name.
bool ClipNamed(const AudioSource& aSource, std::string_view aName) {
    return aSource.clip && aSource.clip->name == aName;
}

// Entries for these sources may still be in the removal list. Update drops them once their handles
// are empty.
void Remove(const Audio::Sources& aSources) {
    for (const Audio::Source& source : aSources) source->DestroyNow();
}

}  // namespace

// Reuses a holder that is already in the scene, and makes sure it has a listener. Until this has
// run, PlaySFX and PlayMusic return null.
void Audio::Initialize() {
    audio = Scene::Find("_Audio");
    if (!audio) {
        audio = SceneObject::Create("_Audio");
        listener = audio->Add<AudioListener>();
    } else {
        listener = audio->GetOrAdd<AudioListener>();
    }
    audioPositionScript = audio->Add<AudioPositionScript>();
    defaultMixer = Resources::Load<AudioMixer>(mixerPath);
    // Without a mixer the groups are not filled in, and SetVolume and Mute return before touching
    // any state.
    if (defaultMixer) {
        sfxGroup = defaultMixer->Find("SFX");
        sfx3DGroup = defaultMixer->Find("SFX3D");
        musicGroup = defaultMixer->Find("Music");
    } else {
        Log::Error("[Audio] Initialize(). No mixer {}; sound plays at full volume and cannot be muted.",
                   mixerPath);
    }
    // Music and plain effects are components of the holder, so they carry on across a scene change
    // along with it.
    audio->SurviveSceneLoads();
    Log::Info("[Audio] Available...");
}

void Audio::Update() {
    // The test also destroys the source. That works because erase_if applies it exactly once to
    // each entry. Nothing called from inside may add to the list, since growing the vector would
    // invalidate the walk.
    std::erase_if(removals, [](const Removal& aRemoval) {
        // The source was already stopped or faded out, so only the entry is left to drop.
        if (!aRemoval.source) return true;
        if (Time::Real() < aRemoval.time) return false;
        aRemoval.source->DestroyNow();
        return true;
    });
}

// Can be used for a source on any object, as the list holds handles and does not ask for the
// holder.
void Audio::RemoveAfter(Source aSource, float aRealSeconds) {
    removals.push_back({aSource, Time::Real() + aRealSeconds});
}

// Switches back from the transform pair to following one object. Should that object vanish, the
// holder follows the pair again if both of its parts are set.
void Audio::SetTarget(Handle<SceneObject> aTarget) {
    if (!audioPositionScript) return;
    audioPositionScript->target = aTarget;
    audioPositionScript->useTarget = true;
}

// Position and rotation come from separate objects, and the holder moves only while both exist.
void Audio::SetTransform(Handle<SceneObject> aPositionTransform, Handle<SceneObject> aRotationTransform) {
    if (!audioPositionScript) return;
    audioPositionScript->positionTransform = aPositionTransform;
    audioPositionScript->rotationTransform = aRotationTransform;
    audioPositionScript->useTarget = false;
}

float Audio::LinearToDecibel(float linear) {
    // Volume 1 gives 0 dB and 0.1 gives -20 dB. Zero and below have no usable logarithm, so they
    // get a fixed floor.
    return linear > 0.0f ? 20.0f * std::log10(linear) : -144.0f;
}

float Audio::DecibelToLinear(float dB) {
    // Undoes LinearToDecibel for positive volumes: -20 dB gives 0.1. The floor of -144 dB comes
    // back as a tiny positive number, not as exactly zero.
    return std::pow(10.0f, dB / 20.0f);
}

void Audio::MusicVolume(float aVolume) {
    SetVolume(Music(), aVolume);
}

void Audio::SFXVolume(float aVolume) {
    SetVolume(SFX(), aVolume);
}

void Audio::SFX3DVolume(float aVolume) {
    SetVolume(SFX3D(), aVolume);
}

void Audio::MuteSFX(bool aState) {
    Mute(SFX(), aState);
}

void Audio::MuteSFX3D(bool aState) {
    Mute(SFX3D(), aState);
}

void Audio::MuteMusic(bool aState) {
    Mute(Music(), aState);
}

// Each group checks its own flag, so one that was already muted keeps its stored level. Unmuting
// all also unmutes groups that had been muted singly.
void Audio::MuteAll(bool aState) {
    allMuted = aState;
    MuteSFX(aState);
    MuteSFX3D(aState);
    MuteMusic(aState);
}

void Audio::PauseSFX(bool aState) {
    // Walks the whole scene and not just the holder, so sources on other objects are paused too if
    // they belong to this group.
    for (const Source& source : Scene::FindAll<AudioSource>()) {
        if (source->group != sfxGroup) continue;
        aState ? source->Pause() : source->Resume();
    }
}

void Audio::PauseMusic(bool aState) {
    for (const Source& source : Scene::FindAll<AudioSource>()) {
        if (source->group != musicGroup) continue;
        aState ? source->Pause() : source->Resume();
    }
}

void Audio::PauseAll(bool aState) {
    PauseSFX(aState);
    PauseMusic(aState);
}

Audio::Source Audio::PlaySFX(std::string_view aSFXName, float aVolume, int aLoop) {
    // Checked before the load so that no clip is fetched in vain. The overload below checks again
    // because it can be called directly.
    if (debugNoAudio || Settings::audio.Mute || !audio) return nullptr;
    const Asset<AudioClip> clip = LoadClip("Audio/SFX/", aSFXName, "_SFX");
    if (!clip) {
        Log::Warning("[Audio] PlaySFX(). No such clip. Name was: {}_SFX", aSFXName);
        return nullptr;
    }
    return PlaySFX(clip, aVolume, aLoop);
}

Audio::Source Audio::PlaySFX(const Asset<AudioClip>& anAudioClip, float aVolume, int aLoop) {
    if (debugNoAudio || Settings::audio.Mute || !audio || !anAudioClip) return nullptr;
    const Source source = AddSource(*audio, anAudioClip, sfxGroup, aVolume);
    // Looping is settled before the source starts.
    ScheduleEnd(source, aLoop, true);
    source->Play();
    return source;
}

Audio::Source Audio::PlayMusic(std::string_view aMusicName, float aVolume, int aLoop) {
    // A null result need not mean failure: it also comes back when a sound of this name is still
    // on the holder, so asking twice for the same track does not layer it.
    if (debugNoAudio || IsPlaying(aMusicName) || !Settings::audio.Music || !audio) return nullptr;
    const Asset<AudioClip> clip = LoadClip("Audio/Music/", aMusicName, "_MSC");
    if (!clip) {
        Log::Warning("[Audio] PlayMusic(). No such clip. Name was: {}_MSC", aMusicName);
        return nullptr;
    }
    const Source source = AddSource(*audio, clip, musicGroup, aVolume);
    ScheduleEnd(source, aLoop, true);
    source->Play();
    return source;
}

Audio::Source Audio::PlaySFX3D(std::string_view aSFXName, Handle<SceneObject> aReferenceObject) {
    return PlaySFX3D(aSFXName, aReferenceObject, 1.0f, 0, defaultMinDistance, defaultMaxDistance);
}

Audio::Source Audio::PlaySFX3D(std::string_view aSFXName, Handle<SceneObject> aReferenceObject,
                               float aMaxDistance) {
    // Full volume reaches out to about a third of the range: a maximum of 30 gives a minimum of
    // 9.999.
    return PlaySFX3D(aSFXName, aReferenceObject, 1.0f, 0, aMaxDistance * 0.3333f, aMaxDistance);
}

Audio::Source Audio::PlaySFX3D(std::string_view aSFXName, Handle<SceneObject> aReferenceObject, float aVolume,
                               int aLoop, float aMinDistance, float aMaxDistance) {
    const Source source =
        Positional("PlaySFX", aSFXName, aReferenceObject, aVolume, 0, aMinDistance, aMaxDistance);
    if (!source) return nullptr;
    ScheduleEnd(source, aLoop, false);
    source->Play();
    return source;
}

Audio::Source Audio::GetSFX3D(std::string_view aSFXName, Handle<SceneObject> aReferenceObject,
                              float aMaxDistance) {
    // The minimum is capped so that it cannot exceed a maximum smaller than the default minimum.
    return GetSFX3D(aSFXName, aReferenceObject, 1.0f, 0, std::min(defaultMinDistance, aMaxDistance),
                    aMaxDistance);
}

Audio::Source Audio::GetSFX3D(std::string_view aSFXName, Handle<SceneObject> aReferenceObject, float aVolume,
                              int aLoop, float aMinDistance, float aMaxDistance) {
    // Only prepares the source. The caller has to play it and, as no removal is scheduled, also
    // get rid of it.
    return Positional("GetSFX3D", aSFXName, aReferenceObject, aVolume, aLoop, aMinDistance, aMaxDistance);
}

// Takes the name without its suffix, and removes every source on the holder that has this clip,
// not just the latest.
void Audio::StopSFX(std::string_view aSFXName) {
    const std::string name = std::string(aSFXName) + "_SFX";
    Remove(HolderSources([&](const AudioSource& aSource) { return ClipNamed(aSource, name); }));
}

void Audio::StopMusic(std::string_view aMusicName) {
    const std::string name = std::string(aMusicName) + "_MSC";
    Remove(HolderSources([&](const AudioSource& aSource) { return ClipNamed(aSource, name); }));
}

void Audio::StopAllSFX() {
    Remove(HolderSources([](const AudioSource& aSource) { return aSource.group == sfxGroup; }));
}

void Audio::StopAllMusic() {
    Remove(HolderSources([](const AudioSource& aSource) { return aSource.group == musicGroup; }));
}

void Audio::StopAll() {
    StopAllSFX();
    StopAllMusic();
}

// Tells whether such a source exists on the holder, not whether it is sounding: a paused one
// counts as well. The name goes without a suffix and may be that of a track or an effect.
bool Audio::IsPlaying(std::string_view aClipName) {
    const std::string music = std::string(aClipName) + "_MSC";
    const std::string effect = std::string(aClipName) + "_SFX";
    return !HolderSources([&](const AudioSource& aSource) {
                return ClipNamed(aSource, music) || ClipNamed(aSource, effect);
            }).empty();
}

// Unlike StopSFX and IsPlaying, this wants the whole clip name, such as "Theme_MSC" rather than
// "Theme". The fade by name goes through here and follows the same rule.
Audio::Sources Audio::FindAudioSource(std::string_view aClipName) {
    return HolderSources([&](const AudioSource& aSource) { return ClipNamed(aSource, aClipName); });
}

Audio::Sources Audio::GetAllMusicAudioSources() {
    return HolderSources([](const AudioSource& aSource) { return aSource.group == musicGroup; });
}

Audio::Sources Audio::GetAllSFXAudioSources() {
    return HolderSources(
        [](const AudioSource& aSource) { return aSource.group == sfxGroup || aSource.group == sfx3DGroup; });
}

void Audio::FadeAudio(const Sources& anAudioSourceList, FadeTypes aFadeType, float aDuration,
                      float aTargetVolume) {
    for (const Source& source : anAudioSourceList) FadeAudio(source, aFadeType, aDuration, aTargetVolume);
}

void Audio::FadeAudio(Source anAudioSource, FadeTypes aFadeType, float aDuration, float aTargetVolume) {
    if (debugNoAudio || !anAudioSource || !audio) return;
    // Inside this class the plain name means the member function, so the component type needs the
    // leading colons. Every call adds a component of its own, which removes itself when its fade
    // is over.
    audio->Add<::FadeAudio>()->Initialize(anAudioSource, aFadeType, aDuration, aTargetVolume);
}

void Audio::FadeAudio(std::string_view aClipName, FadeTypes aFadeType, float aDuration, float aTargetVolume) {
    FadeAudio(FindAudioSource(aClipName), aFadeType, aDuration, aTargetVolume);
}

void Audio::FadeAllMusic(FadeTypes aFadeType, float aDuration, float aTargetVolume) {
    FadeAudio(GetAllMusicAudioSources(), aFadeType, aDuration, aTargetVolume);
}

void Audio::FadeAllSFX(FadeTypes aFadeType, float aDuration, float aTargetVolume) {
    FadeAudio(GetAllSFXAudioSources(), aFadeType, aDuration, aTargetVolume);
}

void Audio::FadeAll(FadeTypes aFadeType, float aDuration, float aTargetVolume) {
    FadeAllMusic(aFadeType, aDuration, aTargetVolume);
    FadeAllSFX(aFadeType, aDuration, aTargetVolume);
}

void AudioSourceExtensions::PlayVariance(Handle<AudioSource> anAudioSource, float aMinVariance,
                                         float aMaxVariance) {
    // The drawn value is subtracted, so positive ones lower the pitch: 0.2 gives 0.8 and -0.1
    // gives 1.1. The source must exist.
    anAudioSource->pitch = 1.0f - Random::Float(aMinVariance, aMaxVariance);
    anAudioSource->Play();
}

void AudioSourceExtensions::PlayVariance(Handle<AudioSource> anAudioSource, float aVariance) {
    PlayVariance(anAudioSource, -aVariance, aVariance);
}

void AudioSourceExtensions::PlayVariance(Handle<AudioSource> anAudioSource,
                                         const std::vector<float>& aVariances) {
    // An empty list plays at normal pitch, and a single value is used in both directions. From two
    // on, the first two are the lower and upper bound and the rest are ignored.
    if (aVariances.size() < 2) return PlayVariance(anAudioSource, aVariances.empty() ? 0.0f : aVariances[0]);
    PlayVariance(anAudioSource, aVariances[0], aVariances[1]);
}
