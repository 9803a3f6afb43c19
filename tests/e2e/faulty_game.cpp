// The game with a fault planted in its sound cue, the first thing a turn of
// the stock calls: ZARIMBO_FAULT names what the cue throws. The fault then
// escapes the deck's click handler as a real one would, or, for
// "off_thread", the thread the cue starts.
#include <QByteArray>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>

#include "program/run_game.h"

namespace {

[[noreturn]] void Throw(const QByteArray& fault) {
  if (fault == "out_of_range") throw std::out_of_range("index outside the array's bounds");
  if (fault == "bad_alloc") throw std::bad_alloc();
  throw 13;
}

}  // namespace

int main(int argc, char* argv[]) {
  const QByteArray fault = qgetenv("ZARIMBO_FAULT");
  return zarimbo::RunGame(argc, argv, [fault](const std::filesystem::path&, const std::string&) {
    // Nothing catches a fault on a thread of its own: the join never returns.
    if (fault == "off_thread") return std::thread([] { Throw("out_of_range"); }).join();
    Throw(fault);
  });
}
