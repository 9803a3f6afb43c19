#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <filesystem>

namespace zarimbo {

// A file opened for reading that is known to be a regular file: anything
// else (a pipe, a device, a folder) is refused without waiting, and the check
// is made on the very handle that the file is then read through.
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
