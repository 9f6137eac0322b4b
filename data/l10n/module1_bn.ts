<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>Module1</name>
    <message>
        <source>kLang</source>
        <translation>bn</translation>
    </message>
</context>
</TS>
