#include "column_order.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace vcl {
namespace {

// Whether `field` comes after `label` when reading: below it, or beside it
// on its right.
bool readsAfter(const Bounds& label, const Bounds& field)
{
    const bool below = field.top >= label.top + label.height;
    const bool sameLine = field.top < label.top + label.height && label.top < field.top + field.height;
    return below || (sameLine && field.left >= label.left);
}

}  // namespace

std::vector<std::size_t> columnOrder(const std::vector<ColumnItem>& items)
{
    constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    const std::size_t n = items.size();
    std::vector<std::size_t> describes(n, kNone);  // the field a label is placed before
    for (std::size_t i = 0; i < n; ++i) {
        if (items[i].tabIndex >= 0)
            continue;
        double nearest = std::numeric_limits<double>::infinity();
        for (std::size_t j = 0; j < n; ++j) {
            if (items[j].tabIndex < 0 || !readsAfter(items[i].bounds, items[j].bounds))
                continue;
            const double distance = std::hypot(items[j].bounds.left - items[i].bounds.left,
                                               items[j].bounds.top - items[i].bounds.top);
            if (distance < nearest) {
                nearest = distance;
                describes[i] = j;
            }
        }
    }
    // Sorted by (the field's tab place, labels before their field, reading order).
    const auto key = [&](std::size_t i) {
        const std::size_t anchor = items[i].tabIndex >= 0 ? i : describes[i];
        const int tab = anchor == kNone ? std::numeric_limits<int>::max() : items[anchor].tabIndex;
        return std::make_tuple(tab, items[i].tabIndex >= 0 ? 1 : 0, items[i].bounds.top, items[i].bounds.left);
    };
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
    return order;
}

}  // namespace vcl
