#pragma once

#include <QApplication>

namespace zarimbo {

// The game's application object. A card face that cannot be read ends the
// program with one line on standard error naming the file, the error box
// and exit status 1; a fault inside an event handler (an index outside a
// table, memory that cannot be had) ends it the same way as an internal
// error.
class Application : public QApplication {
  Q_OBJECT

 public:
  Application(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

// Makes a fault that escapes everything else, on any thread, end the program
// the same way instead of aborting.
void ReportUncaughtFaults();

}  // namespace zarimbo
