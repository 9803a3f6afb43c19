#include "window/form1.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <vector>

#include "faces/card_back.h"
#include "faces/card_face_file.h"
#include "game/press_result.h"
#include "game/pyramid.h"
#include "window/announcer.h"
#include "window/keyboard_play.h"
#include "window/label_font.h"
#include "window/place_accessibility.h"
#include "window/rules_box.h"
#include "window/screen_place.h"
#include "window/spoken_play.h"
#include "window/table_colours.h"
#include "window/table_layout.h"
#include "window/twips.h"

namespace zarimbo {
namespace {

void FillWith(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(role, colour);
  widget.setPalette(palette);
}

}  // namespace

Form1::Form1(SoundCue playWave, std::filesystem::path programFolder)
    : playWave_(std::move(playWave)), programFolder_(std::move(programFolder)), game_(*this, random_) {
  setWindowTitle(QCoreApplication::applicationName());
  setWindowIcon(QIcon(QStringLiteral(":/zarimbo.ico")));
  InstallPlaceAccessibility();
  CreateTable();
  CreateMenus();
  PlaceOnScreen();
  // Beside the table rather than on it, as it is no part of what is seen.
  announcer_ = new Announcer(this);
  DescribePlaces();
}

// The table itself opens at its fixed place, the menu bar and any frame the
// window manager adds above and around it, wherever the window then lies
// whole on its screen; elsewhere it opens where it does.
void Form1::PlaceOnScreen() {
  const int menuHeight = menuBar()->heightForWidth(TwipsToPixels(kClientWidth));
  OpenWhereItFits(*this, QRect(kInitialLeftPixels, kInitialTopPixels - menuHeight, TwipsToPixels(kClientWidth),
                               TwipsToPixels(kClientHeight) + menuHeight));
}

void Form1::CreateTable() {
  table_ = new QWidget(this);
  table_->setObjectName(QStringLiteral("Table"));
  table_->setAutoFillBackground(true);
  FillWith(*table_, QPalette::Window, kTableGreen);
  setCentralWidget(table_);

  // Qt stacks later children over earlier ones: create from the bottom up.
  const auto cardPlace = [this](int16_t index) {
    auto* place =
        new PictureBox(table_, kCardWidth, kCardHeight, PictureBox::Fit::Stretch, PictureBox::Kind::CardPlace);
    place->setObjectName(QStringLiteral("Pic%1").arg(index));
    connect(place, &PictureBox::clicked, this, [this, index] { Pic_Click(index); });
    pic_[index] = place;
  };
  for (int16_t slot = 0; slot < kPyramidCards; ++slot) {
    cardPlace(slot);
    const Place home = game_.State().Places(slot);
    pic_[slot]->Move(home.left, home.top);
  }
  newCard_ = new PictureBox(table_, kDeckWidth, kDeckHeight, PictureBox::Fit::NaturalSize, PictureBox::Kind::Deck);
  newCard_->setObjectName(QStringLiteral("NewCard"));
  newCard_->Move(kDeckLeft, kDeckTop);
  newCard_->SetPicture([](QSize) { return CardBack(); });
  newCard_->SetEnabled(false);
  newCard_->setAccessibleName(tr("Deck"));
  connect(newCard_, &PictureBox::clicked, this, &Form1::NewCard_Click);

  cardPlace(kStockPlace);
  pic_[kStockPlace]->Move(kStockPlaceLeft, kStockPlaceTop);

  //: The count label before the first card is clicked.
  lblLeft_ = new QLabel(tr("Cards Left"), table_);
  lblLeft_->setObjectName(QStringLiteral("lblLeft"));
  lblLeft_->setGeometry(TwipsToPixels(kLabelLeft), TwipsToPixels(kLabelTop), TwipsToPixels(kLabelWidth),
                        TwipsToPixels(kLabelHeight));
  lblLeft_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // Every caption of the label is in the one language of its first.
  lblLeft_->setFont(LabelFont(lblLeft_->text()));
  lblLeft_->setAutoFillBackground(true);
  FillWith(*lblLeft_, QPalette::Window, kTableGreen);
  FillWith(*lblLeft_, QPalette::WindowText, kLabelYellow);

  auto* picture1 =
      new PictureBox(table_, kMarkerWidth, kMarkerHeight, PictureBox::Fit::Stretch, PictureBox::Kind::Marker);
  picture1->setObjectName(QStringLiteral("Picture1"));
  picture1->Move(kMarkerPlace.left, kMarkerPlace.top);
  picture1->SetEnabled(false);
  // Removed cards are laid here, hidden; it shows nothing of its own.
  picture1->setAccessibleName(tr("Discard pile"));

  auto* line1 = new QWidget(table_);
  line1->setObjectName(QStringLiteral("Line1"));
  line1->setGeometry(0, 0, TwipsToPixels(kLineLength), 1);
  line1->setAutoFillBackground(true);
  FillWith(*line1, QPalette::Window, line1->palette().color(QPalette::WindowText));

  keyboard_ = new KeyboardPlay(
      *table_, *newCard_, *pic_[kStockPlace], std::vector<PictureBox*>(pic_.begin(), pic_.begin() + kPyramidCards),
      [this](int16_t slot) { return IsFree(game_.State(), slot); }, this);
  connect(keyboard_, &KeyboardPlay::dropChoice, this, &Form1::DropChoice);
}

void Form1::CreateMenus() {
  QMenu* mnuFile = menuBar()->addMenu(tr("&File"));
  mnuGame_ = mnuFile->addAction(tr("&New Game"), this, &Form1::mnuGame_Click);
  mnuGame_->setObjectName(QStringLiteral("mnuGame"));
  mnuGame_->setShortcut(Qt::CTRL | Qt::Key_N);
  QAction* mnuExit = mnuFile->addAction(tr("E&xit"), this, &Form1::mnuExit_Click);
  mnuExit->setObjectName(QStringLiteral("mnuExit"));
  mnuExit->setShortcut(Qt::CTRL | Qt::Key_X);
  QMenu* mnuHelp = menuBar()->addMenu(tr("&Help"));
  QAction* mnuRules = mnuHelp->addAction(tr("&Rules"), this, &Form1::mnuRules_Click);
  mnuRules->setObjectName(QStringLiteral("mnuRules"));
  mnuRules->setShortcut(Qt::Key_F1);
  // F10 opens the first menu, as it does on GNOME's desktop.
  auto* openMenus = new QAction(this);
  openMenus->setShortcut(Qt::Key_F10);
  connect(openMenus, &QAction::triggered, this, [this] { menuBar()->setActiveAction(menuBar()->actions().first()); });
  addAction(openMenus);
}

PictureBox& Form1::Pic(int16_t index) { return *pic_.at(index); }

void Form1::ShowCardsLeft(int16_t cardsLeft) {
  //: The count label: %n is how many of the pyramid's 28 cards are left.
  lblLeft_->setText(tr("Cards left %n", nullptr, cardsLeft));
}

void Form1::ShowCard(int16_t index, CardNumber cardNumber) {
  Pic(index).SetPicture(
      [path = CardPicturePath(programFolder_, cardNumber)](QSize pixels) { return ReadFace(path, pixels); },
      cardNumber);
}

void Form1::ClearCard(int16_t index) { Pic(index).ClearPicture(); }

// The label, the player's ear and the focus follow the press's result, in
// that order: once a card has left the table, the player hears the result
// before how the cards left stand, and both before the place the focus
// passes on to.
void Form1::Pic_Click(int16_t Index) {
  const PressResult result = game_.Pic_Click(Index);
  if (result.outcome != PressOutcome::kNoGame) ShowCardsLeft(result.cardsLeft);
  announcer_->Say(SayPress(result, HowToStart()));
  if (result.outcome != PressOutcome::kRemoved) return;
  DescribePlaces();
  keyboard_->LeaveRemoved();
}

void Form1::NewCard_Click() { announcer_->Say(SayPress(game_.NewCard_Click(), HowToStart())); }

void Form1::DropChoice() { announcer_->Say(SayPress(game_.DropChoice(), HowToStart())); }

QString Form1::HowToStart() const { return SayHowToStart(mnuGame_->shortcut().toString(QKeySequence::NativeText)); }

// Before the first deal every place, empty, says how to start. Set only
// where it changes: each change is sent to assistive technology.
void Form1::DescribePlaces() {
  const auto describe = [](QWidget& place, const QString& description) {
    if (place.accessibleDescription() != description) place.setAccessibleDescription(description);
  };
  const bool dealt = game_.Dealt();
  for (int16_t slot = 0; slot < kPyramidCards; ++slot) {
    describe(Pic(slot), dealt ? DescribePyramidSlot(slot, IsFree(game_.State(), slot)) : HowToStart());
  }
  describe(Pic(kStockPlace), dealt ? DescribeStockPlace() : HowToStart());
}

// The three menu commands.
void Form1::mnuGame_Click() {
  game_.NewDeal();
  game_.ShowPyramid();
  newCard_->SetEnabled(true);
  DescribePlaces();
  announcer_->Say(SayNewGame(FocusedPlace()));
}

// The focused place as a screen reader reads it: its name, then how it
// stands.
QStringList Form1::FocusedPlace() const {
  QWidget* focus = focusWidget();
  if (qobject_cast<PictureBox*>(focus) == nullptr) return {};
  const QAccessibleInterface* place = QAccessible::queryAccessibleInterface(focus);
  QStringList said{place->text(QAccessible::Name)};
  const QString description = place->text(QAccessible::Description);
  if (!description.isEmpty()) said << description;
  return said;
}

void Form1::mnuRules_Click() {
  RulesBox box(*this);
  box.exec();
}

void Form1::mnuExit_Click() { close(); }

}  // namespace zarimbo
