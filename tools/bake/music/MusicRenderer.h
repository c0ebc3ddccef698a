#pragma once

#include <filesystem>
#include <vector>

#include "bake/music/Score.h"

namespace bake {

constexpr int musicSampleRate = 44100;

// The General MIDI soundfont that Debian's fluidr3mono-gm-soundfont installs.
std::filesystem::path MusicSoundFont();

// Plays an arrangement through FluidSynth into interleaved stereo samples of exactly one pass through the
// form. What still rings after the last bar is laid over the first, where it falls when the music loops,
// so the seam carries on as the music would. Normalised to the score's peak.
std::vector<float> RenderMusic(const Arrangement& anArrangement, float aPeak);

}  // namespace bake
