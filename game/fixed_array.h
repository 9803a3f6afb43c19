#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace zarimbo {

// An array numbered from Lo to Hi, the way the game numbers its deck and its
// selection. An index outside the bounds is a fault in the rules: it throws
// rather than quietly reading or writing a neighbouring field.
template <typename T, int16_t Lo, int16_t Hi>
class FixedArray {
  static_assert(Lo <= Hi);

 public:
  // The element at index i, Lo <= i <= Hi.
  constexpr T& operator()(int16_t i) { return items_[Offset(i)]; }
  constexpr const T& operator()(int16_t i) const { return items_[Offset(i)]; }

  // Sets every element to value.
  constexpr void Fill(const T& value) { items_.fill(value); }

  friend constexpr bool operator==(const FixedArray&, const FixedArray&) = default;

 private:
  static constexpr std::size_t Offset(int16_t i) {
    if (i < Lo || i > Hi) throw std::out_of_range("index outside the array's bounds");
    return static_cast<std::size_t>(i - Lo);
  }

  std::array<T, Hi - Lo + 1> items_{};
};

}  // namespace zarimbo
