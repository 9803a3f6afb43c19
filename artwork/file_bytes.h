#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zarimbo::artwork {

// Replaces the file's contents with the bytes. Throws std::runtime_error
// when it cannot.
void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace zarimbo::artwork
