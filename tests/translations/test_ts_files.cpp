// The .ts files in translations/ as the game's catalogues are made from
// them: each up to date with the sources, every text of a language the game
// speaks translated, and each translation, each plural form of it, keeping
// its source's placeholders and its one mnemonic.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <optional>

namespace {

// One message of a .ts file.
struct Message {
  QString context;
  QString source;
  // The translation, or each of its plural forms.
  QStringList forms;
  // unfinished, vanished or obsolete; empty for a finished translation.
  QString type;
};

std::optional<QList<Message>> ReadTs(const QString& path, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = file.errorString();
    return std::nullopt;
  }
  QList<Message> messages;
  QString context;
  bool numerus = false;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (xml.name() == QLatin1String("message")) {
      numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
      messages.append({context, {}, {}, {}});
    } else if (xml.name() == QLatin1String("source")) {
      messages.last().source = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation")) {
      messages.last().type = xml.attributes().value(QLatin1String("type")).toString();
      // Plural forms follow as elements of their own.
      if (!numerus) messages.last().forms = QStringList{xml.readElementText()};
    } else if (xml.name() == QLatin1String("numerusform")) {
      messages.last().forms.append(xml.readElementText());
    }
  }
  if (xml.hasError()) {
    error = xml.errorString();
    return std::nullopt;
  }
  return messages;
}

QSet<QString> Placeholders(const QString& text) {
  QSet<QString> found;
  // %n is a plural's count.
  static const QRegularExpression kPlaceholder(QStringLiteral("%L?(\\d+|n)"));
  for (const QRegularExpressionMatch& match : kPlaceholder.globalMatch(text)) found.insert(match.captured());
  return found;
}

// The ampersands that mark a mnemonic, "&&" being a plain ampersand.
qsizetype Mnemonics(QString text) { return text.remove(QStringLiteral("&&")).count(QLatin1Char('&')); }

QString TsPath(const QString& language) {
  return QDir(QStringLiteral(ZARIMBO_TS_DIR)).filePath(QStringLiteral("zarimbo_%1.ts").arg(language));
}

}  // namespace

class TsFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void upToDate_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("options");
    const QStringList options = QStringLiteral(ZARIMBO_LUPDATE_OPTIONS).split(QLatin1Char(' '));
    // English holds only plural forms.
    QTest::newRow("en") << "en" << (QStringList{QStringLiteral("-pluralonly")} + options);
    for (const QString& language : Languages()) QTest::newRow(qPrintable(language)) << language << options;
  }

  // lupdate, run on the sources as the build runs it, would leave the file
  // as it is: no text of the sources is missing from it, none is left over.
  void upToDate() {
    QFETCH(QString, language);
    QFETCH(QStringList, options);
    const QString original = TsPath(language);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString copy = work.filePath(QFileInfo(original).fileName());
    QVERIFY(QFile::copy(original, copy));
    QProcess lupdate;
    lupdate.start(QStringLiteral(ZARIMBO_LUPDATE),
                  options + QStringList{QStringLiteral("-silent"), QStringLiteral("@" ZARIMBO_LUPDATE_LIST),
                                        QStringLiteral("-ts"), copy});
    QVERIFY(lupdate.waitForFinished(60000));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAllStandardError().constData());
    QFile before(original);
    QFile after(copy);
    QVERIFY(before.open(QIODevice::ReadOnly) && after.open(QIODevice::ReadOnly));
    QVERIFY2(before.readAll() == after.readAll(),
             qPrintable(original + " is not up to date with the sources: `make translations` updates it"));
  }

  void translated_data() {
    QTest::addColumn<QString>("language");
    // English holds only plural forms, and they too are finished.
    QTest::newRow("en") << "en";
    for (const QString& language : Languages()) QTest::newRow(qPrintable(language)) << language;
  }

  // Every text has a finished translation, each of its plural forms one,
  // that keeps the placeholders of its source and, where the source marks a
  // mnemonic, marks one too.
  void translated() {
    QFETCH(QString, language);
    QString error;
    const std::optional<QList<Message>> messages = ReadTs(TsPath(language), error);
    QVERIFY2(messages, qPrintable(error));
    QVERIFY(!messages->isEmpty());
    for (const Message& m : *messages) {
      const QString where = QStringLiteral("%1 '%2' in %3").arg(m.context, m.source, language);
      QVERIFY2(m.type.isEmpty() && !m.forms.isEmpty(), qPrintable(where + " is not translated: " + m.type));
      for (const QString& translation : m.forms) {
        QVERIFY2(!translation.isEmpty(), qPrintable(where + " is not translated: " + m.forms.join(" | ")));
        QVERIFY2(Placeholders(translation) == Placeholders(m.source),
                 qPrintable(where + " has other placeholders: " + translation));
        QVERIFY2(Mnemonics(translation) == Mnemonics(m.source),
                 qPrintable(where + " has not the one mnemonic of its source: " + translation));
      }
    }
  }

 private:
  static QStringList Languages() { return QStringLiteral(ZARIMBO_LANGUAGES).split(QLatin1Char(' ')); }
};

QTEST_GUILESS_MAIN(TsFilesTest)
#include "test_ts_files.moc"
