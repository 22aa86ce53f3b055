// How long a sign lookup takes: FindSign over every date an entry window can
// hand over (every date validation accepts, in every offered year) for every
// body. The dates are built before timing starts.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/sign_table.h"
#include "engine/validation.h"

namespace zel {
namespace {

struct Query {
    BodyId body;
    BirthData birth;
};

std::vector<Query> EveryOfferedDate() {
    std::vector<Query> queries;
    for (BodyId body : kAllBodies) {
        const YearRange years = OfferedYears(body);
        for (int year = years.first; year <= years.last; ++year)
            for (int month = 1; month <= kMonthCount; ++month)
                for (int day = 1; day <= kDaysInLongestMonth; ++day) {
                    BirthData birth{"ANNA", std::to_string(day), std::string(MonthName(month)),
                                    std::to_string(year)};
                    if (ValidateBirthData(birth).accepted)
                        queries.push_back({body, std::move(birth)});
                }
    }
    return queries;
}

void SetPerLookup(benchmark::State& state, std::size_t lookupsPerIteration) {
    const auto lookups = static_cast<std::int64_t>(lookupsPerIteration) * state.iterations();
    state.SetItemsProcessed(lookups);
    // Seconds per lookup; the report prints it with an "n" for nanoseconds.
    state.counters["per_lookup"] = benchmark::Counter(static_cast<double>(lookups),
                                                      benchmark::Counter::kIsRate |
                                                          benchmark::Counter::kInvert);
}

void FindSignEveryOfferedDate(benchmark::State& state) {
    const std::vector<Query> queries = EveryOfferedDate();
    for (auto _ : state) {
        for (const Query& q : queries) FindSign(q.body, q.birth);
        benchmark::ClobberMemory();
    }
    SetPerLookup(state, queries.size());
    std::size_t matched = 0;
    for (const Query& q : queries) matched += LookUp(TableOf(q.body), q.birth).has_value();
    state.counters["dates"] = static_cast<double>(queries.size());
    state.counters["matched"] = static_cast<double>(matched);
}
BENCHMARK(FindSignEveryOfferedDate)->Unit(benchmark::kMillisecond);

// One body at a time, through LookUp, with its answer kept alive.
void LookUpOneBody(benchmark::State& state) {
    const auto body = static_cast<BodyId>(state.range(0));
    std::vector<BirthData> dates;
    for (Query& q : EveryOfferedDate())
        if (q.body == body) dates.push_back(std::move(q.birth));
    const SignTable& table = TableOf(body);
    for (auto _ : state)
        for (const BirthData& birth : dates) benchmark::DoNotOptimize(LookUp(table, birth));
    SetPerLookup(state, dates.size());
    state.SetLabel(std::string(BodyText(body)));
}
BENCHMARK(LookUpOneBody)->DenseRange(0, kBodyCount - 1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zel
