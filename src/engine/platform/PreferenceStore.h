#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

#include "engine/platform/PreferenceTrouble.h"

// Texts, integers and floats by key, kept in "preferences.json" in a folder. The store never writes over
// records that it has not read: when the file cannot be read, or another copy of the game has it open, the
// values live in memory only and every flush fails. A file that cannot be parsed is first kept under another
// name.
class PreferenceStore {
public:
    using Value = std::variant<std::string, int, float>;

    explicit PreferenceStore(const std::filesystem::path& aFolder);
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    ~PreferenceStore();

    const Value* Find(std::string_view aKey) const;
    void Set(std::string_view aKey, Value aValue);

    // Replaces the file atomically when anything changed. On failure it logs why, keeps the old file and
    // leaves the changes for the next flush.
    bool Flush();

    // Copies the key's text into a file of its own beside the store, before it is saved over. If that fails
    // the store stops writing, since the text would otherwise be lost for good.
    void KeepDamagedText(std::string_view aKey);

    // The latest problem worth telling the player; it stays after later flushes succeed.
    const PreferenceTrouble& Trouble() const { return trouble; }

private:
    void Lock();
    void Load();
    // False when anything in the text had to be left out.
    bool Parse(const std::string& aText);
    void KeepDamaged(const std::filesystem::path& aName, std::string_view aText);
    void StopWriting(std::string aReason, PreferenceTrouble::Kind aKind);
    void Report(PreferenceTrouble::Kind aKind, std::string aDetail);

    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
    int lockDescriptor = -1;
    std::string reasonNotToWrite;
    PreferenceTrouble trouble;
    bool lastFlushFailed = false;
};
