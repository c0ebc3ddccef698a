#include "bake/vehicles/VehicleEntries.h"

#include "bake/data/DataFamily.h"
#include "bake/recipe/Recipe.h"

namespace bake {
namespace {

// The game reads a list as either all whole or all fractional numbers, so one fraction decides for all.
std::string DataText(const Json& aValue, bool anIsFractional = false) {
    if (aValue.is_string()) return aValue;
    if (aValue.is_number_float() || (aValue.is_number() && anIsFractional))
        return fmt::format("{:.4f}", aValue.get<double>());
    if (!aValue.is_structured()) return aValue.dump();

    const bool hasFraction =
        aValue.is_array() && std::any_of(aValue.begin(), aValue.end(), std::mem_fn(&Json::is_number_float));
    std::vector<std::string> members;
    for (const auto& [key, member] : aValue.items()) {
        members.push_back((aValue.is_object() ? "#" + key + ": " : "") + DataText(member, hasFraction));
    }
    return fmt::format("[{}]", fmt::join(members, ", "));
}

}  // namespace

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
