#pragma once

#include <QByteArray>
#include <QImageReader>
#include <cstdio>
#include <cstdlib>

// Ends the test program as skipped when Qt on this machine has no reader for
// the picture format under test, since then nothing about the file can be
// learned from it.
inline void SkipUnlessQtReads(const QByteArray& format) {
  if (QImageReader::supportedImageFormats().contains(format)) return;
  std::printf("SKIP: Qt has no %s reader here (its image format plugin is not installed)\n", format.constData());
  std::fflush(stdout);
  std::exit(77);
}
