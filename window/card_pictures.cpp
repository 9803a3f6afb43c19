#include "card_pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <algorithm>
#include <stdexcept>
#include <thread>
#include <vector>

#include "fatal_error.h"
#include "game/card_identity.h"
#include "gif_reader.h"
#include "sound/program_folder.h"

namespace zarimbo {
namespace {

// Threads that read the faces of a deal, the window's own among them: a
// face takes a fraction of a millisecond, so more would cost more to start
// than they save.
constexpr unsigned kMostReaders = 4;

// A card's face read from its file; the error names the file.
GifPicture ReadFace(const QString& path) {
  const auto failure = [&](const QString& reason) {
    return GifPicture{{}, QStringLiteral("cannot load card picture %1: %2").arg(path, reason)};
  };
  // Reading a pipe or a device would wait for ever instead of failing.
  if (const QFileInfo info(path); info.exists() && !info.isFile()) return failure(QStringLiteral("not a regular file"));
  // Opened here so that the error says why a file cannot be read; the
  // picture reader only knows that it found nothing.
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return failure(file.errorString());
  GifPicture face = ReadGif(file.readAll());
  if (face.picture.isNull()) return failure(face.error);
  return face;
}

// Shows a face that was read, or ends the program with why it could not be.
void Show(PictureBox& control, CardNumber cardNumber, const GifPicture& face) {
  if (face.picture.isNull()) FatalError(face.error);
  control.SetPicture(face.picture);
  // A screen reader says the card the picture shows.
  control.setAccessibleName(QString::fromStdString(CardName(cardNumber)));
}

// The threads that help the window's own to read a deal's faces, kept from
// deal to deal and asleep in between, each with its part of the allocator.
QThreadPool& Helpers() {
  static QThreadPool* const helpers = [] {
    auto* pool = new QThreadPool;
    pool->setMaxThreadCount(static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, kMostReaders)) - 1);
    pool->setExpiryTimeout(-1);
    return pool;
  }();
  return *helpers;
}

// Reads the files into faces, every n-th by each thread. Each thread takes
// the memory of its faces from its own part of the allocator, as many faces
// at every deal, so that the memory held stays the same from deal to deal.
std::vector<GifPicture> ReadFaces(const std::vector<QString>& paths) {
  std::vector<GifPicture> faces(paths.size());
  QThreadPool& helpers = Helpers();
  const std::size_t threads = static_cast<std::size_t>(helpers.maxThreadCount()) + 1;
  const auto read = [&](std::size_t first) {
    for (std::size_t i = first; i < paths.size(); i += threads) faces[i] = ReadFace(paths[i]);
  };
  for (std::size_t t = 1; t < threads; ++t) helpers.start([&read, t] { read(t); });
  read(0);
  helpers.waitForDone();
  return faces;
}

}  // namespace

QString CardPicturePath(CardNumber cardNumber) {
  return ProgramFolder() + QDir::separator() + QStringLiteral("card%1.gif").arg(cardNumber);
}

void ShowCard(PictureBox& control, CardNumber cardNumber) {
  Show(control, cardNumber, ReadFace(CardPicturePath(cardNumber)));
}

void ShowCards(std::span<PictureBox* const> controls, std::span<const CardNumber> cardNumbers) {
  if (controls.size() != cardNumbers.size()) throw std::invalid_argument("a card for each control");
  std::vector<QString> paths;
  for (const CardNumber cardNumber : cardNumbers) paths.push_back(CardPicturePath(cardNumber));
  const std::vector<GifPicture> faces = ReadFaces(paths);
  for (std::size_t i = 0; i < controls.size(); ++i) Show(*controls[i], cardNumbers[i], faces[i]);
}

void ClearCard(PictureBox& control) {
  control.SetPicture(QImage());
  control.setAccessibleName(QStringLiteral("Empty card place"));
}

}  // namespace zarimbo
