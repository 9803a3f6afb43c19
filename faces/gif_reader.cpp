#include "gif_reader.h"

#include <gif_lib.h>

#include <QBuffer>
#include <QImageIOHandler>
#include <QImageReader>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace zarimbo {
namespace {

// The graphic control block: its length, its flag of a transparent colour,
// and where that colour's index lies.
constexpr int kControlLength = 4;
constexpr GifByteType kHasTransparency = 0x01;
constexpr int kTransparentIndexAt = 4;
// Qt refuses pictures of this many pixels or more, before its memory limit.
constexpr std::int64_t kMostPixels = std::int64_t{16384} * 16384;
// Qt's reader fills the rows of an interlaced picture of fewer rows in an
// order of its own.
constexpr int kFewestInterlacedRows = 5;
// The rows of an interlaced picture come in four passes: where each starts
// and how far apart its rows are.
constexpr std::array<int, 4> kPassStart{0, 4, 2, 1};
constexpr std::array<int, 4> kPassStep{8, 8, 4, 2};
// A colour table holds at most this many colours; a full one holds a colour
// for every index a pixel can have.
constexpr int kTableEntries = 256;
// A colour with no alpha, as Qt gives the transparent one.
constexpr QRgb kColourBits = 0x00ffffff;

// What giflib reads from: the bytes and how far it has come.
struct Source {
  const QByteArray& bytes;
  qsizetype at = 0;
};

int ReadSource(GifFileType* gif, GifByteType* into, int wanted) {
  auto* source = static_cast<Source*>(gif->UserData);
  const auto count = static_cast<int>(std::min<qsizetype>(wanted, source->bytes.size() - source->at));
  std::memcpy(into, source->bytes.constData() + source->at, static_cast<std::size_t>(count));
  source->at += count;
  return count;
}

struct GifCloser {
  void operator()(GifFileType* gif) const {
    int error = 0;
    DGifCloseFile(gif, &error);
  }
};
using GifFile = std::unique_ptr<GifFileType, GifCloser>;

// Qt's reader on the same bytes, for everything giflib does not take.
GifPicture ReadWithQt(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "gif");
  // A file of any other kind is an error, not a picture to guess at.
  reader.setDecideFormatFromContent(false);
  GifPicture result{reader.read(), {}};
  if (result.picture.isNull()) result.error = reader.errorString();
  return result;
}

// Reads the extensions before the first picture; gives the index of the
// transparent colour, -1 for none, or nothing when an extension is of a kind
// that Qt reads in a way of its own.
std::optional<int> ReadUpToPicture(GifFileType* gif) {
  int transparent = -1;
  for (;;) {
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif, &record) == GIF_ERROR) return std::nullopt;
    if (record == IMAGE_DESC_RECORD_TYPE) return transparent;
    if (record != EXTENSION_RECORD_TYPE) return std::nullopt;
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return std::nullopt;
    // Only a graphic control block of the standard length, alone in its
    // extension, is read alike by both.
    if (code != GRAPHICS_EXT_FUNC_CODE || block == nullptr || block[0] != kControlLength) return std::nullopt;
    transparent = (block[1] & kHasTransparency) != 0 ? block[kTransparentIndexAt] : -1;
    if (DGifGetExtensionNext(gif, &block) == GIF_ERROR || block != nullptr) return std::nullopt;
  }
}

// The row of the picture that the line-th line of the file fills.
int RowOfLine(int line, int height, bool interlaced) {
  if (!interlaced) return line;
  for (std::size_t pass = 0; pass < kPassStart.size(); ++pass) {
    const int rows = (height - kPassStart[pass] + kPassStep[pass] - 1) / kPassStep[pass];
    if (line < rows) return kPassStart[pass] + line * kPassStep[pass];
    line -= std::max(rows, 0);
  }
  return -1;
}

// The picture through giflib, when the GIF is of the plain shape that both
// readers read alike: one frame filling the whole screen, a colour table,
// and every pixel a colour of the table.
std::optional<QImage> ReadPlain(const QByteArray& bytes) {
  Source source{bytes};
  int error = 0;
  const GifFile gif(DGifOpen(&source, ReadSource, &error));
  if (!gif) return std::nullopt;
  const std::optional<int> transparent = ReadUpToPicture(gif.get());
  if (!transparent || DGifGetImageDesc(gif.get()) == GIF_ERROR) return std::nullopt;
  const GifImageDesc& frame = gif->Image;
  const int width = gif->SWidth;
  const int height = gif->SHeight;
  const ColorMapObject* table = frame.ColorMap != nullptr ? frame.ColorMap : gif->SColorMap;
  if (frame.Left != 0 || frame.Top != 0 || frame.Width != width || frame.Height != height || width <= 0 ||
      height <= 0 || std::int64_t{width} * height >= kMostPixels || table == nullptr ||
      (frame.Interlace && height < kFewestInterlacedRows)) {
    return std::nullopt;
  }
  std::array<QRgb, kTableEntries> colours{};
  for (int i = 0; i < table->ColorCount; ++i) {
    colours[i] = qRgb(table->Colors[i].Red, table->Colors[i].Green, table->Colors[i].Blue);
  }
  if (*transparent >= 0) colours[*transparent] &= kColourBits;
  QImage picture;
  const QImage::Format format = *transparent >= 0 ? QImage::Format_ARGB32 : QImage::Format_RGB32;
  if (!QImageIOHandler::allocateImage(QSize(width, height), format, &picture)) return std::nullopt;
  std::vector<GifPixelType> line(static_cast<std::size_t>(width));
  uchar* const bits = picture.bits();
  const qsizetype stride = picture.bytesPerLine();
  for (int y = 0; y < height; ++y) {
    if (DGifGetLine(gif.get(), line.data(), width) == GIF_ERROR) return std::nullopt;
    // Qt reads an index past a short table as a colour of its own.
    if (table->ColorCount < kTableEntries && *std::max_element(line.begin(), line.end()) >= table->ColorCount) {
      return std::nullopt;
    }
    auto* row = reinterpret_cast<QRgb*>(bits + stride * RowOfLine(y, height, frame.Interlace));
    for (int x = 0; x < width; ++x) row[x] = colours[line[x]];
  }
  return picture;
}

}  // namespace

GifPicture ReadGif(const QByteArray& bytes) {
  if (std::optional<QImage> plain = ReadPlain(bytes)) return {std::move(*plain), {}};
  return ReadWithQt(bytes);
}

}  // namespace zarimbo
