<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>CardFace</name>
    <message>
        <source>cannot load card picture %1: %2</source>
        <extracomment>An error that ends the game: %1 is the card picture&apos;s file, %2 why it cannot be read.</extracomment>
        <translation>nelze načíst obrázek karty %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>the file is %1 bytes, more than the %2 of a card face</source>
        <extracomment>Why a card picture cannot be read: %1 is the file&apos;s size in bytes, and the plural follows it; %2 is the most bytes a card face may have.</extracomment>
        <translation>
            <numerusform>soubor má %1 bajt; obrázek karty smí mít nejvýše %2 bajtů</numerusform>
            <numerusform>soubor má %1 bajty; obrázek karty smí mít nejvýše %2 bajtů</numerusform>
            <numerusform>soubor má %1 bajtů; obrázek karty smí mít nejvýše %2 bajtů</numerusform>
        </translation>
    </message>
    <message>
        <source>truncated: the file ends before its picture does</source>
        <translation>soubor je zkrácený: končí dřív než jeho obrázek</translation>
    </message>
    <message numerus="yes">
        <source>the picture is %1 x %2 pixels, more than the %3 x %3 of a card face</source>
        <extracomment>Why a card picture cannot be read: the picture is %1 pixels wide and %2 high, and the plural follows the height, the number next to the word; a card face may be at most %3 x %3 pixels.</extracomment>
        <translation>
            <numerusform>rozměry obrázku v pixelech jsou %1 x %2; obrázek karty smí mít nejvýše %3 x %3</numerusform>
            <numerusform>rozměry obrázku v pixelech jsou %1 x %2; obrázek karty smí mít nejvýše %3 x %3</numerusform>
            <numerusform>rozměry obrázku v pixelech jsou %1 x %2; obrázek karty smí mít nejvýše %3 x %3</numerusform>
        </translation>
    </message>
    <message>
        <source>damaged: the picture&apos;s data cannot be decoded whole</source>
        <extracomment>Why a card picture cannot be read: the compressed data of its pixels is spoilt, or ends before its last pixel, although the file goes on.</extracomment>
        <translation>poškozený: data obrázku nelze dekódovat celá</translation>
    </message>
    <message>
        <source>the picture&apos;s LZW minimum code size is %1, more than the %2 of a GIF</source>
        <extracomment>Why a card picture cannot be read: %1 is the LZW minimum code size that the GIF file gives its picture, the number of bits its compressed codes start from; a GIF may give at most %2.</extracomment>
        <translation>minimální velikost kódu LZW obrázku je %1; GIF dovoluje nejvýše %2</translation>
    </message>
</context>
<context>
    <name>CardName</name>
    <message>
        <source>Ace</source>
        <translation>Eso</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dvojka</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trojka</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Čtyřka</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Pětka</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Šestka</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sedmička</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Osmička</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Devítka</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Desítka</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Kluk</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dáma</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Král</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>křížů</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>kár</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>srdcí</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>pik</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 is its rank, %2 its suit, as in &quot;Seven of Hearts&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A pyramid patience card game.</source>
        <translation>Pasiáns s kartami rozloženými do pyramidy.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>neznámá volba „%1“</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>neočekávaný argument „%1“</translation>
    </message>
