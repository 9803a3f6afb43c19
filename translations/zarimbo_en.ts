<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CardFace</name>
    <message numerus="yes">
        <source>the file is %1 bytes, more than the %2 of a card face</source>
        <extracomment>Why a card picture cannot be read: %1 is the file&apos;s size in bytes, and the plural follows it; %2 is the most bytes a card face may have.</extracomment>
        <translation>
            <numerusform>the file is %1 byte, more than the %2 of a card face</numerusform>
            <numerusform>the file is %1 bytes, more than the %2 of a card face</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the picture is %1 x %2 pixels, more than the %3 x %3 of a card face</source>
        <extracomment>Why a card picture cannot be read: the picture is %1 pixels wide and %2 high, and the plural follows the height, the number next to the word; a card face may be at most %3 x %3 pixels.</extracomment>
        <translation>
            <numerusform>the picture is %1 x %2 pixels, more than the %3 x %3 of a card face</numerusform>
            <numerusform>the picture is %1 x %2 pixels, more than the %3 x %3 of a card face</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpokenPlay</name>
    <message numerus="yes">
        <source>%n of %1 cards left</source>
        <extracomment>Said after cards were removed: %n is how many of the pyramid&apos;s %1 cards are left.</extracomment>
        <translation>
            <numerusform>%n of %1 cards left</numerusform>
            <numerusform>%n of %1 cards left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game. %n cards</source>
        <extracomment>Said when a new game has been dealt. %n is the number of cards in the pyramid.</extracomment>
        <translation>
            <numerusform>New game. %n card</numerusform>
            <numerusform>New game. %n cards</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zarimbo::Form1</name>
    <message numerus="yes">
        <source>Cards left %n</source>
        <extracomment>The count label: %n is how many of the pyramid&apos;s 28 cards are left.</extracomment>
        <translation>
            <numerusform>Cards left %n</numerusform>
            <numerusform>Cards left %n</numerusform>
        </translation>
    </message>
</context>
</TS>
