// The moon's age, phase and brightness, and the moments of new and full moon, from short
// series of the moon's and sun's longitudes; and the moon picture. Local time is Japan
// Standard Time (UT + 9 h). Intermediate values are long double on purpose: the searches
// subtract nearly equal longitudes.
#pragma once

#include "DateTime.h"

#include <QColor>

class QPainter;

struct MoonPhaseInfo
{
    TDateTime Moment = 0; // set by the caller
    double Age = 0; // days since the most recent new moon, in [0, 30)
    double Phase = 0; // elongation / 360: 0 new, 0.25 first quarter, 0.5 full, 0.75 last
    double Illuminated = 0; // lit fraction of the disc, in [0, 1]
};

constexpr double kNewMoonAngle = 0;
constexpr double kFullMoonAngle = 180;

// Modified Julian Day of a date at 0 h UT (no fraction).
double DateToMjd(int year, int month, int day);

// MJD (UT) of a local moment, seconds and milliseconds ignored.
long double LocalMomentToMjd(TDateTime moment);

// Longitudes in degrees, [0, 360), at an MJD.
long double MoonLongitude(long double mjd);
long double SunLongitude(long double mjd);

// Days since the most recent new moon, [0, 30).
double MoonAgeAt(long double mjd);

// The first MJD at or after start, less than 30 days later, at which the moon's longitude
// minus the sun's equals angle (degrees).
long double NextElongationTime(long double start, double angle);

// Replaces moment by the local moment of the next phase of that angle plus half an hour (so
// that a display truncated to the hour shows the nearest hour). A phase less than an hour
// away is skipped for the one after it.
void NextPhaseTime(TDateTime &moment, double angle);

// Fills Age, Phase and Illuminated from Moment.
void ComputeMoonPhase(MoonPhaseInfo &info);

// Local moment (with its half hour) of the first phase of that angle not on the given day.
TDateTime NextPhaseAfterDay(int year, int month, int day, double angle);

// Paints a size × size moon of the phase with its top-left corner at (x, y): lit and shadow
// parts of the disc in their colours, the corners in backColour. Drawn at twice the size
// and reduced with a cubic filter; nothing is drawn when the reduction fails.
void DrawMoon(QPainter &painter, int x, int y, int size, double phase, const QColor &litColour,
              const QColor &shadowColour, const QColor &backColour);
