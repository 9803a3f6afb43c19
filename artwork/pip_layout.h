#pragma once

#include <vector>

namespace zarimbo::artwork {

// Where one pip of a spot card stands: its column (-1 left, 0 middle,
// 1 right) and its row as a share of the way from the top pip (0) to the
// bottom pip (1). Pips below the middle are drawn upside down.
struct PipPlace {
  double column;
  double row;
};

// The traditional arrangement of the pips of a 2 to 10.
std::vector<PipPlace> PipPlaces(int rank);

}  // namespace zarimbo::artwork
