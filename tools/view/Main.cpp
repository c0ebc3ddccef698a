/*
 * Turns command-line options into one PNG contact sheet of scene files. Matching expands each
 * address pattern, MakeSheet builds one Photographer per address and gathers its pictures, and
 * main saves the sheet. Engine::Install and the static switches come first, since staging a scene
 * loads resources. The exit code is 1 after an exception.
 */
#include <fnmatch.h>

#include <CLI/CLI.hpp>

#include "engine/base/Error.h"
#include "engine/render/ContactSheet.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneFile.h"
#include "view/Photographer.h"

namespace {
void DescribeOptions(CLI::App& aProgram, ViewOptions& anOptions) {
    // The delimiter lets one argument fill a whole array: "--size 640,360" sets both width and
    // height.
    const auto add = [&](const char* aName, auto& aValue, const char* aHelp) {
        return aProgram.add_option(aName, aValue, aHelp)->delimiter(',');
    };
    add("addresses", anOptions.addresses, "Scene files, such as Scenes/Track1; * matches any text")
        ->required();
    add("--with", anOptions.extras, "Further scene files to place with each");
    add("--size", anOptions.size, "Of one picture: WIDTH,HEIGHT");
    add("--columns", anOptions.columns, "Pictures in a row of the sheet");
    add("--fov", anOptions.fieldOfView, "Vertical field of view");
    add("--orbit", anOptions.orbits, "Frame the subject from YAW,PITCH; yaw 0 faces its front");
    add("--radius", anOptions.radius, "Orbits frame this much around its origin instead of its bounds");
    add("--shot", anOptions.shots, "Look from X,Y,Z at X,Y,Z");
    add("--at", anOptions.viewpoints, "Look along the +z of these objects");
    add("--chase", anOptions.chased, "Follow these objects towards their next sibling, as along waypoints");
    add("--time", anOptions.times, "Play the particles and take the pictures at these seconds");
    add("--clip", anOptions.clip, "The animation to play");
    add("--turn", anOptions.turn, "Euler angles for the subject");
    add("--speed", anOptions.speed, "Move the subject along the world's +z");
    add("--emit", anOptions.emitted, "Particles that each system emits at the start");
    aProgram.add_flag("--night", anOptions.night, "A dark backdrop");
    add("--lamp", anOptions.lamps, "A warm point light at X,Y,Z from the subject's origin");
    // ApplyQuality looks this name up in its table and dereferences the result unchecked, so a
    // name accepted here needs a row there.
    aProgram
        .add_option("--quality", anOptions.quality, "Shadows and ambient occlusion: Off, Low, Medium or High")
        ->check(CLI::IsMember({"Off", "Low", "Medium", "High"}));
}

// Lists the folder before the first slash, then drops what fnmatch rejects with a nonzero result:
// "Scenes/Track*" lists "Scenes" and keeps "Scenes/Track1". Case is ignored. A pattern that
// matches nothing comes back as the one address, so that Place can name it in its error.
std::vector<std::string> Matching(const std::string& aPattern) {
    std::vector<std::string> found = Resources::List(aPattern.substr(0, aPattern.find('/')), ".scene");
    std::erase_if(found, [&](const std::string& anAddress) {
        return fnmatch(aPattern.c_str(), anAddress.c_str(), FNM_CASEFOLD);
    });
    return found.empty() ? std::vector{aPattern} : found;
}

// Takes a copy because it fills in a default orbit when no viewpoint was asked for. Each
// Photographer is gone before the next is built, which matters as they share one global Scene.
Image MakeSheet(ViewOptions anOptions) {
    if (anOptions.orbits.empty() && anOptions.shots.empty() && anOptions.viewpoints.empty() &&
        anOptions.chased.empty()) {
        anOptions.orbits = {{40.0f, 16.0f}};
    }
    ContactSheet sheet;
    for (const std::string& pattern : anOptions.addresses) {
        for (const std::string& address : Matching(pattern)) {
            for (auto& [image, caption] : Photographer(anOptions, address).Shoot())
                sheet.Add(std::move(image), caption);
        }
    }
    return sheet.Compose(anOptions.columns);
}
}  // namespace

int main(int aCount, char** anArguments) {
    CLI::App program("Takes pictures of baked scenes, models and effects, and lays them out on one sheet.");
    ViewOptions options;
    std::string content = GRISTMOOR_CONTENT;
    std::string output = "view.png";
    DescribeOptions(program, options);
    program.add_option("--content-dir", content, "The baked content");
    program.add_option("-o,--output", output, "The PNG to write");
    CLI11_PARSE(program, aCount, anArguments);

    try {
        Engine::Install(content);
        SceneFile::skipsUnknownClasses = true;
        Graphics::drawsEveryFrame = false;
        MakeSheet(options).SavePng(output);
    } catch (const std::exception& error) {
        fmt::print(stderr, "view: {}\n", error.what());
        return 1;
    }
    // Faults that were counted without an exception still give exit code 1, although the sheet has
    // been written by then.
    return Faults::Count() > 0;
}
