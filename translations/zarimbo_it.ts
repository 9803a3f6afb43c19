<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CardFace</name>
    <message>
        <source>cannot load card picture %1: %2</source>
        <extracomment>An error that ends the game: %1 is the card picture&apos;s file, %2 why it cannot be read.</extracomment>
        <translation>impossibile caricare l&apos;immagine di carta %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>the file is %1 bytes, more than the %2 of a card face</source>
        <extracomment>Why a card picture cannot be read: %1 is the file&apos;s size in bytes, and the plural follows it; %2 is the most bytes a card face may have.</extracomment>
        <translation>
            <numerusform>il file è di %1 byte; un&apos;immagine di carta non può superare i %2 byte</numerusform>
            <numerusform>il file è di %1 byte; un&apos;immagine di carta non può superare i %2 byte</numerusform>
        </translation>
    </message>
    <message>
        <source>truncated: the file ends before its picture does</source>
        <translation>troncato: il file termina prima che la sua immagine sia completa</translation>
    </message>
    <message numerus="yes">
        <source>the picture is %1 x %2 pixels, more than the %3 x %3 of a card face</source>
        <extracomment>Why a card picture cannot be read: the picture is %1 pixels wide and %2 high, and the plural follows the height, the number next to the word; a card face may be at most %3 x %3 pixels.</extracomment>
        <translation>
            <numerusform>l&apos;immagine è di %1 x %2 pixel; un&apos;immagine di carta non può superare i %3 x %3 pixel</numerusform>
            <numerusform>l&apos;immagine è di %1 x %2 pixel; un&apos;immagine di carta non può superare i %3 x %3 pixel</numerusform>
        </translation>
    </message>
    <message>
        <source>damaged: the picture&apos;s data cannot be decoded whole</source>
        <extracomment>Why a card picture cannot be read: the compressed data of its pixels is spoilt, or ends before its last pixel, although the file goes on.</extracomment>
        <translation>danneggiata: i dati dell&apos;immagine non si possono decodificare per intero</translation>
    </message>
    <message>
        <source>the picture&apos;s LZW minimum code size is %1, more than the %2 of a GIF</source>
        <extracomment>Why a card picture cannot be read: %1 is the LZW minimum code size that the GIF file gives its picture, the number of bits its compressed codes start from; a GIF may give at most %2.</extracomment>
        <translation>la dimensione minima del codice LZW dell&apos;immagine è %1; un GIF ne ammette al massimo %2</translation>
    </message>
</context>
<context>
    <name>CardName</name>
    <message>
        <source>Ace</source>
        <translation>Asso</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tre</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quattro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinque</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sei</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sette</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Otto</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nove</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dieci</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Fante</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Donna</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Re</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>fiori</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>quadri</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>cuori</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>picche</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 is its rank, %2 its suit, as in &quot;Seven of Hearts&quot;.</extracomment>
        <translation>%1 di %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A pyramid patience card game.</source>
        <translation>Un solitario di carte disposte a piramide.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso «%1»</translation>
    </message>
</context>
<context>
    <name>DisplayOpening</name>
    <message>
        <source>cannot connect to the X server at %1</source>
        <translation>impossibile connettersi al server X su %1</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY non è impostata</translation>
    </message>
    <message>
        <source>cannot connect to the X server at DISPLAY %1</source>
        <translation>impossibile connettersi al server X su DISPLAY %1</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR non è impostata</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set, and no compositor at %1</source>
        <translation>WAYLAND_DISPLAY non è impostata e non c&apos;è nessun compositor su %1</translation>
    </message>
    <message>
        <source>no compositor at %1</source>
        <translation>nessun compositor su %1</translation>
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
        <translation>il plugin Wayland di Qt non è installato (pacchetto qt6-wayland)</translation>
    </message>
    <message>
        <source>no such Qt platform plugin</source>
        <translation>Qt non ha un plugin di piattaforma con questo nome</translation>
    </message>
    <message>
        <source>it did not start</source>
        <translation>non si è avviato</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the parts of the report of a display that did not open, one for each window system tried.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>cannot open a display: %1</source>
        <extracomment>An error that ends the game: %1 names each window system tried and why it did not open.</extracomment>
        <translation>impossibile aprire un display: %1</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>unknown exception</source>
        <translation>eccezione sconosciuta</translation>
    </message>
    <message>
        <source>internal error: %1</source>
        <extracomment>An error that ends the game: %1 says what went wrong.</extracomment>
        <translation>errore interno: %1</translation>
    </message>
    <message>
        <source>internal error: the program was ended</source>
        <translation>errore interno: il programma è stato terminato</translation>
    </message>
</context>
<context>
    <name>OwnTitleBar</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
