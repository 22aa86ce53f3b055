/*
 * Turns one body's daily longitudes into its table: each longitude becomes a sign, the anchored
 * months are written over those signs, and each of the 996 months from January 1930 is taken from
 * its anchored row or encoded from its days. Every month is then checked to decode back to its
 * days. Days are indexed from 1 January 1930 through DaysFromCivil. The build works on one day
 * more than the table keeps, 1 January 2013, so that December 2012 can see the sign that follows
 * it. SignChanges and CountFigures read only a finished table.
 */
#include "tools/signtablegen/fast_table.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace zel::gen {
namespace {

std::string Where(FastBody body, const Date& date) {
    return std::string(BodyText(body)) + " " + LongText(date);
}

std::string MonthText(FastBody body, int year, int month) {
    return std::string(BodyText(body)) + " " + std::string(MonthName(month)) + " " +
           std::to_string(year);
}

// Notes each day of `row`'s month on which the row gives another sign than
// `signs`, the sign of every day from 1 January 1930.
void AddDaysThatDiffer(const AnchoredMonth& row, std::span<const int> signs,
                       std::span<const double> longitudes, std::vector<Disagreement>& days) {
    for (int day = 1; day <= DaysInMonth(row.year, row.month); ++day) {
        const Date date{row.year, row.month, day};
        // Both spans are indexed through IndexOf, so they must reach at least to the row's last
        // day.
        const auto i = static_cast<std::size_t>(IndexOf(date));
        const int rowSign = row.rule.SignOn(day);
        if (signs[i] != rowSign) days.push_back({date, rowSign, signs[i], longitudes[i], row.line});
    }
}

}  // namespace

// Counts up to 1 January 2013, not including it: 83 years with 21 leap days give 30316, so the
// table's last index, 30315, is 31 December 2012.
long TableDayCount() { return DaysFromCivil(kDayAfterLastDay) - DaysFromCivil(kFirstDay); }
Date DayAt(long index) { return CivilFromDays(DaysFromCivil(kFirstDay) + index); }
long IndexOf(const Date& date) { return DaysFromCivil(date) - DaysFromCivil(kFirstDay); }

int SignOfLongitude(double longitude) {
    // floor puts a negative longitude in the sign below and the remainder wraps it: -0.5 gives -1
    // and so Pisces (11), 360 gives 12 and so Aries (0), and 45 gives Taurus (1).
    const int sign = static_cast<int>(std::floor(longitude / 30.0));
    return ((sign % kSignCount) + kSignCount) % kSignCount;
}

std::size_t FastTable::MonthIndex(int year, int month) {
    return static_cast<std::size_t>((year - kFirstYear) * kMonthsPerYear + month - 1);
}

