#pragma once
// The program's font: the system's default sans-serif face (DejaVu Sans, or Noto Sans where it is
// installed) for digits, Latin letters and the scripts it covers, then Noto Sans CJK TC for the
// ideographs, so that the Traditional forms of the CJK glyphs are drawn wherever the system would
// fall back to another region's. Names in other scripts (Thai, Devanagari, Tamil, ...) take the
// face the system has for their script. The program and the tests set it alike.

namespace ApplicationFont {

inline constexpr const char* kTraditionalFamily = "Noto Sans CJK TC";

// Sets the application's font families: the face the system's default resolves to, then the
// Traditional Chinese face when the machine has it. Call once after the application starts.
void install();

}  // namespace ApplicationFont
