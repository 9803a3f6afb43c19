// The table window in the language that the locale names, with the
// catalogues found as the game finds them. CTest runs it once for each
// language the game speaks and once under the pseudo-translation en_XA,
// which wraps every text in [[ ]]: there every text the player sees or a
// screen reader speaks must be wrapped, or it escaped translation.
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <memory>

#include "../support/form_parts.h"
#include "program/program_folder.h"
#include "program/translations.h"
#include "program/version.h"
#include "window/form1.h"

using namespace zarimbo;

namespace {

const QString kPseudoLanguage = QStringLiteral("en_XA");

// The menu texts that a language writes as English does: Italian names the
// File menu with the English word.
const QMap<QString, QStringList> kEnglishWords{{QStringLiteral("it"), {QStringLiteral("&File")}}};

std::unique_ptr<Form1> SilentTable() {
  auto form = std::make_unique<Form1>([](const std::string&) {}, ProgramFolder());
  form->show();
  return form;
}

// The menus as the menu bar holds them: first the bar's own entries, then
// each menu's.
QList<QList<QAction*>> Menus(Form1& form) {
  QList<QList<QAction*>> menus{form.menuBar()->actions()};
  for (QAction* entry : form.menuBar()->actions()) menus.append(entry->menu()->actions());
  return menus;
}

QStringList MenuTexts(Form1& form) {
  QStringList texts;
  for (const QList<QAction*>& menu : Menus(form)) {
    for (const QAction* action : menu) texts.append(action->text());
  }
  return texts;
}

// What the rules box showed: its title and its text.
QStringList RulesBox(Form1& form) {
  QStringList seen;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    seen = QStringList{box->windowTitle(), box->text()};
    box->reject();
  });
  form.mnuRules_Click();
  return seen;
}

// The texts of Qt's own context menu of a text field.
QStringList QtContextMenu() {
  QLineEdit field;
  const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) texts.append(action->text());
  }
  return texts;
}

// The rows of text that a label shows: the glyphs' bounding box when it is
// drawn at a device pixel ratio, in the label's own pixels, as far as the
// label lets it be seen.
QRect Ink(QLabel& label, qreal ratio) {
  QImage image(label.size() * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  const QRgb ground = label.palette().color(QPalette::Window).rgb();
  image.fill(ground);
  label.render(&image);
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != ground) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

bool Wrapped(const QString& text) { return text.startsWith(QLatin1String("[[")) && text.endsWith(QLatin1String("]]")); }

// Every name, description and value that the window and its controls give
// assistive technology, with where each was found.
void Spoken(QAccessibleInterface* accessible, const QString& where, QList<QPair<QString, QString>>& found) {
  if (accessible == nullptr) return;
  for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
    const QString text = accessible->text(kind);
    if (!text.isEmpty()) found.append({where, text});
  }
  for (int i = 0; i < accessible->childCount(); ++i) {
    Spoken(accessible->child(i), where + QStringLiteral("/") + QString::number(i), found);
  }
}

// The keys that press the stock place and the deck, as assistive technology
// is told of them.
QStringList PressKeys(const Form1& form) {
  QStringList keys;
  for (QWidget* place : {static_cast<QWidget*>(&Pic(form, kStockPlace)), static_cast<QWidget*>(&NewCard(form))}) {
    QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(place)->actionInterface();
    keys += actions->keyBindingsForAction(QAccessibleActionInterface::pressAction());
  }
  return keys;
}

// A key's name as Qt's own catalogue of a language gives it, read apart
// from what the game loads; empty without that catalogue. Some keep the
// English name: Russian, Ukrainian, Polish and Czech say "PgDown", Japanese
// and Korean "Space" too.
QString QtKeyName(const QString& language, const QString& english) {
  QTranslator qt;
  if (!qt.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return {};
  }
  const QString name = qt.translate("QShortcut", qPrintable(english));
  return name.isEmpty() ? english : name;
}

}  // namespace

class TranslatedWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The English texts first, then the catalogues of the locale's language.
  void initTestCase() {
    language_ = qEnvironmentVariable("ZARIMBO_LANGUAGE");
    QVERIFY2(!language_.isEmpty(), "ZARIMBO_LANGUAGE names no language");
    pseudo_ = language_ == kPseudoLanguage;
    {
      const std::unique_ptr<Form1> form = SilentTable();
      englishMenus_ = MenuTexts(*form);
      englishLabel_ = lblLeft(*form).text();
      englishRules_ = RulesBox(*form);
      englishKeys_ = PressKeys(*form);
    }
    englishQt_ = QtContextMenu();
    InstallTranslations(ProgramFolder());
    form_ = SilentTable();
  }

  void cleanupTestCase() { form_.reset(); }

  // The count label, each menu and each command in its own words.
  void menusAndLabelInTheLanguage() {
    const QString label = lblLeft(*form_).text();
    QVERIFY2(pseudo_ ? label == QStringLiteral("[[%1]]").arg(englishLabel_) : label != englishLabel_,
             qPrintable(label));
    const QStringList menus = MenuTexts(*form_);
    QCOMPARE(menus.size(), englishMenus_.size());
    for (qsizetype i = 0; i < menus.size(); ++i) {
      if (pseudo_) {
        QCOMPARE(menus[i], QStringLiteral("[[%1]]").arg(englishMenus_[i]));
      } else if (!kEnglishWords.value(language_).contains(englishMenus_[i])) {
        QVERIFY2(menus[i] != englishMenus_[i], qPrintable(menus[i] + " is left in English"));
      }
    }
  }

  // Alt and a letter opens a menu, and a letter picks a command in it: each
  // entry has one letter, none shared within its menu.
  void mnemonicsUniqueInEachMenu() {
    for (const QList<QAction*>& menu : Menus(*form_)) {
      QSet<QKeySequence> letters;
      for (const QAction* action : menu) {
        const QKeySequence letter = QKeySequence::mnemonic(action->text());
        QVERIFY2(!letter.isEmpty(), qPrintable(action->text() + " has no mnemonic"));
        QVERIFY2(action->text().count(QLatin1Char('&')) == 1, qPrintable(action->text() + " has more than one &"));
        QVERIFY2(!letters.contains(letter), qPrintable(action->text() + " shares its mnemonic in its menu"));
        letters.insert(letter);
      }
    }
  }

  void labelFits_data() {
    QTest::addColumn<qreal>("ratio");
    // At 96 dots per inch the table's pixels are the screen's; at 120 Qt
    // draws every pixel as 1.25 of the screen's, the label's text with it.
    QTest::newRow("96 dpi") << 1.0;
    QTest::newRow("120 dpi") << 1.25;
  }

  // The count label is 105 x 17 pixels: every caption it can show lies
  // inside it, with bare table at both ends and under it, not cut off.
  void labelFits() {
    if (pseudo_) QSKIP("the pseudo-translation makes every text longer, and that is all it is for");
    QFETCH(qreal, ratio);
    QLabel& label = lblLeft(*form_);
    QStringList captions{label.text()};
    // A press on the covered apex writes the count as it stands.
    for (int16_t left = 0; left <= 28; ++left) {
      GameState state;
      state.DeckCount = kCardsInPack;
      state.RemovedCount = kPyramidCards - left;
      form_->game().SetState(state);
      form_->Pic_Click(0);
      captions.append(label.text());
    }
    for (const QString& caption : captions) {
      label.setText(caption);
      const QRect ink = Ink(label, ratio);
      const QRect inside = QRect(QPoint(0, 0), label.size() * ratio).adjusted(1, 0, -1, -1);
      QVERIFY2(!ink.isEmpty(), qPrintable(caption + " shows nothing"));
      QVERIFY2(inside.contains(ink), qPrintable(QStringLiteral("%1 reaches the label's edge: its ink %2,%3 %4x%5")
                                                    .arg(caption)
                                                    .arg(ink.x())
                                                    .arg(ink.y())
                                                    .arg(ink.width())
                                                    .arg(ink.height())));
    }
  }

  // The rules box's title and text, each line of the text in the language.
  void rulesBoxInTheLanguage() {
    const QStringList box = RulesBox(*form_);
    QCOMPARE(box.size(), 2);
    const QStringList lines = box[1].split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), englishRules_[1].split(QStringLiteral("\r\n")).size());
    if (pseudo_) {
      QVERIFY2(Wrapped(box[0]), qPrintable(box[0]));
      for (const QString& line : lines) QVERIFY2(Wrapped(line), qPrintable(line));
    } else {
      QVERIFY2(box[0] != englishRules_[0], qPrintable(box[0]));
      QVERIFY2(box[1] != englishRules_[1], qPrintable(box[1]));
    }
  }

  // Qt's own texts, which the rules box's button and context menus show,
  // speak the game's language; under the pseudo-translation, which is
  // English to Qt, they stay Qt's English.
  void qtTextsInTheGamesLanguage() {
    const QStringList texts = QtContextMenu();
    QCOMPARE(texts.size(), englishQt_.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
      if (pseudo_) {
        QCOMPARE(texts[i], englishQt_[i]);
      } else {
        QVERIFY2(texts[i] != englishQt_[i], qPrintable(texts[i] + " is left in English"));
      }
    }
  }

  // The keys named to assistive technology are named as Qt's catalogue of
  // the language names them, which the pseudo-translation leaves in English.
  void keyNamesInTheGamesLanguage() {
    const QStringList keys = PressKeys(*form_);
    QCOMPARE(keys.size(), englishKeys_.size());
    for (qsizetype i = 0; i < keys.size(); ++i) {
      if (pseudo_) {
        QCOMPARE(keys[i], englishKeys_[i]);
      } else {
        const QString qtName = QtKeyName(language_, englishKeys_[i]);
        QVERIFY2(!qtName.isEmpty(), qPrintable("Qt has no catalogue of " + language_));
        QCOMPARE(keys[i], qtName);
      }
    }
  }

  // After a deal and a click, which rewrites the label and names the cards:
  // every text on the table, in the menus and told to assistive technology
  // is wrapped. Only the program's name is the same in every language.
  void noTextEscapesTranslation() {
    if (!pseudo_) QSKIP("only the pseudo-translation marks every translated text");
    form_->mnuGame_Click();
    form_->Pic_Click(27);
    QVERIFY(lblLeft(*form_).text() != QStringLiteral("[[Cards Left]]"));
    QList<QPair<QString, QString>> found;
    for (const QLabel* label : form_->findChildren<QLabel*>()) found.append({QStringLiteral("label"), label->text()});
    for (const QString& text : MenuTexts(*form_)) found.append({QStringLiteral("menu"), text});
    Spoken(QAccessible::queryAccessibleInterface(form_.get()), QStringLiteral("window"), found);
    for (QAction* entry : form_->menuBar()->actions()) {
      Spoken(QAccessible::queryAccessibleInterface(entry->menu()), entry->text(), found);
    }
    QVERIFY(found.size() > kCardPlaces);
    const QString programName = QString::fromLatin1(kProgramName);
    for (const auto& [where, text] : found) {
      if (text == programName) continue;
      QVERIFY2(Wrapped(text), qPrintable(QStringLiteral("%1: '%2' escaped translation").arg(where, text)));
    }
  }

 private:
  QString language_;
  bool pseudo_ = false;
  QStringList englishMenus_;
  QString englishLabel_;
  QStringList englishRules_;
  QStringList englishQt_;
  QStringList englishKeys_;
  std::unique_ptr<Form1> form_;
};

QTEST_MAIN(TranslatedWindowTest)
#include "test_translated_window.moc"
