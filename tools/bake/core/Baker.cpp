/*
 * Plans the families' jobs, then runs them stage by stage, comparing each job with the record that
 * its last run left in the manifest. A job whose fingerprint still matches is skipped; otherwise a
 * worker runs it and its new record replaces the old one. Files that a job used to write collect
 * in the abandoned set and are deleted only if no record claims them. The manifest is saved after
 * each stage, so an interrupted bake keeps the stages it finished.
 */
#include "bake/core/Baker.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>

#include "bake/core/Files.h"
#include "bake/core/Fingerprints.h"
#include "bake/core/Workers.h"

namespace bake {
namespace {

const char* const manifestFile = ".bake/manifest.json";

}  // namespace

BakeResult Baker::Run(const BakeOptions& anOptions, const std::vector<Family>& aFamilies) {
    Baker baker(anOptions);
    for (const Family& family : aFamilies) baker.PlanFamily(family);
    // A family that failed to plan has not given up its jobs.
    if (baker.result.errors.empty()) baker.ForgetUnplannedJobs();
    for (Stage stage : {Stage::Make, Stage::Render, Stage::Gather}) baker.RunStage(stage);
    baker.ReportSharedOutputs();
    // Jobs finish in an order that depends on timing; sorting makes the report the same each time.
    std::ranges::sort(baker.result.baked);
    std::ranges::sort(baker.result.errors);
    return baker.result;
}

Baker::Baker(const BakeOptions& anOptions)
    : options(anOptions), manifest(Manifest::Load(anOptions.folders.output / manifestFile)) {}

void Baker::PlanFamily(const Family& aFamily) {
    Plan plan(options.folders.source);
    try {
        aFamily.plan(plan);
    } catch (const std::exception& error) {
        result.errors.push_back(fmt::format("{}: {}", aFamily.name, error.what()));
    }
    // This stands outside the try block, so jobs that were planned before an error still run.
    for (const Plan::Entry& entry : plan.Entries()) {
        const std::string key =
            fmt::format("{} {} {}", aFamily.name, static_cast<int>(entry.stage), entry.name);
        jobs.push_back({entry, key, aFamily.codeVersion});
    }
}

void Baker::ForgetUnplannedJobs() {
    std::map<std::string, JobRecord> planned;
    // A job without a record yields an empty node, which insert ignores. What stays behind in
    // manifest.jobs belongs to jobs that are no longer planned.
    for (const PlannedJob& job : jobs) planned.insert(manifest.jobs.extract(job.key));
    for (auto& [key, record] : manifest.jobs) abandoned.merge(record.outputs);
    manifest.jobs = std::move(planned);
    RemoveAbandonedOutputs();
}

void Baker::RunStage(Stage aStage) {
    // Built anew for each stage, because the hashes it keeps and its list of baked files would
    // miss what the stage before has just written.
    Fingerprints fingerprints(options.folders, OutputsBefore(aStage));
    Workers workers(options.folders, options.workers);
    for (const PlannedJob& job : jobs) {
        // fnmatch returns 0 for a match, and without flags its "*" also crosses "/". A job skipped
        // here keeps its record and so its claim on its outputs.
        if (job.stage != aStage || fnmatch(options.only.c_str(), job.name.c_str(), 0) != 0) continue;
        const auto last = manifest.jobs.find(job.key);
        // The inputs are those that the last run reported. A record with an error never counts as
        // up to date, so a failed job is tried again on each run that selects it.
        if (last != manifest.jobs.end() &&
            last->second.fingerprint == fingerprints.Of(job.codeVersion, last->second.inputs) &&
            last->second.error.empty() && HasAllOutputs(last->second)) {
            ++result.upToDate;
            continue;
        }
        // The new fingerprint covers the inputs that this run read, which may differ from the last
        // ones. The callback refers to job and fingerprints, so jobs must not grow while a stage
        // runs.
        workers.Start(job.work, [this, &job, &fingerprints](JobRecord aRecord) {
            aRecord.fingerprint = fingerprints.Of(job.codeVersion, aRecord.inputs);
            Record(job, std::move(aRecord));
        });
    }
    workers.Finish();
    RemoveAbandonedOutputs();
    manifest.Save(options.folders.output / manifestFile);
}

void Baker::Record(const PlannedJob& aJob, JobRecord aRecord) {
    JobRecord& last = manifest.jobs[aJob.key];
    if (aRecord.error.empty()) {
        result.baked.push_back(aJob.name);
        // This takes in files that the job still writes, too. If it wrote a and b before and now
        // only a, both land here; RemoveAbandonedOutputs then spares a and deletes b.
        abandoned.merge(last.outputs);
    } else {
        const bool namesItself = aRecord.error.starts_with(aJob.name);
        result.errors.push_back(namesItself ? aRecord.error
                                            : fmt::format("{}: {}", aJob.name, aRecord.error));
        aRecord.outputs.merge(last.outputs);  // the game can go on with what was made before
    }
    last = std::move(aRecord);
}

bool Baker::HasAllOutputs(const JobRecord& aRecord) const {
    return std::ranges::all_of(aRecord.outputs, [this](const std::string& aFile) {
        return std::filesystem::exists(options.folders.output / aFile);
    });
}

std::set<std::string> Baker::OutputsBefore(Stage aStage) const {
    std::set<std::string> files;
    for (const PlannedJob& job : jobs) {
        const auto record = manifest.jobs.find(job.key);
        // The comparison relies on Stage's values rising in the order in which Run goes through
        // them.
        if (job.stage >= aStage || record == manifest.jobs.end()) continue;
        files.insert(record->second.outputs.begin(), record->second.outputs.end());
    }
    return files;
}

// Waits for the end of a stage because a file that one job gave up may have been taken over by
// another, whose record then claims it.
void Baker::RemoveAbandonedOutputs() {
    for (const auto& [key, record] : manifest.jobs) {
        for (const std::string& file : record.outputs) abandoned.erase(file);
    }
    for (const std::string& file : abandoned) Files::Remove(options.folders.output, file);
    abandoned.clear();
}

// Which of two writers wins would depend on timing, so both run again until one of them lets go.
void Baker::ReportSharedOutputs() {
    std::map<std::string, const PlannedJob*> writers;
    for (const PlannedJob& job : jobs) {
        const auto record = manifest.jobs.find(job.key);
        if (record == manifest.jobs.end() || !record->second.error.empty()) continue;
        for (const std::string& file : record->second.outputs) {
            // emplace keeps the first writer, so a third job with the same file is also reported
            // against the first.
            const auto [first, isFirst] = writers.emplace(file, &job);
            if (isFirst) continue;
            result.errors.push_back(
                fmt::format("{}: {} is also written by {}", job.name, file, first->second->name));
            // An error in both records stops either job from passing as up to date next time.
            record->second.error = manifest.jobs[first->second->key].error = result.errors.back();
        }
    }
    // RunStage saved the manifest before these errors were set.
    manifest.Save(options.folders.output / manifestFile);
}

}  // namespace bake
