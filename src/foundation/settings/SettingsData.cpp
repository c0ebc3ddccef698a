/*
 * Checks the two volumes of a loaded record; one outside 0 to 1, or NaN, which fails both
 * comparisons, is logged and becomes 1.
 */
#include "foundation/settings/SettingsData.h"

#include "engine/base/Log.h"

void SettingsData::Repair() {
    const auto repairVolume = [](float& aVolume, std::string_view aName) {
        if (aVolume >= 0.0f && aVolume <= 1.0f) return;
        Log::Warning("[Settings] Load(). {} {} is outside 0 to 1; the default stays.", aName, aVolume);
        aVolume = 1.0f;
    };
    repairVolume(audio.MusicVolume, "MusicVolume");
    repairVolume(audio.SoundEffectsVolume, "SoundEffectsVolume");
}
