#pragma once
// Random insertion, the game's one way of shuffling: the first element is appended, and every
// further element is inserted before the element at index Below(count) of those inserted so far.
// The first element therefore always ends up last. Layouts, arranging and autocomplete all use
// this order, so a seed reproduces them.

#include <cstddef>
#include <vector>

#include "model/Random.h"

/// The elements in the order that inserting each one, in turn, gives. Inserting into a list costs
/// quadratic time on a puzzle of many thousand pieces; the same order follows from the draws
/// backwards: the last element inserted keeps the place it was inserted at, and each earlier one
/// takes the free place its draw names.
template <class T>
std::vector<T> klShuffleByInsertion(const std::vector<T>& items, klRandom& random)
{
    const int n = int(items.size());
    std::vector<int> draws(std::size_t(n), 0);
    for (int i = 1; i < n; ++i)
        draws[std::size_t(i)] = random.Below(i);

    // A Fenwick tree over the places, counting the free ones.
    std::vector<int> tree(std::size_t(n) + 1, 0);
    for (int i = 1; i <= n; ++i) {
        tree[std::size_t(i)] += 1;
        if (const int up = i + (i & -i); up <= n)
            tree[std::size_t(up)] += tree[std::size_t(i)];
    }
    int top = 1;
    while (top * 2 <= n)
        top *= 2;
    std::vector<T> order(static_cast<std::size_t>(n));
    for (int i = n - 1; i >= 0; --i) {
        // The free place with draws[i] free places before it.
        int place = 0, before = draws[std::size_t(i)];
        for (int step = top; step > 0; step /= 2) {
            if (place + step <= n && tree[std::size_t(place + step)] <= before) {
                place += step;
                before -= tree[std::size_t(place)];
            }
        }
        order[std::size_t(place)] = items[std::size_t(i)];
        for (int j = place + 1; j <= n; j += j & -j)
            tree[std::size_t(j)] -= 1;
    }
    return order;
}
