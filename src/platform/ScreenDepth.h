// The colour depth of the screen, as the drawing code asks for it (16-bit screens get
// near-white and near-black shifts that deeper screens do not need).
#pragma once

// Bits per pixel of the primary screen; 32 when there is no screen.
int ScreenColorDepth();

// Makes ScreenColorDepth() answer `depth` from now on; 0 goes back to the real screen.
// Lets tests run the 16-bit paths on any display.
void OverrideScreenColorDepth(int depth);
