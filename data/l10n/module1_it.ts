<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Module1</name>
    <message>
        <source>kLang</source>
        <translation>it</translation>
    </message>
</context>
</TS>
