/*
 * Runs each job in a forked child, which hands its record back through a file named after its
 * process id. Start forks once fewer than the allowed number run, and the child ends inside
 * WorkAndExit. WaitForOne reaps a child, reads and deletes its report, and calls the callback kept
 * under that id. Finish has to follow the last Start, or callbacks still pending are not run.
 */
#include "bake/core/Workers.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "engine/base/Error.h"

namespace bake {
namespace {

const char* const reportKey = "job";

std::string DescribeEnd(int aStatus) {
    return WIFSIGNALED(aStatus) ? fmt::format("the job crashed: {}", strsignal(WTERMSIG(aStatus)))
                                : fmt::format("the job exited with status {}", WEXITSTATUS(aStatus));
}

}  // namespace

void Workers::Start(const Plan::Work& aWork, Done aDone) {
    while (std::ssize(running) >= count) WaitForOne();
    std::fflush(nullptr);  // or the worker would print our buffered output a second time
    const pid_t process = fork();
    if (process < 0) Raise("cannot start a worker: {}", std::strerror(errno));
    if (process == 0) WorkAndExit(aWork);
    running.emplace(process, std::move(aDone));
}

void Workers::Finish() {
    while (!running.empty()) WaitForOne();
}

void Workers::WaitForOne() {
    int status = 0;
    const pid_t process = wait(&status);
    // An interrupted wait returns -1, which matches no running worker, so the method returns early
    // and the callers' loops wait again.
    if (process < 0 && errno != EINTR) Raise("lost the workers: {}", std::strerror(errno));
    const auto worker = running.extract(process);
    if (!worker) return;

    Manifest report = Manifest::Load(ReportFile(process));
    std::filesystem::remove(ReportFile(process));
    // A child that died before saving leaves no report. Load then gives an empty manifest, and the
    // wait status supplies the error.
    if (!report.jobs.contains(reportKey)) report.jobs[reportKey].error = DescribeEnd(status);
    worker.mapped()(std::move(report.jobs[reportKey]));
}

std::filesystem::path Workers::ReportFile(int aProcess) const {
    return folders.output / fmt::format(".bake/worker{}.json", aProcess);
}

void Workers::WorkAndExit(const Plan::Work& aWork) const {
    Job job(folders);
    JobRecord record;
    try {
        aWork(job);
    } catch (const std::exception& error) {
        record.error = error.what();
    }
    record.inputs = job.Inputs();
    record.outputs = job.Outputs();
    // Nothing may unwind into the copy of the parent's stack, nor run its exit handlers.
    [&]() noexcept { Manifest{{{reportKey, record}}}.Save(ReportFile(getpid())); }();
    // _exit does not flush stdio, so what the job printed would be lost without this.
    std::fflush(nullptr);
    _exit(0);
}

}  // namespace bake
