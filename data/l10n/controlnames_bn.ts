<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>controlNames</name>
    <message>
        <source>kBookPicture</source>
        <translation>বাংলা বাইবেল (ওয়েব পাতা)</translation>
    </message>
    <message>
        <source>kAppsPicture</source>
        <translation>আরও অ্যাপ (ওয়েব পাতা)</translation>
    </message>
    <message>
        <source>kColourChip</source>
        <translation>উপাসনার রং: %1</translation>
    </message>
    <message>
        <source>kColours</source>
        <translation>বেগুনি*গোলাপি*কালো*সাদা*লাল*সবুজ</translation>
    </message>
    <message>
        <source>kColourPair</source>
        <translation>%1 ও %2</translation>
    </message>
</context>
</TS>
