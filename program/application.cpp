#include "program/application.h"

#include <QCoreApplication>
#include <exception>
#include <new>

#include "faces/card_face_file.h"
#include "program/fatal_error.h"

namespace zarimbo {
namespace {

// The texts of the report of a fault.
struct Fault {
  Q_DECLARE_TR_FUNCTIONS(Fault)
};

// What a fault says of itself, as the report gives it.
QString Describe(const std::exception_ptr& fault) {
  try {
    std::rethrow_exception(fault);
  } catch (const std::exception& e) {
    return QString::fromLocal8Bit(e.what());
  } catch (...) {
    return Fault::tr("unknown exception");
  }
}

[[noreturn]] void ReportInternalFault(const std::exception_ptr& fault) {
  //: An error that ends the game: %1 says what went wrong.
  FatalError(Fault::tr("internal error: %1").arg(Describe(fault)));
}

[[noreturn]] void ReportTermination() {
  const std::exception_ptr fault = std::current_exception();
  if (fault) ReportInternalFault(fault);
  FatalError(Fault::tr("internal error: the program was ended"));
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

// Qt cannot carry an exception through its event loop: without this the
// program would abort and leave a core dump.
bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const FaceError& e) {
    FatalError(e.Message());
  } catch (...) {
    ReportInternalFault(std::current_exception());
  }
}

void ReportUncaughtFaults() { std::set_terminate(ReportTermination); }

}  // namespace zarimbo
