<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>CardFace</name>
    <message>
        <source>cannot load card picture %1: %2</source>
        <extracomment>An error that ends the game: %1 is the card picture&apos;s file, %2 why it cannot be read.</extracomment>
        <translation>не вдається завантажити зображення карти %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>the file is %1 bytes, more than the %2 of a card face</source>
        <extracomment>Why a card picture cannot be read: %1 is the file&apos;s size in bytes, and the plural follows it; %2 is the most bytes a card face may have.</extracomment>
        <translation>
            <numerusform>файл займає %1 байт; зображення карти може займати не більше %2 байтів</numerusform>
            <numerusform>файл займає %1 байти; зображення карти може займати не більше %2 байтів</numerusform>
            <numerusform>файл займає %1 байтів; зображення карти може займати не більше %2 байтів</numerusform>
        </translation>
    </message>
    <message>
        <source>truncated: the file ends before its picture does</source>
        <translation>файл обрізано: він закінчується раніше, ніж зображення</translation>
    </message>
    <message numerus="yes">
        <source>the picture is %1 x %2 pixels, more than the %3 x %3 of a card face</source>
        <extracomment>Why a card picture cannot be read: the picture is %1 pixels wide and %2 high, and the plural follows the height, the number next to the word; a card face may be at most %3 x %3 pixels.</extracomment>
        <translation>
            <numerusform>розмір зображення в пікселях — %1 x %2; зображення карти може бути не більше %3 x %3</numerusform>
            <numerusform>розмір зображення в пікселях — %1 x %2; зображення карти може бути не більше %3 x %3</numerusform>
            <numerusform>розмір зображення в пікселях — %1 x %2; зображення карти може бути не більше %3 x %3</numerusform>
        </translation>
    </message>
    <message>
        <source>damaged: the picture&apos;s data cannot be decoded whole</source>
        <extracomment>Why a card picture cannot be read: the compressed data of its pixels is spoilt, or ends before its last pixel, although the file goes on.</extracomment>
        <translation>пошкоджено: дані зображення не вдається декодувати повністю</translation>
    </message>
    <message>
        <source>the picture&apos;s LZW minimum code size is %1, more than the %2 of a GIF</source>
        <extracomment>Why a card picture cannot be read: %1 is the LZW minimum code size that the GIF file gives its picture, the number of bits its compressed codes start from; a GIF may give at most %2.</extracomment>
        <translation>мінімальний розмір коду LZW у зображенні — %1; GIF допускає не більше %2</translation>
    </message>
</context>
<context>
    <name>CardName</name>
    <message>
        <source>Ace</source>
        <translation>Туз</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Двійка</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Трійка</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Четвірка</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>П’ятірка</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Шістка</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Сімка</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Вісімка</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Дев’ятка</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Десятка</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Валет</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Дама</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Король</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>хрестів</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>бубон</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>чирв</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>пік</translation>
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
        <translation>Пасьянс із карт, розкладених пірамідою.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>невідома опція «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>зайвий аргумент «%1»</translation>
    </message>
</context>
<context>
    <name>DisplayOpening</name>
    <message>
        <source>cannot connect to the X server at %1</source>
        <translation>не вдається під’єднатися до X-сервера за адресою %1</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>змінну DISPLAY не задано</translation>
    </message>
    <message>
        <source>cannot connect to the X server at DISPLAY %1</source>
        <translation>не вдається під’єднатися до X-сервера за адресою %1 з DISPLAY</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>змінну XDG_RUNTIME_DIR не задано</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set, and no compositor at %1</source>
        <translation>змінну WAYLAND_DISPLAY не задано, а за адресою %1 немає композитора</translation>
    </message>
    <message>
        <source>no compositor at %1</source>
        <translation>за адресою %1 немає композитора</translation>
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
        <translation>модуль Wayland для Qt не встановлено (пакунок qt6-wayland)</translation>
    </message>
    <message>
        <source>no such Qt platform plugin</source>
        <translation>у Qt немає такого модуля платформи</translation>
    </message>
    <message>
        <source>it did not start</source>
        <translation>запуск не вдався</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the parts of the report of a display that did not open, one for each window system tried.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>cannot open a display: %1</source>
        <extracomment>An error that ends the game: %1 names each window system tried and why it did not open.</extracomment>
        <translation>не вдається відкрити дисплей: %1</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>unknown exception</source>
        <translation>невідомий виняток</translation>
    </message>
    <message>
        <source>internal error: %1</source>
        <extracomment>An error that ends the game: %1 says what went wrong.</extracomment>
        <translation>внутрішня помилка: %1</translation>
    </message>
    <message>
        <source>internal error: the program was ended</source>
        <translation>внутрішня помилка: програму перервано</translation>
    </message>
</context>
<context>
    <name>OwnTitleBar</name>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>not a regular file</source>
        <translation>це не звичайний файл</translation>
    </message>
