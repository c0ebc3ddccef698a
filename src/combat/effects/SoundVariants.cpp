/*
 * Draws a numbered clip name from a Base_N pattern.
 */
#include "combat/effects/SoundVariants.h"

#include "engine/math/Random.h"

// Names without an underscore pass unchanged. Blast_4 gives Blast1 to Blast4, or to Blast3 without
// the last; Blast_1 still gives Blast1. A number must follow the underscore.
std::string SoundVariants::Pick(const std::string& aSound, bool anIncludeLast) {
    const size_t separator = aSound.find('_');
    if (separator == std::string::npos) return aSound;
    const std::string base = aSound.substr(0, separator);
    const size_t end = aSound.find('_', separator + 1);
    const int count = std::stoi(aSound.substr(separator + 1, end - separator - 1));
    const int highest = anIncludeLast ? count : std::max(1, count - 1);
    return base + std::to_string(Random::Int(1, highest));
}
