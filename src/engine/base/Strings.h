#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Helpers for text. Letter case means ASCII letters, and numbers ignore the locale.

inline bool Contains(std::string_view aText, std::string_view aPart) {
    return aText.find(aPart) != std::string_view::npos;
}

std::string ToLower(std::string_view aText);
std::string ToUpper(std::string_view aText);
bool EqualsIgnoringCase(std::string_view aLeft, std::string_view aRight);
std::string ReplaceAll(std::string_view aText, std::string_view aFrom, std::string_view aTo);

// Empty pieces are kept, so the result always has one piece more than there are separators.
std::vector<std::string> Split(std::string_view aText, char aSeparator);
// The last line that holds anything; empty when none does.
std::string LastLine(std::string_view aText);

// None unless the whole text is the number.
std::optional<int> ParseInt(std::string_view aText);
std::optional<float> ParseFloat(std::string_view aText);

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view aText) const { return std::hash<std::string_view>{}(aText); }
};

// A hash map whose find() takes a string_view without copying it.
template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;