</context>
<context>
    <name>DisplayOpening</name>
    <message>
        <source>cannot connect to the X server at %1</source>
        <translation>nelze se připojit k X serveru na adrese %1</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>proměnná DISPLAY není nastavena</translation>
    </message>
    <message>
        <source>cannot connect to the X server at DISPLAY %1</source>
        <translation>nelze se připojit k X serveru na adrese %1 z DISPLAY</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>proměnná XDG_RUNTIME_DIR není nastavena</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set, and no compositor at %1</source>
        <translation>proměnná WAYLAND_DISPLAY není nastavena a na adrese %1 není žádný kompozitor</translation>
    </message>
    <message>
        <source>no compositor at %1</source>
        <translation>na adrese %1 není žádný kompozitor</translation>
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
        <source>Qt&apos;s Wayland plugin is not installed (package qt6-wayland)</source>
        <translation>zásuvný modul Wayland pro Qt není nainstalován (balíček qt6-wayland)</translation>
    </message>
    <message>
        <source>no such Qt platform plugin</source>
        <translation>takový zásuvný modul platformy Qt nemá</translation>
    </message>
    <message>
        <source>it did not start</source>
        <translation>spuštění se nezdařilo</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the parts of the report of a display that did not open, one for each window system tried.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>cannot open a display: %1</source>
        <extracomment>An error that ends the game: %1 names each window system tried and why it did not open.</extracomment>
        <translation>nelze otevřít displej: %1</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>unknown exception</source>
        <translation>neznámá výjimka</translation>
    </message>
    <message>
        <source>internal error: %1</source>
        <extracomment>An error that ends the game: %1 says what went wrong.</extracomment>
        <translation>vnitřní chyba: %1</translation>
    </message>
    <message>
        <source>internal error: the program was ended</source>
        <translation>vnitřní chyba: program byl ukončen</translation>
    </message>
</context>
<context>
    <name>OwnTitleBar</name>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>not a regular file</source>
        <translation>není to běžný soubor</translation>
    </message>
