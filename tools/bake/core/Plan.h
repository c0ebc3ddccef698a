#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bake/core/Job.h"

namespace bake {

// A stage starts when the one before it has finished, so its jobs may read what those wrote.
enum class Stage {
    Make,    // from sources alone
    Render,  // pictures of baked models and scenes
    Gather,  // sheets and data files joined from many outputs
};

// The jobs that one family asks for. Planning runs on every bake, so it should only list files.
class Plan {
public:
    using Work = std::function<void(Job&)>;
    using FileWork = std::function<void(Job&, const std::string& aSourceFile)>;

    struct Entry {
        std::string name;
        Work work;
        Stage stage;
    };

    explicit Plan(std::filesystem::path aSourceFolder) : sourceFolder(std::move(aSourceFolder)) {}

    // The name is unique within the family and heads the job's error message; mostly it is a source file.
    void Add(std::string aName, Work aWork, Stage aStage = Stage::Make);
    // One job for each file at any depth below the folder. Files whose names start with "_" hold templates
    // for the others and get none.
    void AddPerFile(const std::string& aFolder, const std::string& aSuffix, const FileWork& aWork,
                    Stage aStage = Stage::Make);

    std::vector<std::string> List(const std::string& aFolder, const std::string& aSuffix) const;
    const std::filesystem::path& SourceFolder() const { return sourceFolder; }
    const std::vector<Entry>& Entries() const { return entries; }

private:
    std::filesystem::path sourceFolder;
    std::vector<Entry> entries;
};

// False for the template files that AddPerFile leaves out.
bool IsRecipe(const std::string& aSourceFile);

}  // namespace bake
