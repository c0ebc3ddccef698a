/*
 * Notes each path that a job reads, looks for or writes, then passes the work on to the file
 * functions. Inputs are stored as Fingerprints spells them, so Baker can measure them again on the
 * next run without starting the job. Outputs are stored as the job names them, and Baker uses them
 * to find missing and abandoned files.
 */
#include "bake/core/Job.h"

#include "bake/core/Files.h"
#include "bake/core/Fingerprints.h"
#include "engine/base/Files.h"

namespace bake {

std::string Job::Read(const std::string& aSourceFile) {
    return ReadFile(SourcePath(aSourceFile));
}

std::filesystem::path Job::SourcePath(const std::string& aSourceFile) {
    inputs.insert(Fingerprints::SourceFile(aSourceFile));
    return Files::Inside(folders.source, aSourceFile);
}

// Going through SourcePath records the file even when it is absent, so the job runs again once it
// appears.
bool Job::Exists(const std::string& aSourceFile) {
    return std::filesystem::is_regular_file(SourcePath(aSourceFile));
}

std::vector<std::string> Job::List(const std::string& aFolder, const std::string& aSuffix) {
    // The suffix is not recorded, so adding or removing any file below the folder runs the job
    // again.
    inputs.insert(Fingerprints::SourceListing(aFolder));
    return Files::List(folders.source, aFolder, aSuffix);
}

std::string Job::ReadInstalled(const std::filesystem::path& anAbsoluteFile) {
    inputs.insert(Fingerprints::InstalledFile(anAbsoluteFile));
    return ReadFile(anAbsoluteFile);
}

std::string Job::ReadBaked(const std::string& anOutputFile) {
    DependOnBaked(anOutputFile);
    return ReadFile(Files::Inside(folders.output, anOutputFile));
}

std::vector<std::string> Job::ListBaked(const std::string& aFolder, const std::string& aSuffix) {
    // The slash keeps the prefix to this folder: "tracks" alone would also match "tracks2/a.json".
    DependOnBaked(aFolder + "/");
    return Files::List(folders.output, aFolder, aSuffix);
}

void Job::DependOnBaked(const std::string& aPrefix) {
    inputs.insert(Fingerprints::BakedFiles(aPrefix));
}

void Job::Write(const std::string& anOutputFile, std::string_view aBytes) {
    WriteFile(OutputPath(anOutputFile), aBytes);
}

std::filesystem::path Job::OutputPath(const std::string& anOutputFile) {
    std::filesystem::path path = Files::Inside(folders.output, anOutputFile);
    std::filesystem::create_directories(path.parent_path());
    outputs.insert(anOutputFile);
    return path;
}

}  // namespace bake
