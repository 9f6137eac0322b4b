<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>helpWin</name>
    <message>
        <source>kNoPage</source>
        <translation>Questa pagina non può essere mostrata: non è stato possibile scriverla nella cartella delle pagine della guida (%1).</translation>
    </message>
</context>
</TS>
