#include "faces/gif_reader.h"

#include <gif_lib.h>

#include <QCoreApplication>
#include <QImageIOHandler>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "faces/card_face_texts.h"
#include "faces/halve_picture.h"

namespace zarimbo {
namespace {

// The graphic control block: its length, its flag of a transparent colour,
// and where that colour's index lies.
constexpr int kControlLength = 4;
constexpr GifByteType kHasTransparency = 0x01;
constexpr int kTransparentIndexAt = 4;
// The rows of an interlaced picture come in four passes: where each starts
// and how far apart its rows are.
constexpr std::array<int, 4> kPassStart{0, 4, 2, 1};
constexpr std::array<int, 4> kPassStep{8, 8, 4, 2};
// A colour table holds at most this many colours; a full one holds a colour
// for every index a pixel can have.
constexpr int kTableEntries = 256;
static_assert(std::tuple_size_v<Colours> == kTableEntries);
// A colour with no alpha, as Qt gives the transparent one.
constexpr QRgb kColourBits = 0x00ffffff;
// The largest LZW minimum code size that GIF and giflib take.
constexpr int kMostCodeSize = 8;

// What giflib reads from: the bytes, how far it has come, the last byte it
// was given, and whether it asked for more than was left.
struct Source {
  const QByteArray& bytes;
  qsizetype at = 0;
  GifByteType last = 0;
  bool ranOut = false;
};

int ReadSource(GifFileType* gif, GifByteType* into, int wanted) {
  auto* source = static_cast<Source*>(gif->UserData);
  const auto count = static_cast<int>(std::min<qsizetype>(wanted, source->bytes.size() - source->at));
  std::memcpy(into, source->bytes.constData() + source->at, static_cast<std::size_t>(count));
  source->at += count;
  if (count > 0) source->last = into[count - 1];
  if (count < wanted) source->ranOut = true;
  return count;
}

struct GifCloser {
  void operator()(GifFileType* gif) const {
    int error = 0;
    DGifCloseFile(gif, &error);
  }
};
using GifFile = std::unique_ptr<GifFileType, GifCloser>;

// The first picture of a GIF as giflib finds it: its frame, the colour
// indices of its pixels, and whether it is of a card face's shape.
struct Scanned {
  GifImageDesc frame{};
  const ColorMapObject* table = nullptr;
  // The index of the transparent colour, -1 for none.
  int transparent = -1;
  // False once an extension other than a standard graphic control block
  // comes before the frame.
  bool plain = true;
  // Left uninitialised until giflib fills them: zeroing them first costs a
  // card face a pass of its own.
  std::unique_ptr<GifPixelType[]> pixels;
  std::size_t count = 0;
};

// Why a scan ends without a picture.
enum class ScanEnd { TooLarge, Truncated, CodeSizeTooLarge, Damaged, Unreadable };

// giflib reports a read past the end as D_GIF_ERR_READ_FAILED, but it
// reports some other faults so too: only the source knows it ran out.
bool RanOut(const GifFileType* gif) { return static_cast<const Source*>(gif->UserData)->ranOut; }

// Reads one extension. A card face has none but a graphic control block of
// the standard length, alone in its extension: any other, which readers
// read each in a way of its own, makes the GIF no card face's.
bool ReadExtension(GifFileType* gif, Scanned& scanned) {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return false;
  if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr && block[0] == kControlLength) {
    scanned.transparent = (block[1] & kHasTransparency) != 0 ? block[kTransparentIndexAt] : -1;
  } else {
    scanned.plain = false;
  }
  for (int next = 0; block != nullptr; ++next) {
    if (next > 0) scanned.plain = false;
    if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return false;
  }
  return true;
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

// Reads the first picture's frame and pixels, so that a file cut short is
// found before the picture is made. Nothing is allocated for a screen past
// mostSide, nor for a frame whose far corner lies past it, whatever size
// the screen claims. The one fault that giflib's reading of the frame's
// descriptor reports as a failed read without one is an LZW minimum code
// size past 8, the last byte it reads there. Once the frame is known, a
// fault in its pixels that is no read past the end is damaged LZW data.
std::variant<Scanned, ScanEnd> Scan(GifFileType* gif, int mostSide, QSize& declared) {
  declared = QSize(gif->SWidth, gif->SHeight);
  if (gif->SWidth > mostSide || gif->SHeight > mostSide) return ScanEnd::TooLarge;
  Scanned scanned;
  for (;;) {
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif, &record) == GIF_ERROR) return RanOut(gif) ? ScanEnd::Truncated : ScanEnd::Unreadable;
    if (record == IMAGE_DESC_RECORD_TYPE) break;
    if (record != EXTENSION_RECORD_TYPE) return ScanEnd::Unreadable;
    if (!ReadExtension(gif, scanned)) return RanOut(gif) ? ScanEnd::Truncated : ScanEnd::Unreadable;
  }
  if (DGifGetImageDesc(gif) == GIF_ERROR) {
    if (RanOut(gif)) return ScanEnd::Truncated;
    return gif->Error == D_GIF_ERR_READ_FAILED ? ScanEnd::CodeSizeTooLarge : ScanEnd::Unreadable;
  }
  scanned.frame = gif->Image;
  const GifImageDesc& frame = scanned.frame;
  declared = QSize(frame.Left + frame.Width, frame.Top + frame.Height);
  if (declared.width() > mostSide || declared.height() > mostSide) return ScanEnd::TooLarge;
  if (frame.Width <= 0 || frame.Height <= 0) return ScanEnd::Unreadable;
  scanned.table = frame.ColorMap != nullptr ? frame.ColorMap : gif->SColorMap;
  const auto width = static_cast<std::size_t>(frame.Width);
  scanned.count = width * static_cast<std::size_t>(frame.Height);
  scanned.pixels = std::make_unique_for_overwrite<GifPixelType[]>(scanned.count);
  for (int y = 0; y < frame.Height; ++y) {
    if (DGifGetLine(gif, scanned.pixels.get() + width * static_cast<std::size_t>(y), frame.Width) == GIF_ERROR) {
      return RanOut(gif) ? ScanEnd::Truncated : ScanEnd::Damaged;
    }
  }
  return scanned;
}

