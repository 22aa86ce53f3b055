/*
 * Parses the hand-written file of anchored sign rows into AnchoredRows: for each fast body and
 * year, the sign each month holds and the days it changes on, plus set-aside rows and one line of
 * published size figures per body. ParseAnchoredRows splits each line into body, head and rest and
 * hands the pieces to a LineReader that knows the source name and line number, so every error is a
 * std::runtime_error naming its place. A month of a body and year may appear only once across the
 * kept and set-aside lists, and each row keeps its line number for that check's message. Find and
 * FindSetAside search the two lists linearly.
 */
#include "tools/signtablegen/anchored_rows.h"

#include <charconv>
#include <stdexcept>

namespace zel::gen {
namespace {

// The separator of a month range; the published rows use an en dash, the
// file may use that or a hyphen.
constexpr std::string_view kEnDash = "\xE2\x80\x93";

// Drops spaces, tabs and carriage returns at both ends; the carriage return covers CRLF files read
// with getline. All-blank text gives an empty view.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Always returns at least one trimmed part: "a, b," gives "a", "b" and "", and empty text gives
// one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto at = text.find(separator);
        parts.push_back(Trim(text.substr(0, at)));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Turns the pieces of one line into numbers, signs, months, rules and figures, failing with the
// line's place on anything it cannot read.
class LineReader {
public:
    // The source name is held as a view, so its string must outlive the reader.
    LineReader(std::string_view sourceName, int line) : sourceName_(sourceName), line_(line) {}

    [[noreturn]] void Fail(const std::string& message) const {
        throw std::runtime_error(std::string(sourceName_) + ":" + std::to_string(line_) + ": " +
                                 message);
    }

    // The whole text must be a decimal integer: "12a", "", an out-of-range value and a leading '+'
    // (which from_chars rejects) all fail.
    int Number(std::string_view text) const {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc{} || end != text.data() + text.size() || text.empty())
            Fail("\"" + std::string(text) + "\" is not a number");
        return value;
    }

    // SignFromName and MonthFromName give an empty result for an unknown name; Sign and Month turn
    // that into a failure.
    int Sign(std::string_view text) const {
        const auto sign = SignFromName(text);
        if (!sign) Fail("\"" + std::string(text) + "\" is not a sign name");
        return *sign;
    }

    int Month(std::string_view text) const {
        const auto month = MonthFromName(text);
        if (!month) Fail("\"" + std::string(text) + "\" is not a month name");
        return *month;
    }

    // "Pisces to day 11, Aquarius to day 29, then Pisces"
    MonthRule Rule(std::string_view text) const {
        // Every part but the last is a step "<sign> to day <n>"; the last is the sign that holds
        // to month end. The example above gives steps {11, Pisces} and {29, Aquarius} and closing
        // sign Pisces.
        const std::vector<std::string_view> parts = Split(text, ',');
        MonthRule rule;
        for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
            constexpr std::string_view kToDay = " to day ";
            const auto at = parts[i].find(kToDay);
            if (at == std::string_view::npos)
                Fail("expected \"<sign> to day <n>\", got \"" + std::string(parts[i]) + "\"");
            rule.steps.push_back({Number(parts[i].substr(at + kToDay.size())),
                                  Sign(parts[i].substr(0, at))});
        }
        // With no steps, the whole rule is the closing sign, such as "Virgo", and no "then " is
        // needed.
        std::string_view closing = parts.back();
        if (!rule.steps.empty()) {
            if (!StartsWith(closing, "then "))
                Fail("expected \"then <sign>\", got \"" + std::string(closing) + "\"");
            // 5 is the length of "then ".
            closing.remove_prefix(5);
        }
        rule.closing = Sign(Trim(closing));

