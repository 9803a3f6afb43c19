// A long run of everything a player can do to the table window, in any
// order: clicks and double-clicks anywhere, the shortcuts and the menus by
// keyboard and by mouse, closing the window and resizing it. Whatever the
// order, the game stays consistent after every single action.
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <deque>
#include <random>
#include <vector>

#include "../support/random_play.h"
#include "../support/table_fixture.h"

using namespace zarimbo;

namespace {

enum class Kind {
  Place,
  Deck,
  Useful,
  Anywhere,
  Control,
  DoubleClick,
  NewGame,
  Rules,
  FileMenu,
  HelpMenu,
  Escape,
  Exit,
  Navigate,
  Resize
};
constexpr std::size_t kKinds = static_cast<std::size_t>(Kind::Resize) + 1;

// One for each kind, in the order of Kind.
constexpr std::array<const char*, kKinds> kNames = {
    "click place", "click deck", "useful click", "click anywhere", "click control", "double-click",   "Ctrl+N",
    "F1",          "Alt+F",      "Alt+H",        "Escape",         "Ctrl+X",        "navigation key", "resize"};

// How often each kind comes, in parts of a thousand. Useful clicks get deep
// into games; New Game and Exit are rare so that games last. Exit is pressed
// all the same: the run shows the window again and goes on.
constexpr std::array<int, kKinds> kShares = {300, 120, 300, 40, 60, 40, 2, 5, 10, 10, 20, 2, 60, 31};

constexpr std::array<Qt::Key, 6> kNavigationKeys = {Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Left,
                                                    Qt::Key_Right, Qt::Key_Return, Qt::Key_Space};

// One action as played, for the report of a failure.
struct Played {
  Kind kind;
  QPoint point;
  QSize size;
};

QString Describe(const Played& action) {
  QString text = kNames[static_cast<std::size_t>(action.kind)];
  if (!action.point.isNull()) text += QString(" at %1,%2").arg(action.point.x()).arg(action.point.y());
  if (action.size.isValid()) text += QString(" to %1x%2").arg(action.size.width()).arg(action.size.height());
  return text;
}

QString DeckText(const DeckArray& deck) {
  QStringList cards;
  for (int16_t p = 1; p <= kCardsInPack; ++p) cards << QString::number(deck(p));
  return cards.join(',');
}

// Plays random actions on a shown table window and checks the game after
// each. Every deal, however it was asked for, is checked and then given a
// deck of the run's own generator, so a run plays the same games each time.
class Soak {
 public:
  Soak(TableFixture& table, uint32_t seed);

  // Plays one action; false, with the reason, when the game broke.
  bool Step(QString* why);

  // A report of what led to a failure: the deal and the last actions.
  QString History() const;

  // What the run went through, to show it reached what it was meant to.
  int deals = 0;
  int rulesBoxes = 0;
  int menusOpened = 0;
  int exits = 0;
  int deepest = 0;

 private:
  // What an action is judged against.
  struct Before {
    GameState state;
    int rulesBoxes;
    int exits;
  };

  Played Play(Kind kind);
  Played PlayClick(Kind kind);
  Played PlayKey(Kind kind);
  Played Resize();
  QPoint ClickIn(const QRect& formArea, bool twice);
  QRect ControlArea();
  QRect TableToForm(const QRect& area) const;
  int Draw(int lowest, int highest);
  void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
  void OnDeal();
  void CloseModal();
  bool Checked(const Before& before, QString* why);
  bool ShownAgain(QString* why);

