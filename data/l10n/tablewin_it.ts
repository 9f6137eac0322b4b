<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>tableWin</name>
    <message>
        <source>yearLetter</source>
        <translation>C*A*B</translation>
    </message>
    <message>
        <source>kYear</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>kSundayCycle</source>
        <translation>Ciclo
festivo</translation>
    </message>
    <message>
        <source>kAshWdn</source>
        <translation>Mercoledì
delle Ceneri</translation>
    </message>
    <message>
        <source>kEaster</source>
        <translation>Pasqua</translation>
    </message>
    <message>
        <source>kkAscension</source>
        <translation>Ascensione</translation>
    </message>
    <message>
        <source>kPentecost</source>
        <translation>Pentecoste</translation>
    </message>
    <message>
        <source>kResumeOrdinary</source>
        <translation>Ripresa Tempo Ordinario</translation>
    </message>
    <message>
        <source>kFrom</source>
        <translation>dal</translation>
    </message>
    <message>
        <source>kFromWeek</source>
        <translation>settimana</translation>
    </message>
    <message>
        <source>kAdventSunday</source>
        <translation>1ª domenica
di Avvento</translation>
    </message>
</context>
</TS>
