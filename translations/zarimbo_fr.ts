<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CardFace</name>
    <message>
        <source>cannot load card picture %1: %2</source>
        <extracomment>An error that ends the game: %1 is the card picture&apos;s file, %2 why it cannot be read.</extracomment>
        <translation>impossible de charger l&apos;image de carte %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>the file is %1 bytes, more than the %2 of a card face</source>
        <extracomment>Why a card picture cannot be read: %1 is the file&apos;s size in bytes, and the plural follows it; %2 is the most bytes a card face may have.</extracomment>
        <translation>
            <numerusform>le fichier fait %1 octet&#xa0;; une image de carte ne peut pas dépasser %2 octets</numerusform>
            <numerusform>le fichier fait %1 octets&#xa0;; une image de carte ne peut pas dépasser %2 octets</numerusform>
        </translation>
    </message>
    <message>
        <source>truncated: the file ends before its picture does</source>
        <translation>tronqué&#xa0;: le fichier s&apos;arrête avant la fin de son image</translation>
    </message>
    <message numerus="yes">
        <source>the picture is %1 x %2 pixels, more than the %3 x %3 of a card face</source>
        <extracomment>Why a card picture cannot be read: the picture is %1 pixels wide and %2 high, and the plural follows the height, the number next to the word; a card face may be at most %3 x %3 pixels.</extracomment>
        <translation>
            <numerusform>l&apos;image fait %1 x %2 pixels&#xa0;; une image de carte ne peut pas dépasser %3 x %3 pixels</numerusform>
            <numerusform>l&apos;image fait %1 x %2 pixels&#xa0;; une image de carte ne peut pas dépasser %3 x %3 pixels</numerusform>
        </translation>
    </message>
    <message>
        <source>damaged: the picture&apos;s data cannot be decoded whole</source>
        <extracomment>Why a card picture cannot be read: the compressed data of its pixels is spoilt, or ends before its last pixel, although the file goes on.</extracomment>
        <translation>endommagé&#xa0;: les données de l&apos;image ne peuvent pas être décodées en entier</translation>
    </message>
    <message>
        <source>the picture&apos;s LZW minimum code size is %1, more than the %2 of a GIF</source>
        <extracomment>Why a card picture cannot be read: %1 is the LZW minimum code size that the GIF file gives its picture, the number of bits its compressed codes start from; a GIF may give at most %2.</extracomment>
        <translation>la taille minimale de code LZW de l&apos;image est %1&#xa0;; un GIF n&apos;en admet pas plus de %2</translation>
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
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Huit</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dix</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valet</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Roi</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>pique</translation>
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
        <translation>Une réussite aux cartes disposées en pyramide.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>DisplayOpening</name>
    <message>
        <source>cannot connect to the X server at %1</source>
        <translation>impossible de se connecter au serveur X sur %1</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY n&apos;est pas défini</translation>
    </message>
    <message>
        <source>cannot connect to the X server at DISPLAY %1</source>
        <translation>impossible de se connecter au serveur X sur DISPLAY %1</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR n&apos;est pas défini</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set, and no compositor at %1</source>
        <translation>WAYLAND_DISPLAY n&apos;est pas défini, et aucun compositeur sur %1</translation>
    </message>
    <message>
        <source>no compositor at %1</source>
        <translation>aucun compositeur sur %1</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland plugin is not installed (package qt6-wayland)</source>
        <translation>le module Wayland de Qt n&apos;est pas installé (paquet qt6-wayland)</translation>
    </message>
    <message>
        <source>no such Qt platform plugin</source>
        <translation>Qt n&apos;a pas de module de plateforme de ce nom</translation>
    </message>
    <message>
        <source>it did not start</source>
        <translation>elle n&apos;a pas démarré</translation>
    </message>
    <message>
        <source>cannot open a display: %1</source>
        <extracomment>An error that ends the game: %1 names each window system tried and why it did not open.</extracomment>
        <translation>impossible d&apos;ouvrir un affichage&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A reason and, in brackets, the system&apos;s own word for it.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One window system tried: %1 is its name, as in &quot;X11&quot; or &quot;Wayland&quot;, %2 why it did not open.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the parts of the report of a display that did not open, one for each window system tried.</extracomment>
        <translation>&#xa0;; </translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>unknown exception</source>
        <translation>exception inconnue</translation>
    </message>
    <message>
        <source>internal error: %1</source>
        <extracomment>An error that ends the game: %1 says what went wrong.</extracomment>
        <translation>erreur interne&#xa0;: %1</translation>
    </message>
    <message>
        <source>internal error: the program was ended</source>
        <translation>erreur interne&#xa0;: le programme a été arrêté</translation>
    </message>
