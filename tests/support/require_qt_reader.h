#pragma once

#include <QByteArray>
#include <QImageReader>
#include <QString>
#include <cstdlib>

#include "missing_part.h"

// Ends the test program as a missing part when Qt on this machine has no
// reader for the picture format under test, since then nothing about the
// file can be learned from it.
inline void RequireQtReader(const QByteArray& format) {
  if (QImageReader::supportedImageFormats().contains(format)) return;
  std::exit(MissingPart("Qt has no " + QString::fromLatin1(format) +
                        " reader here (its image format plugin is not installed)"));
}
