/*
 * Turns presses on the options page into settings and shows the settings back as marked switches.
 * OnButton looks the button's name up in a table built once from name patterns, runs the setter
 * found there, and then has ResetButtons repaint the page from the current state rather than from
 * the press. The names put together by the table and by the marking methods must agree with each
 * other and with the scene objects, since a name that matches nothing is passed over in silence.
 */
#include "interface/options/OptionsPanelScript.h"

#include <array>
#include <functional>
#include <map>

#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "foundation/Audio.h"
#include "foundation/Settings.h"
#include "interface/Interface.h"
#include "interface/buttons/ButtonRolloverSFX.h"

namespace {

constexpr std::string_view backButton = "OptionsBackBtnText";
// The position in this list is the digit in the switch names: "AudioMusic2Btn" stands for 0.3.
// Changing the order or length changes which names the page looks for.
constexpr std::array<float, 6> volumeLevels{0.0f, 0.1f, 0.3f, 0.5f, 0.7f, 1.0f};
// In the order of the Levels enumerators, since the index is cast to Levels when the table is
// built and back again in LevelName.
constexpr std::array<const char*, 4> levelNames{"Off", "Low", "Medium", "High"};
constexpr std::array<const char*, 4> resolutionNumbers{"1", "2", "3", "4"};

using Levels = GraphicsData::Levels;

// The name with a trailing "Text" taken off, so that a text twin finds its switch's row.
std::string SwitchName(const std::string& aButtonName) {
    // "AudioMusic3BtnText" becomes "AudioMusic3Btn". Only an ending counts; a "Text" elsewhere in
    // the name stays.
    constexpr std::string_view twin = "Text";
    if (aButtonName.ends_with(twin)) return aButtonName.substr(0, aButtonName.size() - twin.size());
    return aButtonName;
}

// Every switch of the page, by the name of its image form, and the setter that it calls.
const std::map<std::string, std::function<void()>, std::less<>>& SwitchTable() {
    // Built at the first call and kept for the rest of the run, so the returned reference stays
    // valid. The setters capture their value by copy, because the loop variables are gone by the
    // time a button is pressed.
    static const auto table = [] {
        std::map<std::string, std::function<void()>, std::less<>> rows;
        for (std::size_t i = 0; i < volumeLevels.size(); ++i) {
            const float volume = volumeLevels[i];
            rows["AudioMusic" + std::to_string(i) + "Btn"] = [volume] {
                Settings::audio.SetMusicVolume(volume);
            };
            rows["AudioSfx" + std::to_string(i) + "Btn"] = [volume] {
                Settings::audio.SetSoundEffectsVolume(volume);
            };
        }
        for (const bool on : {true, false}) {
            const std::string suffix = OptionsPanelScript::BoolToSuffix(on) + "Btn";
            // The switch speaks of sound and the setting of mute, hence the negation:
            // "AudioSoundOnBtn" calls SetMute(false).
            rows["AudioSound" + suffix] = [on] { Settings::audio.SetMute(!on); };
            rows["VideoFullscreen" + suffix] = [on] {
                Settings::video.SetDisplayMode(on ? VideoData::DisplayModes::Fullscreen
                                                  : VideoData::DisplayModes::Windowed);
            };
            rows["VideoVSync" + suffix] = [on] {
                Settings::video.SetVSync(on ? VideoData::VSyncs::On : VideoData::VSyncs::Off);
            };
            rows["GameCheats" + suffix] = [on] { Settings::gameSpecifics.SetCheats(on); };
            rows["GameDebug" + suffix] = [on] { Settings::gameSpecifics.SetDebugMode(on); };
        }
        for (std::size_t i = 0; i < resolutionNumbers.size(); ++i) {
            // The enumerator counts from 0 and the name from 1, so "VideoResolution1Btn" sets the
            // enumerator of value 0.
            const auto resolution = static_cast<VideoData::FixedResolutions>(i);
            rows[std::string("VideoResolution") + resolutionNumbers[i] + "Btn"] = [resolution] {
                Settings::video.SetFixedResolution(resolution);
            };
        }
        for (std::size_t i = 0; i < levelNames.size(); ++i) {
            const auto level = static_cast<Levels>(i);
            const std::string suffix = std::string(levelNames[i]) + "Btn";
            rows["GraphicsImage" + suffix] = [level] { Settings::graphics.SetImageEffectsSetting(level); };
            rows["GraphicsShadows" + suffix] = [level] { Settings::graphics.SetShadowSetting(level); };
            rows["GraphicsAmbientOcclusion" + suffix] = [level] {
                Settings::graphics.SetAmbientOcclusion(level);
            };
            rows["GraphicsMotionBlur" + suffix] = [level] { Settings::graphics.SetMotionBlur(level); };
        }
        // These two step from the current resolution instead of naming one, so they stand for no
        // choice that could be marked.
        rows["VideoResolutionPreviousBtn"] = [] { Settings::video.SetPreviousResolution(); };
        rows["VideoResolutionNextBtn"] = [] { Settings::video.SetNextResolution(); };
        return rows;
    }();
    return table;
}

// The index of the level that the volume is exactly, or none: a stored 0.8 marks no switch.
std::string VolumeIndex(float aVolume) {
    // Exact comparison of floats works here for a value that is one of these same constants: 0.5f
    // gives "3". A value in between gives an empty string, which the callers take as nothing to
    // mark.
    for (std::size_t i = 0; i < volumeLevels.size(); ++i) {
        if (volumeLevels[i] == aVolume) return std::to_string(i);
    }
    return {};
}

std::string LevelName(Levels aLevel) {
    const auto index = static_cast<std::size_t>(aLevel);
    // A value outside the four names gives an empty string, so the caller builds a name such as
    // "GraphicsImageBtn", which is no row of the table. A negative value turns into a huge index
    // in the cast and ends up here too.
    return index < levelNames.size() ? levelNames[index] : "";
}

}  // namespace

