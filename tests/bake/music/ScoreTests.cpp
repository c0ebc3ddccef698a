#include <algorithm>
#include <cmath>

#include "bake/core/Files.h"
#include "bake/music/MusicRenderer.h"
#include "bake/music/Score.h"
#include "bake/recipe/Recipe.h"
#include "bake/sounds/AudioEncoder.h"
#include "engine/audio/SoundFile.h"
#include "support/TestSupport.h"

// Scores become notes at the right frames, and notes become music that loops, fits and bakes the same twice.

namespace bake {
namespace {

// 120 beats a minute, 4 steps a beat at 48 000 frames a second: a step is 6 000 frames, a bar 96 000.
constexpr int rate = 48000;
constexpr int64_t step = 6000;

Score Parse(const std::string& aJson) {
    return FromJson<Score>(aJson);
}

const char* twoBars = R"({
    "tempo": 120,
    "instruments": {"bass": {"program": 33, "gate": 0.5}, "kit": {"drums": true}},
    "patterns": {
        "line": "C2 - . E2 G2+B2*4 .*8 | C3! - - - .*12",
        "beat": {"kick": "x...x...x...x...", "snare": "....X.......o..."}
    },
    "sections": {"a": {"bars": 2, "play": {"bass": ["line", "line@-12"], "kit": ["beat"]}}},
    "form": ["a"]
})";

TEST(ScoreArrangement, NotesLandOnTheirStepsWithTheirLengthsAndAccents) {
    const Arrangement arrangement = Arrange(Parse(twoBars), rate);
    EXPECT_EQ(arrangement.frames, 32 * step);
    std::vector<ScoreNote> bass;
    for (const ScoreNote& note : arrangement.notes)
        if (note.channel == 0) bass.push_back(note);
    // C2 held two steps, E2, then a chord of four steps; the pattern runs for both bars.
    const struct {
        int64_t frame, length;
        int key, velocity;
    } expected[] = {{0, step, 36, 96},
                    {3 * step, step / 2, 40, 96},
                    {4 * step, 2 * step, 43, 96},
                    {4 * step, 2 * step, 47, 96},
                    {16 * step, 2 * step, 48, 122}};
    ASSERT_EQ(bass.size(), std::size(expected));
    for (size_t i = 0; i < bass.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bass[i].frame, expected[i].frame);
        EXPECT_EQ(bass[i].length, expected[i].length);
        EXPECT_EQ(bass[i].key, expected[i].key);
        EXPECT_EQ(bass[i].velocity, expected[i].velocity);
    }
    const auto kit =
        std::ranges::count_if(arrangement.notes, [](const ScoreNote& n) { return n.channel == 9; });
    EXPECT_EQ(kit, 2 * 6);  // the one-bar beat fills both bars
}

TEST(ScoreArrangement, ASecondPassOfAListTransposesAndSwingDelaysTheOffSteps) {
    Score score = Parse(twoBars);
    score.sections["a"].bars = 4;
    score.swing = 0.5f;
    const Arrangement arrangement = Arrange(score, rate);
    std::vector<ScoreNote> bass;
    for (const ScoreNote& note : arrangement.notes)
        if (note.channel == 0) bass.push_back(note);
    ASSERT_EQ(bass.size(), 10u);
    EXPECT_EQ(bass[5].key, 36 - 12);  // "line@-12" in bars 3 and 4
    EXPECT_EQ(bass[5].frame, 32 * step);
    EXPECT_EQ(bass[1].frame, 3 * step + step / 2);  // step 3 is an off step
}

