#pragma once
// Where a player waits, told by the game itself: with MOSAIKO_TIMESTAMPS set in the environment,
// every stamp prints to standard error how many milliseconds after the program started the game
// reached it. Without the variable a stamp costs one test of a flag.

/// Prints "mosaiko: <ms> ms <what>" when stamps are on.
void klTimeStamp(const char* what);
