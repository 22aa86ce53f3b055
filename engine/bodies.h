// The registry of bodies: one row per body with all the engine holds of it,
// its name, the years its entry window offers, the kind of its table, the
// table itself and its catalogue profile. Everything else that depends on a
// body reads its row, or holds a row or a line of its own that the build or
// a test checks against the registry.
//
// The tables and profiles are only declared here: each table file defines
// its table and proves against its row that it answers every offered year,
// and the catalogue defines the profiles.
//
// A new body starts here: an enumerator at the end of BodyId, its table's
// and its profile's declarations, its row. Then come its profile in the
// catalogue, its window designs, its icon, its button and caption in the
// hub's design, its table under tables/ (listed in the engine's
// CMakeLists.txt; for a fast body, its Swiss Ephemeris number in the
// generator, which then writes the table), and its row in every test table
// per body. docs/DEVELOPING.md, "Adding a body", gives the files in order
// and the check that points at each.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/texts.h"

namespace zel {

// Also the order of the hub's body buttons: a new body goes at the end.
enum class BodyId : std::uint8_t { Ceres, Eris, Juno, Quaoar, Sedna, Vesta };

// Fast bodies change sign several times a year and have day-exact tables;
// slow bodies stay in one sign for decades.
enum class TableKind : std::uint8_t { Fast, Slow };

struct YearRange {
    int first;
    int last;
    constexpr int Count() const { return last - first + 1; }
    constexpr bool Contains(int year) const { return year >= first && year <= last; }
    constexpr bool operator==(const YearRange&) const = default;
};

class SignTable;     // sign_table.h
struct BodyProfile;  // catalogue.h

extern const SignTable kCeresTable;
extern const SignTable kErisTable;
extern const SignTable kJunoTable;
extern const SignTable kQuaoarTable;
extern const SignTable kSednaTable;
extern const SignTable kVestaTable;

extern const BodyProfile kCeresProfile;
extern const BodyProfile kErisProfile;
extern const BodyProfile kJunoProfile;
extern const BodyProfile kQuaoarProfile;
extern const BodyProfile kSednaProfile;
extern const BodyProfile kVestaProfile;

struct BodyRow {
    BodyId id;
    std::string_view name;
    YearRange years;  // offered by the entry window, every one answered by the table
    TableKind kind;
    const SignTable& table;
    const BodyProfile& profile;
};

inline constexpr std::array kBodies = {
    BodyRow{BodyId::Ceres,
            //: The body's name as your language's astrologers write it. Never shown as a
            //: text: a screen reader reads it as the name of the body's icon in the hub.
            ZEL_TEXT("Bodies", "Ceres"),
            {1930, 2012},
            TableKind::Fast,
            kCeresTable,
            kCeresProfile},
    BodyRow{BodyId::Eris,
            ZEL_TEXT("Bodies", "Eris"),
            {1900, 2040},
            TableKind::Slow,
            kErisTable,
            kErisProfile},
    BodyRow{BodyId::Juno,
            ZEL_TEXT("Bodies", "Juno"),
            {1930, 2012},
            TableKind::Fast,
            kJunoTable,
            kJunoProfile},
    BodyRow{BodyId::Quaoar,
            ZEL_TEXT("Bodies", "Quaoar"),
            {1946, 2016},
            TableKind::Slow,
            kQuaoarTable,
            kQuaoarProfile},
    BodyRow{BodyId::Sedna,
            ZEL_TEXT("Bodies", "Sedna"),
            {1900, 2022},
            TableKind::Slow,
            kSednaTable,
            kSednaProfile},
    BodyRow{BodyId::Vesta,
            ZEL_TEXT("Bodies", "Vesta"),
            {1930, 2012},
            TableKind::Fast,
            kVestaTable,
            kVestaProfile},
};

inline constexpr int kBodyCount = static_cast<int>(kBodies.size());

// The check of every table with a row per body, from kBodies on: `rows`
// holds one row for each body, row i naming in its field `body` the body
// whose BodyId is i. A body added to the registry stops each such table from
// compiling until its row is written there.
template <typename Row, std::size_t N>
constexpr bool RowsFollowBodyIdOrder(const std::array<Row, N>& rows, BodyId Row::*body) {
    if (N != kBodies.size()) return false;
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(rows[i].*body) != i) return false;
    return true;
}
static_assert(RowsFollowBodyIdOrder(kBodies, &BodyRow::id),
              "row i of kBodies describes the body whose BodyId is i");

// Every body, in BodyId order.
inline constexpr std::array<BodyId, kBodyCount> kAllBodies = [] {
    std::array<BodyId, kBodyCount> ids{};
    for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = kBodies[i].id;
    return ids;
}();

// How many bodies have tables of `kind`.
constexpr std::size_t BodyCount(TableKind kind) {
    std::size_t count = 0;
    for (const BodyRow& row : kBodies) count += row.kind == kind ? 1 : 0;
    return count;
}

// The bodies whose tables are of `kind`, in BodyId order.
template <TableKind kind>
inline constexpr std::array<BodyId, BodyCount(kind)> kBodiesOfKind = [] {
    std::array<BodyId, BodyCount(kind)> ids{};
    std::size_t next = 0;
    for (const BodyRow& row : kBodies)
        if (row.kind == kind) ids[next++] = row.id;
    return ids;
}();

// The same check for a table with a row per body of one kind: row i names
// the i-th body of that kind, in BodyId order.
template <TableKind kind, typename Row, std::size_t N>
constexpr bool RowsFollowBodyIdOrder(const std::array<Row, N>& rows, BodyId Row::*body) {
    const auto& bodies = kBodiesOfKind<kind>;
    if (N != bodies.size()) return false;
    for (std::size_t i = 0; i < N; ++i)
        if (rows[i].*body != bodies[i]) return false;
    return true;
}

constexpr bool IsKnownBody(BodyId body) { return static_cast<std::size_t>(body) < kBodies.size(); }

// The body's row. A value outside the enumeration has none: it throws, and
// so is no constant expression.
constexpr const BodyRow& Body(BodyId body) { return kBodies.at(static_cast<std::size_t>(body)); }

// The body's name, as its row gives it; empty outside the enumeration.
constexpr std::string_view BodyText(BodyId body) {
    return IsKnownBody(body) ? Body(body).name : std::string_view{};
}

// The years a body's entry window offers; none outside the enumeration.
// Constant, so that each sign table can prove at compile time that it
// answers all of them.
constexpr YearRange OfferedYears(BodyId body) {
    return IsKnownBody(body) ? Body(body).years : YearRange{0, -1};
}

}  // namespace zel
