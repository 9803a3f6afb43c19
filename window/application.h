#pragma once

#include <QApplication>

namespace zarimbo {

// The game's application object. A fault inside an event handler (an index
// outside a table, memory that cannot be had) ends the program the way a
// card file that cannot be read does: one line on standard error, the error
// box, exit status 1. Qt cannot carry an exception through its event loop,
// so without this the program would abort and leave a core dump.
class Application : public QApplication {
 public:
  Application(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

// Makes a fault that escapes everything else, on any thread, end the program
// the same way instead of aborting.
void ReportUncaughtFaults();

}  // namespace zarimbo
