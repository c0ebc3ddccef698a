#pragma once

#include <string>
#include <vector>

namespace bake {

// Turns samples in -1..1 into the bytes of a sound file through libsndfile, in memory. Samples beyond -1..1
// are an error rather than being clipped, since a recipe that clips is a recipe to fix.
//
// The same samples always give the same bytes: libsndfile numbers each Ogg stream at random, so the
// Ogg encoder puts a fixed number in its place and signs the pages again.
std::string EncodeWav(const std::vector<float>& aSamples, int aChannels, int aSampleRate);
std::string EncodeOgg(const std::vector<float>& aSamples, int aChannels, int aSampleRate, double aQuality);

}  // namespace bake
