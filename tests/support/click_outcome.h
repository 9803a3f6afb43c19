#pragma once

#include <QLabel>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "table_fixture.h"

namespace zarimbo {

// Everything a click on the table can change, for holding one way of
// clicking to another.
struct Outcome {
  GameState state;
  std::vector<std::string> sounds;
  QString label;
  int16_t stockShows = 0;
  bool operator==(const Outcome&) const = default;
};

inline Outcome OutcomeOf(TableFixture& table) {
  return {table.State(), table.sounds, lblLeft(table.form).text(), TableFixture::Shown(table.Pic(kStockPlace))};
}

}  // namespace zarimbo
