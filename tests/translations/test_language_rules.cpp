// What each language makes of the texts whose words depend on what fills
// them: every text with a count, at 0, 1, 2 and 28, in the plural form the
// count takes; and the error box's text, begun as a sentence. English is
// tried twice: from its catalogue, and as the game sets itself up in the C
// locale.
#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QTranslator>

#include "faces/card_face_file.h"
#include "game/pyramid.h"
#include "program/fatal_error.h"
#include "program/program_folder.h"
#include "program/translations.h"

using namespace zarimbo;

namespace {

// The language the game falls back on in the C locale, as it chooses it.
const QString kCLocale = QStringLiteral("C");

// A text as the source has it and as the code fills it in around its count.
struct CountedText {
  const char* context;
  const char* source;
  QString (*fill)(const QString& text, int count);
};

}  // namespace

Q_DECLARE_METATYPE(const CountedText*)

namespace {

// A picture too wide for a card face, whose height is the count.
constexpr int kWidePicture = 600;

const CountedText kCountLabel{"zarimbo::Form1", "Cards left %n", [](const QString& text, int) { return text; }};
const CountedText kCardsLeft{"SpokenPlay", "%n of %1 cards left",
                             [](const QString& text, int) { return text.arg(kPyramidCards); }};
const CountedText kNewGame{"SpokenPlay", "New game. %n cards", [](const QString& text, int) { return text; }};
const CountedText kFileSize{"CardFace", "the file is %1 bytes, more than the %2 of a card face",
                            [](const QString& text, int count) { return text.arg(count).arg(kMostFaceFileBytes); }};
const CountedText kPictureSize{
    "CardFace", "the picture is %1 x %2 pixels, more than the %3 x %3 of a card face",
    [](const QString& text, int count) { return text.arg(kWidePicture).arg(count).arg(kMostFaceSide); }};

constexpr int kCounts[] = {0, 1, 2, 28};

// Rows of one text in one language, one at each of kCounts; English rows
// hold for the C locale's English too.
void AddCounted(const char* name, const CountedText& text, const QString& language, const QStringList& atCounts) {
  QCOMPARE(atCounts.size(), qsizetype(std::size(kCounts)));
  const QStringList languages =
      language == QLatin1String("en") ? QStringList{language, kCLocale} : QStringList{language};
  for (const QString& speaking : languages) {
    for (qsizetype i = 0; i < atCounts.size(); ++i) {
      QTest::addRow("%s %s %d", qPrintable(speaking), name, kCounts[i])
          << speaking << &text << kCounts[i] << atCounts[i];
    }
  }
}

// French puts a no-break space before a colon or a semicolon.
QString French(QString text) { return text.replace(QLatin1Char('~'), QChar(0x00a0)); }

}  // namespace

class LanguageRulesTest : public QObject {
  Q_OBJECT

 private slots:
  // The row's language is spoken from the catalogue beside the tests, or, for
  // the C locale, as the game itself chooses.
  void init() {
    QFETCH(QString, language);
    if (language == kCLocale) {
      qputenv("LC_ALL", "C");
      InstallTranslations(ProgramFolder());
    } else {
      auto* catalogue = new QTranslator(QCoreApplication::instance());
      QVERIFY2(catalogue->load(QLocale(language), QStringLiteral("zarimbo"), QStringLiteral("_"),
                               QStringLiteral(ZARIMBO_CATALOGUES)),
               qPrintable("no catalogue of " + language + " in " ZARIMBO_CATALOGUES));
      QCoreApplication::installTranslator(catalogue);
    }
    QCOMPARE(QCoreApplication::instance()->findChildren<QTranslator*>().size(), qsizetype(1));
  }

