<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CardFace</name>
    <message>
        <source>cannot load card picture %1: %2</source>
        <extracomment>An error that ends the game: %1 is the card picture&apos;s file, %2 why it cannot be read.</extracomment>
        <translation>Kartenbild %1 kann nicht geladen werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>the file is %1 bytes, more than the %2 of a card face</source>
        <extracomment>Why a card picture cannot be read: %1 is the file&apos;s size in bytes, and the plural follows it; %2 is the most bytes a card face may have.</extracomment>
        <translation>
            <numerusform>die Datei ist %1 Byte groß; ein Kartenbild darf höchstens %2 Byte groß sein</numerusform>
            <numerusform>die Datei ist %1 Byte groß; ein Kartenbild darf höchstens %2 Byte groß sein</numerusform>
        </translation>
    </message>
    <message>
        <source>truncated: the file ends before its picture does</source>
        <translation>abgeschnitten: die Datei endet vor ihrem Bild</translation>
    </message>
    <message numerus="yes">
        <source>the picture is %1 x %2 pixels, more than the %3 x %3 of a card face</source>
        <extracomment>Why a card picture cannot be read: the picture is %1 pixels wide and %2 high, and the plural follows the height, the number next to the word; a card face may be at most %3 x %3 pixels.</extracomment>
        <translation>
            <numerusform>das Bild ist %1 x %2 Pixel groß; ein Kartenbild darf höchstens %3 x %3 Pixel groß sein</numerusform>
            <numerusform>das Bild ist %1 x %2 Pixel groß; ein Kartenbild darf höchstens %3 x %3 Pixel groß sein</numerusform>
        </translation>
    </message>
    <message>
        <source>damaged: the picture&apos;s data cannot be decoded whole</source>
        <extracomment>Why a card picture cannot be read: the compressed data of its pixels is spoilt, or ends before its last pixel, although the file goes on.</extracomment>
        <translation>beschädigt: die Daten des Bildes lassen sich nicht vollständig dekodieren</translation>
    </message>
    <message>
        <source>the picture&apos;s LZW minimum code size is %1, more than the %2 of a GIF</source>
        <extracomment>Why a card picture cannot be read: %1 is the LZW minimum code size that the GIF file gives its picture, the number of bits its compressed codes start from; a GIF may give at most %2.</extracomment>
        <translation>die minimale LZW-Codegröße des Bildes ist %1; ein GIF erlaubt höchstens %2</translation>
    </message>
</context>
<context>
    <name>CardName</name>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 is its rank, %2 its suit, as in &quot;Seven of Hearts&quot;.</extracomment>
        <translation>%2 %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A pyramid patience card game.</source>
        <translation>Eine Patience mit Karten, die als Pyramide liegen.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
</context>
<context>
    <name>DisplayOpening</name>
    <message>
        <source>cannot connect to the X server at %1</source>
        <translation>keine Verbindung zum X-Server unter %1</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>cannot connect to the X server at DISPLAY %1</source>
        <translation>keine Verbindung zum X-Server unter DISPLAY %1</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR ist nicht gesetzt</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set, and no compositor at %1</source>
        <translation>WAYLAND_DISPLAY ist nicht gesetzt, und unter %1 ist kein Compositor</translation>
    </message>
    <message>
        <source>no compositor at %1</source>
        <translation>kein Compositor unter %1</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland plugin is not installed (package qt6-wayland)</source>
        <translation>das Wayland-Plugin von Qt ist nicht installiert (Paket qt6-wayland)</translation>
    </message>
    <message>
        <source>no such Qt platform plugin</source>
        <translation>dieses Plattform-Plugin hat Qt nicht</translation>
    </message>
    <message>
        <source>it did not start</source>
        <translation>es ist nicht gestartet</translation>
    </message>
    <message>
        <source>cannot open a display: %1</source>
        <extracomment>An error that ends the game: %1 names each window system tried and why it did not open.</extracomment>
        <translation>keine Anzeige lässt sich öffnen: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A reason and, in brackets, the system&apos;s own word for it.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One window system tried: %1 is its name, as in &quot;X11&quot; or &quot;Wayland&quot;, %2 why it did not open.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the parts of the report of a display that did not open, one for each window system tried.</extracomment>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>unknown exception</source>
        <translation>unbekannte Ausnahme</translation>
    </message>
    <message>
        <source>internal error: %1</source>
        <extracomment>An error that ends the game: %1 says what went wrong.</extracomment>
        <translation>interner Fehler: %1</translation>
    </message>
    <message>
        <source>internal error: the program was ended</source>
        <translation>interner Fehler: das Programm wurde beendet</translation>
    </message>
</context>
<context>
    <name>OwnTitleBar</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>RulesText</name>
    <message>
        <source>The rules are simple, Click two cards,</source>
        <extracomment>The rules box shows its ten lines one under another; a sentence may run on into the next line.</extracomment>
        <translation>Die Regeln sind einfach: Klicke zwei Karten an;</translation>
    </message>
    <message>
        <source>if the value is 13 togheter they are gone</source>
        <translation>ergeben ihre Werte zusammen 13, sind sie weg.</translation>
    </message>
    <message>
        <source>You can click cards in both the pyramide and outside it.</source>
        <translation>Du kannst Karten in der Pyramide und außerhalb von ihr anklicken.</translation>
    </message>
    <message>
        <source>But only if they are free.</source>
        <translation>Aber nur, wenn sie frei sind.</translation>
    </message>
    <message>
        <source>You get new cards by clicking the deck with the backside up.</source>
        <translation>Neue Karten bekommst du, indem du den verdeckten Stapel anklickst.</translation>
    </message>
    <message>
        <source>You throw three cards at the time, the last cards if they</source>
        <extracomment>The sentence runs on into the next line.</extracomment>
        <translation>Du drehst drei Karten auf einmal um; die letzten Karten kommen,</translation>
    </message>
    <message>
        <source>are less then 3 goes to beginning of the deck.</source>
        <translation>wenn es weniger als 3 sind, an den Anfang des Stapels.</translation>
    </message>
    <message>
        <source>You may &apos;Flip&apos; the deck as long as you want and can get</source>
        <extracomment>The sentence runs on into the next line.</extracomment>
        <translation>Du darfst den Stapel so oft „umdrehen“, wie du willst, und kannst</translation>
    </message>
    <message>
        <source>some cards out from the pyramide.</source>
        <translation>so Karten aus der Pyramide holen.</translation>
    </message>
    <message>
        <source>Try to get as many cards as possible out from the pyramide.</source>
        <translation>Versuche, so viele Karten wie möglich aus der Pyramide zu holen.</translation>
    </message>
