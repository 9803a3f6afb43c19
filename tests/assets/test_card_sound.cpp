// The card sound as the game finds it beside its program.
#include <sndfile.h>

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "../support/beside_test.h"

class CardSoundTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    const QString path = BesideTest("card.wav");
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info_);
    QVERIFY2(file, sf_strerror(nullptr));
    samples_.resize(static_cast<std::size_t>(info_.frames * info_.channels));
    const sf_count_t read = sf_read_short(file, samples_.data(), static_cast<sf_count_t>(samples_.size()));
    sf_close(file);
    QCOMPARE(read, static_cast<sf_count_t>(samples_.size()));
  }

  void isShortMonoPcm() {
    QCOMPARE(info_.samplerate, 44100);
    QCOMPARE(info_.channels, 1);
    QCOMPARE(info_.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    const double seconds = static_cast<double>(info_.frames) / info_.samplerate;
    QVERIFY2(seconds >= 0.05 && seconds <= 0.2, qPrintable(QString::number(seconds)));
  }

  // Clearly heard, yet with headroom: no sample at or near full scale.
  void loudButNotClipped() {
    const int peak = Peak(samples_.begin(), samples_.end());
    QVERIFY2(peak > 32768 / 8, qPrintable(QString::number(peak)));
    QVERIFY2(peak < 32768 * 8 / 10, qPrintable(QString::number(peak)));
  }

  // A flick: loudest at the start, then dying away into silence, so that
  // stopping the sound at its end cannot click.
  void diesAwayToSilence() {
    const std::size_t n = samples_.size();
    const auto loudest = std::max_element(samples_.begin(), samples_.end(),
                                          [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); });
    QVERIFY(static_cast<std::size_t>(loudest - samples_.begin()) < n / 4);
    const std::size_t lastTwoMs = info_.samplerate / 500;
    QVERIFY(Peak(samples_.end() - static_cast<std::ptrdiff_t>(lastTwoMs), samples_.end()) < 32768 / 200);
    QVERIFY(std::abs(samples_.back()) <= 2);
  }

 private:
  static int Peak(std::vector<int16_t>::const_iterator first, std::vector<int16_t>::const_iterator last) {
    int peak = 0;
    for (; first != last; ++first) peak = std::max(peak, std::abs(int{*first}));
    return peak;
  }

  SF_INFO info_{};
  std::vector<int16_t> samples_;
};

QTEST_GUILESS_MAIN(CardSoundTest)
#include "test_card_sound.moc"
