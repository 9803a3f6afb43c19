#include "card_pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "fatal_error.h"
#include "game/card_identity.h"
#include "sound/program_folder.h"

namespace zarimbo {

QString CardPicturePath(CardNumber cardNumber) {
  return ProgramFolder() + QDir::separator() + QStringLiteral("card%1.gif").arg(cardNumber);
}

void ShowCard(PictureBox& control, CardNumber cardNumber) {
  const QString path = CardPicturePath(cardNumber);
  // Reading a pipe or a device would wait for ever instead of failing.
  if (const QFileInfo info(path); info.exists() && !info.isFile()) {
    FatalError(QStringLiteral("cannot load card picture %1: not a regular file").arg(path));
  }
  // Opened here so that the error says why a file cannot be read; the
  // picture reader only knows that it found nothing.
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    FatalError(QStringLiteral("cannot load card picture %1: %2").arg(path, file.errorString()));
  }
  QImageReader reader(&file, "gif");
  // Card faces are GIF pictures; a file of any other kind is an error, not a
  // picture to guess at.
  reader.setDecideFormatFromContent(false);
  const QImage face = reader.read();
  if (face.isNull()) {
    FatalError(QStringLiteral("cannot load card picture %1: %2").arg(path, reader.errorString()));
  }
  control.SetPicture(face);
  // A screen reader says the card the picture shows.
  control.setAccessibleName(QString::fromStdString(CardName(cardNumber)));
}

void ClearCard(PictureBox& control) {
  control.SetPicture(QImage());
  control.setAccessibleName(QStringLiteral("Empty card place"));
}

}  // namespace zarimbo
