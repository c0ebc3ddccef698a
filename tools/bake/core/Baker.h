#pragma once

#include <set>
#include <string>
#include <vector>

#include "bake/core/Family.h"
#include "bake/core/Folders.h"
#include "bake/core/Manifest.h"
#include "bake/core/Plan.h"

namespace bake {

struct BakeOptions {
    Folders folders;
    std::string only = "*";  // a shell pattern for job names; the other jobs keep what they last made
    int workers = 1;
};

struct BakeResult {
    std::vector<std::string> baked;  // the names of the jobs that ran and succeeded
    int upToDate = 0;
    std::vector<std::string> errors;
};

// Brings the output folder up to date: runs the jobs whose inputs or code changed or whose outputs are
// missing, stage by stage, and removes the files that no job writes any more.
class Baker {
public:
    static BakeResult Run(const BakeOptions& anOptions, const std::vector<Family>& aFamilies);

private:
    struct PlannedJob : Plan::Entry {
        std::string key;  // in the manifest
        std::string codeVersion;
    };

    explicit Baker(const BakeOptions& anOptions);

    void PlanFamily(const Family& aFamily);
    void ForgetUnplannedJobs();
    void RunStage(Stage aStage);
    void Record(const PlannedJob& aJob, JobRecord aRecord);
    bool HasAllOutputs(const JobRecord& aRecord) const;
    std::set<std::string> OutputsBefore(Stage aStage) const;
    void RemoveAbandonedOutputs();
    void ReportSharedOutputs();

    BakeOptions options;
    Manifest manifest;
    std::vector<PlannedJob> jobs;
    std::set<std::string> abandoned;  // once written by a job; removed unless one still claims them
    BakeResult result;
};

}  // namespace bake
