<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>DownloadWindow</name>
    <message>
        <source>kDownloadInstaller</source>
        <translation>Scarica il programma di installazione</translation>
    </message>
    <message>
        <source>kDownloading</source>
        <translation>Scaricamento di </translation>
    </message>
    <message>
        <source>kDownProgress</source>
        <translation>Avanzamento dello scaricamento:</translation>
    </message>
    <message>
        <source>kWarnInstaller</source>
        <translation>Attenzione: non eseguire MAI il programma di installazione mentre l'app è aperta.
Quando l'app è stata installata, conviene eliminare il programma di installazione.</translation>
    </message>
    <message>
        <source>kFileDownloaded</source>
        <translation>Il programma di installazione è stato scaricato ed è pronto per l'uso.</translation>
    </message>
    <message>
        <source>kExplFolder</source>
        <translation>Fai clic su “Mostra nella cartella” per vedere il programma di installazione nella sua cartella.
Chiudi l'app prima di avviarlo.</translation>
    </message>
    <message>
        <source>kShowInFolder</source>
        <translation>Mostra nella cartella</translation>
    </message>
</context>
</TS>
