/*
 * Demangles a type's name when first asked and caches it in a map whose references survive
 * rehashing, so returned ones stay valid.
 */
#include "engine/scene/TypeName.h"

#include <boost/core/demangle.hpp>
#include <typeindex>
#include <unordered_map>

#include "engine/base/Strings.h"

const std::string& TypeName(const std::type_info& aType) {
    static std::unordered_map<std::type_index, std::string> names;
    std::string& name = names[aType];
    if (name.empty()) name = ReplaceAll(boost::core::demangle(aType.name()), "(anonymous namespace)::", "");
    return name;
}