  // Ends the connections to the window with the run.
  QObject connections_;
  TableFixture& table_;
  Form1& form_;
  RandomPlay play_;
  std::discrete_distribution<int> kinds_{kShares.begin(), kShares.end()};
  QTimer modalCloser_;
  std::deque<int> pending_;
  std::deque<Played> recent_;
  QString dealFault_;
  const QSize naturalSize_;
};

Soak::Soak(TableFixture& table, uint32_t seed)
    : table_(table), form_(table.form), play_(table.form, seed), naturalSize_(table.form.size()) {
  QObject::connect(&mnuGame(form_), &QAction::triggered, &connections_, [this] { OnDeal(); });
  QObject::connect(&mnuExit(form_), &QAction::triggered, &connections_, [this] { ++exits; });
  // The rules box runs an event loop of its own; this timer fires inside it
  // and ends it, whichever action opened it.
  QObject::connect(&modalCloser_, &QTimer::timeout, &connections_, [this] { CloseModal(); });
  modalCloser_.start(0);
}

bool Soak::Step(QString* why) {
  const Before before{table_.State(), rulesBoxes, exits};
  const Kind kind = pending_.empty() ? static_cast<Kind>(kinds_(play_.Random())) : Kind::Useful;
  recent_.push_back(Play(kind));
  if (recent_.size() > 25) recent_.pop_front();
  return Checked(before, why);
}

Played Soak::Play(Kind kind) {
  switch (kind) {
    case Kind::Place:
    case Kind::Deck:
    case Kind::Useful:
    case Kind::Anywhere:
    case Kind::Control:
    case Kind::DoubleClick:
      return PlayClick(kind);
    case Kind::Resize:
      return Resize();
    default:
      return PlayKey(kind);
  }
}

Played Soak::PlayClick(Kind kind) {
  if (kind == Kind::Useful && pending_.empty()) {
    const std::vector<int> move = play_.UsefulMove();
    pending_.assign(move.begin(), move.end());
  }
  QRect area;
  if (kind == Kind::Useful) {
    area = play_.AreaOf(pending_.front());
    pending_.pop_front();
  } else if (kind == Kind::Control) {
    area = ControlArea();
  } else if (kind == Kind::Anywhere) {
    area = form_.rect();
  } else {
    area = play_.AreaOf(kind == Kind::Deck ? kDeck : play_.AnyPlace());
  }
  return {kind, ClickIn(area, kind == Kind::DoubleClick), {}};
}

Played Soak::PlayKey(Kind kind) {
  switch (kind) {
    case Kind::NewGame:
      PressKey(Qt::Key_N, Qt::ControlModifier);
      break;
    case Kind::Rules:
      PressKey(Qt::Key_F1);
      break;
    case Kind::Exit:
      PressKey(Qt::Key_X, Qt::ControlModifier);
      break;
    case Kind::Escape:
      PressKey(Qt::Key_Escape);
      break;
    case Kind::Navigate:
      PressKey(kNavigationKeys[Draw(0, kNavigationKeys.size() - 1)]);
      break;
    default: {
      const bool wasOpen = QApplication::activePopupWidget() != nullptr;
      PressKey(kind == Kind::FileMenu ? Qt::Key_F : Qt::Key_H, Qt::AltModifier);
      menusOpened += !wasOpen && QApplication::activePopupWidget() != nullptr ? 1 : 0;
    }
  }
  return {kind, {}, {}};
}

// Often far smaller than the table, sometimes larger, and every other time
// back to the size the window opened with.
Played Soak::Resize() {
  QSize size = naturalSize_;
  if (std::bernoulli_distribution(0.5)(play_.Random())) size = {Draw(120, 1000), Draw(80, 700)};
  form_.resize(size);
  QCoreApplication::processEvents();
  return {Kind::Resize, {}, size};
}

// A point of the area that the window shows, or of the whole window when
// it shows none of it; clicked or double-clicked through the window, as
// the pointer would.
QPoint Soak::ClickIn(const QRect& formArea, bool twice) {
  const QRect window(QPoint(0, 0), form_.windowHandle()->size());
  const QRect visible = formArea & window;
  const QPoint point = play_.PointIn(visible.isEmpty() ? window : visible);
  if (twice) {
    QTest::mouseDClick(form_.windowHandle(), Qt::LeftButton, {}, point);
  } else {
    QTest::mouseClick(form_.windowHandle(), Qt::LeftButton, {}, point);
  }
  return point;
}

// A control that takes no clicks, or the menu bar.
QRect Soak::ControlArea() {
  switch (Draw(0, 3)) {
    case 0:
      return TableToForm(lblLeft(form_).geometry());
    case 1:
      return TableToForm(Picture1(form_).geometry());
    case 2:
      return TableToForm(Line1(form_).geometry());
    default:
      return form_.menuBar()->geometry();
  }
}

QRect Soak::TableToForm(const QRect& area) const {
  return area.translated(TableArea(form_).mapTo(&form_, QPoint(0, 0)));
}

// A whole number drawn evenly from lowest to highest.
int Soak::Draw(int lowest, int highest) { return std::uniform_int_distribution<int>(lowest, highest)(play_.Random()); }

// To the window that has the keyboard, as a real key press goes.
void Soak::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWindow* focus = QGuiApplication::focusWindow();
  QTest::keyClick(focus != nullptr ? focus : form_.windowHandle(), key, modifiers);
}

