/*
 * Forwards static calls to one shared store. Reading, setting and KeepDamagedText open it on
 * demand, while Flush, Trouble and Close leave a closed store closed.
 */
#include "engine/platform/Preferences.h"

#include <optional>

#include "engine/platform/Application.h"
#include "engine/platform/PreferenceStore.h"

namespace {

// Writes what was not flushed yet when the program ends normally, by returning from main or by exit().
struct ClosingStore : std::optional<PreferenceStore> {
    // This body runs before the base optional destroys the store, so there is still something to
    // flush. After Close the optional is empty and nothing happens.
    ~ClosingStore() {
        if (has_value()) value().Flush();
    }
};

ClosingStore openStore;

PreferenceStore& Store() {
    if (!openStore) openStore.emplace(Application::DataFolder());
    return *openStore;
}

template <class T>
T Get(std::string_view aKey, T aDefault) {
    // The kind must match exactly: a key stored as int 3 reads as the default through GetFloat.
    const T* value = std::get_if<T>(Store().Find(aKey));
    return value ? *value : aDefault;
}

}  // namespace

bool Preferences::HasKey(std::string_view aKey) {
    return Store().Find(aKey) != nullptr;
}

std::string Preferences::GetString(std::string_view aKey, std::string_view aDefault) {
    return Get(aKey, std::string(aDefault));
}

int Preferences::GetInt(std::string_view aKey, int aDefault) {
    return Get(aKey, aDefault);
}

float Preferences::GetFloat(std::string_view aKey, float aDefault) {
    return Get(aKey, aDefault);
}

void Preferences::SetString(std::string_view aKey, std::string aValue) {
    Store().Set(aKey, std::move(aValue));
}

void Preferences::SetInt(std::string_view aKey, int aValue) {
    Store().Set(aKey, aValue);
}

void Preferences::SetFloat(std::string_view aKey, float aValue) {
    Store().Set(aKey, aValue);
}

bool Preferences::Flush() {
    return !openStore || openStore->Flush();
}

void Preferences::KeepDamagedText(std::string_view aKey) {
    Store().KeepDamagedText(aKey);
}

PreferenceTrouble Preferences::Trouble() {
    return openStore ? openStore->Trouble() : PreferenceTrouble();
}

void Preferences::Close() {
    // The flush must come first, since reset destroys the values and releases the lock.
    Flush();
    openStore.reset();
}
