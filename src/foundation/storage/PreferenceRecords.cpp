#include <string>
#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Resources.h"
#include "foundation/Utils.h"

// The stored records are the player's own files, so reading them forgives what it can: a value of the wrong
// kind or out of an enumeration's range costs only that value, which keeps its default. Only text that is
// not JSON at all gives up the whole record.

namespace {

constexpr std::string_view defaultsFolder = "data/";

std::string StoredText(std::string_view aKey) {
    std::string text = Preferences::GetString(aKey);
    if (!text.empty()) return text;
    const auto resource = Resources::Load<TextFile>(std::string(defaultsFolder) + std::string(aKey));
    return resource ? resource->text : std::string();
}

}  // namespace

void Utils::LoadRecord(std::string_view aKey, const TypeInfo& aType, void* aRecord) {
    const std::string text = StoredText(aKey);
    lastJSONLoadFileExisted = !text.empty();
    if (text.empty()) return;

    std::vector<std::string> problems;
    try {
        JsonReader(problems).ReadText(text, aType, aRecord);
    } catch (const Error& error) {
        aType.reset(aRecord);  // never a half-filled record
        Log::Error(
            "[GenericFUnctionsScript] LoadJson(). Coudn't read FromJson(). Maybe you are not parsing a "
            "JSON file?");
        Log::Warning("[GenericFUnctionsScript] LoadJson(). {}: {}", aKey, error.what());
        return;
    }
    for (const std::string& problem : problems) {
        Log::Warning("[GenericFUnctionsScript] LoadJson(). {}: {}; the default stays.", aKey, problem);
    }
}

bool Utils::SaveRecord(std::string_view aKey, const TypeInfo& aType, const void* aRecord, bool aCompact) {
    Preferences::SetString(aKey, WriteJsonText(aType, aRecord, !aCompact));
    return Preferences::Flush();
}
