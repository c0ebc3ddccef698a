#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bake/core/Folders.h"

namespace bake {

// A running job's only door to the disk. Whatever it reads through here is remembered as one of its
// inputs, so it runs again when any of that changes; whatever it writes is removed again once it stops
// writing it. Paths are relative to their folder and use "/". Each job runs in a process of its own, so
// it may use the engine's static state and a GL context freely, and it fails by raising an error.
class Job {
public:
    explicit Job(Folders aFolders) : folders(std::move(aFolders)) {}

    std::string Read(const std::string& aSourceFile);
    // For libraries that open the file themselves.
    std::filesystem::path SourcePath(const std::string& aSourceFile);
    bool Exists(const std::string& aSourceFile);
    // The files at any depth below a source folder, in natural order ("Track2" before "Track10").
    std::vector<std::string> List(const std::string& aFolder, const std::string& aSuffix);
    // A file from outside the content, such as an installed font; a new version of it bakes again.
    std::string ReadInstalled(const std::filesystem::path& anAbsoluteFile);

    // The outputs of earlier stages.
    std::string ReadBaked(const std::string& anOutputFile);
    std::vector<std::string> ListBaked(const std::string& aFolder, const std::string& aSuffix);
    // Names outputs that the job loads behind this class's back, through the engine: every file whose
    // path starts with the prefix.
    void DependOnBaked(const std::string& aPrefix);
    const std::filesystem::path& OutputFolder() const { return folders.output; }

    void Write(const std::string& anOutputFile, std::string_view aBytes);
    // For libraries that create the file themselves. Its folder exists on return.
    std::filesystem::path OutputPath(const std::string& anOutputFile);

    const std::set<std::string>& Inputs() const { return inputs; }
    const std::set<std::string>& Outputs() const { return outputs; }

private:
    Folders folders;
    std::set<std::string> inputs;  // as Fingerprints spells them
    std::set<std::string> outputs;
};

}  // namespace bake
