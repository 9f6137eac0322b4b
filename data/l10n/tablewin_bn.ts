<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>tableWin</name>
    <message>
        <source>yearLetter</source>
        <translation>গ*ক*খ</translation>
    </message>
    <message>
        <source>kYear</source>
        <translation>বছর</translation>
    </message>
    <message>
        <source>kSundayCycle</source>
        <translation>রবিবারের
চক্র</translation>
    </message>
    <message>
        <source>kAshWdn</source>
        <translation>ভস্ম
বুধবার</translation>
    </message>
    <message>
        <source>kEaster</source>
        <translation>পাস্কা</translation>
    </message>
    <message>
        <source>kkAscension</source>
        <translation>স্বর্গারোহণ</translation>
    </message>
    <message>
        <source>kPentecost</source>
        <translation>পঞ্চাশত্তমী</translation>
    </message>
    <message>
        <source>kResumeOrdinary</source>
        <translation>সাধারণ কাল আবার শুরু</translation>
    </message>
    <message>
        <source>kFrom</source>
        <translation>থেকে</translation>
    </message>
    <message>
        <source>kFromWeek</source>
        <translation>সপ্তাহ থেকে</translation>
    </message>
    <message>
        <source>kAdventSunday</source>
        <translation>আগমনকালের
১ম রবিবার</translation>
    </message>
</context>
</TS>
