// Any bytes in a card's file: the reader the game uses gives a picture or
// a failure, never a crash or a hang.
#include <QByteArray>
#include <QCoreApplication>
#include <cstddef>
#include <cstdint>

#include "faces/gif_reader.h"

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
  // Qt's GIF reader, which takes the GIFs that giflib does not, is a plugin
  // found as in the game, through an application object; Qt's arguments
  // are not libFuzzer's.
  static int qtArgc = 1;
  static char* qtArgv[] = {(*argv)[0], nullptr};
  static QCoreApplication app(qtArgc, qtArgv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  zarimbo::ReadGif(QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  return 0;
}
