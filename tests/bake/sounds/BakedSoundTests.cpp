/*
 * Installs the engine on the baked content folder, then loads clips and the master mixer through
 * Resources by address and checks their properties. The fixture skips each test when the content
 * has not been baked.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Resources.h"
#include "support/TestSupport.h"

// What the baker wrote loads through the engine as the game asks for it: clips by their resource names,
// with their lengths known at load, and the mixer with its three groups.

namespace {

class BakedSounds : public testing::Test {
protected:
    void SetUp() override {
        // One music file stands for the whole sound bake. The skip returns from here before the
        // engine is installed, and the test body does not run.
        if (!std::filesystem::exists(ContentFolder() / "Audio/Music/Fifth_MSC.ogg"))
            GTEST_SKIP() << "no baked sound in " << ContentFolder();
        Engine::Install(ContentFolder());
    }
};

TEST_F(BakedSounds, ClipsLoadByTheirGameNames) {
    const struct {
        const char* address;
        int channels;
        // Both bounds are inclusive and leave room for a sound to be retuned; the music must last
        // from one to five minutes.
        float atLeast, atMost;  // seconds
    } cases[] = {
        {"Audio/SFX/Interface/Select_SFX", 1, 0.05f, 0.5f},
        {"Audio/SFX/Interface/CashCounter_SFX", 1, 0.1f, 2.0f},
        {"Audio/SFX/Weapons/Minigun_SFX", 1, 0.2f, 3.0f},
        {"Audio/SFX/Weapons/MiniGun_SFX", 1, 0.2f, 3.0f},
        {"Audio/SFX/General/ExplosionLarge_SFX", 1, 1.0f, 6.0f},
        {"Audio/SFX/Vehicles/DefaultStationair_SFX", 1, 0.2f, 3.0f},
        {"Audio/Music/Fifth_MSC", 2, 60.0f, 300.0f},
        {"Audio/Music/Race1_MSC", 2, 60.0f, 300.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const Asset<AudioClip> clip = Resources::Load<AudioClip>(c.address);
        // Stops the test at the first clip that fails to load, since the checks below dereference
        // it.
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->sampleRate, 44100);
        EXPECT_EQ(clip->channels, c.channels);
        EXPECT_GE(clip->length, c.atLeast);
        EXPECT_LE(clip->length, c.atMost);
    }
}

TEST_F(BakedSounds, TheMasterMixerHasTheGamesGroups) {
    const Asset<AudioMixer> mixer = Resources::Load<AudioMixer>("Audio/Mixer/MasterMixer");
    ASSERT_TRUE(mixer);
    std::vector<std::pair<std::string, std::string>> groups;
    for (const auto& group : mixer->groups) groups.emplace_back(group->name, group->parameter);
    // Comparing whole vectors also fixes the order of the groups and fails on an extra one.
    EXPECT_EQ(groups, (std::vector<std::pair<std::string, std::string>>{
                          {"SFX", "SFXVolume"}, {"SFX3D", "SFX3DVolume"}, {"Music", "MusicVolume"}}));
}

}  // namespace
