// A player's table from record kind to the handler that plays it, kept in the order of the kinds'
// numbers and searched by halving.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace platform::metafile {

template <typename Kind, typename Handler>
struct RecordRoute {
    Kind kind;
    Handler handler;
};

template <typename Kind, typename Handler, std::size_t N>
constexpr bool RoutesInOrder(const RecordRoute<Kind, Handler> (&routes)[N]) {
    return std::is_sorted(std::begin(routes), std::end(routes),
                          [](const auto& a, const auto& b) { return a.kind < b.kind; });
}

// The handler of `kind`; null when the table has none.
template <typename Kind, typename Handler, std::size_t N>
Handler FindRoute(const RecordRoute<Kind, Handler> (&routes)[N], Kind kind) {
    const auto* route = std::lower_bound(
        std::begin(routes), std::end(routes), kind,
        [](const auto& candidate, Kind wanted) { return candidate.kind < wanted; });
    return route != std::end(routes) && route->kind == kind ? route->handler : nullptr;
}

}  // namespace platform::metafile
