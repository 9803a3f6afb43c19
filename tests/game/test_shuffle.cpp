// The shuffle and its source of chance, without any window.
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "game/random_source.h"
#include "game/shuffle.h"

using namespace zarimbo;

namespace {

// A generator that answers with given card numbers, one per draw, to show
// what the shuffle does with each draw.
class ScriptedDraws final : public RandomSource {
 public:
  explicit ScriptedDraws(std::vector<int16_t> cards) : cards_(std::move(cards)) {}
  void Reseed() override { ++reseeds; }
  float Draw() override {
    const int16_t card = cards_.at(next_++);
    return (static_cast<float>(card) - 0.5f) / kCardsInPack;
  }
  int reseeds = 0;
  std::size_t draws() const { return next_; }

 private:
  std::vector<int16_t> cards_;
  std::size_t next_ = 0;
};

DeckArray Shuffled(RandomSource& random) {
  DeckArray deck;
  Shuffle(deck, random);
  return deck;
}

bool IsPermutation(const DeckArray& deck) {
  std::set<int16_t> seen;
  for (int16_t p = 1; p <= kCardsInPack; ++p) {
    if (deck(p) < 1 || deck(p) > kCardsInPack) return false;
    seen.insert(deck(p));
  }
  return seen.size() == kCardsInPack;
}

// A clock that moves on by a microsecond at every reading.
Clock TickingClock() {
  return [t = uint64_t{0}]() mutable { return t += 1000; };
}

}  // namespace

class ShuffleTest : public QObject {
  Q_OBJECT

 private slots:
  void cardFromDraw_data() {
    QTest::addColumn<float>("u");
    QTest::addColumn<int>("card");
    QTest::newRow("zero") << 0.0f << 1;
    QTest::newRow("just below 1/52") << std::nextafter(1.0f / 52, 0.0f) << 1;
    QTest::newRow("1/52") << 1.0f / 52 << 2;
    QTest::newRow("one half") << 0.5f << 27;
    QTest::newRow("largest float below 1") << std::nextafter(1.0f, 0.0f) << 52;
    QTest::newRow("largest draw") << 1.0f - 0x1p-24f << 52;
  }

  void cardFromDraw() {
    QFETCH(float, u);
    QFETCH(int, card);
    QCOMPARE(CardFromDraw(u), card);
  }

  void drawsLieInTheUnitInterval() {
    ClockedRandom random(TickingClock(), 7);
    for (int i = 0; i < 100000; ++i) {
      random.Reseed();
      const float u = random.Draw();
      QVERIFY(u >= 0.0f && u < 1.0f);
    }
  }

  // The shuffle reseeds before every draw; an unchanged clock must not make
  // the generator say the same thing again.
  void frozenClockNeverRepeatsTheLastDraw() {
    ClockedRandom random([] { return uint64_t{42}; }, 1);
    random.Reseed();
    float last = random.Draw();
    for (int i = 0; i < 100000; ++i) {
      random.Reseed();
      const float u = random.Draw();
      QVERIFY2(u != last, qPrintable(QString("draw %1 repeated %2").arg(i).arg(u)));
      last = u;
    }
  }

  void frozenClockStillDealsAPermutation() {
    ClockedRandom random([] { return uint64_t{0}; }, 0);
    for (int deal = 0; deal < 50; ++deal) QVERIFY(IsPermutation(Shuffled(random)));
  }

  void aNumberDrawnTwiceIsDrawnAgainForTheSamePlace() {
    std::vector<int16_t> cards;
    for (int16_t c = 1; c <= kCardsInPack; ++c) {
      if (c > 1) cards.push_back(1);  // a repeat before every new number
      cards.push_back(c);
    }
    ScriptedDraws random(cards);
    const DeckArray deck = Shuffled(random);
    for (int16_t p = 1; p <= kCardsInPack; ++p) QCOMPARE(deck(p), p);
    QCOMPARE(random.draws(), cards.size());
    QCOMPARE(random.reseeds, static_cast<int>(cards.size()));
  }

  // A fixed clock and starting state give the same deal on every machine.
  void fixedSeedGivesAFixedDeal() {
    ClockedRandom first(TickingClock(), 2024);
    ClockedRandom second(TickingClock(), 2024);
    const DeckArray deck = Shuffled(first);
    QCOMPARE(Shuffled(second), deck);
    const std::array<int16_t, 8> start = {1, 40, 8, 37, 46, 48, 42, 33};
    for (int16_t p = 1; p <= 8; ++p) QCOMPARE(deck(p), start[p - 1]);
  }

  void differentClocksGiveDifferentDeals() {
    ClockedRandom early([] { return uint64_t{1}; }, 5);
    ClockedRandom late([] { return uint64_t{2}; }, 5);
    QVERIFY(Shuffled(early) != Shuffled(late));
  }

  // Every card is as likely at every position: a chi-square test over the
  // 52 x 52 table of where each card landed, with a fixed seed.
  void everyCardLandsEverywhereEqually() {
    constexpr int kDeals = 5200;
    std::array<std::array<int, kCardsInPack>, kCardsInPack> landed{};
    ClockedRandom random(TickingClock(), 99);
    for (int deal = 0; deal < kDeals; ++deal) {
      const DeckArray deck = Shuffled(random);
      for (int16_t p = 1; p <= kCardsInPack; ++p) ++landed[p - 1][deck(p) - 1];
    }
    const double expected = static_cast<double>(kDeals) / kCardsInPack;
    double total = 0;
    for (const auto& position : landed) {
      double chi = 0;
      for (const int count : position) chi += (count - expected) * (count - expected) / expected;
      // 51 degrees of freedom: 99 lies past the 99.99th percentile.
      QVERIFY2(chi < 99, qPrintable(QString("chi-square %1 at one position").arg(chi)));
      total += chi;
    }
    // About 51 x 51 degrees of freedom over the whole table; allow four
    // standard deviations.
    constexpr double kFreedom = 51.0 * 51.0;
    QVERIFY2(total < kFreedom + 4 * std::sqrt(2 * kFreedom), qPrintable(QString("chi-square %1").arg(total)));
  }
};

QTEST_APPLESS_MAIN(ShuffleTest)
#include "test_shuffle.moc"
