/*
 * Fills the bake options from the command line, has Baker::Run plan and bake the families, and
 * turns its result into printed counts and an exit status that is a failure after even one error.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "bake/Families.h"
#include "bake/core/Baker.h"

int main(int argc, char** argv) {
    bake::BakeOptions options;
    // The standard library may report 0 when it cannot tell the number of cores.
    options.workers = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    bool isVerbose = false;

    CLI::App app("Bakes Gristmoor's authored content into the files that the game loads.");
    app.add_option("source", options.folders.source, "The authored content")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("output", options.folders.output, "Where the baked content goes")->required();
    app.add_option("--only", options.only, "Run only the jobs whose names match, such as 'vehicles/A7*'");
    // The command line wins over BAKE_JOBS, which wins over the core count set above.
    app.add_option("-j,--jobs", options.workers, "How many jobs run at once")
        ->envname("BAKE_JOBS")
        ->check(CLI::PositiveNumber);
    app.add_flag("-v,--verbose", isVerbose, "Name every job that ran");
    CLI11_PARSE(app, argc, argv);

    try {
        const bake::BakeResult result = bake::Baker::Run(options, bake::AllFamilies());
        if (isVerbose) {
            for (const std::string& name : result.baked) fmt::print("baked {}\n", name);
        }
        for (const std::string& error : result.errors) fmt::print(stderr, "error: {}\n", error);
        fmt::print("{} baked, {} up to date, {} failed\n", result.baked.size(), result.upToDate,
                   result.errors.size());
        return result.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        // Errors of single jobs arrive in the result; this one ended the whole run, so there are
        // no counts to print.
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
