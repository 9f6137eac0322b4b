<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>ManualModeWin</name>
    <message>
        <source>kSelect</source>
        <translation>একটি “কাল” বেছে নিন</translation>
    </message>
    <message>
        <source>kOfficeReadings</source>
        <translation>প্রধান উইন্ডোতে (উপরে বাঁদিকে) ”পাঠ-উপাসনা” বেছে নিলে নিচের মেনুটি ব্যবহার করা যাবে।</translation>
    </message>
</context>
</TS>
