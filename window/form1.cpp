#include "window/form1.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QMenuBar>
#include <vector>

#include "faces/card_back.h"
#include "faces/card_face_file.h"
#include "game/pyramid.h"
#include "window/announcer.h"
#include "window/keyboard_play.h"
#include "window/place_accessibility.h"
#include "window/rules_box.h"
#include "window/screen_place.h"
#include "window/spoken_play.h"
#include "window/table_colours.h"
#include "window/table_layout.h"
#include "window/twips.h"

namespace zarimbo {
namespace {

// The table is laid out in pixels, so the label's text is too: a size in
// points would grow with the screen's logical DPI and outgrow the label.
QFont LabelFont() {
  QFont font;
  if (QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"))) {
    font.setFamily(QStringLiteral("MS Sans Serif"));
  } else {
    font.setStyleHint(QFont::SansSerif);
    font.setFamily(QStringLiteral("Sans Serif"));
  }
  font.setPixelSize(kLabelFontPixels);
  font.setBold(true);
  return font;
}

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
  table_->setAutoFillBackground(true);
  FillWith(*table_, QPalette::Window, kTableGreen);
  setCentralWidget(table_);

  // Qt stacks later children over earlier ones: create from the bottom up.
  for (int16_t slot = 0; slot < kPyramidCards; ++slot) {
    pic_[slot] = new PictureBox(table_, kCardWidth, kCardHeight, PictureBox::Fit::Stretch, slot);
    PlaceCard(*this, slot);
  }
  newCard_ = new PictureBox(table_, kDeckWidth, kDeckHeight, PictureBox::Fit::NaturalSize);
  newCard_->Move(kDeckLeft, kDeckTop);
  newCard_->SetPicture([](QSize) { return CardBack(); });
  newCard_->SetEnabled(false);
  newCard_->setAccessibleName(tr("Deck"));

  pic_[kStockPlace] = new PictureBox(table_, kCardWidth, kCardHeight, PictureBox::Fit::Stretch, kStockPlace);
  pic_[kStockPlace]->Move(kStockPlaceLeft, kStockPlaceTop);

  //: The count label before the first card is clicked.
  lblLeft_ = new QLabel(tr("Cards Left"), table_);
  lblLeft_->setGeometry(TwipsToPixels(kLabelLeft), TwipsToPixels(kLabelTop), TwipsToPixels(kLabelWidth),
                        TwipsToPixels(kLabelHeight));
  lblLeft_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lblLeft_->setFont(LabelFont());
  lblLeft_->setAutoFillBackground(true);
  FillWith(*lblLeft_, QPalette::Window, kTableGreen);
  FillWith(*lblLeft_, QPalette::WindowText, kLabelYellow);

  picture1_ = new PictureBox(table_, kMarkerWidth, kMarkerHeight, PictureBox::Fit::Stretch);
  picture1_->Move(kMarkerLeft, kMarkerTop);
  picture1_->SetEnabled(false);
  // Removed cards are laid here, hidden; it shows nothing of its own.
  picture1_->setAccessibleName(tr("Discard pile"));

  line1_ = new QWidget(table_);
  line1_->setGeometry(0, 0, TwipsToPixels(kLineLength), 1);
  line1_->setAutoFillBackground(true);
  FillWith(*line1_, QPalette::Window, line1_->palette().color(QPalette::WindowText));

  for (PictureBox* place : pic_) connect(place, &PictureBox::clicked, this, &Form1::Pic_Click);
  connect(newCard_, &PictureBox::clicked, this, &Form1::NewCard_Click);

