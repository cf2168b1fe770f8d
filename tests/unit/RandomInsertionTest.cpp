/*
 * Checks klShuffleByInsertion against a plain list insertion for sizes from 0 to 257.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "model/RandomInsertion.h"

TEST(RandomInsertion, GivesTheOrderOfInsertingEachBeforeARandomElement)
{
    for (int n : {0, 1, 2, 3, 7, 64, 100, 257}) {
        std::vector<int> items(static_cast<std::size_t>(n));
        std::iota(items.begin(), items.end(), 0);
        // Equal seeds make both sides draw the same numbers, so the shuffle must also make its
        // draws in the same order. The first element needs no draw; later ones go before an
        // existing element, so 0 stays last.
        klRandom random(static_cast<std::uint32_t>(n) + 3), same(static_cast<std::uint32_t>(n) + 3);

        // The rule as a player would read it, inserting into a list one element at a time.
        std::vector<int> expected;
        for (int item : items) {
            if (expected.empty())
                expected.push_back(item);
            else
                expected.insert(expected.begin() + same.Below(int(expected.size())), item);
        }
        const std::vector<int> order = klShuffleByInsertion(items, random);
        EXPECT_EQ(order, expected) << n;
        if (n > 0) {
            EXPECT_EQ(order.back(), 0) << "the first element always ends up last";
        }
    }
}
