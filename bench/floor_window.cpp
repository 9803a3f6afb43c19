// The least a Qt Widgets program does to open a window like the game's: a
// green main window of the same size and place, 30 picture labels where the
// game has its card places, two of them showing the card back, and a menu
// bar. The game's start-up is measured against this one's.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>

namespace {

constexpr int kTableWidth = 585;
constexpr int kTableHeight = 300;
constexpr int kCardWidth = 71;
constexpr int kCardHeight = 95;
constexpr int kRows = 7;

QLabel* AddPicture(QWidget* table, int x, int y) {
  auto* label = new QLabel(table);
  label->setGeometry(x, y, kCardWidth, kCardHeight);
  label->setScaledContents(true);
  return label;
}

// The 28 places of the pyramid, the stock place and the deck.
void AddPictures(QWidget* table) {
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column <= row; ++column) AddPicture(table, 256 - 40 * row + 80 * column, 40 + 24 * row);
  }
  const QPixmap back(QStringLiteral(":/card_back.gif"));
  AddPicture(table, 88, 8)->setPixmap(back);
  AddPicture(table, 8, 8)->setPixmap(back);
}

void AddMenus(QMainWindow& window) {
  QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("&New Game"))->setShortcut(Qt::CTRL | Qt::Key_N);
  file->addAction(QStringLiteral("E&xit"), &window, &QMainWindow::close)->setShortcut(Qt::CTRL | Qt::Key_X);
  window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&Rules"))->setShortcut(Qt::Key_F1);
}

// The window as the game's opens: green, with its pictures and menus, at
// the same size and place.
void Build(QMainWindow& window) {
  window.setWindowTitle(QStringLiteral("Floor"));
  auto* table = new QWidget(&window);
  table->setAutoFillBackground(true);
  QPalette palette = table->palette();
  palette.setColor(QPalette::Window, QColor(0, 128, 0));
  table->setPalette(palette);
  window.setCentralWidget(table);
  AddPictures(table);
  AddMenus(window);
  window.resize(kTableWidth, kTableHeight + window.menuBar()->sizeHint().height());
  window.move(203, 135);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  Build(window);
  window.show();
  return QApplication::exec();
}
