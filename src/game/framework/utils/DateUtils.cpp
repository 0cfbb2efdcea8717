/*
 * Measures the gap between two dates, reads dates out of fixed-position text, and writes durations
 * and clock times as text. The parsers share readField, which reads digits at a given position and
 * never fails, and dateFromDateString joins their results through mktime. The formatters split a
 * value into whole units as doubles and pad them; those that take a format string leave the choice
 * of pieces and separators to formatPieces. No state is kept between calls.
 */
#include "framework/utils/DateUtils.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

// Adds a half and rounds down, so 2.5 gives 3 and 2.4 gives 2.
double roundHalfUp(double value) { return std::floor(value + 0.5); }

// Whole numbers only reach here.
std::string plain(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", value + 0.0);  // no "-0"
    return buf;
}

// Below 10 gets one leading zero; anything else is written in full.
std::string pad(double value) {
    std::string text = plain(value);
    if (value < 10) text.insert(text.begin(), '0');  // insert, not "0" + text: g++ 12 warns falsely on that
    return text;
}

// The leading digits of text[from, from + length); 0 when there are none.
int readField(const std::string& text, std::size_t from, std::size_t length, bool& found) {
    found = false;
    int value = 0;
    // Bounded by the text as well as the length, so text that ends early gives the digits it has,
    // or 0 when it ends before the field.
    for (std::size_t i = from; i < from + length && i < text.size(); ++i) {
        char c = text[i];
        // A non-digit ends the field: "7-" reads as 7.
        if (c < '0' || c > '9') break;
        found = true;
        value = value * 10 + (c - '0');
    }
    return value;
}

int readField(const std::string& text, std::size_t from, std::size_t length) {
    bool found = false;
    return readField(text, from, length, found);
}

// The hours bring the separator after them and the seconds bring it before them, so the minutes
// add none: "hhmm" gives "01:02" and "mmss" gives "02:05". Only the presence of each pair counts,
// not its position in the format.
std::string formatPieces(double hours, double minutes, const std::string& seconds, const std::string& format,
                         const std::string& sep) {
    std::string out;
    if (format.find("hh") != std::string::npos) out += pad(hours) + sep;
    if (format.find("mm") != std::string::npos) out += pad(minutes);
    if (format.find("ss") != std::string::npos) out += sep + seconds;
    return out;
}

}  // namespace

double DateUtils::getMSBetweenDates(Date date1, Date date2) {
    // A double count keeps fractions of a millisecond, and the absolute value makes the order of
    // the dates irrelevant.
    return std::abs(std::chrono::duration<double, std::milli>(date1 - date2).count());
}

double DateUtils::getSecondsBetweenDates(Date date1, Date date2) {
    return roundHalfUp(getMSBetweenDates(date1, date2) / MS_IN_A_SECOND);
}

double DateUtils::getMinutesBetweenDates(Date date1, Date date2) {
    return roundHalfUp(getMSBetweenDates(date1, date2) / MS_IN_A_MINUTE);
}

double DateUtils::getHoursBetweenDates(Date date1, Date date2) {
    return roundHalfUp(getMSBetweenDates(date1, date2) / MS_IN_AN_HOUR);
}

// Counts elapsed time, not calendar days: 36 hours is 1.5 and gives 2, while 11 hours gives 0.
double DateUtils::getDaysBetweenDates(Date date1, Date date2) {
    return roundHalfUp(getMSBetweenDates(date1, date2) / MS_IN_A_DAY);
}

int DateUtils::parseYearFromDateString(const std::string& text) { return readField(text, 0, 4); }

int DateUtils::parseMonthFromDateString(const std::string& text) {
    bool found = false;
    int month = readField(text, 5, 2, found);
    // The flag keeps a missing month at 0, January, instead of -1; "03" gives 2.
    return found ? month - 1 : 0;
}

int DateUtils::parseDayFromDateString(const std::string& text) { return readField(text, 8, 2); }

