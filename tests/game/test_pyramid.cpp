// Where the pyramid's pictures stand and when a card is free.
#include <QTest>
#include <vector>

#include "game/game_state.h"
#include "game/pyramid.h"

using namespace zarimbo;

namespace {

void Remove(GameState& state, const std::vector<int>& removed) {
  for (const int slot : removed) state.Places(slot) = {kMarkerPlace.left, 0};
}

}  // namespace

class PyramidTest : public QObject {
  Q_OBJECT

 private slots:
  // The whole pyramid: row, column, home place and the two cards lying on it.
  void placesAndCovers_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");
    QTest::addColumn<int>("coverLeft");
    QTest::addColumn<int>("coverRight");
    struct Row {
      int slot, row, column;
      float left, top;
      int coverLeft, coverRight;
    };
    const Row rows[] = {
        {0, 1, 1, 3840, 600, 1, 2},     {1, 2, 1, 3240, 960, 3, 4},     {2, 2, 2, 4440, 960, 4, 5},
        {3, 3, 1, 2640, 1320, 6, 7},    {4, 3, 2, 3840, 1320, 7, 8},    {5, 3, 3, 5040, 1320, 8, 9},
        {6, 4, 1, 2040, 1680, 10, 11},  {7, 4, 2, 3240, 1680, 11, 12},  {8, 4, 3, 4440, 1680, 12, 13},
        {9, 4, 4, 5640, 1680, 13, 14},  {10, 5, 1, 1440, 2040, 15, 16}, {11, 5, 2, 2640, 2040, 16, 17},
        {12, 5, 3, 3840, 2040, 17, 18}, {13, 5, 4, 5040, 2040, 18, 19}, {14, 5, 5, 6240, 2040, 19, 20},
        {15, 6, 1, 840, 2400, 21, 22},  {16, 6, 2, 2040, 2400, 22, 23}, {17, 6, 3, 3240, 2400, 23, 24},
        {18, 6, 4, 4440, 2400, 24, 25}, {19, 6, 5, 5640, 2400, 25, 26}, {20, 6, 6, 6840, 2400, 26, 27},
        {21, 7, 1, 240, 2760, -1, -1},  {22, 7, 2, 1440, 2760, -1, -1}, {23, 7, 3, 2640, 2760, -1, -1},
        {24, 7, 4, 3840, 2760, -1, -1}, {25, 7, 5, 5040, 2760, -1, -1}, {26, 7, 6, 6240, 2760, -1, -1},
        {27, 7, 7, 7440, 2760, -1, -1},
    };
    for (const Row& r : rows) {
      QTest::addRow("slot %d", r.slot) << r.slot << r.row << r.column << r.left << r.top << r.coverLeft << r.coverRight;
    }
  }

  void placesAndCovers() {
    QFETCH(int, slot);
    QFETCH(int, row);
    QFETCH(float, left);
    QFETCH(float, top);
    QFETCH(int, coverLeft);
    QFETCH(int, coverRight);
    GameState state;
    QCOMPARE(RowOf(slot), row);
    QCOMPARE(HomeOf(slot).left, left);
    QCOMPARE(HomeOf(slot).top, top);
    QCOMPARE(state.Places(slot), HomeOf(slot));

    // Covered by exactly the two named slots: free once both are gone, and
    // not while either one stays.
    if (coverLeft < 0) {
      QVERIFY(IsFree(state, slot));
      return;
    }
    QVERIFY(!IsFree(state, slot));
    Remove(state, {coverLeft});
    QVERIFY(!IsFree(state, slot));
    state.Places(coverLeft) = HomeOf(coverLeft);
    Remove(state, {coverRight});
    QVERIFY(!IsFree(state, slot));
    Remove(state, {coverLeft});
    QVERIFY(IsFree(state, slot));
  }

  void freeTest_data() {
    QTest::addColumn<std::vector<int>>("removed");
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("free");
    QTest::newRow("apex after a deal") << std::vector<int>{} << 0 << false;
    QTest::newRow("apex with both below gone") << std::vector<int>{1, 2} << 0 << true;
    QTest::newRow("apex whatever lies lower") << std::vector<int>{1, 2, 21} << 0 << true;
    QTest::newRow("15 with only 21 gone") << std::vector<int>{21} << 15 << false;
    QTest::newRow("15 with only 22 gone") << std::vector<int>{22} << 15 << false;
    QTest::newRow("15 with 21 and 22 gone") << std::vector<int>{21, 22} << 15 << true;
    QTest::newRow("14 with 19 and 20 gone") << std::vector<int>{19, 20} << 14 << true;
    QTest::newRow("14 with 20 and 13 gone") << std::vector<int>{13, 20} << 14 << false;
    QTest::newRow("stock place") << std::vector<int>{} << 28 << true;
    QTest::newRow("bottom row") << std::vector<int>{} << 27 << true;
    QTest::newRow("below the pyramid") << std::vector<int>{} << -1 << true;
    QTest::newRow("past the stock place") << std::vector<int>{} << 29 << true;
  }

  void freeTest() {
    QFETCH(std::vector<int>, removed);
    QFETCH(int, slot);
    QFETCH(bool, free);
    GameState state;
    Remove(state, removed);
    QCOMPARE(IsFree(state, slot), free);
  }

  // The mark is the marker's Left alone: Top does not count, and a Left
  // one twip off does not either.
  void onlyTheMarkersLeftMarksARemovedCard() {
    GameState state;
    state.Places(21) = kMarkerPlace;
    state.Places(22) = {kMarkerPlace.left, HomeOf(22).top};
    QVERIFY(IsFree(state, 15));
    state.Places(22) = {kMarkerPlace.left + 1, kMarkerPlace.top};
    QVERIFY(!IsFree(state, 15));
  }
};

QTEST_APPLESS_MAIN(PyramidTest)
#include "test_pyramid.moc"
