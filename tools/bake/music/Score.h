#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Fields.h"
#include "engine/base/Json.h"

namespace bake {

// One voice of a score: a General MIDI program, or the drum kit.
struct ScoreInstrument {
    int program = 0;  // General MIDI, counted from 0
    bool drums = false;
    int volume = 100;  // 0..127
    float pan = 0.0f;  // -1 left .. 1 right
    int reverb = 40;   // send, 0..127
    int chorus = 0;
    float gate = 0.9f;  // the share of its steps that a note sounds before it is let go

    FIELDS(ScoreInstrument, program, drums, volume, pan, reverb, chorus, gate)
};

// A stretch of bars in which each instrument plays its list of patterns in turn, again from the first when
// the list runs out. "name@-5" plays a pattern five semitones lower.
struct ScoreSection {
    int bars = 4;
    std::map<std::string, std::vector<std::string>> play;

    FIELDS(ScoreSection, bars, play)
};

// A piece of music as docs/content/sounds.md describes it. Patterns are a text of steps for a melodic
// instrument, or an object of such texts, one for each drum, for the kit.
struct Score {
    float tempo = 120.0f;  // beats a minute
    int beats = 4;         // a bar
    int steps = 4;         // a beat
    float swing = 0.0f;    // the share of a step by which every second step comes late
    float peak = 0.85f;
    double quality = 0.5;  // of the Ogg Vorbis encoding, 0..1
    std::map<std::string, ScoreInstrument> instruments;
    std::map<std::string, Json> patterns;
    std::map<std::string, ScoreSection> sections;
    std::vector<std::string> form;

    FIELDS(Score, tempo, beats, steps, swing, peak, quality, instruments, patterns, sections, form)
};

struct ScoreNote {
    int64_t frame = 0;  // at the output's sample rate
    int64_t length = 0;
    int channel = 0;
    int key = 60;
    int velocity = 100;
};

struct ScoreChannel {
    int channel = 0;  // MIDI, counted from 0; the kit is 9
    std::string name;
    ScoreInstrument instrument;
};

struct Arrangement {
    int64_t frames = 0;  // one pass through the form, after which the music starts again
    std::vector<ScoreChannel> channels;
    std::vector<ScoreNote> notes;  // in order of time
};

// Lays the form out as notes. Raises an error that names the section, pattern or step at fault.
Arrangement Arrange(const Score& aScore, int aSampleRate);

}  // namespace bake