</context>
<context>
    <name>SpokenPlay</name>
    <message>
        <source>. </source>
        <extracomment>Ends one sentence of a spoken message and starts the next.</extracomment>
        <translation>. </translation>
    </message>
    <message>
        <source>%1 no longer chosen</source>
        <extracomment>Said when the card chosen towards a pair is chosen no more. %1 is the card.</extracomment>
        <translation>%1 nicht mehr ausgewählt</translation>
    </message>
    <message>
        <source>Stock: %1</source>
        <extracomment>Said when the stock place shows a new card. %1 is the card.</extracomment>
        <translation>Aufgedeckt: %1</translation>
    </message>
    <message>
        <source>The stock place is empty</source>
        <extracomment>Said when the stock place has been left without a card.</extracomment>
        <translation>Der Platz der aufgedeckten Karte ist leer</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <extracomment>Said when a king has been removed. %1 is the king.</extracomment>
        <translation>%1 entfernt</translation>
    </message>
    <message>
        <source>%1 and %2 removed</source>
        <extracomment>Said when a pair that makes 13 has been removed. %1 and %2 are the two cards.</extracomment>
        <translation>%1 und %2 entfernt</translation>
    </message>
    <message>
        <source>%1 and %2 do not make 13</source>
        <extracomment>Said when two cards chosen do not add up to 13. %1 and %2 are the cards.</extracomment>
        <translation>%1 und %2 ergeben nicht 13</translation>
    </message>
    <message>
        <source>%1 is covered</source>
        <extracomment>Said when a card that another card lies on is pressed. %1 is the card.</extracomment>
        <translation>%1 ist blockiert</translation>
    </message>
    <message>
        <source>Press %1 for a new game</source>
        <extracomment>Tells a player how to begin before anything is dealt. %1 is the key of New Game.</extracomment>
        <translation>Drücke %1 für ein neues Spiel</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <extracomment>Said when a card is chosen as the first of a pair. %1 is the card.</extracomment>
        <translation>%1 ausgewählt</translation>
    </message>
    <message>
        <source>The stock is empty</source>
        <extracomment>Said when the deck is pressed and no stock card is left to turn.</extracomment>
        <translation>Der Stapel ist leer</translation>
    </message>
    <message>
        <source>Free, row %1, card %2</source>
        <extracomment>A pyramid card that may be played: %1 is its row from the top, %2 its place in the row from the left.</extracomment>
        <translation>Frei, Reihe %1, Karte %2</translation>
    </message>
    <message>
        <source>Covered, row %1, card %2</source>
        <extracomment>A pyramid card that a card of the row below still lies on: %1 is its row, %2 its place in the row.</extracomment>
        <translation>Blockiert, Reihe %1, Karte %2</translation>
    </message>
    <message>
        <source>Stock place</source>
        <extracomment>What the face-up stock place is, said after its card&apos;s name.</extracomment>
        <translation>Platz der aufgedeckten Karte</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 cards left</source>
        <extracomment>Said after cards were removed: %n is how many of the pyramid&apos;s %1 cards are left.</extracomment>
        <translation>
            <numerusform>%n von %1 Karten übrig</numerusform>
            <numerusform>%n von %1 Karten übrig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game. %n cards</source>
        <extracomment>Said when a new game has been dealt. %n is the number of cards in the pyramid.</extracomment>
        <translation>
            <numerusform>Neues Spiel. %n Karte</numerusform>
            <numerusform>Neues Spiel. %n Karten</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Joins the cards of a list but the last.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>list</comment>
        <extracomment>Ends a list of cards: %1 is all but the last card, %2 the last.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Frees %1</source>
        <extracomment>Said after a removal of the cards it left free to play. %1 is one card, or a list of them.</extracomment>
        <translation>Gibt %1 frei</translation>
    </message>
</context>
<context>
    <name>zarimbo::Form1</name>
    <message>
        <source>Deck</source>
        <translation>Stapel</translation>
    </message>
    <message>
        <source>Cards Left</source>
        <extracomment>The count label before the first card is clicked.</extracomment>
        <translation>Karten übrig</translation>
    </message>
    <message>
        <source>Discard pile</source>
        <translation>Ablagestapel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regeln</translation>
    </message>
    <message numerus="yes">
        <source>Cards left %n</source>
        <extracomment>The count label: %n is how many of the pyramid&apos;s 28 cards are left.</extracomment>
        <translation>
            <numerusform>Übrig: %n</numerusform>
            <numerusform>Übrig: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zarimbo::PictureBox</name>
    <message>
        <source>Empty card place</source>
        <translation>Leerer Kartenplatz</translation>
    </message>
</context>
<context>
    <name>zarimbo::RulesBox</name>
    <message>
        <source>%1 Rules</source>
        <extracomment>The rules box&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>%1-Regeln</translation>
    </message>
</context>
</TS>
