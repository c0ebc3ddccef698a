// Feeds arbitrary text to the data-file reader, and what it reads to the writer. Either may refuse the text
// with its error; neither may crash, hang, read out of bounds or run out of stack.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "foundation/DicEntry.h"
#include "foundation/data/TextLoader.h"

namespace {

// Reads every value back through its own accessor, as the game's readers do.
size_t Walk(const Dictionary& aDictionary);

size_t Walk(const DicEntry& anEntry) {
    switch (anEntry.type) {
        case DicEntry::EntryType::BOOL: return anEntry.b() ? 1 : 0;
        case DicEntry::EntryType::INT: return static_cast<size_t>(anEntry.i());
        case DicEntry::EntryType::FLOAT: return anEntry.f() > 0.0f ? 1 : 0;
        case DicEntry::EntryType::STRING: return anEntry.s().size();
        case DicEntry::EntryType::DICT: return Walk(anEntry.d());
        case DicEntry::EntryType::LIST: {
            size_t total = 0;
            for (const DicEntry& element : anEntry.l()) total += Walk(element);
            return total;
        }
        default: return 0;
    }
}

size_t Walk(const Dictionary& aDictionary) {
    size_t total = 0;
    for (const auto& [key, entry] : aDictionary) total += key.size() + Walk(entry);
    return total;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
    static const bool quiet = [] {
        Log::SetThreshold(Log::Level::Error);
        Log::SetSink([](Log::Level, std::string_view) {});
        return true;
    }();
    (void)quiet;

    const std::string_view text(reinterpret_cast<const char*>(aData), aSize);
    Dictionary dictionary;
    try {
        TextLoader::LoadText(text, dictionary);
    } catch (const TextFormatError&) {
        // A refusal; what was read before it must still be whole.
    }
    volatile size_t seen = Walk(dictionary);
    (void)seen;

    std::vector<std::string> names;
    for (const auto& [key, entry] : dictionary) names.push_back(key);
    try {
        const std::string written = TextLoader::SaveText(dictionary, names);
        Dictionary again;
        TextLoader::LoadText(written, again);
    } catch (const std::exception&) {
        // An empty dictionary cannot be written, and a written key may read as a section header.
    }
    return 0;
}
