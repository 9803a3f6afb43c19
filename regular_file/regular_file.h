#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <filesystem>

namespace zarimbo {

// A file opened for reading that is known to be a regular file. A pipe, a
// device or a folder put where the card faces or the sound lie would keep a
// reader waiting for ever, or give bytes without end; so the file is opened
// without waiting and checked by the very handle it was opened by, which
// leaves no moment in which another file could be put in its place.
class RegularFile {
  Q_DECLARE_TR_FUNCTIONS(RegularFile)

 public:
  explicit RegularFile(const std::filesystem::path& path);

  // Empty once the file is open; otherwise why it is not, as a player reads
  // it.
  const QString& Error() const { return error_; }
  // The file's size when it was opened.
  qint64 Size() const { return file_.size(); }
  // The C runtime's descriptor of the open file.
  int Handle() const { return file_.handle(); }
  // At most `most` bytes from the start of the file.
  QByteArray Read(qint64 most) { return file_.read(most); }

 private:
  QFile file_;
  QString error_;
};

}  // namespace zarimbo
