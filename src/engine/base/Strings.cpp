/*
 * Text helpers that read views and return new strings or values. Letters change case by ASCII
 * range alone, so other bytes pass through as they are. LastLine builds on Split, and the two
 * number parsers share one template.
 */
#include "engine/base/Strings.h"

#include <algorithm>
#include <charconv>

namespace {

char Lower(char aLetter) {
    return aLetter >= 'A' && aLetter <= 'Z' ? static_cast<char>(aLetter - 'A' + 'a') : aLetter;
}

char Upper(char aLetter) {
    return aLetter >= 'a' && aLetter <= 'z' ? static_cast<char>(aLetter - 'a' + 'A') : aLetter;
}

template <class Number>
std::optional<Number> Parse(std::string_view aText) {
    Number number{};
    const char* end = aText.data() + aText.size();
    const auto [stop, error] = std::from_chars(aText.data(), end, number);
    // from_chars skips no spaces and takes no plus sign, and the check on `stop` refuses
    // leftovers: "12" gives 12, but "12px", " 12" and a number out of range give none.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

}  // namespace

std::string ToLower(std::string_view aText) {
    std::string result(aText);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view aText) {
    std::string result(aText);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoringCase(std::string_view aLeft, std::string_view aRight) {
    return std::ranges::equal(aLeft, aRight, {}, Lower, Lower);
}

std::string ReplaceAll(std::string_view aText, std::string_view aFrom, std::string_view aTo) {
    std::string result;
    // An empty `aFrom` would be found at the start forever, so it skips the loop and the text
    // comes back unchanged.
    for (size_t at; !aFrom.empty() && (at = aText.find(aFrom)) != std::string_view::npos;) {
        result.append(aText.substr(0, at)).append(aTo);
        // The search goes on behind the match and never looks at what was put in: "aaa" with "aa"
        // replaced by "b" gives "ba".
        aText.remove_prefix(at + aFrom.size());
    }
    return result.append(aText);
}

std::vector<std::string> Split(std::string_view aText, char aSeparator) {
    std::vector<std::string> pieces;
    for (size_t at; (at = aText.find(aSeparator)) != std::string_view::npos;) {
        pieces.emplace_back(aText.substr(0, at));
        aText.remove_prefix(at + 1);
    }
    pieces.emplace_back(aText);
    return pieces;
}

std::string LastLine(std::string_view aText) {
    // A closing line break leaves an empty last piece, hence the walk from the back.
    const std::vector<std::string> lines = Split(aText, '\n');
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        if (!line->empty()) return *line;
    return {};
}

std::optional<int> ParseInt(std::string_view aText) {
    return Parse<int>(aText);
}

std::optional<float> ParseFloat(std::string_view aText) {
    return Parse<float>(aText);
}
