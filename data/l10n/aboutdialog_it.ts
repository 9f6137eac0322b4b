<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>aboutDialog</name>
    <message>
        <source>kvVersion</source>
        <translation>Versione </translation>
    </message>
</context>
</TS>