// The button list and the sprites must be in place before ResetButtons, which walks the one and
// hands out the other.
void OptionsPanelScript::InitializeSpecific() {
    // Emptied first, so that a repeated call does not list each button twice.
    optionsButtons.clear();
    for (const Handle<Button>& button : buttons) {
        if (button->Object().Name() != backButton) optionsButtons.emplace_back(&button->Object());
    }
    if (Interface::menuSprites) {
        buttonOnSprite = Interface::menuSprites->Find("ResourceSwitchBtnOn");
        buttonOffSprite = Interface::menuSprites->Find("ResourceSwitchBtnOff");
    }
    audioWindow = Object().Find("AudioWindow");
    videoWindow = Object().Find("VideoWindow");
    graphicsWindow = Object().Find("GraphicsWindow");
    gameWindow = Object().Find("GameWindow");
    if (gameWindow) gameWindow->SetActive(Settings::gameSpecifics.Cheats);

    const Handle<SceneObject> resolution = Object().FindDescendant("VideoResolutionCurrentResolutionText");
    // Without the text object the handle stays null, and ShowResolution then only keeps the
    // string.
    videoResolutionText = resolution ? resolution->Get<UiText>() : nullptr;
    ShowResolution();
    ResetButtons();
    for (const Handle<SceneObject>& button : optionsButtons) {
        // Takes the rollover sound off the text twins. The back button also has "Text" in its name
        // but keeps its sound, because it was left out of optionsButtons above.
        if (button->Name().find("Text") == std::string::npos) continue;
        if (const Handle<ButtonRolloverSFX> sound = button->Get<ButtonRolloverSFX>()) sound->DestroyNow();
    }
}

// The order matters: the setter runs first, then the resolution text and the marks are read from
// the new state, and the save comes last. The back button goes through ApplySetting as well, but
// has no row there and so changes nothing.
void OptionsPanelScript::OnButton(const std::string& aButtonName) {
    Log::Info("[OptionsPanelScript] OnButton(). Button was {}", aButtonName);
    ApplySetting(aButtonName);
    // A search within the name rather than a comparison, so that the text twins of the two arrows
    // refresh the text too.
    if (aButtonName.find("VideoResolutionPrevious") != std::string::npos ||
        aButtonName.find("VideoResolutionNext") != std::string::npos) {
        ShowResolution();
    }
    if (aButtonName == backButton) {
        Interface::Fade("DefaultIn", [] { Interface::ShowMainMenu(); });
        Audio::PlaySFX("Interface/Back");
    } else {
        Audio::PlaySFX("Interface/Select");
        ResetButtons();
    }
    Settings::Save();
}

bool OptionsPanelScript::ApplySetting(const std::string& aButtonName) {
    const auto& table = SwitchTable();
    const auto row = table.find(SwitchName(aButtonName));
    if (row == table.end()) return false;
    row->second();
    return true;
}

void OptionsPanelScript::ShowResolution() {
    videoResolutionTextString = VideoData::CurrentResolution();
    if (videoResolutionText) videoResolutionText->text = videoResolutionTextString;
}

