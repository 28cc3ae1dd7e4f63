#pragma once
// Locale-free number texts of the CSV export and the project file.

#include <cstddef>

namespace orvanta::_number_text {

// Room for any double in fixed notation with up to 15 decimals (309 integer digits, sign, point).
inline constexpr std::size_t FIXED_BUFFER = 340;

// v rounded to `decimals` places in two stages (scaled, ties to even, scaled back), then written
// in fixed notation with exactly that many decimals: "-" only for negative values, no point when
// decimals is 0, "inf"/"-inf"/"nan" for the non-finite. Writes into `out` (FIXED_BUFFER bytes)
// and returns the length.
std::size_t format_rounded_fixed(double v, int decimals, char* out);

// Room for the shortest round-trip form of any double.
inline constexpr std::size_t SHORTEST_BUFFER = 32;

// The fewest significant digits that read back to v: plain notation with at least one decimal
// for exponents -4..15 ("12.0", "0.0001"), otherwise "1e-05", "2.5e+16"; "-0.0" for negative
// zero; "NaN", "Infinity", "-Infinity". Returns the length written into `out`.
std::size_t format_shortest(double v, char* out);

}  // namespace orvanta::_number_text
