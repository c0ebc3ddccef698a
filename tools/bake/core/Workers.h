#pragma once

#include <functional>
#include <map>
#include <string>

#include "bake/core/Folders.h"
#include "bake/core/Manifest.h"
#include "bake/core/Plan.h"

namespace bake {

// Runs jobs side by side, each in a forked process. That keeps the engine's static state and GL contexts
// apart, and a job that crashes takes no other with it.
class Workers {
public:
    using Done = std::function<void(JobRecord)>;

    Workers(Folders aFolders, int aCount) : folders(std::move(aFolders)), count(aCount) {}

    // Waits for a free worker first. The callback runs in this process, inside a later Start or Finish.
    void Start(const Plan::Work& aWork, Done aDone);
    void Finish();

private:
    void WaitForOne();
    std::filesystem::path ReportFile(int aProcess) const;
    [[noreturn]] void WorkAndExit(const Plan::Work& aWork) const;

    Folders folders;
    int count;
    std::map<int, Done> running;  // by process
};

}  // namespace bake
