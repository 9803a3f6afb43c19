// Writes a pseudo-translation of a .ts file: every text translated as
// itself between [[ and ]], mnemonic and placeholders kept. A game that
// runs under it shows at once any text that did not go through a
// translation: it lacks the brackets.
//
//   pseudo_translation IN.ts OUT.ts LANGUAGE
#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdio>

namespace {

QString Wrapped(const QString& text) { return QStringLiteral("[[") + text + QStringLiteral("]]"); }

// Copies the file element by element; each message's translation, or each
// of its plural forms, becomes its wrapped source text.
bool Translate(QXmlStreamReader& in, QXmlStreamWriter& out, const QString& language) {
  QString source;
  bool numerus = false;
  while (!in.atEnd()) {
    in.readNext();
    if (in.isStartElement() && in.name() == QLatin1String("TS")) {
      out.writeStartElement(QStringLiteral("TS"));
      out.writeAttribute(QStringLiteral("version"), in.attributes().value(QLatin1String("version")).toString());
      out.writeAttribute(QStringLiteral("language"), language);
    } else if (in.isStartElement() && in.name() == QLatin1String("source")) {
      source = in.readElementText();
      out.writeTextElement(QStringLiteral("source"), source);
    } else if (in.isStartElement() && in.name() == QLatin1String("translation") && numerus) {
      // Its plural forms follow.
      out.writeStartElement(QStringLiteral("translation"));
    } else if (in.isStartElement() &&
               (in.name() == QLatin1String("translation") || in.name() == QLatin1String("numerusform"))) {
      const QString name = in.name().toString();
      in.readElementText(QXmlStreamReader::IncludeChildElements);
      out.writeTextElement(name, Wrapped(source));
    } else if (in.isStartElement()) {
      if (in.name() == QLatin1String("message")) {
        numerus = in.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
      }
      out.writeStartElement(in.name().toString());
      out.writeAttributes(in.attributes());
    } else if (in.isEndElement()) {
      out.writeEndElement();
    } else if (in.isCharacters() && !in.isWhitespace()) {
      out.writeCharacters(in.text().toString());
    }
  }
  return !in.hasError();
}

}  // namespace

int main(int argc, char* argv[]) {
  const QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() != 4) {
    std::fputs("usage: pseudo_translation IN.ts OUT.ts LANGUAGE\n", stderr);
    return 2;
  }
  QFile inFile(args[1]);
  QFile outFile(args[2]);
  if (!inFile.open(QIODevice::ReadOnly) || !outFile.open(QIODevice::WriteOnly)) {
    std::fprintf(stderr, "pseudo_translation: cannot open %s or %s\n", qPrintable(args[1]), qPrintable(args[2]));
    return 1;
  }
  QXmlStreamReader in(&inFile);
  QXmlStreamWriter out(&outFile);
  out.setAutoFormatting(true);
  out.writeStartDocument();
  if (!Translate(in, out, args[3])) {
    std::fprintf(stderr, "pseudo_translation: %s: %s\n", qPrintable(args[1]), qPrintable(in.errorString()));
    return 1;
  }
  out.writeEndDocument();
  return 0;
}
