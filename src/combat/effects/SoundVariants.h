#pragma once

#include <string>

// A sound named "Base_N" stands for N numbered clips of that base; one of them is drawn for each play.
// Explosions never draw the last number, impacts do.
namespace SoundVariants {

std::string Pick(const std::string& aSound, bool anIncludeLast);

}  // namespace SoundVariants
