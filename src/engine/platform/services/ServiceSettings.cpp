/*
 * Reads the settings file once and keeps the result for the rest of the run. Load starts from the
 * defaults and overwrites one field at a time, so a problem with one value leaves the others in
 * force.
 */
#include "engine/platform/services/ServiceSettings.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerFiles.h"

namespace {

// The JSON library's own messages quote the text they stumbled over, which may be a key, so none is logged.
ServiceSettings Load() {
    ServiceSettings settings;
    const std::filesystem::path file = Application::DataFolder() / "services.json";
    std::string text;
    // Only a missing file is passed over in silence, since it is optional. Other read errors go on
    // to the object check below.
    if (PlayerFiles::Read(file, text) == std::errc::no_such_file_or_directory) return settings;
    // Exceptions are off and comments are allowed. Malformed text gives a discarded value, which
    // is not an object.
    const auto json = nlohmann::json::parse(text, nullptr, false, true);
    if (!json.is_object()) {
        Log::Warning("[Services] {} is not a readable JSON object and is ignored.", file.string());
        return settings;
    }

    // The assignment comes after the conversion, so a throw leaves the default in place. Two
    // entries in "nativeUnits" throw, for example, while of four the first three are taken.
    const auto read = [&]<class T>(const char* aKey, T& aValue) {
        try {
            if (json.contains(aKey)) aValue = json.at(aKey).get<T>();
        } catch (const nlohmann::json::exception&) {
            Log::Warning("[Services] \"{}\" in {} has the wrong form and is ignored.", aKey, file.string());
        }
    };
    read("adKey", settings.adKey);
    read("interstitialUnit", settings.interstitialUnit);
    read("rewardedUnit", settings.rewardedUnit);
    read("appOpenUnit", settings.appOpenUnit);
    read("bannerUnit", settings.bannerUnit);
    read("nativeUnits", settings.nativeUnits);
    read("nativeTestUnit", settings.nativeTestUnit);
    read("bannerFill", settings.bannerFill);
    read("nativeFill", settings.nativeFill);
    read("appOpenFill", settings.appOpenFill);
    read("remoteValuesUrl", settings.remoteValuesUrl);
    read("remoteValuesTimeoutInMS", settings.remoteValuesTimeoutInMS);
    read("storeUrl", settings.storeUrl);
    read("cipherKey", settings.cipherKey);
    read("cipherVector", settings.cipherVector);
    return settings;
}

}  // namespace

const ServiceSettings& ServiceSettings::Current() {
    static const ServiceSettings settings = Load();
    return settings;
}
