// The desktop's icon theme takes PNG files, not an .ico, so the images of the
// window's icon are written out one a file:
//   make_icon_pngs ICON SIZE=FILE...
// Each size asked for must be one of the icon's own images: the menu then
// shows the very pixels of the title bar, never a rescaled copy.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <cstdio>

namespace {

int Fail(const QString& message) {
  std::fprintf(stderr, "make_icon_pngs: %s\n", qUtf8Printable(message));
  return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  // The .ico reader is a plugin, which Qt finds through the application.
  QCoreApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() < 3) return Fail(QStringLiteral("usage: make_icon_pngs ICON SIZE=FILE..."));

  const QString icon = arguments[1];
  QImageReader reader(icon, "ico");
  QMap<int, QImage> squares;
  for (int i = 0; i < reader.imageCount(); ++i) {
    if (!reader.jumpToImage(i)) return Fail(QStringLiteral("%1: no image %2").arg(icon).arg(i));
    const QImage image = reader.read();
    if (image.isNull()) return Fail(QStringLiteral("%1: %2").arg(icon, reader.errorString()));
    if (image.width() == image.height()) squares.insert(image.width(), image);
  }
  if (squares.isEmpty()) return Fail(QStringLiteral("%1: no square image in it (%2)").arg(icon, reader.errorString()));

  for (const QString& request : arguments.mid(2)) {
    const qsizetype equals = request.indexOf('=');
    bool number = false;
    const int size = request.left(equals).toInt(&number);
    if (equals < 0 || !number) return Fail(QStringLiteral("not SIZE=FILE: %1").arg(request));
    if (!squares.contains(size)) return Fail(QStringLiteral("%1 has no %2x%2 image").arg(icon).arg(size));
    const QString file = request.mid(equals + 1);
    if (!QDir().mkpath(QFileInfo(file).path()) || !squares[size].save(file, "PNG"))
      return Fail(QStringLiteral("cannot write %1").arg(file));
  }
  return 0;
}
