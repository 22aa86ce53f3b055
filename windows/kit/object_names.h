// The objectNames a window gives its controls, proved unique at compile time.
// Tests, the screenshot tool and the accessibility tree find a control by
// its name; of two controls with one name, the second is never found. Each
// window's design lists every name the window gives (its own, its controls',
// its menus'), the window's code takes its names from the same constants, and
// a static_assert beside the list proves that no two are the same.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace zel {

using ObjectName = std::string_view;

// The lists, one after the other, as one list.
template <std::size_t... N>
constexpr auto JoinNames(const std::array<ObjectName, N>&... lists) {
    std::array<ObjectName, (N + ... + 0)> joined{};
    std::size_t next = 0;
    const auto append = [&](const auto& list) {
        for (const ObjectName name : list) joined[next++] = name;
    };
    (append(lists), ...);
    return joined;
}

// The position in `names` of the first name that is empty or that an
// earlier one already took, or that begins with one of `prefixes`, the names
// of the control arrays, whose controls are named with a running index
// ("cmdSelectOption_" + i); -1 when every name is unique. A failing
// `static_assert(FirstRepeatedName(names) < 0)` shows the position.
template <std::size_t N, std::size_t M = 0>
constexpr int FirstRepeatedName(const std::array<ObjectName, N>& names,
                                const std::array<ObjectName, M>& prefixes = {}) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i].empty()) return static_cast<int>(i);
        for (std::size_t j = 0; j < i; ++j)
            if (names[j] == names[i]) return static_cast<int>(i);
        for (const ObjectName prefix : prefixes)
            if (names[i].starts_with(prefix)) return static_cast<int>(i);
    }
    for (std::size_t i = 0; i < M; ++i)
        for (std::size_t j = 0; j < M; ++j)
            if (i != j && prefixes[i].starts_with(prefixes[j])) return static_cast<int>(N + i);
    return -1;
}

}  // namespace zel
