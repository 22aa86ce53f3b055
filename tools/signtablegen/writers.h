// The generator's three kinds of output: a table's source file, the report
// and the spot-check data of the engine tests. Each writes the same bytes
// for the same input: no dates, paths or versions of the run go into them.
#pragma once

#include <ostream>
#include <span>
#include <vector>

#include "tools/signtablegen/anchored_rows.h"
#include "tools/signtablegen/fast_table.h"

namespace zel::gen {

// Where the generator writes, relative to the source root.
inline constexpr std::string_view kReportPath = "docs/sign-tables-report.md";
inline constexpr std::string_view kSpotCheckPath = "tests/engine/data/fast-body-spotcheck.txt";
std::string TableSourcePath(FastBody body);

// Every this many days, from 1 January 1930, the spot check holds a date.
inline constexpr long kSpotCheckStride = 7;

void WriteTableSource(std::ostream& out, const FastTable& table);

void WriteReport(std::ostream& out, std::span<const FastTable> tables, const AnchoredRows& rows);

// `longitudes[b]` are the longitudes of kFastBodies[b], as BuildFastTable
// takes them.
void WriteSpotCheck(std::ostream& out, std::span<const std::vector<double>> longitudes,
                    const AnchoredRows& rows);

}  // namespace zel::gen
