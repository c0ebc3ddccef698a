#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Fields.h"
#include "engine/scene/Resources.h"

struct AudioMixer;

// Sources that share one level. Scene files address it as "Mixer#GroupName".
struct AudioGroup {
    using Container = AudioMixer;

    std::string name;
    std::string parameter;  // the name under which the mixer exposes the level
    float decibels = 0.0f;
    FIELDS(AudioGroup, name, parameter, decibels)

    // Nothing at -80 decibels and below. A silent group's sources keep playing.
    float Gain() const;
};

// A ".mixer" file: {"groups": [{"name": "SFX", "parameter": "SFXVolume"}, ...]}.
struct AudioMixer {
    static constexpr std::array extensions{".mixer"};
    static Asset<AudioMixer> Load(const ResourceFile& aFile);

    Asset<AudioGroup> Find(std::string_view aGroupName) const;

    // False and none for a parameter that no group exposes.
    bool SetDecibels(std::string_view aParameter, float aDecibels);
    std::optional<float> Decibels(std::string_view aParameter) const;

    std::vector<std::shared_ptr<AudioGroup>> groups;
    FIELDS(AudioMixer, groups)
};
