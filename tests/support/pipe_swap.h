#pragma once

#include <QString>
#include <atomic>
#include <thread>

// A pipe and a regular file put into one file's place by turns, again and
// again, as fast as the machine goes, from a thread of its own: whatever
// opens the place finds either, and may find the pipe there between its
// check of the place and its open. Opening a pipe for reading waits for a
// writer, so a reader that opens it as if it were the file waits for ever.
class PipeSwap {
 public:
  // Starts swapping the regular file at `regular` and a pipe made beside it,
  // `regular` + ".pipe", into the place `place`.
  PipeSwap(const QString& place, const QString& regular);
  // Stops the swapping and removes the pipe.
  ~PipeSwap();
  PipeSwap(const PipeSwap&) = delete;
  PipeSwap& operator=(const PipeSwap&) = delete;

  // Empty once the swapping runs; otherwise why it does not.
  const QString& Error() const { return error_; }
  // Stops the swapping, with the regular file in the place.
  void Stop();
  // Opens the pipe for writing without waiting, which lets go of a reader
  // that has the pipe open and waits on it: true when there was one.
  bool LetGoOfReader() const;

 private:
  QString place_;
  QString regular_;
  QString pipe_;
  QString error_;
  std::atomic<bool> stop_ = false;
  std::thread swapper_;
};