int DateUtils::parseHoursFromDateString(const std::string& text) { return readField(text, 11, 2); }

int DateUtils::parseMinutesFromDateString(const std::string& text) { return readField(text, 14, 2); }

int DateUtils::parseSecondsFromDateString(const std::string& text) { return readField(text, 17, 2); }

DateUtils::Date DateUtils::dateFromDateString(const std::string& text) {
    std::tm fields{};
    // std::tm counts years from 1900, and its months from 0 as the month parser already does.
    fields.tm_year = parseYearFromDateString(text) - 1900;
    fields.tm_mon = parseMonthFromDateString(text);
    fields.tm_mday = parseDayFromDateString(text);
    fields.tm_hour = parseHoursFromDateString(text);
    fields.tm_min = parseMinutesFromDateString(text);
    fields.tm_sec = parseSecondsFromDateString(text);
    // Lets mktime work out whether daylight saving applies on that date; the 0 left by the
    // initialiser would declare standard time.
    fields.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&fields));
}

std::string DateUtils::getTimeStringMMSSMSFromMS(double ms, const std::string& sep, const std::string& msSep) {
    // Each step takes off the larger unit first: 61005 ms is 1 minute with 1005 left, then 1
    // second with 5 left, giving "01:01.5".
    double minutes = std::trunc(ms / MS_IN_A_MINUTE);
    double rest = ms - minutes * MS_IN_A_MINUTE;
    double seconds = std::trunc(rest / MS_IN_A_SECOND);
    double millis = std::trunc(rest - seconds * MS_IN_A_SECOND);
    return pad(minutes) + sep + pad(seconds) + msSep + plain(millis);
}

std::string DateUtils::getTimeStringMMSSFromMS(double ms, const std::string& sep) {
    // Leftover milliseconds are dropped, not rounded: 125999 gives "02:05".
    double minutes = std::floor(ms / MS_IN_A_MINUTE);
    double seconds = std::floor((ms - MS_IN_A_MINUTE * minutes) / MS_IN_A_SECOND);
    return pad(minutes) + sep + pad(seconds);
}

std::string DateUtils::getTimeStringMMSSFromSS(double ss, const std::string& sep) {
    // Hours stay inside the minutes, so 3725 gives "62:05".
    double minutes = std::floor(ss / SEC_IN_A_MINUTE);
    double seconds = std::floor(ss - SEC_IN_A_MINUTE * minutes);
    return pad(minutes) + sep + pad(seconds);
}

std::string DateUtils::getTimeStringFromSS(std::int32_t ss, const std::string& format, const std::string& sep) {
    double total = ss;
    double hours = std::floor(total / SEC_IN_AN_HOUR);
    double wholeMinutes = std::floor(total / SEC_IN_A_MINUTE);
    // Minutes past the full hours: 3725 has 62 whole minutes and 1 hour, leaving 2, so "hhmmss"
    // gives "01:02:05". With "mmss" the hour is left out, not added to the minutes.
    double minutes = wholeMinutes - MIN_IN_AN_HOUR * hours;
    double seconds = total - SEC_IN_A_MINUTE * wholeMinutes;
    return formatPieces(hours, minutes, pad(seconds), format, sep);
}

std::string DateUtils::getTimeStringFromMM(std::int32_t mm, const std::string& format, const std::string& sep) {
    double total = mm;
    double hours = std::floor(total / MIN_IN_AN_HOUR);
    double minutes = total - MIN_IN_AN_HOUR * hours;
    // Whole minutes carry no seconds, so that piece is fixed: 135 with "hhmmss" gives "02:15:00".
    return formatPieces(hours, minutes, "00", format, sep);
}

std::string DateUtils::getTimeStringFromDate(Date date, const std::string& format, const std::string& sep) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(date);
    std::tm local{};
    // Fills the caller's own struct rather than the shared buffer of localtime.
    localtime_r(&seconds, &local);
    return formatPieces(local.tm_hour, local.tm_min, pad(local.tm_sec), format, sep);
}
