#pragma once

#include <string>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/platform/Preferences.h"

// Older helpers for records kept in the preference store or in files of their own. Nothing in the game uses
// them any more; the stored records go through Utils::LoadJSON and Utils::SaveJSON.
class GameFiles {
public:
    enum class DataLocations { PersistantPath, DataPath };

    static inline DataLocations dataLocation = DataLocations::DataPath;

    static void CheckAndCreateFolder(std::string_view aFolderName);
    // Creates the folder only for DataPath.
    static void CheckAndCreateFolder(std::string_view aPath, std::string_view aFolderName);

    // Compact JSON under the key; the first form leaves the writing to the next flush. The second says
    // whether the store reached the disk.
    template <class T>
    static void Save(std::string_view aFileName, const T& anInstance) {
        Preferences::SetString(aFileName, ToJson(anInstance));
    }
    template <class T>
    static bool Save(std::string_view /*aPath*/, std::string_view aFilename, const T& anInstance) {
        Save(aFilename, anInstance);
        return Preferences::Flush();
    }

    // The default for a missing key; an error for text that is not JSON of that record.
    template <class T>
    static T Load(std::string_view aFilename) {
        const std::string text = Preferences::GetString(aFilename);
        return text.empty() ? T{} : FromJson<T>(text);
    }
    // The file aPath + aFilename as JSON of that record, and nothing else; an error names the file.
    template <class T>
    static T Load(std::string_view aPath, std::string_view aFilename) {
        T record{};
        ReadFile(Joined(aPath, aFilename), TypeOf<T>(), &record);
        return record;
    }

private:
    static std::string Joined(std::string_view aPath, std::string_view aFilename);
    static void ReadFile(const std::string& aFile, const TypeInfo& aType, void* aRecord);
};
