// The least a Qt Widgets program does to open a window like the game's: a
// green main window of the same size and place, 30 picture labels where the
// game has its card places, two of them showing the card back, and a menu
// bar. The game's start-up is measured against this one's.
//
//   floor_window           the start-up floor
//   floor_window --deal    the New Game floor: first decodes the 52 faces
//                          beside the program, then each Ctrl+N shows 28 of
//                          these pictures in the pyramid's places, the next
//                          28 each time, and the places smooth them to their
//                          size; and the turn's floor: each click on the
//                          deck shows the next of them in the stock place
#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QLabel>
#include <QList>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>

namespace {

constexpr int kTableWidth = 585;
constexpr int kTableHeight = 300;
constexpr int kCardWidth = 71;
constexpr int kCardHeight = 95;
constexpr int kRows = 7;
constexpr int kFaces = 52;

QLabel* AddPicture(QWidget* table, int x, int y) {
  auto* label = new QLabel(table);
  label->setGeometry(x, y, kCardWidth, kCardHeight);
  label->setScaledContents(true);
  return label;
}

// The picture places of the table: the pyramid's 28, the stock place and
// the deck.
struct Places {
  QList<QLabel*> pyramid;
  QLabel* stock;
  QLabel* deck;
};

Places AddPictures(QWidget* table) {
  Places places;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column <= row; ++column) {
      places.pyramid.append(AddPicture(table, 256 - 40 * row + 80 * column, 40 + 24 * row));
    }
  }
  const QPixmap back(QStringLiteral(":/card_back.gif"));
  places.stock = AddPicture(table, 88, 8);
  places.stock->setPixmap(back);
  places.deck = AddPicture(table, 8, 8);
  places.deck->setPixmap(back);
  return places;
}

// The faces beside the program, decoded.
QList<QPixmap> DecodedFaces() {
  QList<QPixmap> faces;
  for (int n = 1; n <= kFaces; ++n) {
    const QPixmap face(QApplication::applicationDirPath() + QStringLiteral("/card%1.gif").arg(n), "gif");
    if (face.isNull()) qFatal("floor_window: cannot read card%d.gif", n);
    faces.append(face);
  }
  return faces;
}

// The decoded faces, handed out in turn; they go with the window.
class Faces : public QObject {
 public:
  explicit Faces(QObject* parent) : QObject(parent), faces_(DecodedFaces()) {}
  const QPixmap& Next() {
    const QPixmap& face = faces_[next_];
    next_ = (next_ + 1) % faces_.size();
    return face;
  }

 private:
  QList<QPixmap> faces_;
  qsizetype next_ = 0;
};

// Shows the next 28 of the decoded faces in the pyramid's places.
void Deal(const QList<QLabel*>& pyramid, Faces& faces) {
  for (QLabel* place : pyramid) place->setPixmap(faces.Next());
}

// A click on the deck shows the next decoded face in the stock place, as
// a turn of the game's stock shows a card.
class Turner : public QObject {
 public:
  Turner(QLabel* deck, QLabel* stock, Faces& faces) : QObject(deck), stock_(stock), faces_(faces) {
    deck->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      stock_->setPixmap(faces_.Next());
    }
    return false;
  }

 private:
  QLabel* stock_;
  Faces& faces_;
};

QAction* AddMenus(QMainWindow& window) {
  QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
  QAction* newGame = file->addAction(QStringLiteral("&New Game"));
  newGame->setShortcut(Qt::CTRL | Qt::Key_N);
  file->addAction(QStringLiteral("E&xit"), &window, &QMainWindow::close)->setShortcut(Qt::CTRL | Qt::Key_X);
  window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&Rules"))->setShortcut(Qt::Key_F1);
  return newGame;
}

// The window as the game's opens: green, with its pictures and menus, at
// the same size and place; with deal, New Game and a click on the deck show
// decoded faces.
void Build(QMainWindow& window, bool deal) {
  window.setWindowTitle(QStringLiteral("Floor"));
  auto* table = new QWidget(&window);
  table->setAutoFillBackground(true);
  QPalette palette = table->palette();
  palette.setColor(QPalette::Window, QColor(0, 128, 0));
  table->setPalette(palette);
  window.setCentralWidget(table);
  const Places places = AddPictures(table);
  QAction* newGame = AddMenus(window);
  if (deal) {
    auto* faces = new Faces(&window);
    QObject::connect(newGame, &QAction::triggered, &window,
                     [pyramid = places.pyramid, faces] { Deal(pyramid, *faces); });
    new Turner(places.deck, places.stock, *faces);
  }
  window.resize(kTableWidth, kTableHeight + window.menuBar()->sizeHint().height());
  window.move(203, 135);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  Build(window, argc > 1 && QByteArray(argv[1]) == "--deal");
  window.show();
  return QApplication::exec();
}