</context>
<context>
    <name>RulesText</name>
    <message>
        <source>The rules are simple, Click two cards,</source>
        <extracomment>The rules box shows its ten lines one under another; a sentence may run on into the next line.</extracomment>
        <translation>Le regole sono semplici: fai clic su due carte;</translation>
    </message>
    <message>
        <source>if the value is 13 togheter they are gone</source>
        <translation>se insieme valgono 13, se ne vanno.</translation>
    </message>
    <message>
        <source>You can click cards in both the pyramide and outside it.</source>
        <translation>Puoi fare clic sulle carte sia nella piramide sia fuori da essa.</translation>
    </message>
    <message>
        <source>But only if they are free.</source>
        <translation>Ma solo se sono libere.</translation>
    </message>
    <message>
        <source>You get new cards by clicking the deck with the backside up.</source>
        <translation>Prendi carte nuove facendo clic sul mazzo coperto.</translation>
    </message>
    <message>
        <source>You throw three cards at the time, the last cards if they</source>
        <extracomment>The sentence runs on into the next line.</extracomment>
        <translation>Giri tre carte alla volta; le ultime carte, se</translation>
    </message>
    <message>
        <source>are less then 3 goes to beginning of the deck.</source>
        <translation>sono meno di 3, tornano all&apos;inizio del mazzo.</translation>
    </message>
    <message>
        <source>You may &apos;Flip&apos; the deck as long as you want and can get</source>
        <extracomment>The sentence runs on into the next line.</extracomment>
        <translation>Puoi «girare» il mazzo tutte le volte che vuoi e così</translation>
    </message>
    <message>
        <source>some cards out from the pyramide.</source>
        <translation>togliere alcune carte dalla piramide.</translation>
    </message>
    <message>
        <source>Try to get as many cards as possible out from the pyramide.</source>
        <translation>Cerca di togliere dalla piramide più carte possibile.</translation>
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
        <translation>Scelta annullata: %1</translation>
    </message>
    <message>
        <source>Stock: %1</source>
        <extracomment>Said when the stock place shows a new card. %1 is the card.</extracomment>
        <translation>Carta scoperta: %1</translation>
    </message>
    <message>
        <source>The stock place is empty</source>
        <extracomment>Said when the stock place has been left without a card.</extracomment>
        <translation>Il posto della carta scoperta è vuoto</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 cards left</source>
        <extracomment>Said after cards were removed: %n is how many of the pyramid&apos;s %1 cards are left.</extracomment>
        <translation>
            <numerusform>Resta %n carta su %1</numerusform>
            <numerusform>Restano %n carte su %1</numerusform>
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
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <extracomment>Said when a king has been removed. %1 is the king.</extracomment>
        <translation>Carta tolta: %1</translation>
    </message>
    <message>
        <source>%1 and %2 removed</source>
        <extracomment>Said when a pair that makes 13 has been removed. %1 and %2 are the two cards.</extracomment>
        <translation>Carte tolte: %1 e %2</translation>
    </message>
    <message>
        <source>Frees %1</source>
        <extracomment>Said after a removal of the cards it left free to play. %1 is one card, or a list of them.</extracomment>
        <translation>Libera %1</translation>
    </message>
    <message>
        <source>%1 and %2 do not make 13</source>
        <extracomment>Said when two cards chosen do not add up to 13. %1 and %2 are the cards.</extracomment>
        <translation>%1 e %2 non fanno 13</translation>
    </message>
    <message>
        <source>%1 is covered</source>
        <extracomment>Said when a card that another card lies on is pressed. %1 is the card.</extracomment>
        <translation>Carta bloccata: %1</translation>
    </message>
    <message>
        <source>The stock is empty</source>
        <extracomment>Said when the deck is pressed and no stock card is left to turn.</extracomment>
        <translation>Il mazzo è vuoto</translation>
    </message>
    <message>
        <source>Press %1 for a new game</source>
        <extracomment>Tells a player how to begin before anything is dealt. %1 is the key of New Game.</extracomment>
        <translation>Premi %1 per una nuova partita</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <extracomment>Said when a card is chosen as the first of a pair. %1 is the card.</extracomment>
        <translation>Carta scelta: %1</translation>
    </message>
    <message numerus="yes">
        <source>New game. %n cards</source>
        <extracomment>Said when a new game has been dealt. %n is the number of cards in the pyramid.</extracomment>
        <translation>
            <numerusform>Nuova partita. %n carta</numerusform>
            <numerusform>Nuova partita. %n carte</numerusform>
        </translation>
    </message>
    <message>
        <source>Free, row %1, card %2</source>
        <extracomment>A pyramid card that may be played: %1 is its row from the top, %2 its place in the row from the left.</extracomment>
        <translation>Libera, fila %1, carta %2</translation>
    </message>
    <message>
        <source>Covered, row %1, card %2</source>
        <extracomment>A pyramid card that a card of the row below still lies on: %1 is its row, %2 its place in the row.</extracomment>
        <translation>Bloccata, fila %1, carta %2</translation>
    </message>
    <message>
        <source>Stock place</source>
        <extracomment>What the face-up stock place is, said after its card&apos;s name.</extracomment>
        <translation>Posto della carta scoperta</translation>
    </message>
</context>
<context>
    <name>zarimbo::Form1</name>
    <message>
        <source>Deck</source>
        <translation>Mazzo</translation>
    </message>
    <message>
        <source>Cards Left</source>
        <extracomment>The count label before the first card is clicked.</extracomment>
        <translation>Carte rimaste</translation>
    </message>
    <message>
        <source>Discard pile</source>
        <translation>Pila degli scarti</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regole</translation>
    </message>
    <message numerus="yes">
        <source>Cards left %n</source>
        <extracomment>The count label: %n is how many of the pyramid&apos;s 28 cards are left.</extracomment>
        <translation>
            <numerusform>Resta %n</numerusform>
            <numerusform>Restano %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zarimbo::PictureBox</name>
    <message>
        <source>Empty card place</source>
        <translation>Posto vuoto per una carta</translation>
    </message>
</context>
<context>
    <name>zarimbo::RulesBox</name>
    <message>
        <source>%1 Rules</source>
        <extracomment>The rules box&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Regole di %1</translation>
    </message>
</context>
</TS>
