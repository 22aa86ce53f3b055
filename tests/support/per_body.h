// Test tables with one row per body. A table written as
//
//     const auto kSignLabel = PerBody<const char*>({"lblMotheringSign", ...});
//
// or, for the bodies of one kind, PerBodyOfKind<TableKind::Slow, Row>({...}),
// must have exactly one row for each of those bodies of the registry: a body
// added to the registry, or taken from it, stops every such table from
// compiling until its row is written or removed. (A std::array<Row,
// kBodyCount> with a row too few compiles, and the missing row is zeros that
// fail far from the cause.) Rows that name their body, in a field `body`,
// must follow BodyId order: out of order, a constant table does not compile,
// and any other throws when it is made.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include "engine/bodies.h"

namespace zel::test {

namespace per_body {

template <typename Row>
concept NamesItsBody = requires(const Row& row) {
    { row.body } -> std::convertible_to<BodyId>;
};

constexpr void RefuseDisorder(bool inOrder) {
    if (!inOrder) throw std::logic_error("the rows of a per-body table do not follow BodyId order");
}

}  // namespace per_body

// One row per body, in BodyId order: row i is the body whose BodyId is i.
// (`Site` is a type of its own at each call, so that the compiler names every
// table that misses a row, not only the first of its row type.)
template <typename Row, std::size_t N, typename Site = decltype([] {})>
constexpr std::array<Row, N> PerBody(Row (&&rows)[N]) {
    static_assert(N == kAllBodies.size(),
                  "a per-body table needs one row for each body of the registry");
    std::array<Row, N> table = std::to_array(std::move(rows));
    if constexpr (per_body::NamesItsBody<Row> && N == kAllBodies.size())
        per_body::RefuseDisorder(RowsFollowBodyIdOrder(table, &Row::body));
    return table;
}

// One row per body whose table is of `kind`, in BodyId order.
template <TableKind kind, typename Row, std::size_t N, typename Site = decltype([] {})>
constexpr std::array<Row, N> PerBodyOfKind(Row (&&rows)[N]) {
    static_assert(
        N == kBodiesOfKind<kind>.size(),
        "this table needs one row for each body of the registry with a table of its kind");
    std::array<Row, N> table = std::to_array(std::move(rows));
    if constexpr (per_body::NamesItsBody<Row> && N == kBodiesOfKind<kind>.size())
        per_body::RefuseDisorder(RowsFollowBodyIdOrder<kind>(table, &Row::body));
    return table;
}

}  // namespace zel::test
