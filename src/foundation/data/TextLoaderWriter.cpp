/*
 * Writes chosen dictionary entries as lines of name, space and value, in the form that the text
 * reader takes. The SaveText without a list gathers the names from the dictionary and calls the
 * other, which looks up each name and has ValueText format the entry. ValueText, ListText and
 * DictionaryText call one another, so nested values come out on a single line.
 */
#include <charconv>
#include <iterator>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "foundation/DicEntry.h"
#include "foundation/data/TextLoader.h"

namespace {

std::string ValueText(const DicEntry& anEntry);

// Always with a decimal point and never with an exponent, so that it reads back as the same float.
std::string FloatText(float aValue) {
    char digits[64];
    std::string text(digits, std::to_chars(digits, std::end(digits), aValue, std::chars_format::fixed).ptr);
    // The shortest form of 3.0f is "3", which would read back as an int, hence the added ".0".
    return text.find('.') == std::string::npos ? text + ".0" : text;
}

std::string ListText(const DicEntry::List& aList) {
    std::string text;
    for (const DicEntry& element : aList) text += (text.empty() ? "" : ",") + ValueText(element);
    return "[" + text + "]";
}

std::string DictionaryText(const Dictionary& aDictionary) {
    // With no keys the result would be "[]", which reads back as an empty list.
    if (aDictionary.empty()) Raise("Attempted to write an empty dictionary, this is currently not possible.");
    std::string text;
    for (const auto& [key, entry] : aDictionary)
        text += (text.empty() ? "#" : ",#") + key + ":" + ValueText(entry);
    return "[" + text + "]";
}

std::string ValueText(const DicEntry& anEntry) {
    switch (anEntry.type) {
        case DicEntry::EntryType::BOOL: return anEntry.b() ? "true" : "false";
        case DicEntry::EntryType::INT: return std::to_string(anEntry.i());
        case DicEntry::EntryType::FLOAT: return FloatText(anEntry.f());
        case DicEntry::EntryType::LIST: return ListText(anEntry.l());
        case DicEntry::EntryType::DICT: return DictionaryText(anEntry.d());
        default: return anEntry.s();
    }
}

}  // namespace

std::string TextLoader::SaveText(const Dictionary& aVarDic) {
    const DicEntry* saveList = aVarDic.Find("SaveList");
    if (!saveList) Raise("TextLoader::saveText, no save list was given or found");
    std::vector<std::string> names;
    for (const DicEntry& name : saveList->l()) names.push_back(name.s());
    return SaveText(aVarDic, names);
}

// Lines follow the order of the list, and a name listed twice is written twice. A missing name
// costs only its own line.
std::string TextLoader::SaveText(const Dictionary& aVarDic, const std::vector<std::string>& aSaveList) {
    std::string text;
    for (const std::string& name : aSaveList) {
        if (const DicEntry* entry = aVarDic.Find(name)) {
            text += name + " " + ValueText(*entry) + "\r\n";
        } else {
            Log::Error(
                "TextLoader::saveText, property {} was not found in given dictionary! Saving of this "
                "property is skipped.",
                name);
        }
    }
    return text;
}