// The picture from giflib's pixels, when the GIF is of a card face's shape:
// one frame filling the whole screen, a colour table, and every pixel a
// colour of the table. GIF leaves the rest of a screen that a frame does not
// fill, and a pixel past a short table, to each reader: the game reads no
// such picture rather than guess at it.
std::optional<QImage> PlainPicture(const GifFileType* gif, const Scanned& scanned, QSize drawnPixels) {
  const GifImageDesc& frame = scanned.frame;
  const int width = gif->SWidth;
  const int height = gif->SHeight;
  const ColorMapObject* table = scanned.table;
  if (!scanned.plain || frame.Left != 0 || frame.Top != 0 || frame.Width != width || frame.Height != height ||
      table == nullptr ||
      (table->ColorCount < kTableEntries &&
       *std::max_element(scanned.pixels.get(), scanned.pixels.get() + scanned.count) >= table->ColorCount)) {
    return std::nullopt;
  }
  Colours colours{};
  for (int i = 0; i < table->ColorCount; ++i) {
    colours[i] = qRgb(table->Colors[i].Red, table->Colors[i].Green, table->Colors[i].Blue);
  }
  const bool alpha = scanned.transparent >= 0;
  if (alpha) colours[scanned.transparent] &= kColourBits;
  std::vector<const GifPixelType*> rows(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    rows[static_cast<std::size_t>(RowOfLine(y, height, frame.Interlace))] =
        scanned.pixels.get() + static_cast<std::size_t>(width) * static_cast<std::size_t>(y);
  }
  if (drawnPixels * 2 == QSize(width, height)) return HalveIndexedPicture(rows, width, colours, alpha);
  QImage picture;
  if (!QImageIOHandler::allocateImage(QSize(width, height), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32,
                                      &picture)) {
    return std::nullopt;
  }
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < width; ++x) row[x] = colours[rows[static_cast<std::size_t>(y)][x]];
  }
  return picture;
}

QString Truncated() { return CardFaceTexts::tr("truncated: the file ends before its picture does"); }

QString Damaged() {
  //: Why a card picture cannot be read: the compressed data of its pixels is spoilt, or ends before its last
  //: pixel, although the file goes on.
  return CardFaceTexts::tr("damaged: the picture's data cannot be decoded whole");
}

QString CodeSizeTooLarge(int codeSize) {
  //: Why a card picture cannot be read: %1 is the LZW minimum code size that the GIF file gives its picture,
  //: the number of bits its compressed codes start from; a GIF may give at most %2.
  return CardFaceTexts::tr("the picture's LZW minimum code size is %1, more than the %2 of a GIF")
      .arg(codeSize)
      .arg(kMostCodeSize);
}

// A file that is no card face, in the words of Qt's own image reader and
// from Qt's catalogues, so that it reads as Qt's reader says it in every
// language. The words are named apart from the call, for lupdate to leave
// them to Qt's catalogues.
constexpr char kQtReaderContext[] = "QImageReader";
constexpr char kQtUnreadable[] = "Unable to read image data";
QString Unreadable() { return QCoreApplication::translate(kQtReaderContext, kQtUnreadable); }

QString TooLarge(QSize declared, int mostSide) {
  //: Why a card picture cannot be read: the picture is %1 pixels wide and %2 high, and the plural follows the
  //: height, the number next to the word; a card face may be at most %3 x %3 pixels.
  return CardFaceTexts::tr("the picture is %1 x %2 pixels, more than the %3 x %3 of a card face", nullptr,
                           declared.height())
      .arg(declared.width())
      .arg(declared.height())
      .arg(mostSide);
}

}  // namespace

// A file that starts as a GIF and ends within its header is truncated.
GifPicture ReadGif(const QByteArray& bytes, int mostSide, QSize drawnPixels) {
  Source source{bytes};
  int error = 0;
  const GifFile gif(DGifOpen(&source, ReadSource, &error));
  if (!gif) return {{}, source.ranOut && bytes.startsWith("GIF") ? Truncated() : Unreadable()};
  QSize declared;
  const std::variant<Scanned, ScanEnd> scan = Scan(gif.get(), mostSide, declared);
  if (const auto* end = std::get_if<ScanEnd>(&scan)) {
    switch (*end) {
      case ScanEnd::TooLarge:
        return {{}, TooLarge(declared, mostSide)};
      case ScanEnd::Truncated:
        return {{}, Truncated()};
      case ScanEnd::CodeSizeTooLarge:
        return {{}, CodeSizeTooLarge(source.last)};
      case ScanEnd::Damaged:
        return {{}, Damaged()};
      case ScanEnd::Unreadable:
        return {{}, Unreadable()};
    }
  }
  if (std::optional<QImage> plain = PlainPicture(gif.get(), std::get<Scanned>(scan), drawnPixels)) {
    return {std::move(*plain), {}};
  }
  return {{}, Unreadable()};
}

}  // namespace zarimbo
