<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>kelvadDocWin</name>
    <message>
        <source>kSelTopic</source>
        <translation>Scegli un argomento:</translation>
    </message>
    <message>
        <source>kNoDocument</source>
        <translation>Questo documento manca tra i file del programma.</translation>
    </message>
</context>
</TS>
