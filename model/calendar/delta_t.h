#pragma once
// ΔT = TT − UT, in seconds, by Espenak and Meeus's polynomials (NASA's
// "Five Millennium Canon of Solar Eclipses", valid −1999 … +3000).

namespace orlenta {

// The year as a decimal: 2024.5 is the middle of 2024.
double deltaTSeconds(double decimalYear);

}  // namespace orlenta
