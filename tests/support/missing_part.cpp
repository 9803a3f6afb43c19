#include "missing_part.h"

#include <QProcess>
#include <cstdio>

int MissingPart(const QString& reason) {
  // Whatever the test printed comes before the script's verdict.
  std::fflush(stdout);
  const int status = QProcess::execute("bash", {ZARIMBO_MISSING_PART_SCRIPT, reason});
  if (status >= 0) return status;
  std::fprintf(stderr, "FAIL: %s, and bash could not run %s\n", qPrintable(reason), ZARIMBO_MISSING_PART_SCRIPT);
  return 1;
}
