// What each language makes of the texts whose words depend on what fills
// them: every text with a count, at 0, 1, 2 and 28, and in the languages
// with three forms also where those forms part, in the plural form the
// count takes; and the error box's text, begun as a sentence. English is
// tried twice: from its catalogue, and as the game sets itself up in the C
// locale.
#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QTranslator>
#include <span>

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
// Polish, Russian, Ukrainian and Czech each have a form for one, for a few
// and for many, and part them by their own rules: by the last digit but
// not in the teens (12), or by the whole number, so that 21 and 22 take a
// different form in each.
constexpr int kThreeFormCounts[] = {0, 1, 2, 5, 12, 21, 22, 28};

// Rows of one text in one language, one at each of the counts; English
// rows hold for the C locale's English too.
void AddCounted(const char* name, const CountedText& text, const QString& language, const QStringList& atCounts,
                std::span<const int> counts = kCounts) {
  QCOMPARE(atCounts.size(), qsizetype(counts.size()));
  const QStringList languages =
      language == QLatin1String("en") ? QStringList{language, kCLocale} : QStringList{language};
  for (const QString& speaking : languages) {
    for (qsizetype i = 0; i < atCounts.size(); ++i) {
      QTest::addRow("%s %s %d", qPrintable(speaking), name, counts[i]) << speaking << &text << counts[i] << atCounts[i];
    }
  }
}

// French puts a no-break space before a colon or a semicolon.
QString French(QString text) { return text.replace(QLatin1Char('~'), QChar(0x00a0)); }

}  // namespace

class LanguageRulesTest : public QObject {
  Q_OBJECT

