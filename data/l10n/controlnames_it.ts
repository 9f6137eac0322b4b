<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>controlNames</name>
    <message>
        <source>kBookPicture</source>
        <translation>La Bibbia in bengalese (pagina web)</translation>
    </message>
    <message>
        <source>kAppsPicture</source>
        <translation>Altre app (pagina web)</translation>
    </message>
    <message>
        <source>kColourChip</source>
        <translation>Colore liturgico: %1</translation>
    </message>
    <message>
        <source>kColours</source>
        <translation>viola*rosaceo*nero*bianco*rosso*verde</translation>
    </message>
    <message>
        <source>kColourPair</source>
        <translation>%1 e %2</translation>
    </message>
</context>
</TS>
