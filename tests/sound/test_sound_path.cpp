// Where the sound module looks for a named wave file: in the program's
// folder, which has no separator at its end.
#include <QCoreApplication>
#include <QTest>

#include "game/card_cue.h"
#include "program/program_folder.h"
#include "sound/sound_module.h"

class SoundPathTest : public QObject {
  Q_OBJECT

 private slots:
  void isTheNameInTheProgramFolder_data();
  void isTheNameInTheProgramFolder();
};

void SoundPathTest::isTheNameInTheProgramFolder_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("file");
  QTest::newRow("the game's cue") << QString(zarimbo::kCardCue) << "/card.wav";
  QTest::newRow("spaces and non-ASCII") << "Käse Brot"
                                        << "/Käse Brot.wav";
}

void SoundPathTest::isTheNameInTheProgramFolder() {
  QFETCH(QString, name);
  QFETCH(QString, file);
  const QString folder = QCoreApplication::applicationDirPath();
  QVERIFY(!folder.endsWith('/'));
  const std::string path = zarimbo::SoundModule::SoundPath(zarimbo::ProgramFolder(), name.toStdString());
  QCOMPARE(QString::fromStdString(path), folder + file);
}

QTEST_GUILESS_MAIN(SoundPathTest)
#include "test_sound_path.moc"
