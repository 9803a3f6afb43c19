/*
 * Builds the pip list from symmetric left-right pairs plus single middle pips chosen by rank; a
 * rank outside 2 to 10 yields an empty list.
 */
#include "pip_layout.h"

namespace zarimbo::artwork {

namespace {

constexpr double kLeft = -1;
constexpr double kMiddle = 0;
constexpr double kRight = 1;

// A pair of pips side by side in the outer columns.
void AddPair(std::vector<PipPlace>& pips, double row) {
  pips.push_back({kLeft, row});
  pips.push_back({kRight, row});
}

}  // namespace

std::vector<PipPlace> PipPlaces(int rank) {
  std::vector<PipPlace> pips;
  switch (rank) {
    case 2:
    case 3:
      pips = {{kMiddle, 0}, {kMiddle, 1}};
      if (rank == 3) pips.push_back({kMiddle, 0.5});
      break;
    case 4:
    case 5:
      AddPair(pips, 0);
      AddPair(pips, 1);
      if (rank == 5) pips.push_back({kMiddle, 0.5});
      break;
    case 6:
    case 7:
    case 8:
      AddPair(pips, 0);
      AddPair(pips, 0.5);
      AddPair(pips, 1);
      // The 7 takes only this upper pip, midway between rows 0 and 0.5, so it alone is not
      // symmetric top to bottom.
      if (rank >= 7) pips.push_back({kMiddle, 0.25});
      if (rank == 8) pips.push_back({kMiddle, 0.75});
      break;
    case 9:
    case 10:
      for (double row : {0.0, 1.0 / 3, 2.0 / 3, 1.0}) AddPair(pips, row);
      if (rank == 9) pips.push_back({kMiddle, 0.5});
      // Four pairs make eight; these two sit halfway between the outer rows, as 1/6 lies between 0
      // and 1/3.
      if (rank == 10) pips.insert(pips.end(), {{kMiddle, 1.0 / 6}, {kMiddle, 5.0 / 6}});
      break;
    default:
      break;
  }
  return pips;
}

}  // namespace zarimbo::artwork
