#pragma once

#include <QString>

// Sample rate of the tones, the same as the recordings' so no resampling blurs
// where a sound starts and ends.
constexpr int kToneRate = 44100;

// Writes a loud square-wave tone of the given length as a 16-bit mono wave
// file; every sample is far from silence. False when the file cannot be
// written.
bool WriteTone(const QString& path, double seconds);
