<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>helpWin</name>
    <message>
        <source>kNoPage</source>
        <translation>এই পাতাটি দেখানো যাচ্ছে না: সহায়িকার পাতার ফোল্ডারে এটি লেখা যায়নি (%1)।</translation>
    </message>
</context>
</TS>
