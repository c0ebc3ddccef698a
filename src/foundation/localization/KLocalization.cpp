/*
 * Holds the texts of one language in a dictionary and answers lookups by key, giving back the key
 * itself when there is no text. Load fills the dictionary from the language's file, and lookups
 * are refused until that has succeeded. Objects that ask through the second Get are remembered, so
 * that SetLanguage can have each KLocalize apply its key again.
 */
#include "foundation/KLocalization.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "foundation/localization/KLocalize.h"

namespace {

constexpr std::string_view separator = " = ";

// Turns a backslash followed by n into a line break; a backslash before anything else, or at the
// very end, is kept.
std::string WithLineBreaks(std::string_view aValue) {
    std::string text;
    text.reserve(aValue.size());
    for (size_t i = 0; i < aValue.size(); ++i) {
        if (aValue[i] == '\\' && i + 1 < aValue.size() && aValue[i + 1] == 'n') {
            text += '\n';
            ++i;
        } else {
            text += aValue[i];
        }
    }
    return text;
}

}  // namespace

const std::string* KLocalization::Find(std::string_view key) {
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? nullptr : &found->second;
}

std::string KLocalization::Get(std::string_view key) {
    if (!localizationLoaded) {
        Log::Warning("[Localization] Localization hasn't been loaded yet.");
        return std::string(key);
    }
    if (const std::string* text = Find(key)) return *text;
    Log::Warning("[Localization] Could not find the key {}", key);
    return std::string(key);
}

std::string KLocalization::Get(SceneObject& anObject, std::string_view key) {
    const Handle<SceneObject> object = &anObject;
    // Registered before the early return below, so an object that asks too soon is still reached
    // when the language changes.
    if (std::ranges::find(localizeSceneObjects, object) == localizeSceneObjects.end()) {
        localizeSceneObjects.push_back(object);
    }
    if (!localizationLoaded) {
        Log::Warning("[Localization] Localization hasn't been loaded yet.");
        return std::string(key);
    }
    if (const std::string* text = Find(key)) return *text;
    Log::Warning("[Localization] Could not find the key: {} for gameObject: {}", key, anObject.Path());
    return std::string(key);
}

void KLocalization::Set(std::string_view key, std::string value) {
    // Load clears the dictionary, so it has to come before the new entry and not after.
    if (!localizationLoaded) Load();
    dictionary.insert_or_assign(std::string(key), std::move(value));
}

void KLocalization::SetLanguage(std::string_view aLanguage) {
    if (aLanguage == currentLanguage) return;
    currentLanguage = aLanguage;
    localizationLoaded = false;
    Load();
    // A copy, since applying a key may register further objects.
    const std::vector<Handle<SceneObject>> objects = localizeSceneObjects;
    for (const Handle<SceneObject>& object : objects) {
        if (!object) continue;
        if (const Handle<KLocalize> localize = object->Get<KLocalize>()) localize->LoadKey();
    }
}

void KLocalization::Load() {
    if (localizationLoaded) return;
    dictionary.clear();
    // The name comes from the stored settings; the resources never reach outside the content.
    const std::string path = std::string(filePath) + currentLanguage;
    const Asset<TextFile> table = Resources::Load<TextFile>(path);
    if (!table) {
        Log::Warning("[Localization] Localization not found: {}", path);
        // The flag stays off and the dictionary empty, so lookups return their keys and a later
        // Load tries again.
        return;
    }
    const std::string_view text = table->text;
    // The bound includes the size, so the last line needs no closing line break: for "a = b" the
    // end is 5, the next start is 6 and the loop stops.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Only the first separator splits: "a = b = c" gives the key "a" and the text "b = c".
        // Lines without one are skipped.
        const size_t mark = line.find(separator);
        if (mark == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, mark);
        if (Find(key)) {
            Log::Warning("[Localization] Identical keys ({}) found while loading localization", key);
            continue;
        }
        dictionary.emplace(std::string(key), WithLineBreaks(line.substr(mark + separator.size())));
    }
    localizationLoaded = true;
}
