/*
 * Computes the sun's apparent longitude from libnova's geometric J2000 position. It precesses that
 * position to the date, adds annual aberration and then nutation, and wraps the result into one
 * full circle. Angles are in radians inside precessedFromJ2000 and converted to degrees only for
 * the final sum.
 */
#include "model/calendar/solar_longitude.h"

#include <libnova/nutation.h>
#include <libnova/solar.h>

#include <cmath>
#include <numbers>

namespace orlenta {

namespace {

constexpr double kJ2000 = 2451545.0;
constexpr double kDegree = std::numbers::pi / 180.0;
constexpr double kArcsecond = kDegree / 3600.0;

struct Ecliptic {
  double longitude;  // radians
  double latitude;   // radians
};

// Rigorous precession of ecliptic coordinates from J2000 to the date (the
// IAU 1976 angles as Meeus's "Astronomical Algorithms" gives them, eq. 21.5).
Ecliptic precessedFromJ2000(Ecliptic mean, double julianEphemerisDay) {
  // t is Julian centuries of TT since J2000, the unit the angle polynomials take.
  const double t = (julianEphemerisDay - kJ2000) / 36525.0;
  const double eta = (47.0029 + t * (-0.03302 + t * 0.000060)) * t * kArcsecond;
  const double pi = 174.876384 * kDegree - (869.8089 - 0.03536 * t) * t * kArcsecond;
  const double p = (5029.0966 + t * (1.11113 - t * 0.000006)) * t * kArcsecond;
  const double a =
      std::cos(eta) * std::cos(mean.latitude) * std::sin(pi - mean.longitude) - std::sin(eta) * std::sin(mean.latitude);
  const double b = std::cos(mean.latitude) * std::cos(pi - mean.longitude);
  const double c =
      std::cos(eta) * std::sin(mean.latitude) + std::sin(eta) * std::cos(mean.latitude) * std::sin(pi - mean.longitude);
  // The longitude is returned unwrapped; apparentSolarLongitude wraps the final sum instead.
  return {p + pi - std::atan2(a, b), std::asin(c)};
}

}  // namespace

double apparentSolarLongitude(double julianEphemerisDay) {
  ln_helio_posn sun{};
  ln_get_solar_geom_coords(julianEphemerisDay, &sun);
  const Ecliptic ofDate = precessedFromJ2000({sun.L * kDegree, sun.B * kDegree}, julianEphemerisDay);

  ln_nutation nutation{};
  ln_get_nutation(julianEphemerisDay, &nutation);
  // The aberration shrinks as the distance R grows: at R = 1 it moves the sun 20.4898″ backward.
  const double aberration = -20.4898 / sun.R * kArcsecond;

  // nutation.longitude is added as degrees, after the radian terms have been converted.
  const double degrees = (ofDate.longitude + aberration) / kDegree + nutation.longitude;
  // fmod keeps the sign of a negative value, so 360 is added and the result wrapped again: −0.5
  // becomes 359.5, and 360 becomes 0.
  return std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0);
}

}  // namespace orlenta
