/*
 * Keeps typed values in a map and mirrors them to a JSON file. The constructor takes a lock and
 * then loads; from there Set only marks the map as changed, and Flush writes it out whole. A
 * non-empty reasonNotToWrite is the switch for memory-only operation: Lock, Load or KeepDamaged
 * sets it through StopWriting, and Flush and KeepDamaged obey it. Problems for the player pass
 * through Report, which raises the serial.
 */
#include "engine/platform/PreferenceStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/base/Log.h"
#include "engine/platform/PlayerFiles.h"

namespace {

// The JSON spelling decides the kind: 1 becomes an int and 1.0 a float. Booleans, nulls, arrays,
// objects and numbers out of range, such as 3000000000, give nothing, which makes Parse call the
// file damaged.
std::optional<PreferenceStore::Value> ValueOf(const nlohmann::json& aJson) {
    if (aJson.is_string()) return aJson.get<std::string>();
    if (!aJson.is_number()) return std::nullopt;
    // A double holds every int exactly, so the range check below loses nothing.
    const double number = aJson.get<double>();
    if (aJson.is_number_float()) {
        if (std::abs(number) <= std::numeric_limits<float>::max()) return static_cast<float>(number);
    } else if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
        return static_cast<int>(number);
    }
    return std::nullopt;
}

// EDQUOT, a used-up disk quota, is compared by number because std::errc has no name for it. An
// empty code ends up as Unsaved.
PreferenceTrouble::Kind KindOf(const std::error_code& anError) {
    if (anError == std::errc::no_space_on_device || anError.value() == EDQUOT) {
        return PreferenceTrouble::Kind::DiskFull;
    }
    if (anError == std::errc::read_only_file_system || anError == std::errc::permission_denied ||
        anError == std::errc::operation_not_permitted) {
        return PreferenceTrouble::Kind::ReadOnly;
    }
    return PreferenceTrouble::Kind::Unsaved;
}

}  // namespace

// The lock comes before the read, so the file is not read while another holder of the lock is
// replacing it. Load runs even when the lock was refused, so the saved values can still be read.
PreferenceStore::PreferenceStore(const std::filesystem::path& aFolder) : file(aFolder / "preferences.json") {
    Lock();
    Load();
}

PreferenceStore::~PreferenceStore() {
    if (lockDescriptor >= 0) close(lockDescriptor);
}

// The pointer leads into the map, so a later Set of the same key changes the value behind it.
const PreferenceStore::Value* PreferenceStore::Find(std::string_view aKey) const {
    const auto found = values.find(aKey);
    return found == values.end() ? nullptr : &found->second;
}

void PreferenceStore::Set(std::string_view aKey, Value aValue) {
    // Saving an equal value again costs no disk write. Kinds count too: int 1 and float 1.0
    // differ, so that change is stored.
    if (const Value* present = Find(aKey); present && *present == aValue) return;
    values.insert_or_assign(std::string(aKey), std::move(aValue));
    changed = true;
}

bool PreferenceStore::Flush() {
    if (!changed) return true;
    std::string failure = reasonNotToWrite;
    std::error_code writeError;
    if (failure.empty()) {
        auto json = nlohmann::json::object();
        for (const auto& [key, value] : values)
            std::visit([&, &name = key](const auto& v) { json[name] = v; }, value);
        // Bytes that are not valid UTF-8 are written as the replacement character; the default
        // handler would throw here.
        const std::string text = json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
        writeError = PlayerFiles::Replace(file, text);
        if (writeError) failure = writeError.message();
    }
    // After a failure the mark stays set, so the next flush tries again with the whole map.
    changed = !failure.empty();
    if (changed) {
        Log::Error("[Preferences] Cannot save {}: {}. The old records are kept.", file.string(), failure);
        // A store that refused to write from the start has told the player so already.
        const PreferenceTrouble::Kind kind = KindOf(writeError);
        // Two DiskFull failures in a row raise the serial once; a ReadOnly failure after them
        // raises it again.
        if (writeError && (!lastFlushFailed || trouble.kind != kind)) Report(kind, failure);
    }
    lastFlushFailed = changed;
    return !changed;
}

void PreferenceStore::KeepDamagedText(std::string_view aKey) {
    // A missing key gives a null pointer, which get_if passes on, so missing keys and numbers do
    // nothing. The text of key "save" goes to "save.damaged-1.txt" if that name is free.
    if (const auto* text = std::get_if<std::string>(Find(aKey))) {
        KeepDamaged(file.parent_path() / (std::string(aKey) + ".txt"), *text);
    }
}

// The system drops the lock with the process, however that ends, so a crash leaves nothing to clean up.
void PreferenceStore::Lock() {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) return StopWriting(error.message(), KindOf(error));
    const std::filesystem::path lockFile = file.parent_path() / "preferences.lock";
    lockDescriptor = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockDescriptor < 0) {
        const std::error_code lockError(errno, std::generic_category());
        return StopWriting(lockError.message(), KindOf(lockError));
    }
    // LOCK_NB makes the call return at once instead of waiting for the other holder. Only
    // EWOULDBLOCK means that there is one; other flock errors do not stop the writing.
    if (flock(lockDescriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        StopWriting("another copy of the game is running", PreferenceTrouble::Kind::InUse);
    }
}

void PreferenceStore::Load() {
    std::string text;
    const std::error_code error = PlayerFiles::Read(file, text);
    // No file yet is the normal first start: the map stays empty and nothing is marked as changed.
    if (error == std::errc::no_such_file_or_directory) return;
    if (error) return StopWriting(error.message(), PreferenceTrouble::Kind::Unsaved);
    if (Parse(text)) return;
    KeepDamaged(file, text);
    // The next flush rewrites the file with the entries that could be read. If the copy failed,
    // reasonNotToWrite is set by now and blocks that flush.
    changed = true;
}

bool PreferenceStore::Parse(const std::string& aText) {
    // With exceptions off, broken or empty text yields a discarded value, which is not an object.
    const auto json = nlohmann::json::parse(aText, nullptr, false);
    if (!json.is_object()) return false;
    for (const auto& item : json.items()) {
        if (auto value = ValueOf(item.value())) values.emplace(item.key(), std::move(*value));
    }
    // The map was empty before, so the sizes differ exactly when an entry was left out. The
    // readable entries stay in the map.
    return values.size() == json.size();
}

void PreferenceStore::KeepDamaged(const std::filesystem::path& aName, std::string_view aText) {
    if (!reasonNotToWrite.empty()) return;
    const std::filesystem::path copy = PlayerFiles::UnusedDamagedName(aName);
    if (const std::error_code error = PlayerFiles::Replace(copy, aText)) {
        return StopWriting("it is damaged and no copy of it can be kept (" + error.message() + ")",
                           KindOf(error));
    }
    Log::Warning("[Preferences] Damaged records in {} were set aside as {}.", file.string(), copy.string());
    Report(PreferenceTrouble::Kind::Damaged, copy.filename().string());
}

// The first reason wins and holds for the life of the store, as nothing clears it.
void PreferenceStore::StopWriting(std::string aReason, PreferenceTrouble::Kind aKind) {
    if (!reasonNotToWrite.empty()) return;
    reasonNotToWrite = std::move(aReason);
    Log::Warning("[Preferences] Progress will not be saved to {}: {}.", file.string(), reasonNotToWrite);
    Report(aKind, reasonNotToWrite);
}

void PreferenceStore::Report(PreferenceTrouble::Kind aKind, std::string aDetail) {
    trouble.kind = aKind;
    trouble.detail = std::move(aDetail);
    trouble.folder = file.parent_path().string();
    ++trouble.serial;
}
