// The table on a scaled screen, as the real game draws it on an X server. At
// a scale factor of 2 every place is twice its size and the faces are drawn
// from all the pixels of their pictures; at 2 and at 1.5 the card back keeps
// its one-pixel grid sharp, with no colour blended from its own.
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QPair>
#include <QSet>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "../support/missing_part.h"
#include "game_on_x_server.h"

namespace {

constexpr int kPatienceMilliseconds = 20000;

constexpr QRgb kTableGreen = qRgb(0, 128, 0);
// The line along the table's top edge, in the text colour.
constexpr QRgb kLineBlack = qRgb(0, 0, 0);
constexpr QRgb kBackWhite = qRgb(255, 255, 255);
constexpr QRgb kBackRed = qRgb(255, 0, 0);
constexpr QRgb kBackBlack = qRgb(0, 0, 0);

// Places in the window's own pixels, each with a point from which it is seen
// across and down to the bare table.
const QRect kDeck(8, 8, 71, 96);
const QPoint kDeckSeen(40, 50);
const QRect kStockPlace(88, 8, 71, 95);
const QPoint kStockSeen(120, 50);
const QRect kBottomLeft(16, 184, 71, 95);
const QPoint kBottomLeftSeen(30, 270);
const QRect kBottomRight(496, 184, 71, 95);
const QPoint kBottomRightSeen(550, 270);

// The stock place and the bottom row of the pyramid are never covered.
std::vector<QRect> PlacesSeenWhole() {
  std::vector<QRect> places{kStockPlace};
  for (int column = 0; column < 7; ++column) places.push_back(kBottomLeft.translated(80 * column, 0));
  return places;
}

// The table as one look at the screen found it.
struct TableShot {
  QImage screen;
  double scale = 1;
  // The table's top-left corner and size, in the screen's pixels.
  QPoint origin;
  QSize size;
  // How many rows of the screen the line along the top edge fills.
  int lineRows = 0;

  // Where a point of the table, in the window's pixels, is on the screen.
  QPoint At(QPoint p) const {
    return origin + QPoint(static_cast<int>(std::floor(p.x() * scale)), static_cast<int>(std::floor(p.y() * scale)));
  }
  bool Drawn(QPoint p) const { return screen.pixel(At(p)) != kTableGreen; }
};

// The table is the one green thing on the screen; its top edge lies over
// the green, under the line.
std::optional<TableShot> FindTable(const QImage& screen, double scale) {
  int left = screen.width(), right = -1, top = screen.height(), bottom = -1;
  for (int y = 0; y < screen.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
    for (int x = 0; x < screen.width(); ++x) {
      if (row[x] != kTableGreen) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  if (right < 0) return std::nullopt;
  TableShot table{screen, scale, {}, {}, 0};
  while (top - table.lineRows > 0 && screen.pixel(left, top - table.lineRows - 1) == kLineBlack) ++table.lineRows;
  table.origin = QPoint(left, top - table.lineRows);
  table.size = QSize(right - left + 1, bottom - table.origin.y() + 1);
  return table;
}

// The screen rectangle of what is drawn around a point, up to the bare table
// across and down from it.
QRect DrawnAround(const QImage& screen, QPoint p) {
  const auto drawn = [&](int x, int y) { return screen.rect().contains(x, y) && screen.pixel(x, y) != kTableGreen; };
  int left = p.x(), right = p.x(), top = p.y(), bottom = p.y();
  while (drawn(left - 1, p.y())) --left;
  while (drawn(right + 1, p.y())) ++right;
  while (drawn(p.x(), top - 1)) --top;
  while (drawn(p.x(), bottom + 1)) ++bottom;
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

QSet<QRgb> ColoursIn(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  }
  return colours;
}

// The colours along a row of pixels, each with the length of its run.
QList<QPair<QRgb, int>> Runs(const QImage& image, int y) {
  QList<QPair<QRgb, int>> runs;
  for (int x = 0; x < image.width(); ++x) {
    if (runs.isEmpty() || runs.last().first != image.pixel(x, y)) runs.append({image.pixel(x, y), 0});
    ++runs.last().second;
  }
  return runs;
}

// The largest difference in any colour channel between what the screen
// shows and a picture, over the picture's opaque pixels: where it is
// transparent, the card underneath shows.
int LargestDifference(const QImage& seen, const QImage& picture) {
  int largest = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb p = picture.pixel(x, y);
      if (qAlpha(p) != 255) continue;
      const QRgb s = seen.pixel(x, y);
      largest = std::max(
          {largest, std::abs(qRed(s) - qRed(p)), std::abs(qGreen(s) - qGreen(p)), std::abs(qBlue(s) - qBlue(p))});
    }
  }
  return largest;
}

// The faces the game shows: those of its own folder.
std::vector<QImage> Faces() {
  const QDir folder = QFileInfo(qEnvironmentVariable("ZARIMBO_PROGRAM")).dir();
  std::vector<QImage> faces;
  for (int n = 1; n <= 52; ++n) faces.emplace_back(folder.filePath(QStringLiteral("card%1.gif").arg(n)), "gif");
  return faces;
}

}  // namespace

class ScaledTableTest : public QObject {
  Q_OBJECT

 public:
  explicit ScaledTableTest(GameOnXServer& x) : x_(x) {}

 private slots:
  // The client area is 585 x 300 in the window's pixels.
  void tableAtTwiceTheSize() {
    const Look& look = Played("2");
    QVERIFY2(look.table, qPrintable(look.problem));
    const TableShot& table = *look.table;
    QCOMPARE(table.size, QSize(1170, 600));
    QCOMPARE(table.lineRows, 2);
  }