FastTable BuildFastTable(FastBody body, std::span<const double> longitudes,
                         const AnchoredRows& rows) {
    const long dayCount = TableDayCount();
    // One value per day plus the 1 January 2013 entry: 30317 longitudes.
    if (static_cast<long>(longitudes.size()) != dayCount + 1)
        throw std::runtime_error(
            "expected a longitude for every day from 1 January 1930 to 1 January 2013");

    FastTable table{body, {}, {}, {}, {}, {}, {}, {}};
    std::vector<int> signs;  // through 1 January 2013
    signs.reserve(longitudes.size());
    for (double longitude : longitudes) signs.push_back(SignOfLongitude(longitude));

    // Lay the anchored rows over the ephemeris, noting each day they change.
    for (const AnchoredMonth& row : rows.months) {
        if (row.body != body) continue;
        // The differences are taken before the overwrite below, and the parser rejects a month
        // given twice, so each row is compared with the ephemeris' own signs.
        AddDaysThatDiffer(row, signs, longitudes, table.disagreements);
        for (int day = 1; day <= DaysInMonth(row.year, row.month); ++day)
            signs[static_cast<std::size_t>(IndexOf({row.year, row.month, day}))] = row.rule.SignOn(
                day);
    }
    for (const AnchoredMonth& row : rows.months) {
        if (row.body != body || row.rule.steps.empty()) continue;
        const int length = DaysInMonth(row.year, row.month);
        // Only a row whose last step ends on the month's last day is checked here. Its closing
        // sign must match the next day's sign, which may come from the ephemeris or from another
        // anchored row, since every row is already laid over.
        if (row.rule.steps.back().lastDay != length) continue;
        const Date next = NextDay({row.year, row.month, length});
        const int opening = signs[static_cast<std::size_t>(IndexOf(next))];
        if (opening != row.rule.closing)
            throw std::runtime_error("the anchored row for " +
                                     MonthText(body, row.year, row.month) + " (line " +
                                     std::to_string(row.line) + ") closes in " +
                                     std::string(SignName(row.rule.closing)) + " but " +
                                     LongText(next) + " is " + std::string(SignName(opening)));
    }

    // No body crosses more than one sign from one day to the next; if the
    // days say otherwise, an anchored row has forced it.
    for (long i = 1; i <= dayCount; ++i) {
        const int from = signs[static_cast<std::size_t>(i - 1)];
        const int to = signs[static_cast<std::size_t>(i)];
        const int forward = SignsForward(from, to);
        // forward is 0 for no change, 1 for one sign on and 11 for one sign back; anything from 2
        // to 10 is a jump.
        if (forward > 1 && forward < kSignCount - 1) {
            std::string why;
            // Names the anchored row of either day's month, if there is one, to point at what
            // forced the jump.
            for (const Date& date : {DayAt(i - 1), DayAt(i)})
                if (const AnchoredMonth* row = rows.Find(body, date.year, date.month))
                    why += " (" + LongText(date) + " lies in the anchored row of line " +
                           std::to_string(row->line) + ")";
            throw std::runtime_error(Where(body, DayAt(i - 1)) + " is " +
                                     std::string(SignName(from)) + " and " + LongText(DayAt(i)) +
                                     " is " + std::string(SignName(to)) +
                                     ": a jump of more than one sign" + why);
        }
    }

    for (int year = kFirstYear; year <= kLastYear; ++year) {
        for (int month = 1; month <= kMonthsPerYear; ++month) {
            const auto first = static_cast<std::size_t>(IndexOf({year, month, 1}));
            const auto length = static_cast<std::size_t>(DaysInMonth(year, month));
            const std::span<const int> days(signs.data() + first, length);
            MonthRule rule;
            const AnchoredMonth* row = rows.Find(body, year, month);
            if (row != nullptr) {
                rule = row->rule;
            } else {
                try {
                    // The sign of the day after the month is passed as well; for December 2012
                    // that is the 1 January 2013 entry.
                    rule = EncodeMonth(days, signs[first + length]);
                } catch (const std::exception& error) {
                    throw std::runtime_error(MonthText(body, year, month) + ": " + error.what());
                }
                // Only encoded months are held to this; an anchored rule with two steps is not
                // checked here.
                if (rule.steps.size() == 2 && rule.closing != rule.steps.front().sign)
                    throw std::runtime_error(MonthText(body, year, month) +
                                             ": two changes that do not return to the first sign");
            }
            // The rule must give back exactly the days it was made from.
            for (std::size_t day = 1; day <= length; ++day)
                if (rule.SignOn(static_cast<int>(day)) != days[day - 1])
                    throw std::runtime_error(MonthText(body, year, month) +
                                             ": the month rule misses day " + std::to_string(day));
            // months, anchored and setAside grow together, one entry per month, so one MonthIndex
            // reads all three.
            table.months.push_back(rule);
            table.anchored.push_back(row != nullptr);
            table.setAside.push_back(rows.FindSetAside(body, year, month) != nullptr);
        }
    }
    // Set-aside rows are compared with the finished signs, after every anchored row has been laid
    // over.
    for (const AnchoredMonth& row : rows.setAside)
        if (row.body == body) AddDaysThatDiffer(row, signs, longitudes, table.setAsideDays);
    // Every month is encoded by now, so the extra 1 January 2013 day is dropped.
    signs.resize(static_cast<std::size_t>(dayCount));
    table.days = std::move(signs);
    table.longitudes.assign(longitudes.begin(), longitudes.begin() + dayCount);
    return table;
}

// The scan starts at index 1, so a change on 1 January 1930 cannot be seen, and with the extra day
// dropped none is counted on 1 January 2013.
std::vector<SignChange> SignChanges(const FastTable& table) {
    std::vector<SignChange> changes;
    for (std::size_t i = 1; i < table.days.size(); ++i)
        if (table.days[i] != table.days[i - 1])
            changes.push_back({DayAt(static_cast<long>(i)), table.days[i - 1], table.days[i]});
    return changes;
}

SizeFigures CountFigures(const FastTable& table) {
    SizeFigures figures;
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        for (int month = 1; month <= kMonthsPerYear; ++month) {
            const MonthRule& rule = table.Month(year, month);
            switch (rule.steps.size()) {
            case 0:
                ++figures.withoutSteps;
                break;
            case 1:
                ++figures.oneStep;
                break;
            default:
                ++figures.twoSteps;
                break;
            }
            if (!rule.steps.empty() && rule.steps.back().lastDay == DaysInMonth(year, month))
                ++figures.monthEndSteps;
        }
    }
    for (const SignChange& change : SignChanges(table)) {
        ++figures.changes;
        // A change goes back when the old sign lies one after the new, as in Taurus to Aries or
        // Aries to Pisces.
        if (change.Back()) ++figures.back;
    }
    return figures;
}

}  // namespace zel::gen