</context>
<context>
    <name>OwnTitleBar</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>RulesText</name>
    <message>
        <source>The rules are simple, Click two cards,</source>
        <extracomment>The rules box shows its ten lines one under another; a sentence may run on into the next line.</extracomment>
        <translation>Les règles sont simples&#xa0;: cliquez sur deux cartes&#xa0;;</translation>
    </message>
    <message>
        <source>if the value is 13 togheter they are gone</source>
        <translation>si leurs valeurs font 13 ensemble, elles s&apos;en vont.</translation>
    </message>
    <message>
        <source>You can click cards in both the pyramide and outside it.</source>
        <translation>Vous pouvez cliquer sur des cartes dans la pyramide et en dehors.</translation>
    </message>
    <message>
        <source>But only if they are free.</source>
        <translation>Mais seulement si elles sont libres.</translation>
    </message>
    <message>
        <source>You get new cards by clicking the deck with the backside up.</source>
        <translation>Vous obtenez de nouvelles cartes en cliquant sur le talon, face cachée.</translation>
    </message>
    <message>
        <source>You throw three cards at the time, the last cards if they</source>
        <extracomment>The sentence runs on into the next line.</extracomment>
        <translation>Vous retournez trois cartes à la fois&#xa0;; les dernières cartes, s&apos;il y en a</translation>
    </message>
    <message>
        <source>are less then 3 goes to beginning of the deck.</source>
        <translation>moins de 3, repartent au début du talon.</translation>
    </message>
    <message>
        <source>You may &apos;Flip&apos; the deck as long as you want and can get</source>
        <extracomment>The sentence runs on into the next line.</extracomment>
        <translation>Vous pouvez «&#xa0;retourner&#xa0;» le talon autant de fois que vous voulez et</translation>
    </message>
    <message>
        <source>some cards out from the pyramide.</source>
        <translation>sortir ainsi des cartes de la pyramide.</translation>
    </message>
    <message>
        <source>Try to get as many cards as possible out from the pyramide.</source>
        <translation>Essayez de sortir le plus de cartes possible de la pyramide.</translation>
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
        <translation>Choix annulé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Stock: %1</source>
        <extracomment>Said when the stock place shows a new card. %1 is the card.</extracomment>
        <translation>Carte retournée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The stock place is empty</source>
        <extracomment>Said when the stock place has been left without a card.</extracomment>
        <translation>L&apos;emplacement de la carte retournée est vide</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <extracomment>Said when a king has been removed. %1 is the king.</extracomment>
        <translation>Carte retirée&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 and %2 removed</source>
        <extracomment>Said when a pair that makes 13 has been removed. %1 and %2 are the two cards.</extracomment>
        <translation>Cartes retirées&#xa0;: %1 et %2</translation>
    </message>
    <message>
        <source>%1 and %2 do not make 13</source>
        <extracomment>Said when two cards chosen do not add up to 13. %1 and %2 are the cards.</extracomment>
        <translation>%1 et %2 ne font pas 13</translation>
    </message>
    <message>
        <source>%1 is covered</source>
        <extracomment>Said when a card that another card lies on is pressed. %1 is the card.</extracomment>
        <translation>Carte recouverte&#xa0;: %1</translation>
    </message>
    <message>
        <source>Press %1 for a new game</source>
        <extracomment>Tells a player how to begin before anything is dealt. %1 is the key of New Game.</extracomment>
        <translation>Appuyez sur %1 pour une nouvelle partie</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <extracomment>Said when a card is chosen as the first of a pair. %1 is the card.</extracomment>
        <translation>Carte choisie&#xa0;: %1</translation>
    </message>
    <message>
        <source>The stock is empty</source>
        <extracomment>Said when the deck is pressed and no stock card is left to turn.</extracomment>
        <translation>Le talon est vide</translation>
    </message>
    <message>
        <source>Free, row %1, card %2</source>
        <extracomment>A pyramid card that may be played: %1 is its row from the top, %2 its place in the row from the left.</extracomment>
        <translation>Libre, rangée %1, carte %2</translation>
    </message>
    <message>
        <source>Covered, row %1, card %2</source>
        <extracomment>A pyramid card that a card of the row below still lies on: %1 is its row, %2 its place in the row.</extracomment>
        <translation>Recouverte, rangée %1, carte %2</translation>
    </message>
    <message>
        <source>Stock place</source>
        <extracomment>What the face-up stock place is, said after its card&apos;s name.</extracomment>
        <translation>Emplacement de la carte retournée</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 cards left</source>
        <extracomment>Said after cards were removed: %n is how many of the pyramid&apos;s %1 cards are left.</extracomment>
        <translation>
            <numerusform>Il reste %n carte sur %1</numerusform>
            <numerusform>Il reste %n cartes sur %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game. %n cards</source>
        <extracomment>Said when a new game has been dealt. %n is the number of cards in the pyramid.</extracomment>
        <translation>
            <numerusform>Nouvelle partie. %n carte</numerusform>
            <numerusform>Nouvelle partie. %n cartes</numerusform>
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
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Frees %1</source>
        <extracomment>Said after a removal of the cards it left free to play. %1 is one card, or a list of them.</extracomment>
        <translation>Libère %1</translation>
    </message>
</context>
<context>
    <name>zarimbo::Form1</name>
    <message>
        <source>Deck</source>
        <translation>Talon</translation>
    </message>
    <message>
        <source>Cards Left</source>
        <extracomment>The count label before the first card is clicked.</extracomment>
        <translation>Restantes</translation>
    </message>
    <message>
        <source>Discard pile</source>
        <translation>Défausse</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Règles</translation>
    </message>
    <message numerus="yes">
        <source>Cards left %n</source>
        <extracomment>The count label: %n is how many of the pyramid&apos;s 28 cards are left.</extracomment>
        <translation>
            <numerusform>Il en reste %n</numerusform>
            <numerusform>Il en reste %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zarimbo::PictureBox</name>
    <message>
        <source>Empty card place</source>
        <translation>Emplacement de carte vide</translation>
    </message>
</context>
<context>
    <name>zarimbo::RulesBox</name>
    <message>
        <source>%1 Rules</source>
        <extracomment>The rules box&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Règles de %1</translation>
    </message>
</context>
</TS>
