<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CardFace</name>
    <message>
        <source>cannot load card picture %1: %2</source>
        <extracomment>An error that ends the game: %1 is the card picture&apos;s file, %2 why it cannot be read.</extracomment>
        <translation>no se puede cargar la imagen de carta %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>the file is %1 bytes, more than the %2 of a card face</source>
        <extracomment>Why a card picture cannot be read: %1 is the file&apos;s size in bytes, and the plural follows it; %2 is the most bytes a card face may have.</extracomment>
        <translation>
            <numerusform>el archivo tiene %1 byte; una imagen de carta no puede tener más de %2 bytes</numerusform>
            <numerusform>el archivo tiene %1 bytes; una imagen de carta no puede tener más de %2 bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>truncated: the file ends before its picture does</source>
        <translation>truncado: el archivo termina antes que su imagen</translation>
    </message>
    <message numerus="yes">
        <source>the picture is %1 x %2 pixels, more than the %3 x %3 of a card face</source>
        <extracomment>Why a card picture cannot be read: the picture is %1 pixels wide and %2 high, and the plural follows the height, the number next to the word; a card face may be at most %3 x %3 pixels.</extracomment>
        <translation>
            <numerusform>la imagen mide %1 x %2 píxeles; una imagen de carta no puede medir más de %3 x %3 píxeles</numerusform>
            <numerusform>la imagen mide %1 x %2 píxeles; una imagen de carta no puede medir más de %3 x %3 píxeles</numerusform>
        </translation>
    </message>
    <message>
        <source>damaged: the picture&apos;s data cannot be decoded whole</source>
        <extracomment>Why a card picture cannot be read: the compressed data of its pixels is spoilt, or ends before its last pixel, although the file goes on.</extracomment>
        <translation>dañado: los datos de la imagen no se pueden decodificar por completo</translation>
    </message>
    <message>
        <source>the picture&apos;s LZW minimum code size is %1, more than the %2 of a GIF</source>
        <extracomment>Why a card picture cannot be read: %1 is the LZW minimum code size that the GIF file gives its picture, the number of bits its compressed codes start from; a GIF may give at most %2.</extracomment>
        <translation>el tamaño mínimo de código LZW de la imagen es %1; un GIF no admite más de %2</translation>
    </message>
</context>
<context>
    <name>CardName</name>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cuatro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Siete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Ocho</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nueve</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Diez</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Jota</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Reina</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Rey</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>tréboles</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>diamantes</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>corazones</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>picas</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 is its rank, %2 its suit, as in &quot;Seven of Hearts&quot;.</extracomment>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A pyramid patience card game.</source>
        <translation>Un solitario de cartas dispuestas en pirámide.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
</context>
<context>
    <name>DisplayOpening</name>
    <message>
        <source>cannot connect to the X server at %1</source>
        <translation>no se puede conectar con el servidor X en %1</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY no está definida</translation>
    </message>
    <message>
        <source>cannot connect to the X server at DISPLAY %1</source>
        <translation>no se puede conectar con el servidor X en DISPLAY %1</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR no está definida</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set, and no compositor at %1</source>
        <translation>WAYLAND_DISPLAY no está definida, y no hay compositor en %1</translation>
    </message>
    <message>
        <source>no compositor at %1</source>
        <translation>no hay compositor en %1</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland plugin is not installed (package qt6-wayland)</source>
        <translation>el complemento Wayland de Qt no está instalado (paquete qt6-wayland)</translation>
    </message>
    <message>
        <source>no such Qt platform plugin</source>
        <translation>Qt no tiene ningún complemento de plataforma con ese nombre</translation>
    </message>
    <message>
        <source>it did not start</source>
        <translation>no se inició</translation>
    </message>
    <message>
        <source>cannot open a display: %1</source>
        <extracomment>An error that ends the game: %1 names each window system tried and why it did not open.</extracomment>
        <translation>no se puede abrir una pantalla: %1</translation>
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
        <translation>excepción desconocida</translation>
    </message>
    <message>
        <source>internal error: %1</source>
        <extracomment>An error that ends the game: %1 says what went wrong.</extracomment>
        <translation>error interno: %1</translation>
    </message>
    <message>
        <source>internal error: the program was ended</source>
        <translation>error interno: el programa se terminó</translation>
    </message>
