/*
 * Joins the recorded hashes of the given folders in argument order, so listing the same folders in
 * another order gives a different version text.
 */
#include "bake/CodeVersion.h"

#include <map>

#include "engine/base/Error.h"

namespace bake {

std::string CodeVersion(std::initializer_list<const char*> aFolders) {
    static const std::map<std::string, std::string> hashes = {
#include "CodeHashes.inc"
    };
    std::string version;
    for (const char* folder : aFolders) {
        if (!hashes.contains(folder)) Raise("the baker has no folder \"{}\"", folder);
        version += hashes.at(folder);
    }
    return version;
}

}  // namespace bake
