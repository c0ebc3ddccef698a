#include "bake/core/Manifest.h"

#include <nlohmann/json.hpp>

#include "engine/base/Files.h"

namespace bake {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(JobRecord, inputs, outputs, fingerprint, error)

Manifest Manifest::Load(const std::filesystem::path& aFile) {
    if (!std::filesystem::exists(aFile)) return {};
    try {
        return {nlohmann::json::parse(ReadFile(aFile)).get<std::map<std::string, JobRecord>>()};
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

void Manifest::Save(const std::filesystem::path& aFile) const {
    // An error may quote a broken recipe, and so hold bytes that are no UTF-8.
    WriteFile(aFile, nlohmann::json(jobs).dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace bake
