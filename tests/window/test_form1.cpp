// The table window as a player meets it: controls, stacking, routing of
// clicks, menus and the rules box.
#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "../support/table_fixture.h"
#include "game/pyramid.h"
#include "window/rules_text.h"

using namespace zarimbo;

namespace {

// Which control a click reaches: a card place index, kDeck, or kNoPlace.
class ClickWatch {
 public:
  explicit ClickWatch(Form1& form) {
    for (int16_t i = 0; i < kCardPlaces; ++i)
      spies_.push_back(std::make_unique<QSignalSpy>(&Pic(form, i), &PictureBox::clicked));
    spies_.push_back(std::make_unique<QSignalSpy>(&NewCard(form), &PictureBox::clicked));
  }
  // The one control that took the clicks so far, kNoPlace if none did.
  int Receiver() const {
    int receiver = kNoPlace;
    for (std::size_t i = 0; i < spies_.size(); ++i) {
      if (spies_[i]->isEmpty()) continue;
      if (receiver != kNoPlace) return -2;
      receiver = i == kCardPlaces ? kDeck : static_cast<int>(i);
    }
    return receiver;
  }

 private:
  std::vector<std::unique_ptr<QSignalSpy>> spies_;
};

// Clicks a point of the table through the window, as the pointer would.
void ClickTable(Form1& form, QPoint point) {
  QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, TableArea(form).mapTo(&form, point));
}

QMessageBox* WaitForMessageBox() {
  QMessageBox* box = nullptr;
  const bool opened =
      QTest::qWaitFor([&] { return (box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) != nullptr; });
  return opened ? box : nullptr;
}

// A style that puts icons on dialog buttons, as some desktops' styles do.
class IconButtonsStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

// What a message box showed while it was open.
struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons standardButtons;
  qsizetype buttons = 0;
  bool modal = false;
  Qt::WindowFlags flags;
  bool fixedSize = false;
  bool okHasIcon = false;
  QRect frame;
};

// Runs open(), which is to show a modal message box, reads the box and closes
// it with Return, as a player would. The box is closed whatever it shows, so
// a failing check never leaves it open to hang the test; the checks come
// after. Gives nothing when no box opened.
std::optional<SeenBox> ReadAndClose(const std::function<void()>& open) {
  std::optional<SeenBox> seen;
  QTimer::singleShot(0, [&] {
    QMessageBox* box = WaitForMessageBox();
    if (box == nullptr) return;
    const QAbstractButton* ok = box->button(QMessageBox::Ok);
    seen = SeenBox{box->windowTitle(),
                   box->text(),
                   box->icon(),
                   box->standardButtons(),
                   box->buttons().size(),
                   box->isModal(),
                   box->windowFlags(),
                   box->minimumSize() == box->maximumSize(),
                   ok != nullptr && !ok->icon().isNull(),
                   box->frameGeometry()};
    QTest::keyClick(box, Qt::Key_Return);
    if (box->isVisible()) box->done(QMessageBox::Ok);
  });
  open();
  return seen;
}

// The ten lines of the rules, from a file of their own.
QStringList RulesLines() {
  QFile file(QStringLiteral(ZARIMBO_RULES_LINES));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

}  // namespace

class Form1Test : public QObject {
  Q_OBJECT

