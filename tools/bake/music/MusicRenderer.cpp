/*
 * Plays an arrangement through FluidSynth and returns a loopable, interleaved stereo buffer. Notes
 * become a sorted list of on and off events, the channels are set up once, and the synth then
 * renders audio up to each event before receiving it. The render runs past the end of the form,
 * and that tail is folded back onto the start before the level is set.
 */
#include "bake/music/MusicRenderer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/base/Error.h"

namespace bake {
namespace {

constexpr double ringSeconds = 4.0;  // how long notes and reverb may ring past the end

struct SynthDeleter {
    void operator()(fluid_synth_t* aSynth) const { delete_fluid_synth(aSynth); }
    void operator()(fluid_settings_t* aSettings) const { delete_fluid_settings(aSettings); }
};

struct Event {
    int64_t frame;
    bool on;
    int channel, key, velocity;
};

// Offs before ons at the same frame, so a repeated note sounds again.
std::vector<Event> Events(const Arrangement& anArrangement) {
    std::vector<Event> events;
    for (const ScoreNote& note : anArrangement.notes) {
        events.push_back({note.frame, true, note.channel, note.key, note.velocity});
        events.push_back({note.frame + note.length, false, note.channel, note.key, 0});
    }
    // With a note at frame 0 of length 100 and the same key again at 100, the off at 100 must go
    // first, or it would release the new note. The stable sort keeps events that tie in the
    // arrangement's order.
    std::ranges::stable_sort(events, [](const Event& a, const Event& b) {
        return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
    });
    return events;
}

void SetUpChannels(fluid_synth_t* aSynth, const Arrangement& anArrangement) {
    for (const ScoreChannel& channel : anArrangement.channels) {
        const ScoreInstrument& instrument = channel.instrument;
        const int number = channel.channel;
        // Bank 128 holds the percussion presets. It has to be selected before the program change,
        // which looks its program up in the current bank.
        if (instrument.drums) fluid_synth_bank_select(aSynth, number, 128);
        if (fluid_synth_program_change(aSynth, number, instrument.drums ? 0 : instrument.program) != FLUID_OK)
            Raise("{}: the soundfont has no program {}", channel.name, instrument.program);
        fluid_synth_cc(aSynth, number, 7, std::clamp(instrument.volume, 0, 127));
        // Maps -1, 0 and 1 to 1, 64 and 127, so that 0 lands on MIDI's centre; 0.5 gives 95.5,
        // rounded to 96.
        fluid_synth_cc(aSynth, number, 10, std::clamp(int(std::lround(64 + instrument.pan * 63)), 0, 127));
        fluid_synth_cc(aSynth, number, 91, std::clamp(instrument.reverb, 0, 127));
        fluid_synth_cc(aSynth, number, 93, std::clamp(instrument.chorus, 0, 127));
    }
}

}  // namespace

std::filesystem::path MusicSoundFont() {
    return "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
}

std::vector<float> RenderMusic(const Arrangement& anArrangement, float aPeak) {
    if (!std::filesystem::exists(MusicSoundFont()))
        Raise("no soundfont at {} (install fluidr3mono-gm-soundfont)", MusicSoundFont().string());
    // Silences FluidSynth's own log for the whole process, so failures show only through the
    // return values checked below.
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
        fluid_set_log_function(level, nullptr, nullptr);

    // Declared before the synth and so destroyed after it, since the synth uses these settings
    // while it lives.
    std::unique_ptr<fluid_settings_t, SynthDeleter> settings(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", musicSampleRate);
    fluid_settings_setnum(settings.get(), "synth.gain", 0.4);
    fluid_settings_setint(settings.get(), "synth.polyphony", 256);
    fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    std::unique_ptr<fluid_synth_t, SynthDeleter> synth(new_fluid_synth(settings.get()));
    if (!synth) Raise("FluidSynth would not start");
    // Has to come before SetUpChannels, whose program changes look for presets in the loaded font.
    if (fluid_synth_sfload(synth.get(), MusicSoundFont().c_str(), 1) == FLUID_FAILED)
        Raise("FluidSynth cannot read {}", MusicSoundFont().string());
    SetUpChannels(synth.get(), anArrangement);

    const int64_t total = anArrangement.frames + int64_t(ringSeconds * musicSampleRate);
    std::vector<float> left(size_t(total), 0.0f), right(size_t(total), 0.0f);
    int64_t at = 0;
    // Advances both buffers from "at" to the given frame in blocks of at most 4096, so 10000
    // frames go as 4096, 4096 and 1808. A frame already reached renders nothing, which lets events
    // share one.
    const auto renderTo = [&](int64_t aFrame) {
        while (at < aFrame) {
            const int count = int(std::min<int64_t>(aFrame - at, 4096));
            fluid_synth_write_float(synth.get(), count, left.data() + at, 0, 1, right.data() + at, 0, 1);
            at += count;
        }
    };
    for (const Event& event : Events(anArrangement)) {
        // The limit keeps an event beyond the tail from writing past the buffers.
        renderTo(std::min(event.frame, total));
        if (event.on)
            fluid_synth_noteon(synth.get(), event.channel, event.key, event.velocity);
        else
            fluid_synth_noteoff(synth.get(), event.channel, event.key);
    }
    renderTo(total);

    const int64_t frames = anArrangement.frames;
    std::vector<float> music(size_t(frames) * 2);
    for (int64_t i = 0; i < frames; ++i) {
        music[size_t(2 * i)] = left[size_t(i)];
        music[size_t(2 * i + 1)] = right[size_t(i)];
    }
    // Adds the tail to the start. The remainder wraps it more than once when the form is shorter
    // than the tail: with 100000 frames in the form, frame 250000 lands on 50000.
    for (int64_t i = frames; i < total; ++i) {
        const int64_t to = (i - frames) % frames;
        music[size_t(2 * to)] += left[size_t(i)];
        music[size_t(2 * to + 1)] += right[size_t(i)];
    }
    // Measured after the tail is added, because the sum can be louder than either part. Silence
    // raises an error here, before the division by the loudest sample.
    float loudest = 0.0f;
    for (float x : music) loudest = std::max(loudest, std::abs(x));
    if (loudest == 0.0f) Raise("the music is silent");
    for (float& x : music) x *= aPeak / loudest;
    return music;
}

}  // namespace bake
