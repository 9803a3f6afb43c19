#pragma once

#include <QMetaType>
#include <QString>

// Sample rate of the tones, the same as the recordings' so no resampling blurs
// where a sound starts and ends.
constexpr int kToneRate = 44100;

// How far every sample of a tone is from silence.
constexpr int kToneAmplitude = 16000;

// Three pitches that a tone meter tells apart within a fiftieth of a second:
// none lies near another's overtones. At these the sign of a square wave
// flips every 50, 21 and 31.5 samples.
constexpr int kLowHertz = 441;
constexpr int kHighHertz = 1050;
constexpr int kMiddleHertz = 700;

// Writes a loud square-wave tone of the given length and pitch as a 16-bit
// mono wave file; every sample is far from silence. False when the file
// cannot be written.
bool WriteTone(const QString& path, double seconds, int hertz = kLowHertz);
// Writes a wave file as long, of silence alone.
bool WriteSilence(const QString& path, double seconds);

// The states the tests put a cue's wave file in: none there, text, a tone,
// the header of a tone whose samples are missing, a whole tone whose header
// claims 65535 channels or 4294967295 samples a second, or a name that is not
// a file: a folder, or a pipe that no one ever writes to.
enum class WaveFile { Missing, Text, Tone, CutShort, MostChannels, HighestRate, Folder, Pipe };
Q_DECLARE_METATYPE(WaveFile)

// Puts the file in that state; a tone, whole or cut short, is of the given
// length at the low pitch. False when the file cannot be written.
bool PrepareWaveFile(const QString& path, WaveFile state, double toneSeconds = 1.0);
