#include "program/program_folder.h"

#include <QtGlobal>
#include <string>
#include <system_error>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace zarimbo {
namespace {

#ifdef Q_OS_WIN
// The program file's path in UTF-16, as Windows keeps it, in a buffer grown
// until the whole path fits: a longer one comes back cut short. Empty if
// Windows cannot say.
std::filesystem::path ProgramFile() {
  std::wstring path(MAX_PATH, L'\0');
  while (path.size() <= 32768) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
  return {};
}
#else
// Qt turns the kernel's bytes into text and back, which loses a name that is
// not UTF-8: the folder would come out empty.
std::filesystem::path ProgramFile() {
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : program;
}
#endif

}  // namespace

std::filesystem::path ProgramFolder() { return ProgramFile().parent_path(); }

}  // namespace zarimbo
