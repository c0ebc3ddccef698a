#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Strings.h"
#include "engine/scene/Handle.h"

class SceneObject;

// The texts of one language, from the resource "Localization/" + its name: lines of `key = value`, where "\n"
// is a line break and nothing is trimmed. A key without a text shows as itself, with a warning.
class KLocalization {
public:
    static constexpr std::string_view filePath = "Localization/";

    static std::string Get(std::string_view key);
    // Also has the object's KLocalize applied again whenever the language changes.
    static std::string Get(SceneObject& anObject, std::string_view key);
    // In memory only.
    static void Set(std::string_view key, std::string value);

    static const std::string& Language() { return currentLanguage; }
    static void SetLanguage(std::string_view aLanguage);
    static void Load();

private:
    static const std::string* Find(std::string_view key);

    static inline StringMap<std::string> dictionary;
    static inline bool localizationLoaded = false;
    static inline std::string currentLanguage = "Example";
    static inline std::vector<Handle<SceneObject>> localizeSceneObjects;
};
