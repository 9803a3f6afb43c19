#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTest>

// What a test program ends with when a part it needs cannot run here: the
// status that missing_part.sh gives, which also says why. The shell tests
// source that script, so one rule serves both: skipped on a developer's
// machine, failed on CI.
int MissingPart(const QString& reason);

// Runs a Qt Test object given a fixture (GameOnXServer, PrivateSoundServer)
// that has started, inside an application of the kind given; a fixture that
// cannot start is a missing part.
template <typename Test, typename Fixture, typename Application = QCoreApplication>
int ExecWithStartedFixture(int argc, char** argv) {
  Application application(argc, argv);
  Fixture fixture;
  if (const QString reason = fixture.Start(); !reason.isEmpty()) return MissingPart(reason);
  Test test(fixture);
  return QTest::qExec(&test, argc, argv);
}