  // Tab goes from the deck to the stock place, then down the pyramid row by
  // row, as the table reads.
  std::vector<PictureBox*> inTabOrder = {newCard_, pic_[kStockPlace]};
  inTabOrder.insert(inTabOrder.end(), pic_.begin(), pic_.begin() + kPyramidCards);
  new KeyboardPlay(*table_, std::move(inTabOrder), this);
}

void Form1::CreateMenus() {
  QMenu* mnuFile = menuBar()->addMenu(tr("&File"));
  mnuGame_ = mnuFile->addAction(tr("&New Game"), this, &Form1::mnuGame_Click);
  mnuGame_->setShortcut(Qt::CTRL | Qt::Key_N);
  mnuExit_ = mnuFile->addAction(tr("E&xit"), this, &Form1::mnuExit_Click);
  mnuExit_->setShortcut(Qt::CTRL | Qt::Key_X);
  QMenu* mnuHelp = menuBar()->addMenu(tr("&Help"));
  QAction* mnuRules = mnuHelp->addAction(tr("&Rules"), this, &Form1::mnuRules_Click);
  mnuRules->setShortcut(Qt::Key_F1);
}

PictureBox& Form1::Pic(int16_t index) { return *pic_.at(static_cast<std::size_t>(index)); }

const PictureBox& Form1::Pic(int16_t index) const { return *pic_.at(static_cast<std::size_t>(index)); }

void Form1::ShowCardsLeft(int16_t cardsLeft) {
  //: The count label: how many of the pyramid's 28 cards are left.
  lblLeft_->setText(tr("Cards left %1").arg(cardsLeft));
}

void Form1::ShowCard(int16_t index, CardNumber cardNumber) {
  Pic(index).SetPicture(
      [path = CardPicturePath(programFolder_, cardNumber)](QSize pixels) { return ReadFace(path, pixels); },
      cardNumber);
}

void Form1::ClearCard(int16_t index) { Pic(index).ClearPicture(); }

// Each press is told to the player by its result, as a player who looks at
// the table sees it.
void Form1::Pic_Click(int16_t Index) {
  PlacePress press{};
  press.card = Pic(Index).Card();
  press.chosen = ChosenCard();
  press.stockBefore = Pic(kStockPlace).Card();
  press.click = game_.Pic_Click(Index);
  press.cardsLeft = static_cast<int16_t>(kPyramidCards - game_.State().RemovedCount);
  press.stockAfter = Pic(kStockPlace).Card();
  announcer_->Say(SayPlacePress(press, HowToStart()));
  // Only a card that leaves the table can free another.
  if (press.click == PlaceClick::kRemoved) DescribePlaces();
  PassFocusOn();
}

void Form1::NewCard_Click() {
  const CardNumber chosen = ChosenCard();
  game_.NewCard_Click();
  announcer_->Say(SayDeckPress(Pic(kStockPlace).Card(), chosen));
}

QString Form1::HowToStart() const { return SayHowToStart(mnuGame_->shortcut().toString(QKeySequence::NativeText)); }

CardNumber Form1::ChosenCard() const {
  const GameState& state = game_.State();
  return state.SelCount == 1 ? state.Deck(state.Sel(1)) : CardNumber{0};
}

// To the next place in Tab order, as Qt would have passed it on when the
// card was hidden (see PictureBox).
void Form1::PassFocusOn() {
  const QWidget* focus = focusWidget();
  if (focus != nullptr && focus->isHidden()) focusNextPrevChild(true);
}

// Before the first deal every place, empty, says how to start. Set only
// where it changes: each change is sent to assistive technology.
void Form1::DescribePlaces() {
  const auto describe = [](QWidget& place, const QString& description) {
    if (place.accessibleDescription() != description) place.setAccessibleDescription(description);
  };
  const bool dealt = game_.Dealt();
  for (int16_t slot = 0; slot < kPyramidCards; ++slot) {
    describe(Pic(slot), dealt ? DescribePyramidSlot(slot, IsFree(*this, slot)) : HowToStart());
  }
  describe(Pic(kStockPlace), dealt ? DescribeStockPlace() : HowToStart());
}

// The three menu commands.
void Form1::mnuGame_Click() {
  game_.NewDeal();
  ShowPyramid(*this, game_.State());
  newCard_->SetEnabled(true);
  DescribePlaces();
  announcer_->Say(SayNewGame());
}

void Form1::mnuRules_Click() {
  RulesBox box(*this);
  box.exec();
}

void Form1::mnuExit_Click() { close(); }

}  // namespace zarimbo