</context>
<context>
    <name>OwnTitleBar</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>RulesText</name>
    <message>
        <source>The rules are simple, Click two cards,</source>
        <extracomment>The rules box shows its ten lines one under another; a sentence may run on into the next line.</extracomment>
        <translation>Las reglas son sencillas: haz clic en dos cartas;</translation>
    </message>
    <message>
        <source>if the value is 13 togheter they are gone</source>
        <translation>si sus valores suman 13 juntos, se van.</translation>
    </message>
    <message>
        <source>You can click cards in both the pyramide and outside it.</source>
        <translation>Puedes hacer clic en cartas tanto de la pirámide como de fuera de ella.</translation>
    </message>
    <message>
        <source>But only if they are free.</source>
        <translation>Pero solo si están libres.</translation>
    </message>
    <message>
        <source>You get new cards by clicking the deck with the backside up.</source>
        <translation>Consigues cartas nuevas haciendo clic en el mazo boca abajo.</translation>
    </message>
    <message>
        <source>You throw three cards at the time, the last cards if they</source>
        <extracomment>The sentence runs on into the next line.</extracomment>
        <translation>Das la vuelta a tres cartas cada vez; las últimas cartas, si</translation>
    </message>
    <message>
        <source>are less then 3 goes to beginning of the deck.</source>
        <translation>son menos de 3, pasan al principio del mazo.</translation>
    </message>
    <message>
        <source>You may &apos;Flip&apos; the deck as long as you want and can get</source>
        <extracomment>The sentence runs on into the next line.</extracomment>
        <translation>Puedes «voltear» el mazo tantas veces como quieras y así</translation>
    </message>
    <message>
        <source>some cards out from the pyramide.</source>
        <translation>sacar algunas cartas de la pirámide.</translation>
    </message>
    <message>
        <source>Try to get as many cards as possible out from the pyramide.</source>
        <translation>Intenta sacar de la pirámide tantas cartas como puedas.</translation>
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
        <translation>Elección anulada: %1</translation>
    </message>
    <message>
        <source>Stock: %1</source>
        <extracomment>Said when the stock place shows a new card. %1 is the card.</extracomment>
        <translation>Carta descubierta: %1</translation>
    </message>
    <message>
        <source>The stock place is empty</source>
        <extracomment>Said when the stock place has been left without a card.</extracomment>
        <translation>El espacio de la carta descubierta está vacío</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <extracomment>Said when a king has been removed. %1 is the king.</extracomment>
        <translation>Carta retirada: %1</translation>
    </message>
    <message>
        <source>%1 and %2 removed</source>
        <extracomment>Said when a pair that makes 13 has been removed. %1 and %2 are the two cards.</extracomment>
        <translation>Cartas retiradas: %1 y %2</translation>
    </message>
    <message>
        <source>%1 and %2 do not make 13</source>
        <extracomment>Said when two cards chosen do not add up to 13. %1 and %2 are the cards.</extracomment>
        <translation>%1 y %2 no suman 13</translation>
    </message>
    <message>
        <source>%1 is covered</source>
        <extracomment>Said when a card that another card lies on is pressed. %1 is the card.</extracomment>
        <translation>Carta bloqueada: %1</translation>
    </message>
    <message>
        <source>Press %1 for a new game</source>
        <extracomment>Tells a player how to begin before anything is dealt. %1 is the key of New Game.</extracomment>
        <translation>Pulsa %1 para una partida nueva</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <extracomment>Said when a card is chosen as the first of a pair. %1 is the card.</extracomment>
        <translation>Carta elegida: %1</translation>
    </message>
    <message>
        <source>The stock is empty</source>
        <extracomment>Said when the deck is pressed and no stock card is left to turn.</extracomment>
        <translation>El mazo está vacío</translation>
    </message>
    <message>
        <source>Free, row %1, card %2</source>
        <extracomment>A pyramid card that may be played: %1 is its row from the top, %2 its place in the row from the left.</extracomment>
        <translation>Libre, fila %1, carta %2</translation>
    </message>
    <message>
        <source>Covered, row %1, card %2</source>
        <extracomment>A pyramid card that a card of the row below still lies on: %1 is its row, %2 its place in the row.</extracomment>
        <translation>Bloqueada, fila %1, carta %2</translation>
    </message>
    <message>
        <source>Stock place</source>
        <extracomment>What the face-up stock place is, said after its card&apos;s name.</extracomment>
        <translation>Espacio de la carta descubierta</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 cards left</source>
        <extracomment>Said after cards were removed: %n is how many of the pyramid&apos;s %1 cards are left.</extracomment>
        <translation>
            <numerusform>Queda %n de %1 cartas</numerusform>
            <numerusform>Quedan %n de %1 cartas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game. %n cards</source>
        <extracomment>Said when a new game has been dealt. %n is the number of cards in the pyramid.</extracomment>
        <translation>
            <numerusform>Nueva partida. %n carta</numerusform>
            <numerusform>Nueva partida. %n cartas</numerusform>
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
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Frees %1</source>
        <extracomment>Said after a removal of the cards it left free to play. %1 is one card, or a list of them.</extracomment>
        <translation>Libera %1</translation>
    </message>
</context>
<context>
    <name>zarimbo::Form1</name>
    <message>
        <source>Deck</source>
        <translation>Mazo</translation>
    </message>
    <message>
        <source>Cards Left</source>
        <extracomment>The count label before the first card is clicked.</extracomment>
        <translation>Restantes</translation>
    </message>
    <message>
        <source>Discard pile</source>
        <translation>Pila de descartes</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Reglas</translation>
    </message>
    <message numerus="yes">
        <source>Cards left %n</source>
        <extracomment>The count label: %n is how many of the pyramid&apos;s 28 cards are left.</extracomment>
        <translation>
            <numerusform>Queda %n</numerusform>
            <numerusform>Quedan %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zarimbo::PictureBox</name>
    <message>
        <source>Empty card place</source>
        <translation>Espacio de carta vacío</translation>
    </message>
</context>
<context>
    <name>zarimbo::RulesBox</name>
    <message>
        <source>%1 Rules</source>
        <extracomment>The rules box&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Reglas de %1</translation>
    </message>
</context>
</TS>
