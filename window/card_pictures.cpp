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
#include "halve_picture.h"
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

// A face read for a deal, with the picture halved to its place's screen
// pixels where that is how the place shows it.
struct DealtFace {
  GifPicture face;
  QImage halved;
};

// Shows a face that was read, or ends the program with why it could not be.
void Show(PictureBox& control, CardNumber cardNumber, const GifPicture& face, const QImage& halved = {}) {
  if (face.picture.isNull()) FatalError(face.error);
  control.SetPicture(face.picture, halved);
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

// Reads the files into faces, every n-th by each thread, and halves each to
// the screen pixels given beside its file where its place shows it so, so
// that the window's thread only has to copy them when it paints. Each thread
// takes the memory of its faces from its own part of the allocator, as many
// faces at every deal, so that the memory held stays the same from deal to
// deal.
std::vector<DealtFace> ReadFaces(const std::vector<QString>& paths, const std::vector<QSize>& screenPixels) {
  std::vector<DealtFace> faces(paths.size());
  QThreadPool& helpers = Helpers();
  const std::size_t threads = static_cast<std::size_t>(helpers.maxThreadCount()) + 1;
  const auto read = [&](std::size_t first) {
    for (std::size_t i = first; i < paths.size(); i += threads) {
      faces[i].face = ReadFace(paths[i]);
      const QImage& picture = faces[i].face.picture;
      if (!picture.isNull() && picture.size() == screenPixels[i] * 2) faces[i].halved = HalvePicture(picture);
    }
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
  std::vector<QSize> screenPixels;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    paths.push_back(CardPicturePath(cardNumbers[i]));
    screenPixels.push_back(controls[i]->ScreenPixels());
  }
  const std::vector<DealtFace> faces = ReadFaces(paths, screenPixels);
  for (std::size_t i = 0; i < controls.size(); ++i) Show(*controls[i], cardNumbers[i], faces[i].face, faces[i].halved);
}

void ClearCard(PictureBox& control) {
  control.SetPicture(QImage());
  control.setAccessibleName(QStringLiteral("Empty card place"));
}

}  // namespace zarimbo