 private slots:
  // The row's language is spoken from the catalogue beside the tests, loaded
  // as the game loads it, or, for the C locale, as the game itself chooses.
  void init() {
    QFETCH(QString, language);
    if (language == kCLocale) {
      qputenv("LC_ALL", "C");
      InstallTranslations(ProgramFolder());
    } else {
      QVERIFY2(!InstallGameCatalogue(QLocale(language), ZARIMBO_CATALOGUES).isEmpty(),
               qPrintable("no catalogue of " + language + " in " ZARIMBO_CATALOGUES));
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
    AddCounted("label", kCountLabel, "it", {"Restano 0", "Resta 1", "Restano 2", "Restano 28"});
    AddCounted("label", kCountLabel, "pt_BR", {"Resta 0", "Resta 1", "Restam 2", "Restam 28"});
    AddCounted("label", kCountLabel, "nl", {"Nog 0 over", "Nog 1 over", "Nog 2 over", "Nog 28 over"});
    AddCounted("label", kCountLabel, "tr", {"Kalan: 0", "Kalan: 1", "Kalan: 2", "Kalan: 28"});
    AddCounted("label", kCountLabel, "pl",
               {"Zostało: 0", "Zostało: 1", "Zostało: 2", "Zostało: 5", "Zostało: 12", "Zostało: 21", "Zostało: 22",
                "Zostało: 28"},
               kThreeFormCounts);
    AddCounted("label", kCountLabel, "ru",
               {"Осталось: 0", "Осталось: 1", "Осталось: 2", "Осталось: 5", "Осталось: 12", "Осталось: 21",
                "Осталось: 22", "Осталось: 28"},
               kThreeFormCounts);
    AddCounted("label", kCountLabel, "uk",
               {"Залишок: 0", "Залишок: 1", "Залишок: 2", "Залишок: 5", "Залишок: 12", "Залишок: 21", "Залишок: 22",
                "Залишок: 28"},
               kThreeFormCounts);
    AddCounted("label", kCountLabel, "cs",
               {"Zbývá: 0", "Zbývá: 1", "Zbývá: 2", "Zbývá: 5", "Zbývá: 12", "Zbývá: 21", "Zbývá: 22", "Zbývá: 28"},
               kThreeFormCounts);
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
    AddCounted("cards left", kCardsLeft, "it",
               {"Restano 0 carte su 28", "Resta 1 carta su 28", "Restano 2 carte su 28", "Restano 28 carte su 28"});
    AddCounted("cards left", kCardsLeft, "pt_BR",
               {"Resta 0 de 28 cartas", "Resta 1 de 28 cartas", "Restam 2 de 28 cartas", "Restam 28 de 28 cartas"});
    AddCounted("cards left", kCardsLeft, "nl",
               {"0 van de 28 kaarten over", "1 van de 28 kaarten over", "2 van de 28 kaarten over",
                "28 van de 28 kaarten over"});
    AddCounted(
        "cards left", kCardsLeft, "tr",
        {"28 karttan 0 kart kaldı", "28 karttan 1 kart kaldı", "28 karttan 2 kart kaldı", "28 karttan 28 kart kaldı"});
    AddCounted("cards left", kCardsLeft, "pl",
               {"Zostało 0 kart z 28", "Została 1 karta z 28", "Zostały 2 karty z 28", "Zostało 5 kart z 28",
                "Zostało 12 kart z 28", "Zostało 21 kart z 28", "Zostały 22 karty z 28", "Zostało 28 kart z 28"},
               kThreeFormCounts);
    AddCounted(
        "cards left", kCardsLeft, "ru",
        {"Осталось 0 карт из 28", "Осталась 1 карта из 28", "Остались 2 карты из 28", "Осталось 5 карт из 28",
         "Осталось 12 карт из 28", "Осталась 21 карта из 28", "Остались 22 карты из 28", "Осталось 28 карт из 28"},
        kThreeFormCounts);
    AddCounted(
        "cards left", kCardsLeft, "uk",
        {"Залишилося 0 карт з 28", "Залишилася 1 карта з 28", "Залишилися 2 карти з 28", "Залишилося 5 карт з 28",
         "Залишилося 12 карт з 28", "Залишилася 21 карта з 28", "Залишилися 22 карти з 28", "Залишилося 28 карт з 28"},
        kThreeFormCounts);
    AddCounted("cards left", kCardsLeft, "cs",
               {"Zbývá 0 karet z 28", "Zbývá 1 karta z 28", "Zbývají 2 karty z 28", "Zbývá 5 karet z 28",
                "Zbývá 12 karet z 28", "Zbývá 21 karet z 28", "Zbývá 22 karet z 28", "Zbývá 28 karet z 28"},
               kThreeFormCounts);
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
    AddCounted(
        "new game", kNewGame, "it",
        {"Nuova partita. 0 carte", "Nuova partita. 1 carta", "Nuova partita. 2 carte", "Nuova partita. 28 carte"});
    AddCounted("new game", kNewGame, "pt_BR",
               {"Novo jogo. 0 carta", "Novo jogo. 1 carta", "Novo jogo. 2 cartas", "Novo jogo. 28 cartas"});
    AddCounted("new game", kNewGame, "nl",
               {"Nieuw spel. 0 kaarten", "Nieuw spel. 1 kaart", "Nieuw spel. 2 kaarten", "Nieuw spel. 28 kaarten"});
    AddCounted("new game", kNewGame, "tr",
               {"Yeni oyun. 0 kart", "Yeni oyun. 1 kart", "Yeni oyun. 2 kart", "Yeni oyun. 28 kart"});
    AddCounted("new game", kNewGame, "pl",
               {"Nowa gra. 0 kart", "Nowa gra. 1 karta", "Nowa gra. 2 karty", "Nowa gra. 5 kart", "Nowa gra. 12 kart",
                "Nowa gra. 21 kart", "Nowa gra. 22 karty", "Nowa gra. 28 kart"},
               kThreeFormCounts);
    AddCounted("new game", kNewGame, "ru",
               {"Новая игра. 0 карт", "Новая игра. 1 карта", "Новая игра. 2 карты", "Новая игра. 5 карт",
                "Новая игра. 12 карт", "Новая игра. 21 карта", "Новая игра. 22 карты", "Новая игра. 28 карт"},
               kThreeFormCounts);
    AddCounted("new game", kNewGame, "uk",
               {"Нова гра. 0 карт", "Нова гра. 1 карта", "Нова гра. 2 карти", "Нова гра. 5 карт", "Нова гра. 12 карт",
                "Нова гра. 21 карта", "Нова гра. 22 карти", "Нова гра. 28 карт"},
               kThreeFormCounts);
    AddCounted("new game", kNewGame, "cs",
               {"Nová hra. 0 karet", "Nová hra. 1 karta", "Nová hra. 2 karty", "Nová hra. 5 karet",
                "Nová hra. 12 karet", "Nová hra. 21 karet", "Nová hra. 22 karet", "Nová hra. 28 karet"},
               kThreeFormCounts);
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
    AddCounted("file size", kFileSize, "it",
               {"il file è di 0 byte; un'immagine di carta non può superare i 524288 byte",
                "il file è di 1 byte; un'immagine di carta non può superare i 524288 byte",
                "il file è di 2 byte; un'immagine di carta non può superare i 524288 byte",
                "il file è di 28 byte; un'immagine di carta non può superare i 524288 byte"});
    AddCounted("file size", kFileSize, "pt_BR",
               {"o arquivo tem 0 byte; uma imagem de carta não pode ter mais de 524288 bytes",
                "o arquivo tem 1 byte; uma imagem de carta não pode ter mais de 524288 bytes",
                "o arquivo tem 2 bytes; uma imagem de carta não pode ter mais de 524288 bytes",
                "o arquivo tem 28 bytes; uma imagem de carta não pode ter mais de 524288 bytes"});
    AddCounted("file size", kFileSize, "nl",
               {"het bestand is 0 bytes groot; een kaartafbeelding mag hoogstens 524288 bytes groot zijn",
                "het bestand is 1 byte groot; een kaartafbeelding mag hoogstens 524288 bytes groot zijn",
                "het bestand is 2 bytes groot; een kaartafbeelding mag hoogstens 524288 bytes groot zijn",
                "het bestand is 28 bytes groot; een kaartafbeelding mag hoogstens 524288 bytes groot zijn"});
    AddCounted("file size", kFileSize, "tr",
               {"dosya 0 bayt; bir kart resmi en çok 524288 bayt olabilir",
                "dosya 1 bayt; bir kart resmi en çok 524288 bayt olabilir",
                "dosya 2 bayt; bir kart resmi en çok 524288 bayt olabilir",
                "dosya 28 bayt; bir kart resmi en çok 524288 bayt olabilir"});
    // A size of width by height keeps its unit in the plural, whatever its
    // height.
    AddCounted("file size", kFileSize, "pl",
               {"plik ma 0 bajtów; obraz karty może mieć najwyżej 524288 bajtów",
                "plik ma 1 bajt; obraz karty może mieć najwyżej 524288 bajtów",
                "plik ma 2 bajty; obraz karty może mieć najwyżej 524288 bajtów",
                "plik ma 5 bajtów; obraz karty może mieć najwyżej 524288 bajtów",
                "plik ma 12 bajtów; obraz karty może mieć najwyżej 524288 bajtów",
                "plik ma 21 bajtów; obraz karty może mieć najwyżej 524288 bajtów",
                "plik ma 22 bajty; obraz karty może mieć najwyżej 524288 bajtów",
                "plik ma 28 bajtów; obraz karty może mieć najwyżej 524288 bajtów"},
               kThreeFormCounts);
    AddCounted("file size", kFileSize, "ru",
               {"файл занимает 0 байт; изображение карты может занимать не больше 524288 байт",
                "файл занимает 1 байт; изображение карты может занимать не больше 524288 байт",
                "файл занимает 2 байта; изображение карты может занимать не больше 524288 байт",
                "файл занимает 5 байт; изображение карты может занимать не больше 524288 байт",
                "файл занимает 12 байт; изображение карты может занимать не больше 524288 байт",
                "файл занимает 21 байт; изображение карты может занимать не больше 524288 байт",
                "файл занимает 22 байта; изображение карты может занимать не больше 524288 байт",
                "файл занимает 28 байт; изображение карты может занимать не больше 524288 байт"},
               kThreeFormCounts);
    AddCounted("file size", kFileSize, "uk",
               {"файл займає 0 байтів; зображення карти може займати не більше 524288 байтів",
                "файл займає 1 байт; зображення карти може займати не більше 524288 байтів",
                "файл займає 2 байти; зображення карти може займати не більше 524288 байтів",
                "файл займає 5 байтів; зображення карти може займати не більше 524288 байтів",
                "файл займає 12 байтів; зображення карти може займати не більше 524288 байтів",
                "файл займає 21 байт; зображення карти може займати не більше 524288 байтів",
                "файл займає 22 байти; зображення карти може займати не більше 524288 байтів",
                "файл займає 28 байтів; зображення карти може займати не більше 524288 байтів"},
               kThreeFormCounts);
    AddCounted("file size", kFileSize, "cs",
               {"soubor má 0 bajtů; obrázek karty smí mít nejvýše 524288 bajtů",
                "soubor má 1 bajt; obrázek karty smí mít nejvýše 524288 bajtů",
                "soubor má 2 bajty; obrázek karty smí mít nejvýše 524288 bajtů",
                "soubor má 5 bajtů; obrázek karty smí mít nejvýše 524288 bajtů",
                "soubor má 12 bajtů; obrázek karty smí mít nejvýše 524288 bajtů",
                "soubor má 21 bajtů; obrázek karty smí mít nejvýše 524288 bajtů",
                "soubor má 22 bajtů; obrázek karty smí mít nejvýše 524288 bajtů",
                "soubor má 28 bajtů; obrázek karty smí mít nejvýše 524288 bajtů"},
               kThreeFormCounts);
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
    AddCounted("picture size", kPictureSize, "it",
               {"l'immagine è di 600 x 0 pixel; un'immagine di carta non può superare i 512 x 512 pixel",
                "l'immagine è di 600 x 1 pixel; un'immagine di carta non può superare i 512 x 512 pixel",
                "l'immagine è di 600 x 2 pixel; un'immagine di carta non può superare i 512 x 512 pixel",
                "l'immagine è di 600 x 28 pixel; un'immagine di carta non può superare i 512 x 512 pixel"});
    AddCounted("picture size", kPictureSize, "pt_BR",
               {"a imagem tem 600 x 0 pixels; uma imagem de carta não pode ter mais de 512 x 512 pixels",
                "a imagem tem 600 x 1 pixels; uma imagem de carta não pode ter mais de 512 x 512 pixels",
                "a imagem tem 600 x 2 pixels; uma imagem de carta não pode ter mais de 512 x 512 pixels",
                "a imagem tem 600 x 28 pixels; uma imagem de carta não pode ter mais de 512 x 512 pixels"});
    AddCounted(
        "picture size", kPictureSize, "nl",
        {"de afbeelding is 600 x 0 pixels groot; een kaartafbeelding mag hoogstens 512 x 512 pixels groot zijn",
         "de afbeelding is 600 x 1 pixels groot; een kaartafbeelding mag hoogstens 512 x 512 pixels groot zijn",
         "de afbeelding is 600 x 2 pixels groot; een kaartafbeelding mag hoogstens 512 x 512 pixels groot zijn",
         "de afbeelding is 600 x 28 pixels groot; een kaartafbeelding mag hoogstens 512 x 512 pixels groot zijn"});
    AddCounted("picture size", kPictureSize, "tr",
               {"resim 600 x 0 piksel; bir kart resmi en çok 512 x 512 piksel olabilir",
                "resim 600 x 1 piksel; bir kart resmi en çok 512 x 512 piksel olabilir",
                "resim 600 x 2 piksel; bir kart resmi en çok 512 x 512 piksel olabilir",
                "resim 600 x 28 piksel; bir kart resmi en çok 512 x 512 piksel olabilir"});
    // Polish, Russian, Ukrainian and Czech name the unit before the numbers,
    // where no count governs its form.
    AddCounted("picture size", kPictureSize, "pl",
               {"rozmiar obrazu w pikselach to 600 x 0; obraz karty może mieć najwyżej 512 x 512",
                "rozmiar obrazu w pikselach to 600 x 1; obraz karty może mieć najwyżej 512 x 512",
                "rozmiar obrazu w pikselach to 600 x 2; obraz karty może mieć najwyżej 512 x 512",
                "rozmiar obrazu w pikselach to 600 x 5; obraz karty może mieć najwyżej 512 x 512",
                "rozmiar obrazu w pikselach to 600 x 12; obraz karty może mieć najwyżej 512 x 512",
                "rozmiar obrazu w pikselach to 600 x 21; obraz karty może mieć najwyżej 512 x 512",
                "rozmiar obrazu w pikselach to 600 x 22; obraz karty może mieć najwyżej 512 x 512",
                "rozmiar obrazu w pikselach to 600 x 28; obraz karty może mieć najwyżej 512 x 512"},
               kThreeFormCounts);
    AddCounted("picture size", kPictureSize, "ru",
               {"размер изображения в пикселях — 600 x 0; изображение карты может быть не больше 512 x 512",
                "размер изображения в пикселях — 600 x 1; изображение карты может быть не больше 512 x 512",
                "размер изображения в пикселях — 600 x 2; изображение карты может быть не больше 512 x 512",
                "размер изображения в пикселях — 600 x 5; изображение карты может быть не больше 512 x 512",
                "размер изображения в пикселях — 600 x 12; изображение карты может быть не больше 512 x 512",
                "размер изображения в пикселях — 600 x 21; изображение карты может быть не больше 512 x 512",
                "размер изображения в пикселях — 600 x 22; изображение карты может быть не больше 512 x 512",
                "размер изображения в пикселях — 600 x 28; изображение карты может быть не больше 512 x 512"},
               kThreeFormCounts);
    AddCounted("picture size", kPictureSize, "uk",
               {"розмір зображення в пікселях — 600 x 0; зображення карти може бути не більше 512 x 512",
                "розмір зображення в пікселях — 600 x 1; зображення карти може бути не більше 512 x 512",
                "розмір зображення в пікселях — 600 x 2; зображення карти може бути не більше 512 x 512",
                "розмір зображення в пікселях — 600 x 5; зображення карти може бути не більше 512 x 512",
                "розмір зображення в пікселях — 600 x 12; зображення карти може бути не більше 512 x 512",
                "розмір зображення в пікселях — 600 x 21; зображення карти може бути не більше 512 x 512",
                "розмір зображення в пікселях — 600 x 22; зображення карти може бути не більше 512 x 512",
                "розмір зображення в пікселях — 600 x 28; зображення карти може бути не більше 512 x 512"},
               kThreeFormCounts);
    AddCounted("picture size", kPictureSize, "cs",
               {"rozměry obrázku v pixelech jsou 600 x 0; obrázek karty smí mít nejvýše 512 x 512",
                "rozměry obrázku v pixelech jsou 600 x 1; obrázek karty smí mít nejvýše 512 x 512",
                "rozměry obrázku v pixelech jsou 600 x 2; obrázek karty smí mít nejvýše 512 x 512",
                "rozměry obrázku v pixelech jsou 600 x 5; obrázek karty smí mít nejvýše 512 x 512",
                "rozměry obrázku v pixelech jsou 600 x 12; obrázek karty smí mít nejvýše 512 x 512",
                "rozměry obrázku v pixelech jsou 600 x 21; obrázek karty smí mít nejvýše 512 x 512",
                "rozměry obrázku v pixelech jsou 600 x 22; obrázek karty smí mít nejvýše 512 x 512",
                "rozměry obrázku v pixelech jsou 600 x 28; obrázek karty smí mít nejvýše 512 x 512"},
               kThreeFormCounts);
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
    QTest::newRow("it") << "it"
                        << "Impossibile caricare l'immagine di carta /x/card7.gif: non è un file normale"
                        << "Errore interno: std::bad_alloc"
                        << "Errore interno: il programma è stato terminato";
    QTest::newRow("pt_BR") << "pt_BR"
                           << "Não foi possível carregar a imagem de carta /x/card7.gif: não é um arquivo comum"
                           << "Erro interno: std::bad_alloc"
                           << "Erro interno: o programa foi encerrado";
    QTest::newRow("nl") << "nl"
                        << "Kan kaartafbeelding /x/card7.gif niet laden: geen gewoon bestand"
                        << "Interne fout: std::bad_alloc"
                        << "Interne fout: het programma is beëindigd";
    // Turkish writes the capital of i with its dot.
    QTest::newRow("tr") << "tr"
                        << "Kart resmi /x/card7.gif yüklenemiyor: normal bir dosya değil"
                        << "İç hata: std::bad_alloc"
                        << "İç hata: program sonlandırıldı";
    QTest::newRow("pl") << "pl"
                        << "Nie można wczytać obrazu karty /x/card7.gif: to nie jest zwykły plik"
                        << "Błąd wewnętrzny: std::bad_alloc"
                        << "Błąd wewnętrzny: program został przerwany";
    QTest::newRow("ru") << "ru"
                        << "Не удаётся загрузить изображение карты /x/card7.gif: это не обычный файл"
                        << "Внутренняя ошибка: std::bad_alloc"
                        << "Внутренняя ошибка: программа прервана";
    QTest::newRow("uk") << "uk"
                        << "Не вдається завантажити зображення карти /x/card7.gif: це не звичайний файл"
                        << "Внутрішня помилка: std::bad_alloc"
                        << "Внутрішня помилка: програму перервано";
    QTest::newRow("cs") << "cs"
                        << "Nelze načíst obrázek karty /x/card7.gif: není to běžný soubor"
                        << "Vnitřní chyba: std::bad_alloc"
                        << "Vnitřní chyba: program byl ukončen";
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
