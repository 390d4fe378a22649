#pragma once

// Points the font family that the window is drawn in at one this desktop has.
// Process-wide: call once, before the window is built.
void SubstituteWindowsFonts();
