/*
 * Builds the report as one line of JSON. Each Add turns its key and value into finished text and
 * appends it to members, and Line joins these with commas in the order they were added. A key
 * added twice appears twice.
 */
#include "playtest/Report.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace {

std::string Quoted(std::string_view aText) {
    std::string quoted = "\"";
    for (const char c : aText) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            quoted += fmt::format("\\u{:04x}", c);
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

// JSON has no infinity or NaN, so these become null.
std::string Number(double aNumber) {
    return std::isfinite(aNumber) ? fmt::format("{:.3f}", aNumber) : "null";
}

}  // namespace

void Report::Add(std::string_view aKey, std::string_view aText) {
    members.push_back(Quoted(aKey) + ":" + Quoted(aText));
}

void Report::Add(std::string_view aKey, double aNumber) {
    members.push_back(Quoted(aKey) + ":" + Number(aNumber));
}

void Report::Add(std::string_view aKey, int aNumber) {
    members.push_back(Quoted(aKey) + ":" + std::to_string(aNumber));
}

void Report::Add(std::string_view aKey, const std::vector<std::pair<std::string, int>>& someCounts) {
    std::string object = "{";
    for (const auto& [name, count] : someCounts)
        object += (object.size() > 1 ? "," : "") + Quoted(name) + ":" + std::to_string(count);
    members.push_back(Quoted(aKey) + ":" + object + "}");
}

void Report::Add(std::string_view aKey, const std::vector<double>& someNumbers) {
    std::string list = "[";
    for (const double number : someNumbers) list += (list.size() > 1 ? "," : "") + Number(number);
    members.push_back(Quoted(aKey) + ":" + list + "]");
}

void Report::Add(std::string_view aKey, const std::vector<std::string>& someTexts) {
    std::string list = "[";
    for (const std::string& text : someTexts) list += (list.size() > 1 ? "," : "") + Quoted(text);
    members.push_back(Quoted(aKey) + ":" + list + "]");
}

std::string Report::Line() const {
    std::string line = "{";
    for (size_t index = 0; index < members.size(); ++index) line += (index ? "," : "") + members[index];
    return line + "}";
}

// Takes its own copy to sort, leaving the caller's frame order intact.
float Percentile(std::vector<float> someValues, float aShare) {
    if (someValues.empty()) return 0.0f;
    std::ranges::sort(someValues);
    // The rank counts from 1: of 10 values, 0.5 gives the 5th and 0.99 gives ceil(9.9), the 10th.
    // The clamp makes a share of 0 the smallest value.
    const auto index = static_cast<size_t>(std::ceil(aShare * static_cast<float>(someValues.size())));
    return someValues[std::clamp<size_t>(index, 1, someValues.size()) - 1];
}
