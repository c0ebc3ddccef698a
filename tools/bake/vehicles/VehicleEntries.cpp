/*
 * Expands the entries template with a vehicle's facts and writes one text part per data file. The
 * expansion nests file, section and key; each section becomes its "_Begin" line, one "key value"
 * line per entry and its "_End" line.
 */
#include "bake/vehicles/VehicleEntries.h"

#include "bake/data/DataFamily.h"
#include "bake/data/DataText.h"
#include "bake/recipe/Recipe.h"

namespace bake {

void WriteEntries(Job& aJob, const std::string& aVehicle, const Json& aFacts) {
    const Json files = Templates::Expand(aJob, "vehicles/_entries.json", aFacts);
    for (const auto& [file, sections] : files.items()) {
        std::string text;
        for (const auto& [section, entries] : sections.items()) {
            text += section + "_Begin\n";
            for (const auto& [key, entry] : entries.items())
                text += fmt::format("{} {}\n", key, DataText(entry));
            text += section + "_End\n";
        }
        WriteDataPart(aJob, file, "Vehicle" + aVehicle, text);
    }
}

}  // namespace bake
