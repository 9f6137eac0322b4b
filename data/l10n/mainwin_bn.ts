<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>mainWin</name>
    <message>
        <source>kWelcome</source>
        <translation>স্বাগতম, </translation>
    </message>
    <message>
        <source>kWelcome1</source>
        <translation>
অনুগ্রহ করে অপশনে ইন্টারফেসের ভাষা ও অন্যান্য বিষয় ঠিক করে নিন।
ধন্যবাদ।</translation>
    </message>
    <message>
        <source>kSolemnityMoved</source>
        <translation>এ বছর এই মহাপর্বটি এই তারিখে পালন করা হয়।</translation>
    </message>
    <message>
        <source>kHolyWeek</source>
        <translation>পুণ্য সপ্তাহ</translation>
    </message>
    <message>
        <source>kTriduum</source>
        <translation>পাস্কা ত্রিদিবস</translation>
    </message>
    <message>
        <source>kPaschalVigilTime</source>
        <translation>পাস্কা রাত্রি জাগরণী রাত নামার পরে শুরু হয় এবং রবিবার ভোর হওয়ার আগে শেষ হয়।</translation>
    </message>
    <message>
        <source>kMovedTo23</source>
        <translation>পর্বদিনটি ২৩ জুনে সরিয়ে নেওয়া হয়েছে।</translation>
    </message>
    <message>
        <source>kRubricSunday</source>
        <translation> (বর্ষ</translation>
    </message>
    <message>
        <source>kRubricYearEven</source>
        <translation> (জোড় বছর)</translation>
    </message>
    <message>
        <source>kRubricYearOdd</source>
        <translation> (বিজোড় বছর)</translation>
    </message>
    <message>
        <source>kGloria</source>
        <translation>গৌরবগান</translation>
    </message>
    <message>
        <source>kCreed</source>
        <translation>বিশ্বাস-মন্ত্র</translation>
    </message>
    <message>
        <source>kSequence</source>
        <translation>অনুক্রমিকা</translation>
    </message>
    <message>
        <source>kAuto</source>
        <translation>স্বয়ংক্রিয়</translation>
    </message>
    <message>
        <source>kManual</source>
        <translation>ম্যানুয়াল</translation>
    </message>
    <message>
        <source>kAnyDay</source>
        <translation>যে কোনো দিন (যে কোনো সাম)</translation>
    </message>
    <message>
        <source>kCompline</source>
        <translation>রাত্রি (নিশি প্রার্থনা)</translation>
    </message>
    <message>
        <source>kFirstVsp</source>
        <translation>[১ম সান্ধ্য প্রার্থনা]</translation>
    </message>
    <message>
        <source>kInvitat</source>
        <translation>আমন্ত্রণী</translation>
    </message>
    <message>
        <source>kLauds</source>
        <translation>সকাল (প্রভাতী প্রার্থনা)</translation>
    </message>
    <message>
        <source>kLH</source>
        <translation>মধ্যপ্রহর</translation>
    </message>
    <message>
        <source>kMiddays</source>
        <translation>মধ্য-সকাল*মধ্যাহ্ন*মধ্য-বিকাল</translation>
    </message>
    <message>
        <source>kReadingCapt</source>
        <translation>পাঠ-উপাসনা</translation>
    </message>
    <message>
        <source>kSecndVsp</source>
        <translation>[২য় সান্ধ্য প্রার্থনা]</translation>
    </message>
    <message>
        <source>kVespers</source>
        <translation>সন্ধ্যা (সান্ধ্য প্রার্থনা)</translation>
    </message>
    <message>
        <source>kWeekDays</source>
        <translation>রবিবার&#13;সোমবার&#13;মঙ্গলবার&#13;বুধবার&#13;বৃহস্পতিবার&#13;শুক্রবার&#13;শনিবার</translation>
    </message>
    <message>
        <source>kMass</source>
        <translation>খ্রিষ্টযাগ</translation>
    </message>
    <message>
        <source>kLitHor</source>
        <translation>প্রহর-উপাসনা</translation>
    </message>
    <message>
        <source>kReadingCant</source>
        <translation>সঙ্গীত</translation>
    </message>
    <message>
        <source>kMemoryTitle</source>
        <translation>স্মরণসমূহ</translation>
    </message>
    <message>
        <source>kErrorMsg</source>
        <translation>দুঃখিত, ত্রুটিপূর্ণ তথ্যসূত্রের কারণে এক বা একাধিক পাঠ পাওয়া যাবে না।</translation>
    </message>
    <message>
        <source>kErrorExpl</source>
        <translation>“email”-এ ক্লিক করলে আমি ভুল তথ্যগুলো সংশোধন করতে পারব।
ধন্যবাদ।</translation>
    </message>
    <message>
        <source>kTheHours</source>
        <translation>আমন্ত্রণী*প্রভাতী প্রার্থনা (সকাল)*তৃতীয় প্রহর (দুপুরের আগে)*ষষ্ঠ প্রহর (মধ্যাহ্ন)*নবম প্রহর (বিকাল)*সান্ধ্য প্রার্থনা (সন্ধ্যা)*পাঠ-উপাসনা*নিশি প্রার্থনা (রাত্রি)</translation>
    </message>
    <message>
        <source>kBanglaCommon</source>
        <translation>“System”-এর নিচে রাখা বাংলা ফন্টগুলো ছাড়াও পূর্ণ তালিকায় আরও বাংলা ফন্ট পাওয়া যেতে পারে।</translation>
    </message>
    <message>
        <source>kMailFailed</source>
        <translation>ই-মেইল প্রোগ্রাম খোলা যায়নি। অনুগ্রহ করে %1 ঠিকানায় লিখুন।</translation>
    </message>
</context>
</TS>
