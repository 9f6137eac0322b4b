<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ManualModeWin</name>
    <message>
        <source>kSelect</source>
        <translation>Scegli un “Tempo”</translation>
    </message>
    <message>
        <source>kOfficeReadings</source>
        <translation>Il menu qui sotto diventa disponibile quando nella finestra principale (in alto a sinistra) è scelto ”Ufficio delle letture”.</translation>
    </message>
</context>
</TS>
