<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>DownloadWindow</name>
    <message>
        <source>kDownloadInstaller</source>
        <translation>ইনস্টলার নামানো</translation>
    </message>
    <message>
        <source>kDownloading</source>
        <translation>নামানো হচ্ছে: </translation>
    </message>
    <message>
        <source>kDownProgress</source>
        <translation>নামানোর অগ্রগতি:</translation>
    </message>
    <message>
        <source>kWarnInstaller</source>
        <translation>মনে রাখবেন: অ্যাপটি খোলা থাকা অবস্থায় কখনোই এর ইনস্টলার চালাবেন না।
ইনস্টলার দিয়ে অ্যাপটি ইনস্টল হয়ে গেলে ইনস্টলারটি মুছে ফেলাই ভালো।</translation>
    </message>
    <message>
        <source>kFileDownloaded</source>
        <translation>ইনস্টলারটি নামানো হয়েছে, এখন ইনস্টল করা যাবে।</translation>
    </message>
    <message>
        <source>kExplFolder</source>
        <translation>ইনস্টলারটি তার ফোল্ডারে দেখতে “ফোল্ডারে দেখান” চাপুন।
ইনস্টলার চালানোর আগে অ্যাপটি বন্ধ করুন।</translation>
    </message>
    <message>
        <source>kShowInFolder</source>
        <translation>ফোল্ডারে দেখান</translation>
    </message>
</context>
</TS>
