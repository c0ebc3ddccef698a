#include "bake/core/Fingerprints.h"
#include "bake/core/Job.h"
#include "support/TestSupport.h"

namespace {

// A job's inputs as the next bake measures them, from a fresh look at the disk.
uint64_t Measured(const bake::Folders& someFolders, const std::set<std::string>& someInputs) {
    return bake::Fingerprints(someFolders, {}).Of("code", someInputs);
}

}  // namespace

// Every kind of file that a job reads decides whether it runs again: a change of content does, and putting
// the old content back makes it up to date with what was baked from it.
TEST(BakeFingerprints, SeeEveryFileThatAJobReadsIncludingInstalledOnes) {
    ScratchFolder scratch;
    scratch.Write("content/pages/_style.json", "{\"pt\": 20}");
    scratch.Write("installed/Font.ttf", "glyphs");
    const bake::Folders folders{scratch.Path() / "content", scratch.Path() / "build"};

    bake::Job job(folders);
    job.Read("pages/_style.json");
    EXPECT_EQ(job.ReadInstalled(scratch.Path() / "installed/Font.ttf"), "glyphs");
    const std::set<std::string> inputs = job.Inputs();
    ASSERT_EQ(inputs.size(), 2u);
    const uint64_t baked = Measured(folders, inputs);

    const struct {
        const char* file;
        const char* changed;
        const char* original;
    } cases[] = {{"content/pages/_style.json", "{\"pt\": 22}", "{\"pt\": 20}"},
                 {"installed/Font.ttf", "new glyphs", "glyphs"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        scratch.Write(c.file, c.changed);
        EXPECT_NE(Measured(folders, inputs), baked);
        scratch.Write(c.file, c.original);
        EXPECT_EQ(Measured(folders, inputs), baked);
    }
    std::filesystem::remove(scratch.Path() / "installed/Font.ttf");
    EXPECT_NE(Measured(folders, inputs), baked);
}
