#include "game/game.h"
#include "game/pyramid.h"
#include "game/shuffle.h"

namespace zarimbo {

Game::Game(Table& table, RandomSource& random) : table_(table), random_(random) {}

void Game::NewDeal() {
  state_.DeckCount = kCardsInPack;
  state_.StockPos = kFirstStockPos;
  state_.RemovedCount = 0;
  state_.SelCount = 0;
  state_.Deck.Fill(0);
  for (int16_t slot = 0; slot < kPyramidCards; ++slot) {
    PictureControl& picture = table_.Pic(slot);
    picture.SetEnabled(true);
    picture.SetVisible(true);
    PlaceCard(table_, slot);
  }
  table_.ClearCard(kStockPlace);
  Shuffle(state_.Deck, random_);
}

}  // namespace zarimbo