</context>
<context>
    <name>RulesText</name>
    <message>
        <source>The rules are simple, Click two cards,</source>
        <extracomment>The rules box shows its ten lines one under another; a sentence may run on into the next line.</extracomment>
        <translation>Pravidla jsou jednoduchá: klikněte na dvě karty;</translation>
    </message>
    <message>
        <source>if the value is 13 togheter they are gone</source>
        <translation>dají-li jejich hodnoty dohromady 13, zmizí.</translation>
    </message>
    <message>
        <source>You can click cards in both the pyramide and outside it.</source>
        <translation>Klikat můžete na karty v pyramidě i mimo ni.</translation>
    </message>
    <message>
        <source>But only if they are free.</source>
        <translation>Ale jen tehdy, když jsou volné.</translation>
    </message>
    <message>
        <source>You get new cards by clicking the deck with the backside up.</source>
        <translation>Nové karty dostanete kliknutím na balíček otočený rubem nahoru.</translation>
    </message>
    <message>
        <source>You throw three cards at the time, the last cards if they</source>
        <extracomment>The sentence runs on into the next line.</extracomment>
        <translation>Otáčíte tři karty najednou; poslední karty, je-li jich</translation>
    </message>
    <message>
        <source>are less then 3 goes to beginning of the deck.</source>
        <translation>méně než 3, jdou na začátek balíčku.</translation>
    </message>
    <message>
        <source>You may &apos;Flip&apos; the deck as long as you want and can get</source>
        <extracomment>The sentence runs on into the next line.</extracomment>
        <translation>Balíček smíte „otáčet“, kolikrát chcete, a dostat tak</translation>
    </message>
    <message>
        <source>some cards out from the pyramide.</source>
        <translation>z pyramidy další karty.</translation>
    </message>
    <message>
        <source>Try to get as many cards as possible out from the pyramide.</source>
        <translation>Snažte se dostat z pyramidy co nejvíce karet.</translation>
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
        <translation>Výběr zrušen: %1</translation>
    </message>
    <message>
        <source>Stock: %1</source>
        <extracomment>Said when the stock place shows a new card. %1 is the card.</extracomment>
        <translation>Odkrytá karta: %1</translation>
    </message>
    <message>
        <source>The stock place is empty</source>
        <extracomment>Said when the stock place has been left without a card.</extracomment>
        <translation>Místo odkryté karty je prázdné</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 cards left</source>
        <extracomment>Said after cards were removed: %n is how many of the pyramid&apos;s %1 cards are left.</extracomment>
        <translation>
            <numerusform>Zbývá %n karta z %1</numerusform>
            <numerusform>Zbývají %n karty z %1</numerusform>
            <numerusform>Zbývá %n karet z %1</numerusform>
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
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <extracomment>Said when a king has been removed. %1 is the king.</extracomment>
        <translation>Odebráno: %1</translation>
    </message>
    <message>
        <source>%1 and %2 removed</source>
        <extracomment>Said when a pair that makes 13 has been removed. %1 and %2 are the two cards.</extracomment>
        <translation>Odebráno: %1 a %2</translation>
    </message>
    <message>
        <source>Frees %1</source>
        <extracomment>Said after a removal of the cards it left free to play. %1 is one card, or a list of them.</extracomment>
        <translation>Uvolněno: %1</translation>
    </message>
    <message>
        <source>%1 and %2 do not make 13</source>
        <extracomment>Said when two cards chosen do not add up to 13. %1 and %2 are the cards.</extracomment>
        <translation>%1 a %2 nedávají dohromady 13</translation>
    </message>
    <message>
        <source>%1 is covered</source>
        <extracomment>Said when a card that another card lies on is pressed. %1 is the card.</extracomment>
        <translation>Karta je překrytá: %1</translation>
    </message>
    <message>
        <source>The stock is empty</source>
        <extracomment>Said when the deck is pressed and no stock card is left to turn.</extracomment>
        <translation>Balíček je prázdný</translation>
    </message>
    <message>
        <source>Press %1 for a new game</source>
        <extracomment>Tells a player how to begin before anything is dealt. %1 is the key of New Game.</extracomment>
        <translation>Novou hru začnete stisknutím %1</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <extracomment>Said when a card is chosen as the first of a pair. %1 is the card.</extracomment>
        <translation>Vybráno: %1</translation>
    </message>
    <message numerus="yes">
        <source>New game. %n cards</source>
        <extracomment>Said when a new game has been dealt. %n is the number of cards in the pyramid.</extracomment>
        <translation>
            <numerusform>Nová hra. %n karta</numerusform>
            <numerusform>Nová hra. %n karty</numerusform>
            <numerusform>Nová hra. %n karet</numerusform>
        </translation>
    </message>
    <message>
        <source>Free, row %1, card %2</source>
        <extracomment>A pyramid card that may be played: %1 is its row from the top, %2 its place in the row from the left.</extracomment>
        <translation>Volná karta, řada %1, místo %2</translation>
    </message>
    <message>
        <source>Covered, row %1, card %2</source>
        <extracomment>A pyramid card that a card of the row below still lies on: %1 is its row, %2 its place in the row.</extracomment>
        <translation>Překrytá karta, řada %1, místo %2</translation>
    </message>
    <message>
        <source>Stock place</source>
        <extracomment>What the face-up stock place is, said after its card&apos;s name.</extracomment>
        <translation>Místo odkryté karty</translation>
    </message>
</context>
<context>
    <name>zarimbo::Form1</name>
    <message>
        <source>Deck</source>
        <translation>Balíček</translation>
    </message>
    <message>
        <source>Cards Left</source>
        <extracomment>The count label before the first card is clicked.</extracomment>
        <translation>Zbývá karet</translation>
    </message>
    <message>
        <source>Discard pile</source>
        <translation>Odhozené karty</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nová hra</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Pravidla</translation>
    </message>
    <message numerus="yes">
        <source>Cards left %n</source>
        <extracomment>The count label: %n is how many of the pyramid&apos;s 28 cards are left.</extracomment>
        <translation>
            <numerusform>Zbývá: %n</numerusform>
            <numerusform>Zbývá: %n</numerusform>
            <numerusform>Zbývá: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zarimbo::PictureBox</name>
    <message>
        <source>Empty card place</source>
        <translation>Prázdné místo pro kartu</translation>
    </message>
</context>
<context>
    <name>zarimbo::RulesBox</name>
    <message>
        <source>%1 Rules</source>
        <extracomment>The rules box&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Pravidla hry %1</translation>
    </message>
</context>
</TS>
