#pragma once
// Facts about the display that the game decides on.

/// Bits per pixel of the screen. A depth set with klSetDisplayDepthOverride is reported instead,
/// so the refusal of displays below 16 bits can be tested (an 8-bit X server cannot run GTK 3).
int klGetDisplayDepth();
/// 0 returns to the real depth.
void klSetDisplayDepthOverride(int depth);