  // A translator leaves the application as it goes.
  void cleanup() { qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>()); }

  void countedTexts_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<const CountedText*>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    AddCounted("label", kCountLabel, "en", {"Cards left 0", "Cards left 1", "Cards left 2", "Cards left 28"});
    AddCounted("label", kCountLabel, "de", {"Übrig: 0", "Übrig: 1", "Übrig: 2", "Übrig: 28"});
    AddCounted("label", kCountLabel, "fr", {"Il en reste 0", "Il en reste 1", "Il en reste 2", "Il en reste 28"});
    AddCounted("label", kCountLabel, "es", {"Quedan 0", "Queda 1", "Quedan 2", "Quedan 28"});
    AddCounted("label", kCountLabel, "ja", {"残り0枚", "残り1枚", "残り2枚", "残り28枚"});
    AddCounted("label", kCountLabel, "ko", {"남은 카드 0장", "남은 카드 1장", "남은 카드 2장", "남은 카드 28장"});
    AddCounted("label", kCountLabel, "zh_CN", {"剩余 0 张", "剩余 1 张", "剩余 2 张", "剩余 28 张"});
    AddCounted("label", kCountLabel, "zh_TW", {"剩餘 0 張", "剩餘 1 張", "剩餘 2 張", "剩餘 28 張"});
    AddCounted("cards left", kCardsLeft, "en",
               {"0 of 28 cards left", "1 of 28 cards left", "2 of 28 cards left", "28 of 28 cards left"});
    AddCounted("cards left", kCardsLeft, "de",
               {"0 von 28 Karten übrig", "1 von 28 Karten übrig", "2 von 28 Karten übrig", "28 von 28 Karten übrig"});
    AddCounted("cards left", kCardsLeft, "fr",
               {"Il reste 0 carte sur 28", "Il reste 1 carte sur 28", "Il reste 2 cartes sur 28",
                "Il reste 28 cartes sur 28"});
    AddCounted("cards left", kCardsLeft, "es",
               {"Quedan 0 de 28 cartas", "Queda 1 de 28 cartas", "Quedan 2 de 28 cartas", "Quedan 28 de 28 cartas"});
    AddCounted(
        "cards left", kCardsLeft, "ja",
        {"28枚中0枚が残っています", "28枚中1枚が残っています", "28枚中2枚が残っています", "28枚中28枚が残っています"});
    AddCounted("cards left", kCardsLeft, "ko",
               {"28장 중 0장 남음", "28장 중 1장 남음", "28장 중 2장 남음", "28장 중 28장 남음"});
    AddCounted("cards left", kCardsLeft, "zh_CN",
               {"28 张牌还剩 0 张", "28 张牌还剩 1 张", "28 张牌还剩 2 张", "28 张牌还剩 28 张"});
    AddCounted("cards left", kCardsLeft, "zh_TW",
               {"28 張牌還剩 0 張", "28 張牌還剩 1 張", "28 張牌還剩 2 張", "28 張牌還剩 28 張"});
    AddCounted("new game", kNewGame, "en",
               {"New game. 0 cards", "New game. 1 card", "New game. 2 cards", "New game. 28 cards"});
    AddCounted("new game", kNewGame, "de",
               {"Neues Spiel. 0 Karten", "Neues Spiel. 1 Karte", "Neues Spiel. 2 Karten", "Neues Spiel. 28 Karten"});
    AddCounted("new game", kNewGame, "fr",
               {"Nouvelle partie. 0 carte", "Nouvelle partie. 1 carte", "Nouvelle partie. 2 cartes",
                "Nouvelle partie. 28 cartes"});
    AddCounted(
        "new game", kNewGame, "es",
        {"Nueva partida. 0 cartas", "Nueva partida. 1 carta", "Nueva partida. 2 cartas", "Nueva partida. 28 cartas"});
    AddCounted("new game", kNewGame, "ja",
               {"新しいゲーム。カードは0枚", "新しいゲーム。カードは1枚", "新しいゲーム。カードは2枚",
                "新しいゲーム。カードは28枚"});
    AddCounted("new game", kNewGame, "ko",
               {"새 게임. 카드 0장", "새 게임. 카드 1장", "새 게임. 카드 2장", "새 게임. 카드 28장"});
    AddCounted("new game", kNewGame, "zh_CN",
               {"新游戏。共 0 张牌", "新游戏。共 1 张牌", "新游戏。共 2 张牌", "新游戏。共 28 张牌"});
    AddCounted("new game", kNewGame, "zh_TW",
               {"新遊戲。共 0 張牌", "新遊戲。共 1 張牌", "新遊戲。共 2 張牌", "新遊戲。共 28 張牌"});
    AddCounted("file size", kFileSize, "en",
               {"the file is 0 bytes, more than the 524288 of a card face",
                "the file is 1 byte, more than the 524288 of a card face",
                "the file is 2 bytes, more than the 524288 of a card face",
                "the file is 28 bytes, more than the 524288 of a card face"});
    AddCounted("file size", kFileSize, "de",
               {"die Datei ist 0 Byte groß; ein Kartenbild darf höchstens 524288 Byte groß sein",
                "die Datei ist 1 Byte groß; ein Kartenbild darf höchstens 524288 Byte groß sein",
                "die Datei ist 2 Byte groß; ein Kartenbild darf höchstens 524288 Byte groß sein",
                "die Datei ist 28 Byte groß; ein Kartenbild darf höchstens 524288 Byte groß sein"});
    AddCounted("file size", kFileSize, "fr",
               {French("le fichier fait 0 octet~; une image de carte ne peut pas dépasser 524288 octets"),
                French("le fichier fait 1 octet~; une image de carte ne peut pas dépasser 524288 octets"),
                French("le fichier fait 2 octets~; une image de carte ne peut pas dépasser 524288 octets"),
                French("le fichier fait 28 octets~; une image de carte ne peut pas dépasser 524288 octets")});
    AddCounted("file size", kFileSize, "es",
               {"el archivo tiene 0 bytes; una imagen de carta no puede tener más de 524288 bytes",
                "el archivo tiene 1 byte; una imagen de carta no puede tener más de 524288 bytes",
                "el archivo tiene 2 bytes; una imagen de carta no puede tener más de 524288 bytes",
                "el archivo tiene 28 bytes; una imagen de carta no puede tener más de 524288 bytes"});
    AddCounted("file size", kFileSize, "ja",
               {"ファイルは 0 バイトで、カードの画像の上限 524288 バイトを超えています",
                "ファイルは 1 バイトで、カードの画像の上限 524288 バイトを超えています",
                "ファイルは 2 バイトで、カードの画像の上限 524288 バイトを超えています",
                "ファイルは 28 バイトで、カードの画像の上限 524288 バイトを超えています"});
    AddCounted("file size", kFileSize, "ko",
               {"파일이 0바이트로, 카드 그림의 최대 크기인 524288바이트보다 큽니다",
                "파일이 1바이트로, 카드 그림의 최대 크기인 524288바이트보다 큽니다",
                "파일이 2바이트로, 카드 그림의 최대 크기인 524288바이트보다 큽니다",
                "파일이 28바이트로, 카드 그림의 최대 크기인 524288바이트보다 큽니다"});
    AddCounted(
        "file size", kFileSize, "zh_CN",
        {"文件大小为 0 字节，超过了纸牌图片 524288 字节的上限", "文件大小为 1 字节，超过了纸牌图片 524288 字节的上限",
         "文件大小为 2 字节，超过了纸牌图片 524288 字节的上限",
         "文件大小为 28 字节，超过了纸牌图片 524288 字节的上限"});
    AddCounted("file size", kFileSize, "zh_TW",
               {"檔案大小為 0 位元組，超過紙牌圖片 524288 位元組的上限",
                "檔案大小為 1 位元組，超過紙牌圖片 524288 位元組的上限",
                "檔案大小為 2 位元組，超過紙牌圖片 524288 位元組的上限",
                "檔案大小為 28 位元組，超過紙牌圖片 524288 位元組的上限"});
    // A size of width by height keeps its unit in the plural, where a
    // language has one.
    AddCounted("picture size", kPictureSize, "en",
               {"the picture is 600 x 0 pixels, more than the 512 x 512 of a card face",
                "the picture is 600 x 1 pixels, more than the 512 x 512 of a card face",
                "the picture is 600 x 2 pixels, more than the 512 x 512 of a card face",
                "the picture is 600 x 28 pixels, more than the 512 x 512 of a card face"});
    AddCounted("picture size", kPictureSize, "de",
               {"das Bild ist 600 x 0 Pixel groß; ein Kartenbild darf höchstens 512 x 512 Pixel groß sein",
                "das Bild ist 600 x 1 Pixel groß; ein Kartenbild darf höchstens 512 x 512 Pixel groß sein",
                "das Bild ist 600 x 2 Pixel groß; ein Kartenbild darf höchstens 512 x 512 Pixel groß sein",
                "das Bild ist 600 x 28 Pixel groß; ein Kartenbild darf höchstens 512 x 512 Pixel groß sein"});
    AddCounted("picture size", kPictureSize, "fr",
               {French("l'image fait 600 x 0 pixels~; une image de carte ne peut pas dépasser 512 x 512 pixels"),
                French("l'image fait 600 x 1 pixels~; une image de carte ne peut pas dépasser 512 x 512 pixels"),
                French("l'image fait 600 x 2 pixels~; une image de carte ne peut pas dépasser 512 x 512 pixels"),
                French("l'image fait 600 x 28 pixels~; une image de carte ne peut pas dépasser 512 x 512 pixels")});
    AddCounted("picture size", kPictureSize, "es",
               {"la imagen mide 600 x 0 píxeles; una imagen de carta no puede medir más de 512 x 512 píxeles",
                "la imagen mide 600 x 1 píxeles; una imagen de carta no puede medir más de 512 x 512 píxeles",
                "la imagen mide 600 x 2 píxeles; una imagen de carta no puede medir más de 512 x 512 píxeles",
                "la imagen mide 600 x 28 píxeles; una imagen de carta no puede medir más de 512 x 512 píxeles"});
    AddCounted("picture size", kPictureSize, "ja",
               {"画像は 600 x 0 ピクセルで、カードの画像の上限 512 x 512 ピクセルを超えています",
                "画像は 600 x 1 ピクセルで、カードの画像の上限 512 x 512 ピクセルを超えています",
                "画像は 600 x 2 ピクセルで、カードの画像の上限 512 x 512 ピクセルを超えています",
                "画像は 600 x 28 ピクセルで、カードの画像の上限 512 x 512 ピクセルを超えています"});
    AddCounted("picture size", kPictureSize, "ko",
               {"그림이 600 x 0 픽셀로, 카드 그림의 최대 크기인 512 x 512 픽셀보다 큽니다",
                "그림이 600 x 1 픽셀로, 카드 그림의 최대 크기인 512 x 512 픽셀보다 큽니다",
                "그림이 600 x 2 픽셀로, 카드 그림의 최대 크기인 512 x 512 픽셀보다 큽니다",
                "그림이 600 x 28 픽셀로, 카드 그림의 최대 크기인 512 x 512 픽셀보다 큽니다"});
    AddCounted("picture size", kPictureSize, "zh_CN",
               {"图片为 600 x 0 像素，超过了纸牌图片 512 x 512 像素的上限",
                "图片为 600 x 1 像素，超过了纸牌图片 512 x 512 像素的上限",
                "图片为 600 x 2 像素，超过了纸牌图片 512 x 512 像素的上限",
                "图片为 600 x 28 像素，超过了纸牌图片 512 x 512 像素的上限"});
    AddCounted("picture size", kPictureSize, "zh_TW",
               {"圖片為 600 x 0 像素，超過紙牌圖片 512 x 512 像素的上限",
                "圖片為 600 x 1 像素，超過紙牌圖片 512 x 512 像素的上限",
                "圖片為 600 x 2 像素，超過紙牌圖片 512 x 512 像素的上限",
                "圖片為 600 x 28 像素，超過紙牌圖片 512 x 512 像素的上限"});
  }

  // The text at the count reads as the language says it.
  void countedTexts() {
    QFETCH(const CountedText*, text);
    QFETCH(int, count);
    QFETCH(QString, expected);
    QCOMPARE(text->fill(QCoreApplication::translate(text->context, text->source, nullptr, count), count), expected);
  }

  void errorBoxBeginsASentence_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("faceBox");
    QTest::addColumn<QString>("faultBox");
    QTest::addColumn<QString>("endedBox");
    QTest::newRow("en") << "en"
                        << "Cannot load card picture /x/card7.gif: not a regular file"
                        << "Internal error: std::bad_alloc"
                        << "Internal error: the program was ended";
    QTest::newRow("C") << kCLocale << "Cannot load card picture /x/card7.gif: not a regular file"
                       << "Internal error: std::bad_alloc"
                       << "Internal error: the program was ended";
    QTest::newRow("de") << "de"
                        << "Kartenbild /x/card7.gif kann nicht geladen werden: keine reguläre Datei"
                        << "Interner Fehler: std::bad_alloc"
                        << "Interner Fehler: das Programm wurde beendet";
    QTest::newRow("fr") << "fr"
                        << French(
                               "Impossible de charger l'image de carte /x/card7.gif~: ce n'est pas un fichier "
                               "ordinaire")
                        << French("Erreur interne~: std::bad_alloc")
                        << French("Erreur interne~: le programme a été arrêté");
    QTest::newRow("es") << "es"
                        << "No se puede cargar la imagen de carta /x/card7.gif: no es un archivo normal"
                        << "Error interno: std::bad_alloc"
                        << "Error interno: el programa se terminó";
    QTest::newRow("ja") << "ja"
                        << "カードの画像 /x/card7.gif を読み込めません: 通常のファイルではありません"
                        << "内部エラー: std::bad_alloc"
                        << "内部エラー: プログラムが強制終了されました";
    QTest::newRow("ko") << "ko"
                        << "카드 그림 /x/card7.gif 파일을 불러올 수 없습니다: 일반 파일이 아닙니다"
                        << "내부 오류: std::bad_alloc"
                        << "내부 오류: 프로그램이 강제로 종료되었습니다";
    QTest::newRow("zh_CN") << "zh_CN"
                           << "无法加载纸牌图片 /x/card7.gif：不是普通文件"
                           << "内部错误：std::bad_alloc"
                           << "内部错误：程序被终止";
    QTest::newRow("zh_TW") << "zh_TW"
                           << "無法載入紙牌圖片 /x/card7.gif：不是一般檔案"
                           << "內部錯誤：std::bad_alloc"
                           << "內部錯誤：程式被終止了";
  }

  // Each fatal error's box begins with a capital, whatever its line begins
  // with.
  void errorBoxBeginsASentence() {
    QFETCH(QString, faceBox);
    QFETCH(QString, faultBox);
    QFETCH(QString, endedBox);
    const QString reason = QCoreApplication::translate("RegularFile", "not a regular file");
    const QString face = QCoreApplication::translate("CardFace", "cannot load card picture %1: %2")
                             .arg(QStringLiteral("/x/card7.gif"), reason);
    QCOMPARE(ErrorBoxText(face), faceBox);
    QCOMPARE(
        ErrorBoxText(QCoreApplication::translate("Fault", "internal error: %1").arg(QStringLiteral("std::bad_alloc"))),
        faultBox);
    QCOMPARE(ErrorBoxText(QCoreApplication::translate("Fault", "internal error: the program was ended")), endedBox);
  }
};

QTEST_GUILESS_MAIN(LanguageRulesTest)
#include "test_language_rules.moc"
