#pragma once
// The sun's apparent geocentric ecliptic longitude of date. libnova gives the
// sun's geometric position from VSOP87 in the J2000 frame; what it leaves
// out is applied here: precession from J2000 to the date, nutation in
// longitude and annual aberration.

namespace orlenta {

// Degrees in [0, 360) at a Julian Ephemeris Day (TT).
double apparentSolarLongitude(double julianEphemerisDay);

}  // namespace orlenta