// Works in two passes: first every choice switch goes to "off", then each group marks its current
// one. The other way round, the first pass would wipe out the marks.
void OptionsPanelScript::ResetButtons() {
    for (const Handle<SceneObject>& button : optionsButtons) {
        const std::string& name = button->Name();
        // Text twins and the two resolution arrows show no state, so they keep the sprite they
        // have.
        if (name.find("Text") != std::string::npos || name.find("Previous") != std::string::npos ||
            name.find("Next") != std::string::npos) {
            continue;
        }
        if (const Handle<UiImage> image = button->Get<UiImage>()) image->sprite = buttonOffSprite;
    }
    SetAudioMusicButtons();
    SetAudioSfxButton();
    SetAudioSoundButtons();
    SetVideoFullscreenButtons();
    SetVideoResolutionButtons();
    SetVideoVSyncButtons();
    SetGraphicsImageButtons();
    SetGraphicsShadowsButtons();
    SetGraphicsAmbientOcclusionButtons();
    SetGraphicsMotionBlurButtons();
    SetGameCheatsButtons();
    SetGameDebugButtons();
}

// The name must match in full, so "AudioMusic3Btn" does not hit its text twin. Inactive buttons
// are passed over and the search goes on; the first active match ends it, even if it has no image.
void OptionsPanelScript::Mark(const std::string& aButtonName) {
    for (const Handle<SceneObject>& button : optionsButtons) {
        if (button->Name() != aButtonName || !button->IsActive()) continue;
        if (const Handle<UiImage> image = button->Get<UiImage>()) image->sprite = buttonOnSprite;
        return;
    }
}

// A stored 0.5 gives index "3" and marks "AudioMusic3Btn"; with no index the whole row stays
// "off".
void OptionsPanelScript::SetAudioMusicButtons() {
    const std::string index = VolumeIndex(Settings::audio.MusicVolume);
    if (!index.empty()) Mark("AudioMusic" + index + "Btn");
}

void OptionsPanelScript::SetAudioSfxButton() {
    const std::string index = VolumeIndex(Settings::audio.SoundEffectsVolume);
    if (!index.empty()) Mark("AudioSfx" + index + "Btn");
}

// Negated as in the table: Mute false marks "AudioSoundOnBtn".
void OptionsPanelScript::SetAudioSoundButtons() {
    Mark("AudioSound" + BoolToSuffix(!Settings::audio.Mute) + "Btn");
}

// The window as it is: the stored choice says full screen from a first run on, yet the game opens in a
// window, and always when it is started with a window size.
void OptionsPanelScript::SetVideoFullscreenButtons() {
    Mark("VideoFullscreen" + BoolToSuffix(Screen::IsFullScreen()) + "Btn");
}

void OptionsPanelScript::SetVideoResolutionButtons() {
    const auto index = static_cast<std::size_t>(Settings::video.FixedResolution);
    // Value 0 marks "VideoResolution1Btn"; a stored value past the last name marks nothing.
    if (index < resolutionNumbers.size())
        Mark(std::string("VideoResolution") + resolutionNumbers[index] + "Btn");
}

void OptionsPanelScript::SetVideoVSyncButtons() {
    // Every value but Off counts as on, so the pair always has one side to mark.
    Mark("VideoVSync" + BoolToSuffix(Settings::video.VSync != VideoData::VSyncs::Off) + "Btn");
}

// Enumerator value 2 marks "GraphicsImageMediumBtn". The three methods below work the same way on
// their own setting.
void OptionsPanelScript::SetGraphicsImageButtons() {
    Mark("GraphicsImage" + LevelName(Settings::graphics.ImageEffect) + "Btn");
}

void OptionsPanelScript::SetGraphicsShadowsButtons() {
    Mark("GraphicsShadows" + LevelName(Settings::graphics.Shadows) + "Btn");
}

void OptionsPanelScript::SetGraphicsAmbientOcclusionButtons() {
    Mark("GraphicsAmbientOcclusion" + LevelName(Settings::graphics.AmbientOcclusion) + "Btn");
}

void OptionsPanelScript::SetGraphicsMotionBlurButtons() {
    Mark("GraphicsMotionBlur" + LevelName(Settings::graphics.MotionBlur) + "Btn");
}

// Off, neither cheats switch is marked: the window is then hidden at the next opening anyway.
void OptionsPanelScript::SetGameCheatsButtons() {
    if (Settings::gameSpecifics.Cheats) Mark("GameCheatsOnBtn");
}

// Unlike the cheats pair, this one marks its off side as well, but only while cheats are on.
void OptionsPanelScript::SetGameDebugButtons() {
    if (Settings::gameSpecifics.Cheats)
        Mark("GameDebug" + BoolToSuffix(Settings::gameSpecifics.DebugMode) + "Btn");
}
