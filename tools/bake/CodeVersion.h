#pragma once

#include <initializer_list>
#include <string>

namespace bake {

// A text that changes whenever a source file in one of these folders of the baker does.
std::string CodeVersion(std::initializer_list<const char*> aFolders);

}  // namespace bake