TEST(ScoreArrangement, AFaultyScoreNamesWhereItIs) {
    const struct {
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {"C2 - . E2", "H2 - . E2", "line: \"H2\" is no note"},
        {"C3! - - - .*12", "C3! - - - .*11", "line: 31 steps"},
        {"\"line@-12\"", "\"lines\"", "no pattern is called \"lines\""},
        {"\"kick\":", "\"gong\":", "no drum is called \"gong\""},
        {"\"form\": [\"a\"]", "\"form\": [\"b\"]", "form: no section is called \"b\""},
        {"C2 - . E2", "- - . E2", "holds nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        std::string json = twoBars;
        json.replace(json.find(c.from), std::string(c.from).size(), c.to);
        try {
            Arrange(Parse(json), rate);
            ADD_FAILURE() << "no error";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

// Each authored piece plays at least a minute before it comes round again.
TEST(ScoreArrangement, EveryPieceRunsAMinuteBeforeItRepeats) {
    const std::filesystem::path content = SourceFolder() / "content";
    Job job({content, std::filesystem::temp_directory_path()});
    const std::vector<std::string> files = Files::List(content, "music", ".json");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const Score score = ReadRecipe<Score>(job, file);
        const Arrangement arrangement = Arrange(score, musicSampleRate);
        EXPECT_GE(double(arrangement.frames) / musicSampleRate, 60.0);
        EXPECT_GE(arrangement.channels.size(), 4u) << "drums, bass, riff and more";
        EXPECT_GE(score.form.size(), 4u) << "sections";
    }
}

class RenderedScore : public testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(MusicSoundFont())) GTEST_SKIP() << "no soundfont";
    }
};

TEST_F(RenderedScore, PlaysExactlyOnePassNormalisedToItsPeak) {
    const Arrangement arrangement = Arrange(Parse(twoBars), musicSampleRate);
    const std::vector<float> music = RenderMusic(arrangement, 0.8f);
    ASSERT_EQ(music.size(), size_t(arrangement.frames) * 2);
    float loudest = 0.0f;
    for (float x : music) loudest = std::max(loudest, std::abs(x));
    EXPECT_NEAR(loudest, 0.8f, 1e-4f);
}

// A chord held to the very last frame, after a bar of silence: cut at the end, the loop would jump from
// the chord to nothing; carried over, the chord's release runs on into the start.
TEST_F(RenderedScore, AChordHeldOverTheEndJoinsTheStartWithoutAClick) {
    const Score score = Parse(R"({"tempo": 120,
        "instruments": {"pad": {"program": 48, "gate": 1.0, "reverb": 0}},
        "patterns": {"end": ".*16 | .*8 C4+E4+G4*8"},
        "sections": {"a": {"bars": 2, "play": {"pad": ["end"]}}}, "form": ["a"]})");
    const std::vector<float> music = RenderMusic(Arrange(score, musicSampleRate), 0.8f);
    for (size_t channel = 0; channel < 2; ++channel) {
        SCOPED_TRACE(channel);
        float inside = 0.0f;
        for (size_t i = channel + 2; i < music.size(); i += 2)
            inside = std::max(inside, std::abs(music[i] - music[i - 2]));
        EXPECT_LE(std::abs(music[channel] - music[music.size() - 2 + channel]), inside);
    }
}

TEST_F(RenderedScore, TheOggBakesTheSameTwiceAndReadsBackWhole) {
    const Arrangement arrangement = Arrange(Parse(twoBars), musicSampleRate);
    const std::string first = EncodeOgg(RenderMusic(arrangement, 0.8f), 2, musicSampleRate, 0.4);
    EXPECT_EQ(first, EncodeOgg(RenderMusic(arrangement, 0.8f), 2, musicSampleRate, 0.4));
    ScratchFolder folder;
    folder.Write("Piece.ogg", first);
    SoundFile file(folder.Path() / "Piece.ogg");  // a page with a wrong checksum would be dropped
    EXPECT_EQ(file.channels, 2);
    EXPECT_EQ(file.sampleRate, musicSampleRate);
    EXPECT_EQ(file.frames, arrangement.frames);
    EXPECT_EQ(int64_t(file.Read(file.frames).size()), arrangement.frames * 2);
}

}  // namespace
}  // namespace bake
