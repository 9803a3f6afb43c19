// A name opens as a regular file only where one lies, or a link leads to one;
// a pipe, a device or a folder in its place is refused at once, and so is a
// name that cannot be opened, with the system's reason.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "regular_file/regular_file.h"

using namespace zarimbo;

namespace {

// What lies under a name.
enum class Kind { Regular, Large, Missing, Folder, Pipe, Device, Unreadable };

constexpr qint64 kLargeBytes = qint64{1} << 30;
const QByteArray kContent = "a card face";
constexpr uid_t kNobody = 65534;

}  // namespace

Q_DECLARE_METATYPE(Kind)

class RegularFileTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(folder_.isValid());
    // Another user must reach the files inside, so that their own modes
    // decide whether they can be read.
    QVERIFY(QFile::setPermissions(
        folder_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
  }

  void opensOnlyARegularFile_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<QString>("error");
    const QString refused = "not a regular file";
    const struct {
      const char* name;
      Kind kind;
      QString error;
    } rows[] = {
        {"a regular file", Kind::Regular, {}},
        {"a file larger than is read", Kind::Large, {}},
        {"missing", Kind::Missing, "No such file or directory"},
        {"a folder", Kind::Folder, refused},
        {"a pipe", Kind::Pipe, refused},
        {"a device", Kind::Device, refused},
        {"unreadable", Kind::Unreadable, "Permission denied"},
    };
    for (const auto& row : rows) {
      QTest::newRow(row.name) << row.kind << false << row.error;
      QTest::addRow("a link to %s", row.name) << row.kind << true << row.error;
    }
  }

  void opensOnlyARegularFile() {
    QFETCH(Kind, kind);
    QFETCH(bool, throughLink);
    QFETCH(QString, error);
    const QString target = Make(kind, QTest::currentDataTag());
    QVERIFY2(!target.isEmpty(), "the file under test cannot be made");
    QString path = target;
    if (throughLink) {
      path = folder_.filePath(QString("link to ") + QTest::currentDataTag());
      QVERIFY(QFile::link(target, path));
    }
    // Root reads any file: it reads this one as another user.
    const bool asAnother = kind == Kind::Unreadable && geteuid() == 0;
    if (asAnother) QCOMPARE(seteuid(kNobody), 0);
    RegularFile file(QFile::encodeName(path).toStdString());
    if (asAnother) QCOMPARE(seteuid(0), 0);
    QCOMPARE(file.Error(), error);
    if (!error.isEmpty()) {
      QCOMPARE(file.Handle(), -1);
      return;
    }
    QCOMPARE(file.Size(), kind == Kind::Large ? kLargeBytes : kContent.size());
    QCOMPARE(file.Read(kContent.size()), kContent);
  }

 private:
  // Puts what the kind names under a name of its own in the folder; gives
  // its path.
  QString Make(Kind kind, const QString& name) {
    const QString path = folder_.filePath(name);
    switch (kind) {
      case Kind::Regular:
      case Kind::Large:
      case Kind::Unreadable: {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(kContent) != kContent.size()) return {};
        // The rest of the large file is a hole in it.
        if (kind == Kind::Large && !file.resize(kLargeBytes)) return {};
        if (kind == Kind::Unreadable && !file.setPermissions({})) return {};
        return path;
      }
      case Kind::Missing:
        return path;
      case Kind::Folder:
        return QDir().mkdir(path) ? path : QString();
      case Kind::Pipe:
        return mkfifo(QFile::encodeName(path).constData(), S_IRUSR | S_IWUSR) == 0 ? path : QString();
      case Kind::Device:
        return "/dev/null";
    }
    return {};
  }

  QTemporaryDir folder_;
};

QTEST_GUILESS_MAIN(RegularFileTest)
#include "test_regular_file.moc"