  void placesAtTwiceTheSize_data() {
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QPoint>("seenFrom");
    QTest::newRow("deck") << kDeck << kDeckSeen;
    QTest::newRow("stock place") << kStockPlace << kStockSeen;
    QTest::newRow("pyramid, bottom left") << kBottomLeft << kBottomLeftSeen;
    QTest::newRow("pyramid, bottom right") << kBottomRight << kBottomRightSeen;
  }

  void placesAtTwiceTheSize() {
    QFETCH(QRect, place);
    QFETCH(QPoint, seenFrom);
    const Look& look = Played("2");
    QVERIFY2(look.table, qPrintable(look.problem));
    const TableShot& table = *look.table;
    QCOMPARE(DrawnAround(table.screen, table.At(seenFrom)),
             QRect(table.origin + place.topLeft() * 2, place.size() * 2));
  }

  // A face shrunk to its place and widened again would blur; each card seen
  // whole is instead its 142 x 190 picture, pixel for pixel. The smoothing
  // may still round a channel by a step.
  void facesDrawnFromTheirWholePictures() {
    const Look& look = Played("2");
    QVERIFY2(look.table, qPrintable(look.problem));
    const TableShot& table = *look.table;
    const std::vector<QImage> faces = Faces();
    for (const QImage& face : faces) QVERIFY(!face.isNull());
    for (const QRect& place : PlacesSeenWhole()) {
      const QImage seen = table.screen.copy(QRect(table.At(place.topLeft()), place.size() * 2));
      int nearest = 255;
      for (const QImage& face : faces) nearest = std::min(nearest, LargestDifference(seen, face));
      QVERIFY2(
          nearest <= 1,
          qPrintable(
              QStringLiteral("the card at %1,%2 is off its face by %3").arg(place.x()).arg(place.y()).arg(nearest)));
    }
  }

  // Each pixel of the back is a block of 2 x 2: its red lines are 2 pixels
  // wide and its white cells 8 x 8.
  void backAtTwiceTheSize() {
    const Look& look = Played("2");
    QVERIFY2(look.table, qPrintable(look.problem));
    const TableShot& table = *look.table;
    const QImage seen = table.screen.copy(QRect(table.At(kDeck.topLeft()), kDeck.size() * 2));
    const QImage back = QImage(ZARIMBO_CARD_BACK, "gif").convertToFormat(QImage::Format_RGB32);
    QCOMPARE(seen, back.scaled(back.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));

    // Across the middle of the top row of cells.
    QList<QPair<QRgb, int>> across{{kBackBlack, 2}, {kBackWhite, 8}};
    for (int line = 0; line < 13; ++line) across.append({{kBackRed, 2}, {kBackWhite, 8}});
    across.append({kBackBlack, 2});
    QCOMPARE(Runs(seen, 15), across);
  }

  void backKeepsItsColours_data() {
    QTest::addColumn<QString>("scale");
    QTest::newRow("2") << "2";
    QTest::newRow("1.5") << "1.5";
  }

  void backKeepsItsColours() {
    QFETCH(QString, scale);
    const Look& look = Played(scale);
    QVERIFY2(look.table, qPrintable(look.problem));
    const TableShot& table = *look.table;
    const QSet<QRgb> back{kBackWhite, kBackRed, kBackBlack};
    const QSet<QRgb> seen = ColoursIn(table.screen.copy(DrawnAround(table.screen, table.At(kDeckSeen))));
    const QSet<QRgb> blended = seen - back;
    QVERIFY2(blended.isEmpty(), qPrintable(QStringLiteral("%1 colours blended into the back").arg(blended.size())));
    QCOMPARE(seen, back);
  }

 private:
  // One look at the game at a scale factor, or why there is none.
  struct Look {
    std::optional<TableShot> table;
    QString problem;
  };

  // The game at the scale factor, dealt and with a stock card turned, as the
  // screen shows it. Each scale is played once, for all the tests that look
  // at it.
  const Look& Played(const QString& scale) {
    auto [look, added] = looks_.try_emplace(scale);
    if (added) look->second = Play(scale);
    return look->second;
  }

  Look Play(const QString& scale) {
    if (const QString problem = x_.StartGame(scale); !problem.isEmpty()) return {std::nullopt, problem};
    const double factor = scale.toDouble();
    const auto drawnAt = [](QPoint p) { return [p](const TableShot& t) { return t.Drawn(p); }; };
    std::optional<TableShot> table = WaitForTable(factor, drawnAt(kDeckSeen));
    if (table) table = x_.Key("ctrl+n") ? WaitForTable(factor, drawnAt(kBottomRightSeen)) : std::nullopt;
    if (table) table = x_.Click(table->At(kDeckSeen)) ? WaitForTable(factor, drawnAt(kStockSeen)) : std::nullopt;
    x_.StopGame();
    if (!table) return {std::nullopt, "the game at scale " + scale + " did not deal and turn the stock"};
    return {table, {}};
  }

  // The table once it is ready and two looks in a row see the same.
  std::optional<TableShot> WaitForTable(double scale, const std::function<bool(const TableShot&)>& ready) {
    const QDeadlineTimer deadline(kPatienceMilliseconds);
    QImage previous;
    while (!deadline.hasExpired()) {
      const QImage screen = x_.Screen();
      const std::optional<TableShot> table = FindTable(screen, scale);
      if (table && ready(*table) && screen == previous) return table;
      previous = screen;
      QThread::msleep(100);
    }
    return std::nullopt;
  }

  GameOnXServer& x_;
  std::map<QString, Look> looks_;
};

int main(int argc, char** argv) { return ExecWithStartedFixture<ScaledTableTest, GameOnXServer>(argc, argv); }
#include "test_scaled_table.moc"
