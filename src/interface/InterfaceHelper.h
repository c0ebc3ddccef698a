#pragma once

#include <chrono>
#include <string>

// How the pages write money, times and dates.
class InterfaceHelper {
public:
    static std::string FormatMoney(int anAmount);   // $1,234 and -$5
    static std::string FormatMoney1(int anAmount);  // 1,234

    // 01'05"500. Hours are dropped, and the milliseconds are padded to two digits only.
    static std::string FormatTimeFromSeconds(float aSeconds);
    static std::string FormatTimeFromMilliseconds(int aMilliSeconds);
    // The same parts without separators: 105500.
    static std::string FormatRaceTime(float aSeconds);

    static std::string AddOrdinal(int aNumber);  // 1st, 12th, 22nd
    // Names of tracks, vehicles and bosses as the pages show them; the display face has capitals only.
    static std::string UpperCase(std::string aText);
    static std::string GetDate();  // MARCH 3RD 2025
    // 3/07/2025. The profile keys its daily challenges by this.
    static std::string GetShortDate();

    static inline std::chrono::milliseconds timeSpan{0};  // the span the last time formatter wrote
};
