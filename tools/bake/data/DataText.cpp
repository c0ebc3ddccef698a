/*
 * Writes scalars directly and containers by recursion, passing each member whether its list holds
 * a fraction.
 */
#include "bake/data/DataText.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace bake {

std::string DataText(const Json& aValue, bool anIsFractional) {
    if (aValue.is_string()) return aValue;
    if (aValue.is_number_float() || (aValue.is_number() && anIsFractional))
        return fmt::format("{:.4f}", aValue.get<double>());
    if (!aValue.is_structured()) return aValue.dump();

    // [1, 2.5] becomes [1.0000, 2.5000], while [1, 2] stays whole. The flag reaches only direct
    // members, as an inner list decides for itself.
    const bool hasFraction =
        aValue.is_array() && std::any_of(aValue.begin(), aValue.end(), std::mem_fn(&Json::is_number_float));
    std::vector<std::string> members;
    for (const auto& [key, member] : aValue.items()) {
        members.push_back((aValue.is_object() ? "#" + key + ": " : "") + DataText(member, hasFraction));
    }
    return fmt::format("[{}]", fmt::join(members, ", "));
}

}  // namespace bake