</context>
<context>
    <name>RulesText</name>
    <message>
        <source>The rules are simple, Click two cards,</source>
        <extracomment>The rules box shows its ten lines one under another; a sentence may run on into the next line.</extracomment>
        <translation>Правила прості: клацніть дві карти;</translation>
    </message>
    <message>
        <source>if the value is 13 togheter they are gone</source>
        <translation>якщо їхні значення разом дають 13, карти зникають.</translation>
    </message>
    <message>
        <source>You can click cards in both the pyramide and outside it.</source>
        <translation>Клацати можна карти і в піраміді, і поза нею.</translation>
    </message>
    <message>
        <source>But only if they are free.</source>
        <translation>Але лише якщо вони вільні.</translation>
    </message>
    <message>
        <source>You get new cards by clicking the deck with the backside up.</source>
        <translation>Нові карти ви отримуєте, клацаючи колоду сорочкою догори.</translation>
    </message>
    <message>
        <source>You throw three cards at the time, the last cards if they</source>
        <extracomment>The sentence runs on into the next line.</extracomment>
        <translation>Ви відкриваєте по три карти за раз; останні карти, якщо їх</translation>
    </message>
    <message>
        <source>are less then 3 goes to beginning of the deck.</source>
        <translation>менше 3, ідуть на початок колоди.</translation>
    </message>
    <message>
        <source>You may &apos;Flip&apos; the deck as long as you want and can get</source>
        <extracomment>The sentence runs on into the next line.</extracomment>
        <translation>Колоду можна «перевертати» скільки завгодно разів і так</translation>
    </message>
    <message>
        <source>some cards out from the pyramide.</source>
        <translation>прибрати з піраміди ще кілька карт.</translation>
    </message>
    <message>
        <source>Try to get as many cards as possible out from the pyramide.</source>
        <translation>Спробуйте прибрати з піраміди якомога більше карт.</translation>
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
        <translation>Вибір скасовано: %1</translation>
    </message>
    <message>
        <source>Stock: %1</source>
        <extracomment>Said when the stock place shows a new card. %1 is the card.</extracomment>
        <translation>Відкрита карта: %1</translation>
    </message>
    <message>
        <source>The stock place is empty</source>
        <extracomment>Said when the stock place has been left without a card.</extracomment>
        <translation>Місце відкритої карти порожнє</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 cards left</source>
        <extracomment>Said after cards were removed: %n is how many of the pyramid&apos;s %1 cards are left.</extracomment>
        <translation>
            <numerusform>Залишилася %n карта з %1</numerusform>
            <numerusform>Залишилися %n карти з %1</numerusform>
            <numerusform>Залишилося %n карт з %1</numerusform>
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
        <translation>%1 і %2</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <extracomment>Said when a king has been removed. %1 is the king.</extracomment>
        <translation>Прибрано: %1</translation>
    </message>
    <message>
        <source>%1 and %2 removed</source>
        <extracomment>Said when a pair that makes 13 has been removed. %1 and %2 are the two cards.</extracomment>
        <translation>Прибрано: %1 і %2</translation>
    </message>
    <message>
        <source>Frees %1</source>
        <extracomment>Said after a removal of the cards it left free to play. %1 is one card, or a list of them.</extracomment>
        <translation>Звільнено: %1</translation>
    </message>
    <message>
        <source>%1 and %2 do not make 13</source>
        <extracomment>Said when two cards chosen do not add up to 13. %1 and %2 are the cards.</extracomment>
        <translation>%1 і %2 разом не дають 13</translation>
    </message>
    <message>
        <source>%1 is covered</source>
        <extracomment>Said when a card that another card lies on is pressed. %1 is the card.</extracomment>
        <translation>Карта накрита: %1</translation>
    </message>
    <message>
        <source>The stock is empty</source>
        <extracomment>Said when the deck is pressed and no stock card is left to turn.</extracomment>
        <translation>Колода порожня</translation>
    </message>
    <message>
        <source>Press %1 for a new game</source>
        <extracomment>Tells a player how to begin before anything is dealt. %1 is the key of New Game.</extracomment>
        <translation>Натисніть %1, щоб почати нову гру</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <extracomment>Said when a card is chosen as the first of a pair. %1 is the card.</extracomment>
        <translation>Вибрано: %1</translation>
    </message>
    <message numerus="yes">
        <source>New game. %n cards</source>
        <extracomment>Said when a new game has been dealt. %n is the number of cards in the pyramid.</extracomment>
        <translation>
            <numerusform>Нова гра. %n карта</numerusform>
            <numerusform>Нова гра. %n карти</numerusform>
            <numerusform>Нова гра. %n карт</numerusform>
        </translation>
    </message>
    <message>
        <source>Free, row %1, card %2</source>
        <extracomment>A pyramid card that may be played: %1 is its row from the top, %2 its place in the row from the left.</extracomment>
        <translation>Вільна карта, ряд %1, місце %2</translation>
    </message>
    <message>
        <source>Covered, row %1, card %2</source>
        <extracomment>A pyramid card that a card of the row below still lies on: %1 is its row, %2 its place in the row.</extracomment>
        <translation>Накрита карта, ряд %1, місце %2</translation>
    </message>
    <message>
        <source>Stock place</source>
        <extracomment>What the face-up stock place is, said after its card&apos;s name.</extracomment>
        <translation>Місце відкритої карти</translation>
    </message>
</context>
<context>
    <name>zarimbo::Form1</name>
    <message>
        <source>Deck</source>
        <translation>Колода</translation>
    </message>
    <message>
        <source>Cards Left</source>
        <extracomment>The count label before the first card is clicked.</extracomment>
        <translation>Решта карт</translation>
    </message>
    <message>
        <source>Discard pile</source>
        <translation>Скинуті карти</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Нова гра</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Правила</translation>
    </message>
    <message numerus="yes">
        <source>Cards left %n</source>
        <extracomment>The count label: %n is how many of the pyramid&apos;s 28 cards are left.</extracomment>
        <translation>
            <numerusform>Залишок: %n</numerusform>
            <numerusform>Залишок: %n</numerusform>
            <numerusform>Залишок: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zarimbo::PictureBox</name>
    <message>
        <source>Empty card place</source>
        <translation>Порожнє місце для карти</translation>
    </message>
</context>
<context>
    <name>zarimbo::RulesBox</name>
    <message>
        <source>%1 Rules</source>
        <extracomment>The rules box&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Правила гри %1</translation>
    </message>
</context>
</TS>
