/*
 * Writes a whole byte buffer to disk in one go.
 */
#include "file_bytes.h"

#include <fstream>
#include <stdexcept>

namespace zarimbo::artwork {

void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open or write leaves the stream failed, so this one test covers them too.
  if (!file.flush()) throw std::runtime_error(path + ": cannot write");
}

}  // namespace zarimbo::artwork
