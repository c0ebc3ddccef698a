/*
 * Turns a score into a list of notes timed in audio frames. Arrange first gives the instruments
 * their MIDI channels, then reads the patterns into hits counted in steps, and last walks the
 * form, filling each section's bars with its patterns in turn. Melodies and drum lanes are read
 * into the same kind of pattern, so the walk treats them alike. Patterns must fill whole bars,
 * which lets the walk count in bars.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include "bake/music/Score.h"
#include "engine/base/Error.h"

namespace bake {
namespace {

// Channel 10 in MIDI's usual count from 1, which General MIDI keeps for drums.
constexpr int drumChannel = 9;
constexpr int plainVelocity = 96, loudVelocity = 122, softVelocity = 64;

// The General MIDI kit by the names that a drum pattern uses.
const std::map<std::string, int> drumKeys = {
    {"kick", 36}, {"kick2", 35},      {"snare", 38},   {"snare2", 40}, {"rim", 37},    {"clap", 39},
    {"hat", 42},  {"pedal", 44},      {"open", 46},    {"crash", 49},  {"crash2", 57}, {"ride", 51},
    {"bell", 53}, {"china", 52},      {"splash", 55},  {"tom1", 50},   {"tom2", 48},   {"tom3", 45},
    {"tom4", 43}, {"tambourine", 54}, {"cowbell", 56}, {"shaker", 70}, {"clave", 75},  {"conga", 63}};

// One played note of a pattern, in steps from the pattern's start.
struct Hit {
    int step = 0;
    int steps = 1;
    int key = 0;
    int velocity = plainVelocity;
};

// The length counts rests too, so it cannot be told from the hits.
struct Pattern {
    int steps = 0;
    std::vector<Hit> hits;
};

int Velocity(char aMark) {
    return aMark == '!' ? loudVelocity : aMark == '~' ? softVelocity : plainVelocity;
}

// "C4" is middle C, 60; "F#2", "Bb3".
int ParseNote(const std::string& aText) {
    // Semitones above C, the note at which an octave number changes.
    static const int letters[] = {9, 11, 0, 2, 4, 5, 7};  // A to G
    if (aText.empty() || aText[0] < 'A' || aText[0] > 'G') Raise("\"{}\" is no note", aText);
    int key = letters[aText[0] - 'A'];
    size_t at = 1;
    if (at < aText.size() && (aText[at] == '#' || aText[at] == 'b')) key += aText[at++] == '#' ? 1 : -1;
    if (at == aText.size()) Raise("\"{}\" has no octave", aText);
    int octave = 0;
    try {
        size_t used = 0;
        octave = std::stoi(aText.substr(at), &used);
        // stoi stops at the first foreign character, so "C4x" would pass without this. The
        // exception is a logic_error and lands in the catch below, as do those of stoi.
        if (at + used != aText.size()) throw std::invalid_argument(aText);
    } catch (const std::logic_error&) {
        Raise("\"{}\" is no note", aText);
    }
    // Key 0 lies in octave -1: "F#2" is 5 + 1 + 12 * 3 = 42, and "Bb3" is 11 - 1 + 12 * 4 = 58.
    const int midi = key + 12 * (octave + 1);
    if (midi < 0 || midi > 127) Raise("\"{}\" lies outside MIDI's keys", aText);
    return midi;
}

// A melodic text: one token a step, "." a rest, "-" holding the note before, "|" only for the eye. A note
// may be a chord ("E3+G3+B3") and end in "!" for an accent or "~" to play softly. "token*N" stands for N
// steps: the token and then N - 1 holds (or rests, after a rest).
Pattern ReadMelody(const std::string& aText) {
    Pattern pattern;
    std::istringstream tokens(aText);
    std::string token;
    std::vector<size_t> held;  // the hits of the chord now sounding
    int more = 0;              // steps still to come of a token written "token*N"
    std::string word;
    while (more > 0 || tokens >> word) {
        // Steps still owed go before the next word. The token keeps the kind of the last step, so
        // a rest continues as rests and anything else as holds.
        if (more > 0) {
            token = token == "." ? std::string(".") : std::string("-");
            --more;
        } else if (const size_t star = word.find('*'); star != std::string::npos) {
            try {
                more = std::stoi(word.substr(star + 1)) - 1;
            } catch (const std::logic_error&) {
                Raise("step {}: \"{}\" has no count", pattern.steps + 1, word);
            }
            if (more < 0 || more > 1024)
                Raise("step {}: \"{}\" counts 1 to 1024 steps", pattern.steps + 1, word);
            token = word.substr(0, star);
        } else {
            token = word;
        }
        // Skipped before the count at the loop's end, so a bar line takes no step.
        if (token == "|") continue;
        if (token == "-") {
            if (held.empty()) Raise("step {}: \"-\" holds nothing", pattern.steps + 1);
            // Lengthens the hits already stored. They are known by index, since the list may move
            // as it grows.
            for (size_t hit : held) ++pattern.hits[hit].steps;
        } else if (token == ".") {
            held.clear();
        } else {
            held.clear();
            int velocity = plainVelocity;
            // One mark at the end sets the velocity of the whole chord.
            if (token.back() == '!' || token.back() == '~') {
                velocity = Velocity(token.back());
                token.pop_back();
            }
            std::istringstream notes(token);
            std::string note;
            while (std::getline(notes, note, '+')) {
                held.push_back(pattern.hits.size());
                pattern.hits.push_back({pattern.steps, 1, ParseNote(note), velocity});
            }
        }
        ++pattern.steps;
    }
    return pattern;
}

// A drum lane: "x" a hit, "X" an accent, "o" a ghost note, "." nothing; spaces and "|" only for the eye.
Pattern ReadDrums(const Json& aLanes) {
    Pattern pattern;
    bool first = true;
    for (const auto& [lane, text] : aLanes.items()) {
        const auto key = drumKeys.find(lane);
        if (key == drumKeys.end()) Raise("no drum is called \"{}\"", lane);
        if (!text.is_string()) Raise("{}: a drum lane is a text", lane);
        int steps = 0;
        for (char mark : text.get<std::string>()) {
            if (mark == ' ' || mark == '|') continue;
            if (mark == 'x' || mark == 'X' || mark == 'o')
                pattern.hits.push_back({steps, 1, key->second,
                                        mark == 'X'   ? loudVelocity
                                        : mark == 'o' ? softVelocity
                                                      : plainVelocity});
            else if (mark != '.')
                Raise("{}: '{}' is no drum mark", lane, mark);
            ++steps;
        }
        // Lanes sound together from step 0 and share one length, so a lane that is short by a step
        // is an error and not padded.
        if (!first && steps != pattern.steps)
            Raise("{}: {} steps where the others have {}", lane, steps, pattern.steps);
        pattern.steps = steps;
        first = false;
    }
    return pattern;
}

// One entry of a section's list. It points into the map of patterns, which must stay unchanged
// while the form is walked.
struct Use {
    const Pattern* pattern;
    int transpose = 0;
};

}  // namespace

Arrangement Arrange(const Score& aScore, int aSampleRate) {
    if (aScore.tempo <= 0.0f || aScore.beats < 1 || aScore.steps < 1)
        Raise("tempo, beats and steps must be positive");
    const int stepsPerBar = aScore.beats * aScore.steps;
    // At a tempo of 120 with 4 steps a beat and 48000 frames a second, a step lasts 60 / 120 / 4 *
    // 48000 = 6000 frames. It stays a fraction, as other tempos do not come out even.
    const double stepFrames = 60.0 / aScore.tempo / aScore.steps * aSampleRate;

    Arrangement arrangement;
    std::map<std::string, int> channelOf;
    int nextChannel = 0;
    for (const auto& [name, instrument] : aScore.instruments) {
        // Steps over the drum channel, so the tenth melodic instrument gets channel 10.
        if (!instrument.drums && nextChannel == drumChannel) ++nextChannel;
        if (nextChannel > 15) Raise("at most 15 melodic instruments");
        // Drum instruments all share the one channel and use up no melodic number.
        const int channel = instrument.drums ? drumChannel : nextChannel++;
        channelOf[name] = channel;
        arrangement.channels.push_back({channel, name, instrument});
    }

    std::map<std::string, Pattern> patterns;
    for (const auto& [name, json] : aScore.patterns) {
        try {
            Pattern pattern = json.is_string() ? ReadMelody(json.get<std::string>()) : ReadDrums(json);
            if (pattern.steps == 0 || pattern.steps % stepsPerBar != 0)
                Raise("{} steps is no whole number of bars of {}", pattern.steps, stepsPerBar);
            patterns[name] = std::move(pattern);
        } catch (const std::exception& error) {
            Raise("patterns: {}: {}", name, error.what());
        }
    }

    int64_t bar = 0;  // of the whole piece
    for (const std::string& sectionName : aScore.form) {
        const auto section = aScore.sections.find(sectionName);
        if (section == aScore.sections.end()) Raise("form: no section is called \"{}\"", sectionName);
        for (const auto& [instrumentName, list] : section->second.play) {
            const std::string place = "sections: " + sectionName + ": " + instrumentName;
            const auto channel = channelOf.find(instrumentName);
            if (channel == channelOf.end()) Raise("{}: no such instrument", place);
            std::vector<Use> uses;
            for (const std::string& reference : list) {
                // "bass@-12" plays the pattern "bass" 12 semitones lower; without "@" the whole
                // text is the name.
                const size_t at = reference.find('@');
                const auto pattern = patterns.find(reference.substr(0, at));
                if (pattern == patterns.end()) Raise("{}: no pattern is called \"{}\"", place, reference);
                uses.push_back(
                    {&pattern->second, at == std::string::npos ? 0 : std::stoi(reference.substr(at + 1))});
            }
            if (uses.empty()) continue;
            // The gate scales the length of melodic notes only; drum hits keep their full step.
            const float gate = channelOf.at(instrumentName) == drumChannel
                                   ? 1.0f
                                   : aScore.instruments.at(instrumentName).gate;
            int sectionBar = 0;
            for (size_t turn = 0; sectionBar < section->second.bars; ++turn) {
                const Use& use = uses[turn % uses.size()];
                const int64_t firstStep = (bar + sectionBar) * stepsPerBar;
                for (const Hit& hit : use.pattern->hits) {
                    // The last round may overrun the section. A pattern of 4 bars in a section of
                    // 6 starts again at bar 4, and its hits from the third bar on are left out.
                    // Only the start counts: a note held across the end keeps its length.
                    if (sectionBar + hit.step / stepsPerBar >= section->second.bars) continue;
                    const int64_t step = firstStep + hit.step;
                    // Swing delays every second step, counted from the start of the piece: 0.5
                    // makes a step of 6000 frames come 3000 late.
                    const double late = step % 2 == 1 ? aScore.swing * stepFrames : 0.0;
                    ScoreNote note;
                    // Worked out from the step's number and not by adding up rounded steps, so
                    // errors do not grow over a long piece.
                    note.frame = std::llround(double(step) * stepFrames + late);
                    note.length = std::max<int64_t>(1, std::llround(hit.steps * stepFrames * gate));
                    note.channel = channel->second;
                    // Transposing can push a key out of MIDI's range; it then stays at the nearest
                    // end.
                    note.key = std::clamp(hit.key + use.transpose, 0, 127);
                    note.velocity = hit.velocity;
                    arrangement.notes.push_back(note);
                }
                // At least 1, because empty patterns and broken bars were refused above; otherwise
                // this loop would not end.
                sectionBar += use.pattern->steps / stepsPerBar;
            }
        }
        bar += section->second.bars;
    }
    // The end of the last bar, not of the last note, which may sound longer.
    arrangement.frames = std::llround(double(bar * stepsPerBar) * stepFrames);
    // Notes were written instrument by instrument and need sorting by time. Being stable, the sort
    // keeps those of one frame in the order they were written.
    std::ranges::stable_sort(arrangement.notes, {}, &ScoreNote::frame);
    return arrangement;
}

}  // namespace bake
