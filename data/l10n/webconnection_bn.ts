<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>WebConnection</name>
    <message>
        <source>kLastUpdate</source>
        <translation>অ্যাপটি হালনাগাদ আছে।</translation>
    </message>
    <message>
        <source>kLastUpdateExpl</source>
        <translation>এই মুহূর্তে নতুন কোনো হালনাগাদ পাওয়া যাচ্ছে না।</translation>
    </message>
    <message>
        <source>kNewUpdate</source>
        <translation>অ্যাপের একটি নতুন সংস্করণ পাওয়া যাচ্ছে। </translation>
    </message>
    <message>
        <source>kNewUpdateExpl</source>
        <translation>নতুন সংস্করণটি নামিয়ে ইনস্টল করতে ‘হালনাগাদ’ চাপুন।</translation>
    </message>
    <message>
        <source>kUpdate</source>
        <translation>হালনাগাদ</translation>
    </message>
</context>
</TS>
