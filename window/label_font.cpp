#include "window/label_font.h"

#include <QFontDatabase>
#include <QList>

#include "window/table_layout.h"

namespace zarimbo {
namespace {

// Whether a text holds Chinese, Japanese or Korean characters.
bool WrittenInCjk(const QString& text) {
  for (const char32_t character : text.toUcs4()) {
    switch (QChar::script(character)) {
      case QChar::Script_Han:
      case QChar::Script_Hiragana:
      case QChar::Script_Katakana:
      case QChar::Script_Hangul:
      case QChar::Script_Bopomofo:
        return true;
      default:
        break;
    }
  }
  return false;
}

}  // namespace

// The table is laid out in pixels, so the label's text is too: a size in
// points would grow with the screen's logical DPI and outgrow the label.
// The family is asked for, not forced: characters it lacks, such as
// Chinese, Japanese and Korean ones, come from a font that has them. Their
// glyphs are taller than Latin letters and would fill the label to its
// edges; they get 9 points, the size those desktops write their texts in.
QFont LabelFont(const QString& caption) {
  QFont font;
  if (QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"))) {
    font.setFamily(QStringLiteral("MS Sans Serif"));
  } else {
    font.setStyleHint(QFont::SansSerif);
    font.setFamily(QStringLiteral("Sans Serif"));
  }
  font.setPixelSize(WrittenInCjk(caption) ? kLabelCjkFontPixels : kLabelFontPixels);
  font.setBold(true);
  return font;
}

}  // namespace zarimbo