// The deal just made is checked as the game made it, then replaced.
void Soak::OnDeal() {
  ++deals;
  play_.Restart();
  QString why;
  if (!play_.Hold(&why) && dealFault_.isEmpty()) dealFault_ = "as dealt: " + why;
  play_.GiveDeck();
}

void Soak::CloseModal() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr) return;
  const auto* box = qobject_cast<QMessageBox*>(modal);
  if (box != nullptr && box->windowTitle() == "Zarimbo Rules") ++rulesBoxes;
  modal->close();
}

bool Soak::Checked(const Before& before, QString* why) {
  if (!dealFault_.isEmpty()) {
    *why = dealFault_;
    return false;
  }
  if (rulesBoxes != before.rulesBoxes && table_.State() != before.state) {
    *why = "the rules box changed the game";
    return false;
  }
  if (form_.isVisible() != (exits == before.exits)) {
    *why = form_.isVisible() ? "Exit left the window open" : "the window closed without Exit";
    return false;
  }
  if (!form_.isVisible() && !ShownAgain(why)) return false;
  deepest = std::max<int>(deepest, table_.State().RemovedCount);
  return play_.Hold(why);
}

// After Exit the run goes on in the same window, shown again.
bool Soak::ShownAgain(QString* why) {
  form_.show();
  form_.activateWindow();
  if (QTest::qWaitForWindowActive(&form_)) return true;
  *why = "the window does not come back after Exit";
  return false;
}

QString Soak::History() const {
  QStringList lines = {"deck of the game: " + DeckText(play_.Dealt()), "last actions, oldest first:"};
  for (const Played& action : recent_) lines << "  " + Describe(action);
  return lines.join('\n');
}

// The offscreen platform cannot raise a window, grab the keyboard or pass on
// size hints, and says so each time a menu or a box opens; thousands of
// those lines would bury anything else the run has to say.
QtMessageHandler passOn = nullptr;

void DropPlatformLimits(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (!message.startsWith("This plugin does not support ")) passOn(type, context, message);
}

}  // namespace

class SoakTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { passOn = qInstallMessageHandler(DropPlatformLimits); }

  void randomActionsKeepTheGameConsistent() {
    constexpr int kActions = 100000;
    constexpr uint32_t kSeed = 20240611;
    TableFixture table;
    table.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&table.form));
    Soak soak(table, kSeed);
    QTest::keyClick(table.form.windowHandle(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(soak.deals, 1);
    for (int action = 0; action < kActions; ++action) {
      QString why;
      if (!soak.Step(&why)) {
        QFAIL(qPrintable(QString("seed %1, action %2: %3\n%4").arg(kSeed).arg(action).arg(why, soak.History())));
      }
    }
    qInfo("%d deals, %d rules boxes, %d menus opened, %d exits, at most %d cards removed", soak.deals, soak.rulesBoxes,
          soak.menusOpened, soak.exits, soak.deepest);
    // The run went everywhere it is meant to, or it proves less than it seems.
    QVERIFY(soak.deals > 10);
    QVERIFY(soak.rulesBoxes > 10);
    QVERIFY(soak.menusOpened > 10);
    QVERIFY(soak.exits > 10);
    QCOMPARE(soak.deepest, kPyramidCards);
  }
};

QTEST_MAIN(SoakTest)
#include "test_soak.moc"
