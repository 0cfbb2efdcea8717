/*
 * Checks the date helpers in both directions: differences between two dates, fields read from a
 * text, and times written back as text. Most tests are tables of inputs and exact results, chosen
 * at the edges where rounding, padding or a missing field shows. Differences round to the nearest
 * unit, while durations written as text drop the unfinished second, so the two groups must not be
 * made to agree.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <string>

#include "framework/utils/DateUtils.h"

using namespace std::chrono;
using Date = DateUtils::Date;

namespace {

// Counts milliseconds from the clock's zero point, so the cases need no calendar or time zone.
Date at(std::int64_t ms) { return Date{} + milliseconds(ms); }

}  // namespace

TEST(DateUtilsTest, DifferencesAreAbsoluteAndRoundHalvesUp) {
    struct Case {
        // A pointer to the helper under test, which lets one table and one loop cover every unit.
        double (*between)(Date, Date);
        std::int64_t ms;
        double expected;
    };
    const std::int64_t minute = 60000, hour = 3600000, day = 86400000;
    // The pairs sit on both sides of a half: 1500 ms is 1.5 seconds and gives 2, while 1499 ms
    // gives 1. Half a day less one millisecond is still 0 days, and three and a half days give 4.
    const Case cases[] = {
        {DateUtils::getMSBetweenDates, 1500, 1500},
        {DateUtils::getSecondsBetweenDates, 1500, 2},
        {DateUtils::getSecondsBetweenDates, 1499, 1},
        {DateUtils::getSecondsBetweenDates, 499, 0},
        {DateUtils::getMinutesBetweenDates, minute + minute / 2, 2},
        {DateUtils::getMinutesBetweenDates, minute + minute / 2 - 1, 1},
        {DateUtils::getHoursBetweenDates, 2 * hour + hour / 2, 3},
        {DateUtils::getDaysBetweenDates, day / 2 - 1, 0},
        {DateUtils::getDaysBetweenDates, 3 * day + day / 2, 4},
    };
    const Date base = at(1'700'000'000'000);
    for (const Case& c : cases) {
        EXPECT_EQ(c.between(base, base + milliseconds(c.ms)), c.expected) << c.ms;
        // The same pair swapped must give the same positive number, so callers need not know which
        // date is earlier.
        EXPECT_EQ(c.between(base + milliseconds(c.ms), base), c.expected) << c.ms << " reversed";
    }
}

TEST(DateUtilsTest, DateStringFieldsAreReadAtFixedPositions) {
    struct Case {
        const char* text;
        int year, month, day, hours, minutes, seconds;
    };
    // Months count from zero, so "03" reads 2, but a month without digits reads 0 and not -1. The
    // separators are not looked at, as the second case shows. "08" and "09" must be read as
    // decimal, since they are not valid octal numbers. In "zz:1" the lone digit stands where the
    // minutes begin and reads 1.
    const Case cases[] = {
        {"2024-03-09 17:05:00", 2024, 2, 9, 17, 5, 0},
        {"1999/12/31T23.59.59", 1999, 11, 31, 23, 59, 59},
        {"2024-08-08 08:09:09", 2024, 7, 8, 8, 9, 9},
        // Fields without digits, or past the end, read 0; the month too.
        {"2024-xx-0y zz:1", 2024, 0, 0, 0, 1, 0},
        {"", 0, 0, 0, 0, 0, 0},
        {"2024-1", 2024, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DateUtils::parseYearFromDateString(c.text), c.year);
        EXPECT_EQ(DateUtils::parseMonthFromDateString(c.text), c.month);
        EXPECT_EQ(DateUtils::parseDayFromDateString(c.text), c.day);
        EXPECT_EQ(DateUtils::parseHoursFromDateString(c.text), c.hours);
        EXPECT_EQ(DateUtils::parseMinutesFromDateString(c.text), c.minutes);
        EXPECT_EQ(DateUtils::parseSecondsFromDateString(c.text), c.seconds);
    }
}

TEST(DateUtilsTest, DateFromStringIsLocalTimeAndFormatsBack) {
    Date date = DateUtils::dateFromDateString("2024-03-09 17:05:42");
    std::time_t t = system_clock::to_time_t(date);
    std::tm local{};
    // Broken down in the machine's own zone, the one the text was read in, so the test holds
    // wherever it runs. The year counts from 1900, hence 124 for 2024.
    localtime_r(&t, &local);
    EXPECT_EQ(local.tm_year, 124);
    EXPECT_EQ(local.tm_mon, 2);
    EXPECT_EQ(local.tm_mday, 9);
    EXPECT_EQ(DateUtils::getTimeStringFromDate(date, DateUtils::TIME_STRING_FORMAT_HHMMSS), "17:05:42");
    EXPECT_EQ(DateUtils::getTimeStringFromDate(date, DateUtils::TIME_STRING_FORMAT_HHMM, "h"), "17h05");
    EXPECT_EQ(DateUtils::getTimeStringFromDate(date, DateUtils::TIME_STRING_FORMAT_MMSS), "05:42");
}

TEST(DateUtilsTest, TimeStringFromSecondsFollowsTheFormat) {
    struct Case {
        std::int32_t ss;
        const char* format;
        const char* sep;
        const char* text;
    };
    // 3725 seconds are 3600 + 120 + 5, or 01:02:05. The separator before the seconds stays even
    // when no minutes are shown, giving ":05". Hours are neither wrapped at a day nor cut to two
    // digits: 360000 seconds read 100 hours.
    const Case cases[] = {
        {0, "hhmmss", ":", "00:00:00"},
        {671, "hhmmss", ":", "00:11:11"},
        {3600, "hhmmss", ":", "01:00:00"},
        {3725, "hhmmss", ":", "01:02:05"},
        // Minutes within the hour, unlike getTimeStringMMSSFromSS.
        {3725, "mmss", ":", "02:05"},
        {3725, "hhmm", ":", "01:02"},
        {3725, "hhmmss", "-", "01-02-05"},
        // Only containment counts, never the order of the letters.
        {3725, "ssmmhh", ":", "01:02:05"},
        {3725, "ss", ":", ":05"},
        {3725, "", ":", ""},
        {360000, "hhmmss", ":", "100:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateUtils::getTimeStringFromSS(c.ss, c.format, c.sep), c.text) << c.ss << " " << c.format;
}

TEST(DateUtilsTest, TimeStringFromMinutesAlwaysShowsZeroSeconds) {
    EXPECT_EQ(DateUtils::getTimeStringFromMM(125, DateUtils::TIME_STRING_FORMAT_HHMMSS), "02:05:00");
    EXPECT_EQ(DateUtils::getTimeStringFromMM(125, DateUtils::TIME_STRING_FORMAT_HHMM), "02:05");
    // Here the minutes come first and the seconds are the fixed zeros, so 59 minutes read 59:00.
    EXPECT_EQ(DateUtils::getTimeStringFromMM(59, DateUtils::TIME_STRING_FORMAT_MMSS), "59:00");
}

TEST(DateUtilsTest, MinutesAndSecondsOfADuration) {
    // Uncapped minutes: an hour, two minutes and five seconds read 62:05.
    EXPECT_EQ(DateUtils::getTimeStringMMSSFromSS(3725), "62:05");
    // The fraction is dropped, not rounded: 59.9 must not become 01:00. The millisecond version
    // does the same, so 999 ms read 00:00.
    EXPECT_EQ(DateUtils::getTimeStringMMSSFromSS(59.9), "00:59");
    EXPECT_EQ(DateUtils::getTimeStringMMSSFromSS(605, "'"), "10'05");
    EXPECT_EQ(DateUtils::getTimeStringMMSSFromMS(3725999), "62:05");
    EXPECT_EQ(DateUtils::getTimeStringMMSSFromMS(999), "00:00");
    EXPECT_EQ(DateUtils::getTimeStringMMSSFromMS(61000, "m"), "01m01");
}

TEST(DateUtilsTest, MillisecondsAreWrittenWithoutLeadingZeros) {
    struct Case {
        double ms;
        const char* text;
    };
    // The last part is a plain count of milliseconds, not a decimal fraction: 61005 is one minute,
    // one second and 5 ms, written ".5", and 61050 ends in ".50".
    for (const Case& c :
         {Case{61005, "01:01.5"}, Case{61050, "01:01.50"}, Case{0, "00:00.0"}, Case{659999, "10:59.999"}})
        EXPECT_EQ(DateUtils::getTimeStringMMSSMSFromMS(c.ms), c.text) << c.ms;
    EXPECT_EQ(DateUtils::getTimeStringMMSSMSFromMS(61005, "'", "\""), "01'01\"5");
}
