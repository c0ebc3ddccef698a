/*
 * Turns a JSON mixer file into shared groups and looks them up, by name for a source that plays
 * through one and by parameter for setting a level.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/base/Json.h"

float AudioGroup::Gain() const {
    constexpr float silence = -80.0f;
    // 0 dB gives 1 and -20 dB gives 0.1.
    return decibels > silence ? std::pow(10.0f, decibels / 20.0f) : 0.0f;
}

Asset<AudioMixer> AudioMixer::Load(const ResourceFile& aFile) {
    auto mixer = MakeAsset<AudioMixer>(FromJsonFile<AudioMixer>(aFile.path));
    // The lookups below dereference every entry, so a null in the file must go.
    std::erase(mixer->groups, nullptr);
    return mixer;
}

Asset<AudioGroup> AudioMixer::Find(std::string_view aGroupName) const {
    for (const auto& group : groups) {
        if (group->name == aGroupName) return group;
    }
    return nullptr;
}

bool AudioMixer::SetDecibels(std::string_view aParameter, float aDecibels) {
    for (const auto& group : groups) {
        // No early exit, because several groups may share a parameter.
        if (group->parameter == aParameter) group->decibels = aDecibels;
    }
    return Decibels(aParameter).has_value();
}

std::optional<float> AudioMixer::Decibels(std::string_view aParameter) const {
    for (const auto& group : groups) {
        if (group->parameter == aParameter) return group->decibels;
    }
    return std::nullopt;
}
