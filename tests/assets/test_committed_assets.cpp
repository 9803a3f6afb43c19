// The card back and the icon are committed beside the code that draws them;
// they must be exactly what that code draws now.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class CommittedAssetsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(fresh_.isValid());
    QProcess generator;
    generator.setProcessChannelMode(QProcess::ForwardedChannels);
    generator.start(QStringLiteral(ZARIMBO_MAKE_TABLE_ASSETS), {fresh_.path()});
    QVERIFY2(generator.waitForFinished(60000), "the generator did not finish");
    QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(generator.exitCode(), 0);
  }

  void matchesFreshOutput_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("card back") << QStringLiteral("card_back.gif");
    QTest::newRow("window icon") << QStringLiteral("zarimbo.ico");
  }

  void matchesFreshOutput() {
    QFETCH(QString, name);
    const QByteArray committed = ReadAll(QStringLiteral(ZARIMBO_ASSETS_DIR "/") + name);
    const QByteArray drawn = ReadAll(fresh_.filePath(name));
    QVERIFY2(!drawn.isEmpty(), "the generator wrote nothing");
    QVERIFY2(committed == drawn, "out of date: build the target table_assets and commit assets/");
  }

 private:
  QTemporaryDir fresh_;
};

QTEST_GUILESS_MAIN(CommittedAssetsTest)
#include "test_committed_assets.moc"
