/*
 * Checks the text that the interface makes from amounts, times, ordinals and dates, mostly by
 * tables of input and exact output. The calls need no canvas; the date tests replace the calendar
 * that Time reads, so they do not depend on the day they run.
 */
#include "engine/scene/Time.h"
#include "interface/InterfaceHelper.h"
#include "interface/hud/RaceTimeData.h"
#include "interface/hud/SpecialWeaponPanelScript.h"
#include "support/TestSupport.h"

TEST(InterfaceHelper, WritesMoneyWithGroupsAndTheSignInFront) {
    // The last row is the smallest int, written as a subtraction because 2147483648 does not fit
    // an int. Its positive value does not fit either, so it cannot simply be negated.
    const struct {
        int amount;
        const char* money;
        const char* plain;
    } cases[] = {{0, "$0", "0"},
                 {999, "$999", "999"},
                 {1234567, "$1,234,567", "1,234,567"},
                 {-5, "-$5", "-5"},
                 {-1234, "-$1,234", "-1,234"},
                 {-2147483647 - 1, "-$2,147,483,648", "-2,147,483,648"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(InterfaceHelper::FormatMoney(c.amount), c.money);
        EXPECT_EQ(InterfaceHelper::FormatMoney1(c.amount), c.plain);
    }
}

TEST(InterfaceHelper, WritesTimesWithMillisecondsPaddedToTwo) {
    EXPECT_EQ(InterfaceHelper::FormatTimeFromSeconds(65.5f), "01'05\"500");
    // 50 milliseconds are written as 50 and not 050, so the last part varies in length: half a
    // second above reads 500.
    EXPECT_EQ(InterfaceHelper::FormatTimeFromSeconds(65.05f), "01'05\"50");
    EXPECT_EQ(InterfaceHelper::FormatTimeFromMilliseconds(3725000), "02'05\"00");  // the hour is dropped
    EXPECT_EQ(InterfaceHelper::FormatTimeFromMilliseconds(5), "00'00\"05");
    // Each part carries its own sign, as -65500 splits into -1 minute, -5 seconds and -500
    // milliseconds.
    EXPECT_EQ(InterfaceHelper::FormatTimeFromMilliseconds(-65500), "-01'-05\"-500");
    // Minutes, seconds and milliseconds run together without separators, and the minute is not
    // padded: 1, 05, 500.
    EXPECT_EQ(InterfaceHelper::FormatRaceTime(65.5f), "105500");
}

TEST(InterfaceHelper, AddsEnglishOrdinals) {
    // 11, 12, 13 and 111 take th despite their last digit, while 101 takes st; zero and negative
    // numbers get no ending.
    const struct {
        int number;
        const char* text;
    } cases[] = {{1, "1st"},     {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {11, "11th"},
                 {12, "12th"},   {13, "13th"}, {21, "21st"}, {22, "22nd"}, {101, "101st"},
                 {111, "111th"}, {0, "0"},     {-3, "-3"}};
    for (const auto& c : cases) EXPECT_EQ(InterfaceHelper::AddOrdinal(c.number), c.text) << c.number;
}

TEST(InterfaceHelper, WritesTheLocalDateLongAndShort) {
    Time::SetCalendar([] { return LocalDateTime{.year = 2025, .month = 3, .day = 3}; });
    EXPECT_EQ(InterfaceHelper::GetDate(), "MARCH 3RD 2025");
    Time::SetCalendar([] { return LocalDateTime{.year = 2025, .month = 7, .day = 3}; });
    // The day comes first and unpadded, the month is padded to two digits.
    EXPECT_EQ(InterfaceHelper::GetShortDate(), "3/07/2025");
    Time::SetCalendar([] { return LocalDateTime{.year = 2025, .month = 12, .day = 25}; });
    EXPECT_EQ(InterfaceHelper::GetShortDate(), "25/12/2025");
}

// The HUD's clock shows its whole minute count: past ten minutes it must not read as one past one.
TEST(RaceTime, SplitsSecondsIntoWholeMinutesSecondsAndMilliseconds) {
    // The count-down text cuts milliseconds to hundredths: 437 gives 43, 50 gives 05 and 4 gives
    // 00.
    const struct {
        float seconds;
        int minute, second, milli;
        const char* countDown;
    } cases[] = {{65.437f, 1, 5, 437, "1:05|43"}, {0.05f, 0, 0, 50, "0:00|05"},
                 {725.0f, 12, 5, 0, "12:05|00"},  {125.5f, 2, 5, 500, "2:05|50"},
                 {59.99f, 0, 59, 990, "0:59|99"}, {0.004f, 0, 0, 4, "0:00|00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        RaceTimeData time;
        time.Update(c.seconds);
        EXPECT_EQ(time.minute, c.minute);
        EXPECT_EQ(time.second, c.second);
        EXPECT_EQ(time.minisecond, c.milli);
        EXPECT_EQ(time.ToCountDownText(), c.countDown);
    }
}

TEST(SpecialWeaponHud, TheTimerDropsWholeMinutes) {
    // 65 seconds leaves 05 once the minute is dropped, so the text alone cannot tell it from 5
    // seconds.
    EXPECT_EQ(SpecialWeaponPanelScript::TimeText(65.0f), "05:00");
    EXPECT_EQ(SpecialWeaponPanelScript::TimeText(7.25f), "07:25");
    EXPECT_EQ(SpecialWeaponPanelScript::TimeText(0.004f), "00:00");
}
