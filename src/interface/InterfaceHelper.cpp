/*
 * Turns amounts, times, dates and ranks into the text that pages show. The time formatters share
 * one path: seconds are rounded to whole milliseconds, SpanOf splits them, and Padded writes each
 * part. SpanOf also records the whole span in the shared timeSpan, so each time formatter
 * overwrites the last one's value.
 */
#include "interface/InterfaceHelper.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/scene/Time.h"

namespace {

// The pages' culture groups by threes with a comma.
std::string Grouped(int anAmount) {
    // Widening before taking the absolute value keeps the lowest int from overflowing. The sign is
    // lost here, so callers put it in front.
    std::string digits = std::to_string(std::llabs(static_cast<long long>(anAmount)));
    // Working from the right keeps the earlier positions valid: 1234567 becomes 1234,567 and then
    // 1,234,567.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

struct Span {
    int minutes, seconds, milliseconds;
};

// Hours are dropped; each part keeps the sign of the whole.
Span SpanOf(long long aMilliSeconds) {
    // 65500 splits into 1 minute, 5 seconds and 500 milliseconds. Division truncates toward zero,
    // so -65500 gives -1, -5 and -500. An hour or more wraps: 3600000 gives 0 minutes.
    InterfaceHelper::timeSpan = std::chrono::milliseconds(aMilliSeconds);
    return {static_cast<int>(aMilliSeconds / 60000 % 60), static_cast<int>(aMilliSeconds / 1000 % 60),
            static_cast<int>(aMilliSeconds % 1000)};
}

long long RoundedMilliseconds(float aSeconds) {
    return std::llround(static_cast<double>(aSeconds) * 1000.0);  // halves away from zero
}

// "D2" pads the digits, the sign standing in front of them.
std::string Padded(int aValue, int aDigits) {
    // The width counts digits only: -5 with two digits gives "-05".
    return fmt::format("{}{:0{}}", aValue < 0 ? "-" : "", std::abs(aValue), aDigits);
}

std::string Formatted(Span aSpan) {
    return Padded(aSpan.minutes, 2) + "'" + Padded(aSpan.seconds, 2) + "\"" + Padded(aSpan.milliseconds, 2);
}

const char* const monthNames[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                  "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

}  // namespace

std::string InterfaceHelper::FormatMoney(int anAmount) {
    return (anAmount < 0 ? "-$" : "$") + Grouped(anAmount);
}

std::string InterfaceHelper::FormatMoney1(int anAmount) {
    return (anAmount < 0 ? "-" : "") + Grouped(anAmount);
}

std::string InterfaceHelper::FormatTimeFromSeconds(float aSeconds) {
    return Formatted(SpanOf(RoundedMilliseconds(aSeconds)));
}

std::string InterfaceHelper::FormatTimeFromMilliseconds(int aMilliSeconds) {
    return Formatted(SpanOf(aMilliSeconds));
}

std::string InterfaceHelper::FormatRaceTime(float aSeconds) {
    const Span span = SpanOf(RoundedMilliseconds(aSeconds));
    return Padded(span.minutes, 1) + Padded(span.seconds, 2) + Padded(span.milliseconds, 2);
}

std::string InterfaceHelper::AddOrdinal(int aNumber) {
    if (aNumber <= 0) return std::to_string(aNumber);
    const int lastTwo = aNumber % 100;
    // 11, 12 and 13 break the last-digit rule, in every hundred: 112 gives "112th", while 122
    // gives "122nd".
    if (lastTwo >= 11 && lastTwo <= 13) return std::to_string(aNumber) + "th";
    static const char* const suffixes[] = {"th", "st", "nd", "rd", "th", "th", "th", "th", "th", "th"};
    return std::to_string(aNumber) + suffixes[aNumber % 10];
}

std::string InterfaceHelper::UpperCase(std::string aText) {
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    for (char& letter : aText) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return aText;
}

std::string InterfaceHelper::GetDate() {
    const LocalDateTime today = Time::LocalNow();
    // Months count from 1 and the table from 0, so month 3 reads entry 2, "MARCH".
    return fmt::format("{} {} {:04}", monthNames[(today.month - 1) % 12], UpperCase(AddOrdinal(today.day)),
                       today.year);
}

std::string InterfaceHelper::GetShortDate() {
    const LocalDateTime today = Time::LocalNow();
    // The day is not padded but the month is. As this text serves as a key, changing the format
    // would stop earlier entries from matching.
    return fmt::format("{}/{:02}/{:04}", today.day, today.month, today.year);
}
