<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>aboutDialog</name>
    <message>
        <source>kvVersion</source>
        <translation>সংস্করণ </translation>
    </message>
</context>
</TS>
