// signtablegen: writes the sign tables of the fast bodies (every body of the
// registry whose table is fast) from the Swiss Ephemeris, with the anchored
// rows laid over it, together with the report and the engine tests'
// spot-check data.
//
//   signtablegen [--ephe-path <folder>] --anchored <file> --out-root <folder>
//
// The outputs go to their places under --out-root (the source root to
// update them, any other folder to compare them): engine/tables/<body>.cpp
// for each fast body (ceres.cpp ...), docs/sign-tables-report.md and
// tests/engine/data/fast-body-spotcheck.txt.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/signtablegen/anchored_rows.h"
#include "tools/signtablegen/ephemeris.h"
#include "tools/signtablegen/fast_table.h"
#include "tools/signtablegen/writers.h"

namespace {

using namespace zel::gen;

struct Options {
    // ZEL_SWE_EPHE_DIR must be defined at build time; --ephe-path replaces it.
    std::string ephemerisFolder = ZEL_SWE_EPHE_DIR;
    std::string anchoredRows;
    std::string outRoot;
};

constexpr std::string_view kUsage =
    "usage: signtablegen [--ephe-path <folder>] --anchored <file> --out-root <folder>\n";

Options ReadOptions(int argc, char** argv) {
    Options options;
    // Every argument is read as an option followed by its value, so an option at the end with no
    // value fails; an option given twice keeps its last value.
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (i + 1 >= argc)
            throw std::runtime_error("option " + std::string(option) + " needs a value");
        const std::string value = argv[++i];
        if (option == "--ephe-path")
            options.ephemerisFolder = value;
        else if (option == "--anchored")
            options.anchoredRows = value;
        else if (option == "--out-root")
            options.outRoot = value;
        else
            throw std::runtime_error("unknown option " + std::string(option));
    }
    // --ephe-path may be left out; the other two may not.
    if (options.anchoredRows.empty() || options.outRoot.empty())
        throw std::runtime_error("missing option");
    return options;
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    // Binary mode writes the text byte for byte with no line-ending translation, and trunc
    // replaces any older file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing first flushes the stream, so a failure to write the last bytes also shows in the
    // check below.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

template <typename Write>
std::string Render(Write write) {
    std::ostringstream out;
    write(out);
    return out.str();
}

int Run(const Options& options) {
    std::ifstream rowsFile(options.anchoredRows);
    if (!rowsFile) throw std::runtime_error("cannot read " + options.anchoredRows);
    const AnchoredRows rows = ParseAnchoredRows(rowsFile, options.anchoredRows);

    std::vector<std::vector<double>> longitudes(kFastBodies.size());
    {
        // The ephemeris lives only in this block, so its destructor closes the library before any
        // table is built.
        const Ephemeris ephemeris(options.ephemerisFolder);
        // i runs through TableDayCount() inclusive, so each body also gets the 1 January 2013
        // longitude that BuildFastTable requires.
        for (std::size_t b = 0; b < kFastBodies.size(); ++b)
            for (long i = 0; i <= TableDayCount(); ++i)
                longitudes[b].push_back(ephemeris.LongitudeAtStartOf(kFastBodies[b], DayAt(i)));
    }

    // Every table is built before any file is written, so a failed build for any body leaves the
    // output folder untouched.
    std::vector<FastTable> tables;
    for (std::size_t b = 0; b < kFastBodies.size(); ++b)
        tables.push_back(BuildFastTable(kFastBodies[b], longitudes[b], rows));

    const std::filesystem::path root = options.outRoot;
    for (const FastTable& table : tables) {
        WriteFile(root / TableSourcePath(table.body),
                  Render([&](std::ostream& out) { WriteTableSource(out, table); }));
        const SizeFigures figures = CountFigures(table);
        std::cout << BodyText(table.body) << ": " << figures.withoutSteps
                  << " months without steps, " << figures.oneStep << " with one, "
                  << figures.twoSteps << " with two; " << figures.changes << " sign changes, "
                  << figures.back << " back; " << table.disagreements.size()
                  << " day(s) where the anchored rows differ from the ephemeris\n";
    }
    WriteFile(root / kReportPath,
              Render([&](std::ostream& out) { WriteReport(out, tables, rows); }));
    // The spot-check data is written from the raw longitudes and the rows, not from the built
    // tables.
    WriteFile(root / kSpotCheckPath,
              Render([&](std::ostream& out) { WriteSpotCheck(out, longitudes, rows); }));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Declared outside both try blocks so that the second can use what the first read.
    Options options;
    try {
        options = ReadOptions(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "signtablegen: " << error.what() << '\n' << kUsage;
        // Exit code 2 marks bad arguments, and 1 an error while running.
        return 2;
    }
    try {
        return Run(options);
    } catch (const std::exception& error) {
        std::cerr << "signtablegen: error: " << error.what() << '\n';
        return 1;
    }
}
