/*
 * Finds and lists the palette's colours by walking the described public fields of GamePaletteData,
 * so a newly described colour needs no change here.
 */
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/base/Strings.h"
#include "foundation/extensions/ValueExtensions.h"
#include "foundation/shell/GameRecords.h"

namespace {

constexpr std::string_view unnamed = "noColor";

}  // namespace

Color GamePaletteData::GetColor(std::string_view aColorName) const {
    if (aColorName.starts_with('#')) return Color::Parse(aColorName).value_or(noColor);
    const std::string lowered = StringExtensions::FirstCharToLower(aColorName);
    // Stays the answer when no field matches; "Black" matches the field black through its lowered
    // form.
    Color found = noColor;
    boost::mp11::mp_for_each<boost::describe::describe_members<GamePaletteData, boost::describe::mod_public>>(
        [&](auto aField) {
            if (aColorName == aField.name || lowered == aField.name) found = this->*aField.pointer;
        });
    return found;
}

std::vector<std::string> GamePaletteData::GetAllColors() const {
    std::vector<std::string> names;
    boost::mp11::mp_for_each<boost::describe::describe_members<GamePaletteData, boost::describe::mod_public>>(
        [&](auto aField) {
            // The fallback is left out of the list. The capital is harmless, as GetColor lowers it
            // again.
            if (aField.name != unnamed) names.push_back(StringExtensions::FirstCharToUpper(aField.name));
        });
    return names;
}
