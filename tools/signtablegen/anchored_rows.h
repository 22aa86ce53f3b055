// The anchored rows: month rules that stand exactly as published, whatever
// the ephemeris says; the published rows set aside, which the ephemeris
// contradicts by more than the hour of the day can explain; and the
// published size figures of each table. All come from one small text file,
// tools/signtablegen/anchored-rows.txt, whose format its own header
// describes.
#pragma once

#include <array>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/signtablegen/calendar.h"
#include "tools/signtablegen/month_rule.h"

namespace zel::gen {

struct AnchoredMonth {
    FastBody body;
    int year;
    int month;
    MonthRule rule;
    int line;  // where the file gives it, for messages
};

// The size of a table: month rules by number of steps, steps on a month's
// last day, and the sign changes from 1 January of the first year to 31
// December of the last, with those that go back into the previous sign.
struct SizeFigures {
    int withoutSteps = 0;
    int oneStep = 0;
    int twoSteps = 0;
    int monthEndSteps = 0;
    int changes = 0;
    int back = 0;
    bool operator==(const SizeFigures&) const = default;
};

struct AnchoredRows {
    std::vector<AnchoredMonth> months;    // in file order
    std::vector<AnchoredMonth> setAside;  // published, but not laid over the ephemeris
    std::array<std::optional<SizeFigures>, kBodyCount> published;  // by BodyId

    const AnchoredMonth* Find(FastBody body, int year, int month) const;
    const AnchoredMonth* FindSetAside(FastBody body, int year, int month) const;
};

// Reads the file's text. Any line it cannot read, a month given twice
// (anchored or set aside), a year outside 1930 to 2012 or a rule that does
// not fit its month throws std::runtime_error naming `sourceName` and the
// line.
AnchoredRows ParseAnchoredRows(std::istream& in, std::string_view sourceName);

}  // namespace zel::gen
