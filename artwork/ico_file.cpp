/*
 * Serialises icon images into one byte vector: a directory first, then for each image its header,
 * palette, colour rows and mask rows. The directory gives sizes and offsets before any image is
 * written, so the size calculation must agree exactly with what the later steps append, in the
 * same order.
 */
#include "ico_file.h"

#include <stdexcept>

namespace zarimbo::artwork {

namespace {

constexpr uint32_t kDirectorySize = 6;
constexpr uint32_t kEntrySize = 16;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint16_t kColourBits = 4;

// Low byte first, as the format requires: 0x1234 goes out as 34 12. Bits above the sixteenth are
// dropped.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}

// BMP rows are padded to whole 32-bit words.
uint32_t RowBytes(int width, int bitsPerPixel) { return ((width * bitsPerPixel + 31) / 32) * 4; }

// A 16-pixel image takes 40 for the header, 64 for the palette, 16 rows of 8 for colour and 16
// rows of 4 for the mask: 296 bytes.
uint32_t ImageBytes(const IconImage& image) {
  const uint32_t colours = RowBytes(image.size, kColourBits) * image.size;
  const uint32_t mask = RowBytes(image.size, 1) * image.size;
  return kInfoHeaderSize + 4 * static_cast<uint32_t>(kVgaPalette.size()) + colours + mask;
}

void PutDirectory(std::vector<uint8_t>& out, const std::vector<IconImage>& images) {
  Put16(out, 0);  // reserved
  Put16(out, 1);  // an icon, not a cursor
  Put16(out, static_cast<uint32_t>(images.size()));
  // Image data begins after all the entries: with two images at 6 + 2 * 16 = 38, and if the first
  // is 16 pixels wide, the second starts at 38 + 296 = 334.
  uint32_t offset = kDirectorySize + kEntrySize * static_cast<uint32_t>(images.size());
  for (const IconImage& image : images) {
    out.push_back(static_cast<uint8_t>(image.size));
    out.push_back(static_cast<uint8_t>(image.size));
    out.push_back(static_cast<uint8_t>(kVgaPalette.size()));
    out.push_back(0);  // reserved
    Put16(out, 1);     // colour planes
    Put16(out, kColourBits);
    Put32(out, ImageBytes(image));
    Put32(out, offset);
    offset += ImageBytes(image);
  }
}

// The height counts the colour image and the mask stacked together.
void PutInfoHeader(std::vector<uint8_t>& out, const IconImage& image) {
  Put32(out, kInfoHeaderSize);
  Put32(out, static_cast<uint32_t>(image.size));
  Put32(out, static_cast<uint32_t>(image.size) * 2);
  Put16(out, 1);
  Put16(out, kColourBits);
  Put32(out, 0);  // uncompressed
  Put32(out, ImageBytes(image) - kInfoHeaderSize - 4 * static_cast<uint32_t>(kVgaPalette.size()));
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, static_cast<uint32_t>(kVgaPalette.size()));
  Put32(out, 0);
}

void PutPalette(std::vector<uint8_t>& out) {
  for (const Rgb& c : kVgaPalette) {
    // Stored blue first, with a fourth byte of zero, which is why each colour counts as 4 in the
    // size.
    out.insert(out.end(), {c.b, c.g, c.r, 0});
  }
}

// Both bitmaps store their rows from the bottom up.
void PutColourRows(std::vector<uint8_t>& out, const IconImage& image) {
  const uint32_t rowBytes = RowBytes(image.size, kColourBits);
  for (int y = image.size - 1; y >= 0; --y) {
    std::vector<uint8_t> row(rowBytes, 0);
    for (int x = 0; x < image.size; ++x) {
      const uint8_t index = image.colour[static_cast<std::size_t>(y) * image.size + x] & 0x0f;
      // Two pixels share a byte, the left one in the high half: indices 9 and 8 give 0x98.
      row[x / 2] |= x % 2 == 0 ? static_cast<uint8_t>(index << 4) : index;
    }
    out.insert(out.end(), row.begin(), row.end());
  }
}

void PutMaskRows(std::vector<uint8_t>& out, const IconImage& image) {
  const uint32_t rowBytes = RowBytes(image.size, 1);
  for (int y = image.size - 1; y >= 0; --y) {
    std::vector<uint8_t> row(rowBytes, 0);
    for (int x = 0; x < image.size; ++x) {
      if (image.transparent[static_cast<std::size_t>(y) * image.size + x]) {
        // The leftmost pixel is the highest bit, so x = 9 sets 0x40 in byte 1. A set bit lets the
        // background show.
        row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
}

}  // namespace

std::vector<uint8_t> EncodeIco(const std::vector<IconImage>& images) {
  std::vector<uint8_t> out;
  PutDirectory(out, images);
  for (const IconImage& image : images) {
    // The directory holds each side in a single byte. Throwing here discards the directory already
    // built.
    if (image.size < 1 || image.size > 255) throw std::invalid_argument("icon size out of range");
    PutInfoHeader(out, image);
    PutPalette(out);
    PutColourRows(out, image);
    PutMaskRows(out, image);
  }
  return out;
}

}  // namespace zarimbo::artwork