        // The limit is kMostStepsInAMonth.
        if (rule.steps.size() > static_cast<std::size_t>(kMostStepsInAMonth))
            Fail("more than two steps in one month");
        // Each step's sign is compared with the sign after it, the next step's or the closing one.
        // In the example, Pisces, Aquarius, Pisces passes; "Pisces to day 11, then Pisces" fails.
        for (std::size_t i = 0; i < rule.steps.size(); ++i) {
            const int next = i + 1 < rule.steps.size() ? rule.steps[i + 1].sign : rule.closing;
            if (rule.steps[i].sign == next) Fail("a step that does not change the sign");
            if (rule.steps[i].lastDay < 1) Fail("a step's last day must be 1 or later");
            if (i > 0 && rule.steps[i].lastDay <= rule.steps[i - 1].lastDay)
                Fail("step days must increase");
        }
        if (rule.steps.size() == 2 && rule.closing != rule.steps[0].sign)
            Fail("a month with two steps must return to its first sign");
        return rule;
    }

    // "no-step=728 one-step=266 two-step=2 month-end-steps=6 changes=270 back=27"
    SizeFigures Figures(std::string_view text) const {
        // Items are space-separated key=value pairs in any order, and each of the six keys must
        // appear exactly once. The table maps each key to its SizeFigures member through a member
        // pointer, so one assignment serves every key.
        SizeFigures figures;
        struct Field {
            std::string_view key;
            int SizeFigures::*value;
        };
        static constexpr std::array<Field, 6> kFields = {{
            {"no-step", &SizeFigures::withoutSteps},
            {"one-step", &SizeFigures::oneStep},
            {"two-step", &SizeFigures::twoSteps},
            {"month-end-steps", &SizeFigures::monthEndSteps},
            {"changes", &SizeFigures::changes},
            {"back", &SizeFigures::back},
        }};
        std::array<bool, kFields.size()> seen{};
        for (std::string_view item : Split(text, ' ')) {
            // Runs of spaces give empty items, which are skipped.
            if (item.empty()) continue;
            const auto equals = item.find('=');
            std::size_t i = 0;
            while (i < kFields.size() && kFields[i].key != item.substr(0, equals)) ++i;
            // Without '=', substr(0, npos) compares the whole item, but the missing '=' fails it
            // here regardless.
            if (equals == std::string_view::npos || i == kFields.size())
                Fail("unknown figure \"" + std::string(item) + "\"");
            if (seen[i]) Fail("figure \"" + std::string(kFields[i].key) + "\" given twice");
            seen[i] = true;
            figures.*kFields[i].value = Number(item.substr(equals + 1));
        }
        for (std::size_t i = 0; i < kFields.size(); ++i)
            if (!seen[i]) Fail("figure \"" + std::string(kFields[i].key) + "\" missing");
        return figures;
    }

private:
    std::string_view sourceName_;
    int line_;
};

// The returned pointer points into the vector, so it stays valid only until that vector grows.
const AnchoredMonth* FindIn(const std::vector<AnchoredMonth>& rows, FastBody body, int year,
                            int month) {
    for (const AnchoredMonth& row : rows)
        if (row.body == body && row.year == year && row.month == month) return &row;
    return nullptr;
}

}  // namespace

const AnchoredMonth* AnchoredRows::Find(FastBody body, int year, int month) const {
    return FindIn(months, body, year, month);
}

const AnchoredMonth* AnchoredRows::FindSetAside(FastBody body, int year, int month) const {
    return FindIn(setAside, body, year, month);
}

