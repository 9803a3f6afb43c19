// Any bytes in a card's file: the reader the game uses gives a picture or
// a failure, never a crash or a hang.
#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QImageReader>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
  // The picture plugins are found as in the game, through an application
  // object; Qt's arguments are not libFuzzer's.
  static int qtArgc = 1;
  static char* qtArgv[] = {(*argv)[0], nullptr};
  static QCoreApplication app(qtArgc, qtArgv);
  return 0;
}

// The reader is set up as window/card_pictures.cpp sets it up: GIF, and
// nothing guessed from the content.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QBuffer file;
  file.setData(bytes);
  file.open(QIODevice::ReadOnly);
  QImageReader reader(&file, "gif");
  reader.setDecideFormatFromContent(false);
  reader.read();
  return 0;
}
