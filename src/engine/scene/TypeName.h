#pragma once

#include <string>
#include <typeinfo>

// A type's name as it is written in the source. The text lasts for the whole run.
const std::string& TypeName(const std::type_info& aType);
