// The Swiss Ephemeris, as the generator uses it: one longitude at a time,
// from the ephemeris files only.
#pragma once

#include <string>

#include "tools/signtablegen/calendar.h"

namespace zel::gen {

// The generator's dates start at 0h in UTC+8: 16:00 UT of the day before.
inline constexpr double kZoneHoursEastOfUt = 8.0;

class Ephemeris {
public:
    // Reads its files from `folder` (for the asteroids, seas_18.se1).
    explicit Ephemeris(const std::string& folder);
    ~Ephemeris();
    Ephemeris(const Ephemeris&) = delete;
    Ephemeris& operator=(const Ephemeris&) = delete;

    // The body's geocentric apparent tropical ecliptic longitude in degrees
    // at 0h of `date` in UTC+8. Throws std::runtime_error when the
    // ephemeris files cannot give it: the generator never falls back to an
    // analytical approximation.
    double LongitudeAtStartOf(FastBody body, const Date& date) const;
};

}  // namespace zel::gen
