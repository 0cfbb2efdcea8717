#pragma once
// Time constants and the formatting of durations and clock times.
#include <chrono>
#include <cstdint>
#include <string>

class DateUtils {
public:
    DateUtils() = delete;

    using Date = std::chrono::system_clock::time_point;

    static constexpr double HOURS_IN_A_DAY = 24;
    static constexpr double MIN_IN_AN_HOUR = 60;
    static constexpr double MIN_IN_A_DAY = 1440;
    static constexpr double SEC_IN_A_MINUTE = 60;
    static constexpr double SEC_IN_AN_HOUR = 3600;
    static constexpr double SEC_IN_A_DAY = 86400;
    static constexpr double MS_IN_A_SECOND = 1000;
    static constexpr double MS_IN_A_MINUTE = 60000;
    static constexpr double MS_IN_AN_HOUR = 3600000;
    static constexpr double MS_IN_A_DAY = 86400000;

    inline static const std::string TIME_STRING_FORMAT_HHMM = "hhmm";
    inline static const std::string TIME_STRING_FORMAT_HHMMSS = "hhmmss";
    inline static const std::string TIME_STRING_FORMAT_MMSS = "mmss";

    // Absolute differences; all but the first are rounded, halves upward.
    static double getMSBetweenDates(Date date1, Date date2);
    static double getSecondsBetweenDates(Date date1, Date date2);
    static double getMinutesBetweenDates(Date date1, Date date2);
    static double getHoursBetweenDates(Date date1, Date date2);
    static double getDaysBetweenDates(Date date1, Date date2);

    // Fixed positions of "YYYY-MM-DD HH:MM:SS"; a field without digits reads 0.
    static int parseYearFromDateString(const std::string& text);
    // January is 0.
    static int parseMonthFromDateString(const std::string& text);
    static int parseDayFromDateString(const std::string& text);
    static int parseHoursFromDateString(const std::string& text);
    static int parseMinutesFromDateString(const std::string& text);
    static int parseSecondsFromDateString(const std::string& text);
    // Local time.
    static Date dateFromDateString(const std::string& text);

    // MM:SS.ms, the milliseconds without leading zeros.
    static std::string getTimeStringMMSSMSFromMS(double ms, const std::string& sep = ":",
                                                 const std::string& msSep = ".");
    static std::string getTimeStringMMSSFromMS(double ms, const std::string& sep = ":");
    // The minutes are not capped at 59.
    static std::string getTimeStringMMSSFromSS(double ss, const std::string& sep = ":");

    // The pieces come from what format contains ("hh", "mm", "ss"), always in
    // the order hours, minutes, seconds.
    static std::string getTimeStringFromSS(std::int32_t ss, const std::string& format, const std::string& sep = ":");
    static std::string getTimeStringFromMM(std::int32_t mm, const std::string& format, const std::string& sep = ":");
    // The local clock time of the date.
    static std::string getTimeStringFromDate(Date date, const std::string& format, const std::string& sep = ":");
};
