#pragma once

#include <QtGlobal>
#include <span>

// The stretch of a recording that the meter judges at a time: a fiftieth of
// a second, long enough to tell the test tones apart and short enough to see
// when one stops.
constexpr qsizetype kMeterWindow = 882;

// The amplitude of one pitch in a stretch of 16-bit samples at the tones'
// rate, by Goertzel's single-frequency Fourier sum.
double ToneLevel(std::span<const qint16> samples, int hertz);

// True when one of the test tones at this pitch is plainly in the stretch;
// a tone's fundamental is far louder than the threshold, and another pitch or
// the leak of one close by far softer.
bool HearsTone(std::span<const qint16> samples, int hertz);
