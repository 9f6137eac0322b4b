<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>prefsWin</name>
    <message>
        <source>kCheckAtLaunch</source>
        <translation>প্রতিবার চালু হলে আপডেট আছে কিনা দেখুন</translation>
    </message>
    <message>
        <source>kCheckExpl</source>
        <translation>নতুন আপডেট পাওয়া গেলেই কেবল আপনাকে জানানো হবে।</translation>
    </message>
    <message>
        <source>kCheckNow</source>
        <translation>এখনই দেখুন</translation>
    </message>
    <message>
        <source>kOptCelebrations</source>
        <translation>যেসব স্মরণ পর্ব হিসাবে পালিত হবে</translation>
    </message>
    <message>
        <source>kMovable</source>
        <translation>রবিবারে পালন করুন:</translation>
    </message>
    <message>
        <source>kMovableExpl</source>
        <translation>টিক না দেওয়া পর্বগুলো তাদের নিজস্ব তারিখেই পালিত হবে।</translation>
    </message>
    <message>
        <source>kBanlaTriangle</source>
        <translation>Orisona-র সাথে যুক্ত করতে লাল ত্রিভুজ</translation>
    </message>
    <message>
        <source>kRedTriangleExpl</source>
        <translation>যেসব পর্বের পাঠ Orisona-তে আছে, তাদের পাশে একটি লাল ত্রিভুজ দেখা যাবে (কেবল বাংলায়)।</translation>
    </message>
    <message>
        <source>kInterfaceLang</source>
        <translation>ইন্টারফেসের ভাষা: বাংলা</translation>
    </message>
    <message>
        <source>kInterfaceLangExpl</source>
        <translation>বাংলা বা ডিফল্ট ভাষায় যেতে “দেখুন” মেনু ব্যবহার করুন।</translation>
    </message>
    <message>
        <source>kKelvad4Mass</source>
        <translation>স্মরণসমূহ</translation>
    </message>
    <message>
        <source>kApplyPartial</source>
        <translation>আংশিক অগ্রাধিকার প্রয়োগ করুন</translation>
    </message>
    <message>
        <source>kUpdateExpl</source>
        <translation>নতুন সংস্করণ ডাউনলোড করার পর, তা ইনস্টল করার আগে পুরোনোটি আনইনস্টল করুন (কন্ট্রোল প্যানেল থেকে)।</translation>
    </message>
    <message>
        <source>kCelebrTicked</source>
        <translation>টিক দেওয়া পর্ব: </translation>
    </message>
    <message>
        <source>kCelebrsTicked</source>
        <translation>টিক দেওয়া পর্ব: </translation>
    </message>
    <message>
        <source>kShowTxtExpl</source>
        <translation>“দেখুন” মেনু থেকেও পাঠ দেখানো বা লুকানো যায়।</translation>
    </message>
    <message>
        <source>kTime</source>
        <translation>প্রহর-উপাসনার গঠন</translation>
    </message>
    <message>
        <source>kUntickAll</source>
        <translation>সব টিক তুলে দিন</translation>
    </message>
    <message>
        <source>kComplemPs</source>
        <translation>তৃতীয়, ষষ্ঠ ও নবম প্রহর</translation>
    </message>
    <message>
        <source>kOffReadTime</source>
        <translation>সন্ধ্যা ৭টায় পাঠ-উপাসনা</translation>
    </message>
    <message>
        <source>kOfficeStructure</source>
        <translation>প্রহর-উপাসনা (ঐশ উপাসনা) সাতটি “প্রহর” নিয়ে গঠিত:
    • পাঠ-উপাসনা: দিনের যেকোনো সময়
    • প্রভাতী প্রার্থনা (সকাল)
    • দিনের প্রার্থনা - তৃতীয় প্রহর (সকাল ৯টা)
    • দিনের প্রার্থনা - ষষ্ঠ প্রহর (মধ্যাহ্ন)
    • দিনের প্রার্থনা - নবম প্রহর (বিকাল ৩টা)
    • সান্ধ্য প্রার্থনা (সন্ধ্যা)
    • নিশি প্রার্থনা (রাত্রি)

পাঠ-উপাসনা ছাড়া বাকি সব ক্ষেত্রে অ্যাপ নিজেই সঠিক “প্রহর” বেছে নেয়; তবে প্রধান জানালার উপরে বাঁ দিকের ছোট মেনু থেকে যেকোনো সময় অন্য প্রহর বেছে নেওয়া যায়। প্রধান জানালায় “প্রহর-উপাসনা” বোতাম বাছাই করা থাকলে মেনুটি দেখা যায়।
ওই মেনুর প্রথম বিষয় “আমন্ত্রণী”: দিনের প্রথম “প্রহরের” আগে যে সামসংগীত গাওয়া হয়। এটি নিজে বেছে নিতে হয়।

নিচের বাক্সে টিক দিয়ে পাঠ-উপাসনার সময় সন্ধ্যা ৭টা ঠিক করলে, এই “প্রহরটিও” অ্যাপ নিজেই দেখাবে।

“দিনের প্রার্থনা” সাধারণত তৃতীয়, ষষ্ঠ ও নবম প্রহরের মধ্যে বেছে নেওয়া একটি “প্রহর”; তবে একে তিনটি আলাদা “প্রহরেও” ভাগ করা যায়: সকাল ৯টা থেকে ১১টা, দুপুর ১২টা থেকে ২টা, এবং বিকাল ৩টার কাছাকাছি। এর জন্য “তৃতীয়, ষষ্ঠ ও নবম প্রহর” বাক্সে টিক দিন।</translation>
    </message>
    <message>
        <source>kMediumNo</source>
        <translation>তিনটি “প্রহরে” একই সামসংগীতগুচ্ছ ব্যবহার করা হবে।</translation>
    </message>
    <message>
        <source>kMediumYes</source>
        <translation>প্রতিটি “প্রহরের” জন্য আলাদা সামসংগীতগুচ্ছ ব্যবহার করা হবে।</translation>
    </message>
    <message>
        <source>kPriest</source>
        <translation>আমাদের প্রভু যিশুখ্রিষ্ট, চিরন্তন মহাযাজক</translation>
    </message>
    <message>
        <source>kPriestExpl</source>
        <translation>পঞ্চাশত্তমীর পরের বৃহস্পতিবার: আপনার দেশের বিশপ সম্মিলনী এই পর্বটি গ্রহণ করে থাকলে বাক্সে টিক দিন।</translation>
    </message>
</context>
</TS>
