#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QString>

// The file of this name in the test program's own folder. A test hands that
// folder to the game as the program's folder, so the card faces and the
// sound that it puts there are the ones the game reads.
inline QString BesideTest(const QString& name) { return QCoreApplication::applicationDirPath() + '/' + name; }

// Puts a copy of the file at `from` beside the test under `name`, in place
// of whatever file had that name. False when it cannot.
inline bool CopyBesideTest(const QString& from, const QString& name) {
  QFile::remove(BesideTest(name));
  return QFile::copy(from, BesideTest(name));
}
