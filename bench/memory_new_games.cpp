// Memory of a table window through 100 New Games, each repainted: prints the
// resident size after the 10th and the 100th game and the peak, in KiB, as
// "name value" lines. The window lives on the offscreen platform.
#include <QApplication>
#include <QFile>
#include <cstdio>
#include <string>

#include "program/program_folder.h"
#include "window/form1.h"

namespace {

constexpr int kSettledGames = 10;
constexpr int kGames = 100;

void NoSound(const std::string&) {}

// A field of /proc/self/status such as VmRSS, in KiB.
long StatusKiB(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  const QByteArray key = QByteArray(field) + ':';
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(key)) return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
  }
  return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zarimbo::Form1 form(NoSound, zarimbo::ProgramFolder());
  form.show();
  QCoreApplication::processEvents();
  std::printf("shown_rss_kib %ld\n", StatusKiB("VmRSS"));
  for (int game = 1; game <= kGames; ++game) {
    form.mnuGame_Click();
    QCoreApplication::processEvents();
    if (game == kSettledGames) std::printf("rss_after_10_kib %ld\n", StatusKiB("VmRSS"));
  }
  std::printf("rss_after_100_kib %ld\n", StatusKiB("VmRSS"));
  std::printf("peak_kib %ld\n", StatusKiB("VmHWM"));
  return 0;
}
