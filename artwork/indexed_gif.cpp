#include "indexed_gif.h"

#include <gif_lib.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace zarimbo::artwork {

namespace {

constexpr int kTableSize = 256;
constexpr int kTableBits = 8;

[[noreturn]] void Fail(const std::string& what, int error) {
  const char* reason = GifErrorString(error);
  throw std::runtime_error(what + ": " + (reason ? reason : "GIF error"));
}

struct ColorMapDeleter {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using ColorMap = std::unique_ptr<ColorMapObject, ColorMapDeleter>;

// Decoders differ in how they treat short tables, so the table is always full
// size; the entries the picture does not use are black.
ColorMap FullColorTable(const std::vector<Rgb>& palette) {
  if (palette.size() > kTableSize) throw std::invalid_argument("more than 256 colours");
  ColorMap map(GifMakeMapObject(kTableSize, nullptr));
  if (!map) throw std::bad_alloc();
  for (std::size_t i = 0; i < palette.size(); ++i) {
    map->Colors[i] = GifColorType{palette[i].r, palette[i].g, palette[i].b};
  }
  return map;
}

void PutTransparency(GifFileType* gif, uint8_t index) {
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSAL_UNSPECIFIED;
  control.UserInputFlag = false;
  control.DelayTime = 0;
  control.TransparentColor = index;
  GifByteType bytes[4];
  const size_t length = EGifGCBToExtension(&control, bytes);
  if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), bytes) == GIF_ERROR) {
    Fail("graphic control extension", gif->Error);
  }
}

void PutPicture(GifFileType* gif, const IndexedImage& image, ColorMapObject* table) {
  EGifSetGifVersion(gif, image.transparentIndex.has_value());
  if (EGifPutScreenDesc(gif, image.width, image.height, kTableBits, 0, table) == GIF_ERROR) {
    Fail("screen descriptor", gif->Error);
  }
  if (image.transparentIndex) PutTransparency(gif, *image.transparentIndex);
  if (EGifPutImageDesc(gif, 0, 0, image.width, image.height, false, nullptr) == GIF_ERROR) {
    Fail("image descriptor", gif->Error);
  }
  // giflib takes rows through a non-const pointer but only reads them.
  std::vector<GifPixelType> row(static_cast<std::size_t>(image.width));
  for (int y = 0; y < image.height; ++y) {
    const auto first = image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width;
    std::copy(first, first + image.width, row.begin());
    if (EGifPutLine(gif, row.data(), image.width) == GIF_ERROR) Fail("pixel row", gif->Error);
  }
}

// giflib hands its output over piece by piece; it is gathered in memory.
// No exception may cross giflib's C frames: a short count tells it instead.
int Append(GifFileType* gif, const GifByteType* data, int length) {
  auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
  try {
    out->insert(out->end(), data, data + length);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return length;
}

}  // namespace

std::vector<uint8_t> EncodeGif(const IndexedImage& image) {
  if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) {
    throw std::invalid_argument("pixel count does not match the size");
  }
  ColorMap table = FullColorTable(image.palette);
  std::vector<uint8_t> bytes;
  int error = 0;
  GifFileType* gif = EGifOpen(&bytes, Append, &error);
  if (!gif) Fail("GIF encoder", error);
  try {
    PutPicture(gif, image, table.get());
  } catch (...) {
    EGifCloseFile(gif, &error);
    throw;
  }
  if (EGifCloseFile(gif, &error) == GIF_ERROR) Fail("GIF trailer", error);
  return bytes;
}

}  // namespace zarimbo::artwork