// Line numbers count every line read, blank and comment lines included.
AnchoredRows ParseAnchoredRows(std::istream& in, std::string_view sourceName) {
    AnchoredRows rows;
    std::string rawLine;
    for (int lineNumber = 1; std::getline(in, rawLine); ++lineNumber) {
        const std::string_view line = Trim(rawLine);
        if (line.empty() || line.front() == '#') continue;
        const LineReader reader(sourceName, lineNumber);

        // "<Body> <Year>: ...", "<Body> <Year> set aside: ..." or "<Body> figures: ..."
        const auto colon = line.find(':');
        // The body name runs up to the first space, which must come before the first colon; in
        // "<Body> 1950 set aside: ..." the head is "1950 set aside".
        const auto space = line.find(' ');
        if (colon == std::string_view::npos || space == std::string_view::npos || space > colon)
            reader.Fail(
                "expected \"<body> <year>: <months>\", \"<body> <year> set aside: <months>\" or "
                "\"<body> figures: <figures>\"");
        const auto body = FastBodyFromName(line.substr(0, space));
        if (!body)
            reader.Fail("\"" + std::string(line.substr(0, space)) + "\" is not a fast body (" +
                        FastBodyNames() + ")");
        std::string_view head = Trim(line.substr(space + 1, colon - space - 1));
        const std::string_view rest = Trim(line.substr(colon + 1));

        // published is indexed by the body's enum value, and each body may have one figures line.
        if (head == "figures") {
            auto& published = rows.published[static_cast<std::size_t>(*body)];
            if (published)
                reader.Fail("figures of " + std::string(BodyText(*body)) + " given twice");
            published = reader.Figures(rest);
            continue;
        }

        // The suffix must follow something, so a head of just "set aside" is not taken as one and
        // then fails as a year.
        constexpr std::string_view kSetAside = " set aside";
        const bool setAside = head.size() > kSetAside.size() &&
                              head.substr(head.size() - kSetAside.size()) == kSetAside;
        if (setAside) head = Trim(head.substr(0, head.size() - kSetAside.size()));
        const int year = reader.Number(head);
        if (year < kFirstYear || year > kLastYear)
            reader.Fail("year " + std::to_string(year) + " lies outside 1930 to 2012");
        // Entries are separated by semicolons, and each names a month or a month range with one
        // rule for all of them.
        for (std::string_view entry : Split(rest, ';')) {
            // "October-November: Virgo"
            const auto entryColon = entry.find(':');
            if (entryColon == std::string_view::npos)
                reader.Fail("expected \"<months>: <rule>\", got \"" + std::string(entry) + "\"");
            std::string_view months = Trim(entry.substr(0, entryColon));
            std::string_view firstName = months;
            std::string_view lastName = months;
            // The en dash is tried before the hyphen; with neither, first and last are the same
            // month, e.g. "March: Aries" covers March alone.
            if (const auto dash = months.find(kEnDash); dash != std::string_view::npos) {
                firstName = Trim(months.substr(0, dash));
                lastName = Trim(months.substr(dash + kEnDash.size()));
            } else if (const auto hyphen = months.find('-'); hyphen != std::string_view::npos) {
                firstName = Trim(months.substr(0, hyphen));
                lastName = Trim(months.substr(hyphen + 1));
            }
            const int first = reader.Month(firstName);
            const int last = reader.Month(lastName);
            if (last < first)
                reader.Fail("month range \"" + std::string(months) + "\" runs backwards");
            // The rule is parsed once and copied into a row for each month of the range, so
            // "October-November: Virgo" gives two rows.
            const MonthRule rule = reader.Rule(Trim(entry.substr(entryColon + 1)));
            for (int month = first; month <= last; ++month) {
                // The last change day must exist in every month of the range in that year, so leap
                // years count: a step to day 29 passes in February 1952 but fails in February
                // 1953.
                if (!rule.steps.empty() && rule.steps.back().lastDay > DaysInMonth(year, month))
                    reader.Fail(std::string(MonthName(month)) + " " + std::to_string(year) +
                                " has only " + std::to_string(DaysInMonth(year, month)) + " days");
                // Both lists are searched, so a month cannot be both kept and set aside, and the
                // message points to the line that gave it first.
                const AnchoredMonth* earlier = rows.Find(*body, year, month);
                if (earlier == nullptr) earlier = rows.FindSetAside(*body, year, month);
                if (earlier != nullptr)
                    reader.Fail(std::string(BodyText(*body)) + " " + std::string(MonthName(month)) +
                                " " + std::to_string(year) + " is already given on line " +
                                std::to_string(earlier->line));
                (setAside ? rows.setAside : rows.months)
                    .push_back({*body, year, month, rule, lineNumber});
            }
        }
    }
    return rows;
}

}  // namespace zel::gen
