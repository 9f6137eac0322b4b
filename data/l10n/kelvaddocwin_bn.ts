<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>kelvadDocWin</name>
    <message>
        <source>kSelTopic</source>
        <translation>বিষয় বেছে নিন:</translation>
    </message>
    <message>
        <source>kNoDocument</source>
        <translation>প্রোগ্রামের ফাইলগুলিতে এই দলিলটি নেই।</translation>
    </message>
</context>
</TS>
