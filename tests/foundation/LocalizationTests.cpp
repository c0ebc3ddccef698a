/*
 * Checks how language tables are read, looked up and applied to texts. The fixture writes a small
 * table into its own content folder and makes that the resource root; SetLanguage then loads a
 * table by name and Get looks keys up in it. A failed lookup returns the key itself, so the tests
 * also read the log to tell a missing key from a found one.
 */
#include "FoundationFixture.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiText.h"
#include "foundation/KLocalization.h"
#include "foundation/localization/KLocalize.h"

namespace {

class Localization : public FoundationTest {
protected:
    Localization() {
        // Key and value part at the first " = " with its spaces, so "Garage = Open" stays whole
        // and "Tight=ignored" is no entry. The doubled backslash puts a backslash and an n into
        // the file, which the reader turns into a line break. Of two equal keys the first wins.
        content.Write("Localization/Test.txt",
                      "Title = Garage = Open\n"
                      "Two = first\\nsecond\n"
                      "Tight=ignored\n"
                      "\n"
                      "Title = again\n"
                      "Spaced  =  kept \r\n");
        Resources::SetRoot(content.Path());
    }

    ScratchFolder content;
};

TEST_F(Localization, ATableIsReadByItsLinesAsWritten) {
    KLocalization::SetLanguage("Test");
    EXPECT_EQ(KLocalization::Get("Title"), "Garage = Open");
    EXPECT_EQ(KLocalization::Get("Two"), "first\nsecond");
    EXPECT_EQ(KLocalization::Get("Tight"), "Tight");
    EXPECT_TRUE(log.Has("[Localization] Could not find the key Tight"));
    // Nothing is trimmed: the extra space before the separator belongs to the key, and the one
    // after it and the carriage return belong to the value.
    EXPECT_EQ(KLocalization::Get("Spaced "), " kept \r");
    EXPECT_EQ(log.Count("[Localization] Identical keys (Title) found while loading localization"), 1);
}

TEST_F(Localization, BeforeATableIsLoadedAKeyShowsAsItself) {
    EXPECT_EQ(KLocalization::Get("Title"), "Title");
    EXPECT_TRUE(log.Has("[Localization] Localization hasn't been loaded yet."));
    KLocalization::SetLanguage("Missing");
    EXPECT_TRUE(log.Has("[Localization] Localization not found: Localization/Missing"));
    EXPECT_EQ(KLocalization::Get("Title"), "Title");
}

TEST_F(Localization, ALanguageNameNeverReachesOutsideTheContent) {
    folder.Write("Secret.txt", "Title = secret\n");
    // The names tried are a relative one with dots, an absolute one, and one whose dots lead back
    // to the fixture's own table, which is refused too.
    const std::string outside = "../" + folder.Path().filename().string() + "/Secret";
    for (const std::string& name :
         {outside, (folder.Path() / "Secret").string(), std::string("../Localization/Test")}) {
        SCOPED_TRACE(name);
        KLocalization::SetLanguage(name);
        EXPECT_EQ(KLocalization::Get("Title"), "Title");
    }
}

TEST_F(Localization, AKeyedTextIsAppliedWhenItStartsAndAgainOnAChangeOfLanguage) {
    content.Write("Localization/Other.txt", "Title = Werkstatt\n");
    Resources::SetRoot(content.Path());
    KLocalization::SetLanguage("Test");
    const Handle<SceneObject> label = SceneObject::Create("Label");
    const Handle<UiText> text = label->Add<UiText>();
    // The key is set before the first frame, in which the component starts and applies it.
    label->Add<KLocalize>()->Key = "Title";
    RunFrames(1);
    EXPECT_EQ(text->text, "Garage = Open");
    KLocalization::SetLanguage("Other");
    // The change of language reaches the text at once, without another frame.
    EXPECT_EQ(text->text, "Werkstatt");
    label->DestroyNow();
    KLocalization::SetLanguage("Test");  // a destroyed object is skipped
}

TEST_F(Localization, TheShippedTableHasTheKeysTheGameAsksFor) {
    Resources::SetRoot(ContentFolder());
    KLocalization::SetLanguage("English (US)");
    // The space at the end is part of the key.
    std::vector<std::string> keys{"Daily Challenge ", "AchievementsHeader99Text",
                                  "AchievementsDescription99Text"};
    for (int n = 1; n <= 12; ++n) {
        for (const char* kind : {"Header", "Description", "Status"})
            keys.push_back(fmt::format("Achievements{}{}Text", kind, n));
    }
    for (const char* cinematic :
         {"", "BattleTarget", "BossTarget", "CreditsTarget", "TeamTarget1", "TeamTarget2"}) {
        keys.push_back(std::string("CinematicPrestigeBonus") + cinematic);
    }
    // Messages from loading must not count below. The log is the real check, since Get returns the
    // key for a missing entry and so is not empty either.
    log.lines.clear();
    for (const std::string& key : keys) EXPECT_FALSE(KLocalization::Get(key).empty()) << key;
    EXPECT_EQ(log.lines, std::vector<std::string>{});  // no key was missing
}

}  // namespace
