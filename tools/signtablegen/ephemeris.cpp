#include "tools/signtablegen/ephemeris.h"

#include <array>
#include <stdexcept>

#include <swephexp.h>

namespace zel::gen {
namespace {

// The Swiss Ephemeris' number of each fast body: the main asteroids of its
// file seas_18.se1.
struct SwissBody {
    FastBody body;
    int number;
};
constexpr std::array kSwissBodies = {
    SwissBody{BodyId::Ceres, SE_CERES},
    SwissBody{BodyId::Juno, SE_JUNO},
    SwissBody{BodyId::Vesta, SE_VESTA},
};

static_assert(RowsFollowBodyIdOrder<TableKind::Fast>(kSwissBodies, &SwissBody::body),
              "every fast body of the registry needs its Swiss Ephemeris number here, in BodyId "
              "order");

int SwissBodyOf(FastBody body) {
    for (const SwissBody& row : kSwissBodies)
        if (row.body == body) return row.number;
    throw std::logic_error("no such body");
}

constexpr double kHoursPerDay = 24.0;

}  // namespace

Ephemeris::Ephemeris(const std::string& folder) {
    // swe_set_ephe_path keeps its own copy; a path longer than it can hold
    // would be cut without a word.
    if (folder.size() >= AS_MAXCH) throw std::runtime_error("ephemeris path too long: " + folder);
    swe_set_ephe_path(folder.c_str());
}

Ephemeris::~Ephemeris() { swe_close(); }

double Ephemeris::LongitudeAtStartOf(FastBody body, const Date& date) const {
    const double midnightUt = swe_julday(date.year, date.month, date.day, 0.0, SE_GREG_CAL);
    const double instant = midnightUt - kZoneHoursEastOfUt / kHoursPerDay;
    constexpr int32 kFlags =
        SEFLG_SWIEPH;  // geocentric, apparent, tropical: the library's defaults
    double result[6] = {};
    char error[AS_MAXCH] = {};
    const int32 used = swe_calc_ut(instant, SwissBodyOf(body), kFlags, result, error);
    const std::string where = std::string(BodyText(body)) + " on " + LongText(date);
    if (used < 0) throw std::runtime_error("Swiss Ephemeris failed for " + where + ": " + error);
    // When its files are missing the library may answer from its built-in
    // Moshier theory and say so only in the flags and the message; such an
    // answer is not good enough for the tables.
    if ((used & SEFLG_SWIEPH) == 0 || (used & SEFLG_MOSEPH) != 0)
        throw std::runtime_error("Swiss Ephemeris answered " + where +
                                 " without its ephemeris files" +
                                 (error[0] ? std::string(": ") + error : std::string()));
    if (error[0] != '\0')
        throw std::runtime_error("Swiss Ephemeris warned for " + where + ": " + error);
    return result[0];
}

}  // namespace zel::gen
