// One fast body's table built from the ephemeris: the sign of every day,
// with the anchored rows laid over it, and the 996 month rules that encode
// those days.
#pragma once

#include <span>
#include <vector>

#include "tools/signtablegen/anchored_rows.h"
#include "tools/signtablegen/calendar.h"
#include "tools/signtablegen/month_rule.h"

namespace zel::gen {

inline constexpr Date kFirstDay = {kFirstYear, 1, 1};
inline constexpr Date kDayAfterLastDay = {kLastYear + 1, 1, 1};
// Days from 1 January 1930 to 31 December 2012.
long TableDayCount();
// The day `index` days after 1 January 1930, and back.
Date DayAt(long index);
long IndexOf(const Date& date);

// The sign of an ecliptic longitude in degrees: floor(longitude / 30).
int SignOfLongitude(double longitude);

// A day on which an anchored row gives another sign than the ephemeris.
struct Disagreement {
    Date date;
    int rowSign;
    int ephemerisSign;
    double longitude;
    int line;  // of the anchored row
};

// The first day in a new sign.
struct SignChange {
    Date date;
    int from;
    int to;
    bool Back() const { return SignsForward(to, from) == 1; }
};

struct FastTable {
    FastBody body;
    std::vector<MonthRule> months;   // January 1930 first
    std::vector<bool> anchored;      // per month: taken from the anchored rows
    std::vector<bool> setAside;      // per month: a published row set aside for the ephemeris
    std::vector<int> days;           // the sign of each day, 1 January 1930 first
    std::vector<double> longitudes;  // the ephemeris' longitude for each of those days
    std::vector<Disagreement> disagreements;  // days an anchored row overrides
    std::vector<Disagreement> setAsideDays;   // days a set-aside row would have given another sign

    static std::size_t MonthIndex(int year, int month);
    const MonthRule& Month(int year, int month) const { return months[MonthIndex(year, month)]; }
};

// Builds `body`'s table from `longitudes`, its longitude for each day from
// 1 January 1930 to 1 January 2013 (the last only to place a change on 1
// January 2013), and the anchored rows. The rows set aside leave their
// months to the ephemeris; the days on which they would have given another
// sign are noted. Throws std::runtime_error when the
// days cannot be encoded, when an anchored row closes in another sign than
// the next month opens with, or when two days in a row lie more than one
// sign apart.
FastTable BuildFastTable(FastBody body, std::span<const double> longitudes,
                         const AnchoredRows& rows);

std::vector<SignChange> SignChanges(const FastTable& table);
SizeFigures CountFigures(const FastTable& table);

}  // namespace zel::gen
