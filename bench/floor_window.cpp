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
//                          size
#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QLabel>
#include <QList>
#include <QMainWindow>
#include <QMenuBar>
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

// The 28 places of the pyramid, the stock place and the deck; gives the
// pyramid's.
QList<QLabel*> AddPictures(QWidget* table) {
  QList<QLabel*> pyramid;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column <= row; ++column) {
      pyramid.append(AddPicture(table, 256 - 40 * row + 80 * column, 40 + 24 * row));
    }
  }
  const QPixmap back(QStringLiteral(":/card_back.gif"));
  AddPicture(table, 88, 8)->setPixmap(back);
  AddPicture(table, 8, 8)->setPixmap(back);
  return pyramid;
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

// Shows the next 28 of the decoded faces in the pyramid's places.
void Deal(const QList<QLabel*>& pyramid, const QList<QPixmap>& faces) {
  static qsizetype next = 0;
  for (QLabel* place : pyramid) {
    place->setPixmap(faces[next]);
    next = (next + 1) % faces.size();
  }
}

QAction* AddMenus(QMainWindow& window) {
  QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
  QAction* newGame = file->addAction(QStringLiteral("&New Game"));
  newGame->setShortcut(Qt::CTRL | Qt::Key_N);
  file->addAction(QStringLiteral("E&xit"), &window, &QMainWindow::close)->setShortcut(Qt::CTRL | Qt::Key_X);
  window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&Rules"))->setShortcut(Qt::Key_F1);
  return newGame;
}

// The window as the game's opens: green, with its pictures and menus, at
// the same size and place; with deal, New Game shows decoded faces.
void Build(QMainWindow& window, bool deal) {
  window.setWindowTitle(QStringLiteral("Floor"));
  auto* table = new QWidget(&window);
  table->setAutoFillBackground(true);
  QPalette palette = table->palette();
  palette.setColor(QPalette::Window, QColor(0, 128, 0));
  table->setPalette(palette);
  window.setCentralWidget(table);
  const QList<QLabel*> pyramid = AddPictures(table);
  QAction* newGame = AddMenus(window);
  if (deal) {
    QObject::connect(newGame, &QAction::triggered, &window,
                     [pyramid, faces = DecodedFaces()] { Deal(pyramid, faces); });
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
