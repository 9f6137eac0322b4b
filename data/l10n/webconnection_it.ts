<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>WebConnection</name>
    <message>
        <source>kLastUpdate</source>
        <translation>L'app è aggiornata.</translation>
    </message>
    <message>
        <source>kLastUpdateExpl</source>
        <translation>Al momento non risultano aggiornamenti disponibili.</translation>
    </message>
    <message>
        <source>kNewUpdate</source>
        <translation>È disponibile una nuova versione dell'app. </translation>
    </message>
    <message>
        <source>kNewUpdateExpl</source>
        <translation>Fai clic su ‘Aggiorna’ per scaricare e installare la nuova versione.</translation>
    </message>
    <message>
        <source>kUpdate</source>
        <translation>Aggiorna</translation>
    </message>
</context>
</TS>