 private slots:
  void opensAsDesigned() {
    TableFixture table;
    Form1& form = table.form;
    QCOMPARE(form.windowTitle(), QString("Zarimbo"));
    // The icon is the committed .ico, both of its images: an icon made from a
    // resource that is missing is not null, so its pictures are compared.
    QImageReader ico(QStringLiteral(ZARIMBO_WINDOW_ICON), "ico");
    const QList<QSize> sizes = form.windowIcon().availableSizes();
    QCOMPARE(sizes.size(), ico.imageCount());
    for (int i = 0; i < ico.imageCount(); ++i) {
      QVERIFY(ico.jumpToImage(i));
      const QImage expected = ico.read().convertToFormat(QImage::Format_ARGB32);
      QVERIFY(sizes.contains(expected.size()));
      QCOMPARE(form.windowIcon().pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32), expected);
    }
    QCOMPARE(lblLeft(form).text(), QString("Cards Left"));
    for (int16_t i = 0; i < kCardPlaces; ++i) QCOMPARE(Pic(form, i).Card(), 0);
    // The marker shows nothing of its own, nor does any empty place: the
    // table is green all over them.
    const QImage seen = TableArea(form).grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const QWidget* place : {static_cast<QWidget*>(&Picture1(form)), static_cast<QWidget*>(&Pic(form, 0))}) {
      QImage green(place->size(), QImage::Format_RGB32);
      green.fill(QColor(0, 128, 0));
      QCOMPARE(seen.copy(place->geometry()), green);
    }
    QVERIFY(!NewCard(form).isEnabled());
    QCOMPARE(NewCard(form).grab().toImage().convertToFormat(QImage::Format_RGB32),
             QImage(QStringLiteral(":/card_back.gif")).convertToFormat(QImage::Format_RGB32));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(TableArea(form).size(), QSize(585, 300));
    QCOMPARE(TableArea(form).palette().color(QPalette::Window), QColor(0, 128, 0));
  }

  void controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("marker") << "Picture1" << QRect(464, 8, 81, 97);
    QTest::newRow("label") << "lblLeft" << QRect(240, 8, 105, 17);
    QTest::newRow("stock place") << "Pic28" << QRect(88, 8, 71, 95);
    QTest::newRow("deck") << "NewCard" << QRect(8, 8, 71, 96);
    QTest::newRow("line") << "Line1" << QRect(0, 0, 720, 1);
    QTest::newRow("apex") << "Pic0" << QRect(256, 40, 71, 95);
    QTest::newRow("bottom right") << "Pic27" << QRect(496, 184, 71, 95);
  }

  void controls() {
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    TableFixture table;
    Form1& form = table.form;
    const std::map<QString, QWidget*> controls = {
        {"Picture1", &Picture1(form)}, {"lblLeft", &lblLeft(form)}, {"Pic28", &Pic(form, kStockPlace)},
        {"NewCard", &NewCard(form)},   {"Line1", &Line1(form)},     {"Pic0", &Pic(form, 0)},
        {"Pic27", &Pic(form, 27)}};
    QCOMPARE(controls.at(name)->geometry(), pixels);
    // Resizing the window moves nothing.
    form.show();
    form.resize(1200, 800);
    QTest::qWait(0);
    QCOMPARE(controls.at(name)->geometry(), pixels);
  }

  // Each pyramid picture stands where its twips say, at the size of a card
  // place, and none at the marker's Left, which would make a fresh card look
  // removed.
  void pyramidPicturesInPixels() {
    TableFixture table;
    Form1& form = table.form;
    for (int16_t slot = 0; slot < kPyramidCards; ++slot) Pic(form, slot).Move(1, 1);
    form.mnuGame_Click();
    for (int16_t slot = 0; slot < kPyramidCards; ++slot) {
      const Place home = table.State().Places(slot);
      QCOMPARE(home, HomeOf(slot));
      QCOMPARE(Pic(form, slot).pos(), QPoint(qRound(home.left / 15), qRound(home.top / 15)));
      QCOMPARE(Pic(form, slot).size(), QSize(71, 95));
      QVERIFY(home.left != kMarkerPlace.left);
    }
  }

  void label() {
    TableFixture table;
    QLabel& label = lblLeft(table.form);
    QCOMPARE(label.palette().color(QPalette::WindowText), QColor(255, 255, 128));
    QCOMPARE(label.palette().color(QPalette::Window), QColor(0, 128, 0));
    QVERIFY(label.autoFillBackground());
    QVERIFY(label.font().bold());
    QVERIFY(label.alignment() & Qt::AlignHCenter);
    const QFont font = label.font();
    QCOMPARE(font.pixelSize(), 13);
  }

  // Bottom to top: the pyramid from slot 0, the deck, the stock place, the
  // label, the marker and the line.
  void stacking() {
    TableFixture table;
    Form1& form = table.form;
    std::vector<QObject*> expected;
    for (int16_t slot = 0; slot < 28; ++slot) expected.push_back(&Pic(form, slot));
    expected.insert(expected.end(),
                    {&NewCard(form), &Pic(form, kStockPlace), &lblLeft(form), &Picture1(form), &Line1(form)});
    const QObjectList children = TableArea(form).children();
    QCOMPARE(std::vector<QObject*>(children.begin(), children.end()), expected);
  }

  void routing_data() {
    QTest::addColumn<bool>("dealt");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("receiver");
    QTest::newRow("lower part of the apex goes to the card over it") << true << QPoint(270, 75) << 1;
    QTest::newRow("uncovered strip of the apex") << true << QPoint(290, 50) << 0;
    QTest::newRow("apex seen between two cards") << true << QPoint(291, 75) << 0;
    QTest::newRow("bottom row card") << true << QPoint(30, 270) << 21;
    QTest::newRow("stock place") << true << QPoint(120, 50) << 28;
    QTest::newRow("deck after New Game") << true << QPoint(40, 50) << kDeck;
    QTest::newRow("deck before New Game") << false << QPoint(40, 50) << kNoPlace;
    QTest::newRow("empty place before New Game") << false << QPoint(30, 270) << 21;
    QTest::newRow("marker") << true << QPoint(500, 50) << kNoPlace;
    QTest::newRow("label") << true << QPoint(290, 12) << kNoPlace;
    QTest::newRow("bare table") << true << QPoint(575, 290) << kNoPlace;
  }

  void routing() {
    QFETCH(bool, dealt);
    QFETCH(QPoint, point);
    QFETCH(int, receiver);
    TableFixture table;
    Form1& form = table.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (dealt) form.mnuGame_Click();
    ClickWatch watch(form);
    ClickTable(form, point);
    QCOMPARE(watch.Receiver(), receiver);
  }

  // A removed card is hidden on the marker; a click there reaches nothing,
  // and the card it uncovered is seen and clicked whole.
  void removedCardsTakeNoClicks() {
    TableFixture table;
    Form1& form = table.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    table.Deal(DeckWith({{22, 13}, {23, 26}, {16, 5}}));
    ClickTable(form, QPoint(30, 270));
    ClickTable(form, QPoint(100, 270));
    QCOMPARE(table.State().RemovedCount, 2);
    ClickWatch watch(form);
    ClickTable(form, QPoint(500, 50));
    QCOMPARE(watch.Receiver(), kNoPlace);
    ClickTable(form, QPoint(60, 250));
    QCOMPARE(watch.Receiver(), 15);
    QCOMPARE(table.State().SelCount, 1);
  }

  // On the marker a removed picture keeps its size, and a click sent to it
  // straight is refused by the toolkit.
  void aRemovedPictureTakesNoClick() {
    TableFixture table;
    Form1& form = table.form;
    table.Deal(DeckWith({{22, 13}}));
    form.Pic_Click(21);
    const PictureBox& king = Pic(form, 21);
    QCOMPARE(king.pos(), Picture1(form).pos());
    QCOMPARE(king.size(), QSize(71, 95));
    QTest::mouseClick(&Pic(form, 21), Qt::LeftButton);
    QCOMPARE(table.State().RemovedCount, 1);
    QCOMPARE(table.sounds.size(), std::size_t{1});
  }

  // New Game, from a fresh window or in the middle of a game, shows the
  // faces of positions 1..28 in slots 0..27, empties the stock place and
  // opens the deck, all without a sound.
  void newGameShowsThePyramid_data() {
    QTest::addColumn<bool>("midGame");
    QTest::newRow("fresh window") << false;
    QTest::newRow("middle of a game") << true;
  }

  void newGameShowsThePyramid() {
    QFETCH(bool, midGame);
    TableFixture table;
    Form1& form = table.form;
    if (midGame) {
      table.Deal(DeckWith({{22, 13}}));
      form.Pic_Click(21);
      form.NewCard_Click();
      QVERIFY(Pic(form, kStockPlace).Card() != 0);
    }
    table.sounds.clear();
    form.mnuGame_Click();
    for (int16_t p = 1; p <= kPyramidCards; ++p) {
      const PictureBox& picture = Pic(form, p - 1);
      QCOMPARE(TableFixture::Shown(picture), table.State().Deck(p));
      QVERIFY(picture.isVisibleTo(&TableArea(form)));
    }
    QCOMPARE(TableFixture::Shown(Pic(form, kStockPlace)), 0);
    QVERIFY(NewCard(form).isEnabled());
    QVERIFY(table.sounds.empty());
  }

  void menus_data() {
    QTest::addColumn<int>("menu");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("New Game") << 0 << 0 << "&New Game" << QKeySequence(Qt::CTRL | Qt::Key_N);
    QTest::newRow("Exit") << 0 << 1 << "E&xit" << QKeySequence(Qt::CTRL | Qt::Key_X);
    QTest::newRow("Rules") << 1 << 0 << "&Rules" << QKeySequence(Qt::Key_F1);
  }

  void menus() {
    QFETCH(int, menu);
    QFETCH(int, item);
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);
    TableFixture table;
    const QList<QAction*> menus = table.form.menuBar()->actions();
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus[0]->text(), QString("&File"));
    QCOMPARE(menus[1]->text(), QString("&Help"));
    const QList<QAction*> items = menus[menu]->menu()->actions();
    QCOMPARE(items.size(), menu == 0 ? 2 : 1);
    QCOMPARE(items[item]->text(), text);
    QCOMPARE(items[item]->shortcut(), shortcut);
  }

  void mnemonicsOpenTheMenus_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("menu");
    QTest::newRow("Alt+F") << int{Qt::Key_F} << 0;
    QTest::newRow("Alt+H") << int{Qt::Key_H} << 1;
  }

  void mnemonicsOpenTheMenus() {
    QFETCH(int, key);
    QFETCH(int, menu);
    TableFixture table;
    Form1& form = table.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, static_cast<Qt::Key>(key), Qt::AltModifier);
    QMenu* opened = form.menuBar()->actions()[menu]->menu();
    QTRY_VERIFY(opened->isVisible());
    QTest::keyClick(opened, Qt::Key_Escape);
  }

  void shortcutsWorkWithoutTheMenu() {
    TableFixture table;
    Form1& form = table.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_N, Qt::ControlModifier);
    QVERIFY(form.game().Dealt());
    QVERIFY(NewCard(form).isEnabled());

    const std::optional<SeenBox> box = ReadAndClose([&] { QTest::keyClick(&form, Qt::Key_F1); });
    QVERIFY(box.has_value());
    QCOMPARE(box->title, QString("Zarimbo Rules"));

    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(!form.isVisible());
  }

  // The rules as the game has always told them, each line exactly, with a
  // carriage return and a line feed between two lines and none at the end.
  void rulesText() {
    const QString text = RulesText();
    QCOMPARE(text.count("\r\n"), 9);
    QCOMPARE(text.count('\n'), 9);
    QCOMPARE(text.count('\r'), 9);
    QCOMPARE(text.split("\r\n"), RulesLines());
  }

  // The box is modal, has OK alone and no icon, and leaves the game as it
  // was: a card selected before is still the first of a pair after it.
  void rulesBoxChangesNothing() {
    TableFixture table;
    Form1& form = table.form;
    form.show();
    table.Deal(DeckWith({{23, 6}, {24, 7}}));
    form.Pic_Click(22);
    const GameState before = table.State();
    const QString styleName = QApplication::style()->name();
    QApplication::setStyle(new IconButtonsStyle);
    const std::optional<SeenBox> box = ReadAndClose([&] { form.mnuRules_Click(); });
    QApplication::setStyle(styleName);
    QVERIFY(box.has_value());
    QCOMPARE(box->title, QString("Zarimbo Rules"));
    QCOMPARE(box->text.split("\r\n"), RulesLines());
    QCOMPARE(box->icon, QMessageBox::NoIcon);
    QCOMPARE(box->buttons, 1);
    QCOMPARE(box->standardButtons, QMessageBox::Ok);
    QVERIFY(box->modal);
    QVERIFY(!box->okHasIcon);
    // A fixed box with a close button and nothing to minimise or maximise it,
    // centred over the table.
    QVERIFY(box->fixedSize);
    QVERIFY(box->flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(box->flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!box->flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!box->flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY((box->frame.center() - form.frameGeometry().center()).manhattanLength() <= 2);
    QCOMPARE(table.State(), before);
    form.Pic_Click(23);
    QCOMPARE(table.State().RemovedCount, 2);
  }

  // A new game in the middle of one: the label keeps its count until the
  // next click on a card, which starts a new selection.
  void newGameMidGame() {
    TableFixture table;
    Form1& form = table.form;
    table.Deal(DeckWith({{22, 13}, {23, 1}}));
    form.Pic_Click(21);
    form.Pic_Click(22);
    QCOMPARE(lblLeft(form).text(), QString("Cards left 27"));
    form.mnuGame_Click();
    form.mnuGame_Click();
    QCOMPARE(lblLeft(form).text(), QString("Cards left 27"));
    QCOMPARE(table.State().SelCount, 0);
    form.Pic_Click(0);
    QCOMPARE(lblLeft(form).text(), QString("Cards left 28"));
  }

  void exitClosesTheWindow() {
    TableFixture table;
    table.form.show();
    table.form.mnuExit_Click();
    QVERIFY(!table.form.isVisible());
  }
};

QTEST_MAIN(Form1Test)
#include "test_form1.moc"
