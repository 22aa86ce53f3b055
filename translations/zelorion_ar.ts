<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Zelorion is a collection of programs which relate the placement of asteroids in signs on the general personality of an individual. This consists of different asteroids like Chiron, Juno, Vesta, Eros &amp; Ceres. Zelorion is free software, yours to share and change under the GNU GPL version 3 or later.</source>
        <extracomment>The about window&apos;s text under the program&apos;s name and version, in a box of four lines. Chiron and Eros are other asteroids, named as your astrologers write them; &quot;&amp;&quot; here is a plain ampersand, not an access key (&quot;and&quot; is as good). GNU GPL stays as it is.</extracomment>
        <translation>برنامج Zelorion مجموعة برامج تربط مواقع كويكبات مثل كايرون وجونو وفستا وإيروس وسيريس في الأبراج بشخصية الفرد عامةً. وهو برنامج حر، لك أن تتشاركه وتعدّله بموجب رخصة GNU GPL، الإصدار 3 أو أي إصدار لاحق.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The about window&apos;s button, which closes it: your desktop&apos;s OK.</extracomment>
        <translation>&amp;حسنًا</translation>
    </message>
</context>
<context>
    <name>Advertising</name>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.Click Here for more info on co-branding.</source>
        <extracomment>A link at the bottom of some body windows, in a fixed box of a few lines: it opens the maker&apos;s page on putting a web site&apos;s own name and link in this program. &quot;&amp;&amp;&quot; shows one &quot;&amp;&quot;. &quot;Help&quot; is the menu of that name. The English has no blank after &quot;details.&quot;; write the sentences as your language does. A twin of this text, with four blanks before &quot;Click&quot;, stands in other body windows: the design has both. Translate both alike, each keeping its own spacing there.</extracomment>
        <translation>اجعل هذا البرنامج يحمل اسم موقعك.  زِد ولاء زوارك وعددهم. اسم موقعك &amp;&amp;  رابطه هنا. التفاصيل في «مساعدة». انقر هنا للمزيد عن العلامة المشتركة.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <extracomment>The co-branding link again, as other body windows show it: four blanks before &quot;Click&quot; where the first has none. Translate it as the first, with the four blanks kept before the last sentence.</extracomment>
        <translation>اجعل هذا البرنامج يحمل اسم موقعك.  زِد ولاء زوارك وعددهم. اسم موقعك &amp;&amp;  رابطه هنا. التفاصيل في «مساعدة».    انقر هنا للمزيد عن العلامة المشتركة.</translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. Visit Starloom Now</source>
        <extracomment>The banner link at the top of every body window: it opens the maker&apos;s forum (Starloom, a name kept as it is) in the web browser. One line of large bold text: keep it about as long as the English. The hub&apos;s banner says the same with &quot;Forum&quot; for &quot;Discussion Board&quot;: the design words them differently; both exist.</extracomment>
        <translation>أشهر منتدى للنقاش في الروحانيات على الإنترنت، وخير مرجع فيها. زُر Starloom الآن</translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Forum. Best Resource For Everything Mystic. Visit Starloom Now</source>
        <extracomment>The banner link at the top of the hub, opening the maker&apos;s forum in the web browser. The body windows&apos; banner says the same with &quot;Discussion Board&quot;.</extracomment>
        <translation>أشهر منتدى للروحانيات على الإنترنت، وخير مرجع فيها. زُر Starloom الآن</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. </source>
        <extracomment>An offer to sell this program under a web site&apos;s own name. The hub and the body windows show it in one link with &quot;Click here for more details.&quot; after it, so keep the blank at its end; the about window shows it as text, with that call as a link below.</extracomment>
        <translation>فرصة عمل من المنزل. أطلق مشروعك الخاص على الإنترنت واربح المال. احصل على هذا البرنامج باسم موقعك بالكامل. </translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <extracomment>Follows the full-branding offer in the same link, or stands as a link of its own in the about window: it opens the page of that offer.</extracomment>
        <translation>انقر هنا لمزيد من التفاصيل.</translation>
    </message>
    <message>
        <source>Click here to visit Starloom</source>
        <extracomment>A link of the about window that opens the maker&apos;s home page; one short line.</extracomment>
        <translation>انقر هنا لزيارة Starloom</translation>
    </message>
</context>
<context>
    <name>Bodies</name>
    <message>
        <source>Ceres</source>
        <extracomment>The body&apos;s name as your language&apos;s astrologers write it. Never shown as a text: a screen reader reads it as the name of the body&apos;s icon in the hub.</extracomment>
        <translation>سيريس</translation>
    </message>
    <message>
        <source>Eris</source>
        <translation>إيريس</translation>
    </message>
    <message>
        <source>Juno</source>
        <translation>جونو</translation>
    </message>
    <message>
        <source>Quaoar</source>
        <translation>كواوار</translation>
    </message>
    <message>
        <source>Sedna</source>
        <translation>سدنا</translation>
    </message>
    <message>
        <source>Vesta</source>
        <translation>فستا</translation>
    </message>
</context>
<context>
    <name>BodyWindows</name>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Button at the bottom of every body window (entry and reading): it closes that body&apos;s window only and returns to the hub; the program goes on. Your desktop&apos;s word for Close, not the one for quitting a program. The hub&apos;s own Exit (group &quot;Hub&quot;) ends the program. A narrow button: keep the word about as short as the English.</extracomment>
        <translation>أ&amp;غلق</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The last item of a body window&apos;s File menu, under the find or Back item: like the window&apos;s Exit button, it closes that window only. Your desktop&apos;s word for a File menu&apos;s Close item, not its Quit. &quot;&amp;&quot; marks its key within the menu: not the other item&apos;s.</extracomment>
        <translation>أ&amp;غلق</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Caption left of the name box in a body&apos;s entry window (a person&apos;s name, the user&apos;s own). A screen reader names the box by it.</extracomment>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Date Of Birth</source>
        <extracomment>Bold caption left of the three lists (day, month, year) of the birth date, in a body&apos;s entry window. Little room: about as long as the English.</extracomment>
        <translation>تاريخ الميلاد</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The day of the month (1 to 31), not a whole date: caption over the list of days, and the list&apos;s name for a screen reader. A short word; the caption is centred over a narrow list.</extracomment>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Month</source>
        <extracomment>Caption over the list of months, and the list&apos;s name for a screen reader.</extracomment>
        <translation>الشهر</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>Caption over the list of years, and the list&apos;s name for a screen reader.</extracomment>
        <translation>السنة</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>Button of a body&apos;s reading window, and an item of its File menu: goes back to the entry window with the name and date still filled in.</extracomment>
        <translation>&amp;رجوع</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>This is an idealistic combination and you shall be able to approach issues with a neutral attitude. You will have a sense of vision accompanied by imagination and innovativeness. You have a humane nature. But be careful not to make excuses when you are needed.</source>
        <extracomment>The paragraph a reading window shows under the sign when the body has no paragraph of its own for that sign (every body but Sedna).</extracomment>
        <translation>هذا مزيج تغلب عليه المثالية، وستقدر على معالجة الأمور بروح محايدة. لديك بُعد نظر يرافقه خيال خصب وروح ابتكار، وطبعك إنساني. لكن احذر أن تتذرّع بالأعذار حين يحتاج إليك الآخرون.</translation>
    </message>
    <message>
        <source>You show care through action and quick help. You protect the people you love and fight their battles for them. You feel cared for when others give you room to be independent and praise your courage.</source>
        <translation>تُظهر اهتمامك بالأفعال وبالعون السريع. تحمي من تحبهم وتخوض معاركهم عنهم. وتشعر بالرعاية حين يمنحك الآخرون مساحة لاستقلالك ويُثنون على شجاعتك.</translation>
    </message>
    <message>
        <source>You nurture with good food, comfort and a steady presence. You are patient and loyal to those in your care. You feel cared for through physical affection, a calm home and the security of things that last.</source>
        <translation>ترعى الآخرين بالطعام الطيب والراحة وحضورك الثابت، وأنت صبور ووفيّ لمن هم في رعايتك. وتشعر بالرعاية في لمسات الحنان، وفي بيت هادئ، وفي الأمان الذي تمنحه الأشياء الباقية.</translation>
    </message>
    <message>
        <source>You care for others by talking, listening and sharing ideas. You explain things with ease. You feel looked after when someone takes an interest in your thoughts and keeps up a lively conversation with you.</source>
        <translation>ترعى الآخرين بالحديث والإصغاء وتبادل الأفكار، وتشرح الأمور بيسر. وتشعر بالرعاية حين يهتم أحدهم بأفكارك ويبادلك حديثًا حيويًا.</translation>
    </message>
    <message>
        <source>You are a born caregiver. You make your home a shelter for family and friends. You sense what people need before they ask. You feel cared for when you are needed and when your loved ones stay close.</source>
        <translation>أنت راعٍ بالفطرة، تجعل بيتك ملاذًا للأهل والأصدقاء، وتحس بما يحتاج إليه الناس قبل أن يطلبوه. وتشعر بالرعاية حين يحتاج إليك الآخرون ويبقى أحبّتك قريبين منك.</translation>
    </message>
    <message>
        <source>You nurture with warmth, generosity and encouragement. You like to see others shine and you cheer them on. You feel cared for when you receive attention, loyalty and sincere thanks for what you give.</source>
        <translation>ترعى الآخرين بالدفء والكرم والتشجيع. تحب أن ترى غيرك يتألق، فتصفّق لنجاحه. وتشعر بالرعاية حين تنال الاهتمام والوفاء والشكر الصادق على ما تعطي.</translation>
    </message>
    <message>
        <source>You show love through practical help and attention to detail. You fix, organise and look after the health of others. You feel cared for when people notice your efforts and life around you runs in good order.</source>
        <translation>تعبّر عن حبك بالعون العملي والعناية بالتفاصيل؛ تُصلح وتنظّم وتسهر على صحة الآخرين. وتشعر بالرعاية حين يلاحظ الناس جهودك وتسير الحياة من حولك على أحسن نظام.</translation>
    </message>
    <message>
        <source>You care for others by keeping the peace and making things fair. You are gentle and considerate. You feel cared for in a harmonious partnership and a pleasant setting, where your kindness is returned.</source>
        <translation>ترعى الآخرين بحفظ السلام وإقامة العدل بينهم، وأنت رقيق تراعي مشاعر غيرك. وتشعر بالرعاية في شراكة متناغمة وأجواء طيبة، يُقابَل فيها لطفك بمثله.</translation>
    </message>
    <message>
        <source>Your care runs deep and you stand by people through their hardest times. You can be protective and possessive. You feel cared for when someone trusts you completely and shares their secrets with you.</source>
        <translation>رعايتك عميقة، وتقف إلى جانب الناس في أحلك أوقاتهم. وقد تميل إلى الحماية والتملّك. وتشعر بالرعاية حين يثق بك أحدهم ثقة تامة ويأتمنك على أسراره.</translation>
    </message>
    <message>
        <source>You nurture by sharing wisdom, humour and hope. You encourage people to grow and explore. You feel cared for when you are given freedom, honest words and the chance to learn something new.</source>
        <translation>ترعى الآخرين بما تهبهم من حكمة ودعابة وأمل، وتشجعهم على النمو والاستكشاف. وتشعر بالرعاية حين تُمنح الحرية والكلمة الصادقة وفرصة تعلّم شيء جديد.</translation>
    </message>
    <message>
        <source>You care by providing for others and teaching them responsibility. You build a secure future for those who depend on you. You feel cared for when your hard work is respected and your goals are reached.</source>
        <translation>ترعى الآخرين بتوفير حاجاتهم وتعليمهم تحمّل المسؤولية، وتبني مستقبلًا آمنًا لمن يعتمدون عليك. وتشعر بالرعاية حين يُقدَّر عملك الدؤوب وتبلغ أهدافك.</translation>
    </message>
    <message>
        <source>You are scared to get into relationships. Being with friends makes you feel happy.</source>
        <translation>تخشى الدخول في العلاقات العاطفية، وتجد سعادتك في صحبة الأصدقاء.</translation>
    </message>
    <message>
        <source>You nurture with compassion and selfless devotion. You feel the pain of others as your own and give without counting. You feel cared for through quiet understanding, music and gentle sympathy.</source>
        <translation>ترعى الآخرين بالرحمة والتفاني المتجرد من الأنانية. تتألم لألم غيرك كأنه ألمك، وتعطي بلا حساب. وتشعر بالرعاية في التفهّم الهادئ والموسيقى والتعاطف الرقيق.</translation>
    </message>
    <message>
        <source>This signifies chaos and confusion. This has an effect based on position of different planets in your birth chart. The transformation can be good or bad. This has an effect on sex and occult. Good time to quit your addictions. This is the right time to understand your inner self and attain spiritual satisfaction. Be careful not to be greedy. <byte value="xd"/>
<byte value="xd"/>
This may also be a time for destruction if not controlled. Social cooperation is necessary for people to come out unhurt. Time for reorganization on a global scale.</source>
        <extracomment>Eris&apos;s reading. The two line breaks (carriage return and line feed, twice) begin its second paragraph: keep them where the English has them.</extracomment>
        <translation>يرمز هذا إلى الفوضى والاضطراب، ويتوقف أثره على مواقع الكواكب الأخرى في خريطة ميلادك. وقد يكون التحوّل خيرًا أو شرًا. ويمسّ أثره الجنس والعلوم الخفية. إنه وقت مناسب للإقلاع عن إدماناتك، والوقت المناسب لفهم ذاتك الداخلية وبلوغ الرضا الروحي. واحذر الطمع. <byte value="xd"/>
<byte value="xd"/>
وقد يكون أيضًا زمن دمار إن لم يُكبح جماحه، فلا بد من التعاون بين الناس كي يخرجوا منه سالمين. إنه وقت لإعادة التنظيم على نطاق العالم كله.</translation>
    </message>
    <message>
        <source>This brings a time of idealism and shared dreams. Old boundaries dissolve and people unite for common causes. Faith, art and compassion grow stronger. You may feel drawn to serve a higher purpose. Be careful of illusions and false leaders. Keep your ideals, but keep your judgement too.</source>
        <translation>يحمل هذا زمنًا من المثالية والأحلام المشتركة. تذوب الحدود القديمة ويتوحد الناس من أجل قضايا جامعة، ويقوى الإيمان والفن والرحمة. وقد تشعر بأنك مدعوّ إلى خدمة غاية أسمى. فاحذر الأوهام والزعماء الزائفين، وتمسّك بمُثُلك، لكن لا تفقد حسن تقديرك.</translation>
    </message>
    <message>
        <source>You need a bold and energetic partner who loves a challenge. Your relationship is lively and full of passion. Give each other freedom and the bond stays strong.</source>
        <translation>تحتاج إلى شريك جريء مفعم بالحيوية يعشق التحدي. علاقتكما نابضة بالحياة ومليئة بالشغف، وما دام كلٌّ منكما يمنح الآخر حريته، يبقى رباطكما متينًا.</translation>
    </message>
    <message>
        <source>A loyal, patient and sensual partner suits you best. You seek a stable bond built on trust and comfort. Your match grows slowly but lasts for life.</source>
        <translation>أنسب شريك لك وفيّ صبور يحب متع الحواس. تبحث عن رابطة مستقرة قوامها الثقة والراحة. علاقتكما تنمو ببطء، لكنها تدوم مدى الحياة.</translation>
    </message>
    <message>
        <source>You are drawn to a witty and talkative partner who keeps your mind busy. Your relationship thrives on conversation, variety and shared friends. Boredom is the only real danger.</source>
        <translation>تنجذب إلى شريك سريع البديهة يحب الحديث ويُبقي ذهنك متقدًا. تزدهر علاقتكما بالحوار والتنوع والأصدقاء المشتركين، والملل هو الخطر الحقيقي الوحيد.</translation>
    </message>
    <message>
        <source>A caring, home-loving partner is right for you. You want a bond that feels like family and gives you emotional security. Your match is tender and protective, though moods can run high.</source>
        <translation>يناسبك شريك حنون يحب البيت. تريد رابطة فيها دفء العائلة، تمنحك الأمان العاطفي. علاقتكما رقيقة تحيطها الحماية، وإن كانت المشاعر تحتدّ أحيانًا.</translation>
    </message>
    <message>
        <source>You want a proud, generous and admiring partner. Your relationship should feel like a celebration. You give great loyalty and expect to be treated like royalty in return.</source>
        <translation>تريد شريكًا معتزًا بنفسه، كريمًا، يُبدي إعجابه بك. ينبغي أن تكون علاقتكما احتفالًا دائمًا. تمنح وفاءً كبيرًا، وتنتظر في المقابل أن تُعامَل معاملة الملوك.</translation>
    </message>
    <message>
        <source>A sensible, helpful and hard-working partner suits you. You show love through small daily services. Your match is practical and dependable, but try not to criticise too much.</source>
        <translation>يناسبك شريك عاقل متعاون مجتهد. تعبّر عن حبك بخدمات يومية صغيرة. علاقتكما عملية يُعتمد عليها، لكن حاول ألا تُكثر من الانتقاد.</translation>
    </message>
    <message>
        <source>You seek an equal partner with charm and good taste. Fairness and balance matter most in your union. Your relationship is graceful and sociable, and you both avoid open conflict.</source>
        <translation>تبحث عن شريك ندٍّ لك، ذي جاذبية وذوق رفيع. الإنصاف والتوازن أهم ما في علاقتكما، وهي علاقة أنيقة اجتماعية، يتجنب فيها كلاكما الخلاف الصريح.</translation>
    </message>
    <message>
        <source>An intense and brooding partner is the one for you.</source>
        <translation>شريكك المنشود شخص شديد العاطفة، كثير التأمل، يلفّه الغموض.</translation>
    </message>
    <message>
        <source>A free-spirited, honest and adventurous partner is best for you. You like to travel and learn together. Your match needs space and shared ideals to last.</source>
        <translation>أنسب شريك لك حرّ الروح، صادق، محب للمغامرة. تحب أن تسافرا وتتعلما معًا، وتحتاج علاقتكما إلى مساحة من الحرية ومُثُل مشتركة كي تدوم.</translation>
    </message>
    <message>
        <source>You look for a serious, ambitious and reliable partner. Your relationship is run like a firm, with clear goals and duties. It may start slowly but it grows stronger with time.</source>
        <translation>تبحث عن شريك جادّ طموح يُعتمد عليه. تُدار علاقتكما كما تُدار الشركة، بأهداف وواجبات واضحة. قد تبدأ ببطء، لكنها تزداد قوة مع الوقت.</translation>
    </message>
    <message>
        <source>An unusual, independent partner who is also your best friend suits you. You want a meeting of minds rather than a set of rules. Your match is open and unconventional.</source>
        <translation>يناسبك شريك فريد من نوعه، مستقل، يكون في الوقت نفسه أعزّ أصدقائك. تريد تلاقي العقول لا قائمة من القواعد. علاقتكما منفتحة وخارجة عن المألوف.</translation>
    </message>
    <message>
        <source>A gentle, romantic and sensitive partner is the one for you. You dream of a spiritual union. Your match is deeply devoted, but keep your feet on the ground.</source>
        <translation>شريكك المنشود رقيق رومانسي مرهف الحس. تحلم باتحاد روحي، وعلاقتكما قائمة على إخلاص عميق، لكن أبقِ قدميك على الأرض.</translation>
    </message>
    <message>
        <source>Your intuition works through your sense of beauty and fairness. You pick up the moods of people around you with ease. Your generation seeks harmony and creates through partnership, art and design.</source>
        <translation>يعمل حدسك من خلال إحساسك بالجمال والعدل، وتلتقط أمزجة من حولك بسهولة. يسعى جيلك إلى الانسجام، ويبدع من خلال الشراكة والفن والتصميم.</translation>
    </message>
    <message>
        <source>You have strong psychic insight and sense what lies hidden. Your creativity comes from deep feeling. Your generation is intense and searching, and is not afraid to face the darker side of life.</source>
        <translation>لديك بصيرة روحية قوية، وتستشعر ما خفي. ينبع إبداعك من مشاعر عميقة. جيلك متّقد دائم البحث، لا يخشى مواجهة الجانب المظلم من الحياة.</translation>
    </message>
    <message>
        <source>Your intuition shows you the bigger picture. You find inspiration in travel, faith and philosophy. Your generation is open-minded and restless, and looks for meaning beyond its own borders.</source>
        <translation>يُريك حدسك الصورة كاملة. تجد الإلهام في السفر والإيمان والفلسفة. جيلك منفتح الذهن لا يعرف السكون، ويبحث عن معنى يتجاوز حدوده.</translation>
    </message>
    <message>
        <source>You will learn to overcome your fears. You will prosper in fields of teaching, education and communication. This will give rise to a significant happening in your life. You will learn to pursue your interests in life and attain satisfaction by achieving happiness in something that you have always wanted to do but never got around to doing it.</source>
        <translation>ستتعلم كيف تتغلب على مخاوفك، وستزدهر في مجالات التدريس والتعليم والتواصل. وسيقودك ذلك إلى حدث مهم في حياتك. ستتعلم أن تسعى وراء ما يهمك في الحياة، وأن تبلغ الرضا حين تجد سعادتك في أمر طالما أردت فعله ولم تجد إليه سبيلًا.</translation>
    </message>
    <message>
        <source>You will learn to face your fears about money and security. Great changes may shake the world around you, but you will hold your ground. Patience brings you lasting rewards. You will build something of value from the ruins of the old.</source>
        <translation>ستتعلم أن تواجه مخاوفك بشأن المال والأمان. قد تهزّ تحولات كبيرة العالم من حولك، لكنك ستثبت في مكانك. الصبر يجلب لك ثمارًا باقية، وستبني من أنقاض القديم شيئًا ذا قيمة.</translation>
    </message>
    <message>
        <source>You put your energy into new ventures and tasks that need courage. You work best when you lead and can start things yourself. Guard against burning out early and leaving projects unfinished.</source>
        <translation>تضع طاقتك في المشاريع الجديدة والمهام التي تتطلب الشجاعة. تعمل على أفضل وجه حين تقود وتبادر بنفسك. احذر أن تستنفد طاقتك مبكرًا فتترك مشاريعك دون إتمام.</translation>
    </message>
    <message>
        <source>You do well in steady work that produces something solid, such as building, finance or gardening. You keep going long after others stop. Guard against stubbornness and resistance to change.</source>
        <translation>تُحسن العمل الثابت الذي يُثمر شيئًا ملموسًا، كالبناء أو الشؤون المالية أو البستنة، وتواصل المسير طويلًا بعد أن يتوقف الآخرون. احذر العناد ومقاومة التغيير.</translation>
    </message>
    <message>
        <source>Your energy goes into writing, teaching, trading and every kind of communication. You can handle many tasks at once. Guard against scattering your strength over too many projects.</source>
        <translation>تذهب طاقتك إلى الكتابة والتدريس والتجارة وكل أنواع التواصل، وتستطيع إنجاز مهام كثيرة في آن واحد. احذر أن تبعثر قوتك على مشاريع أكثر من اللازم.</translation>
    </message>
    <message>
        <source>You devote yourself to home, family and work that looks after people, such as nursing or catering. Guard against taking on the worries of everyone around you and neglecting your own needs.</source>
        <translation>تكرّس نفسك للبيت والعائلة، وللعمل الذي يعتني بالناس كالتمريض أو تقديم الطعام. احذر أن تحمل هموم كل من حولك وتُهمل حاجاتك أنت.</translation>
    </message>
    <message>
        <source>You shine in creative and leading roles where your work is seen. Performing, organising events and working with children suit you. Guard against pride and a need for constant praise.</source>
        <translation>تتألق في الأدوار الإبداعية والقيادية حيث يُرى عملك، ويناسبك الأداء على المسرح وتنظيم المناسبات والعمل مع الأطفال. احذر الكِبر والحاجة إلى المديح الدائم.</translation>
    </message>
    <message>
        <source>You excel at careful, detailed work: research, health care, accounts and any task that needs precision. You serve with dedication. Guard against perfectionism and worry that drain your energy.</source>
        <translation>تتفوق في العمل الدقيق المتأني: البحث والرعاية الصحية والمحاسبة وكل مهمة تتطلب الإتقان. تخدم بتفانٍ. احذر الكمالية والقلق اللذين يستنزفان طاقتك.</translation>
    </message>
    <message>
        <source>You work best with a partner or in a team. Law, design, diplomacy and the arts suit your sense of balance. Guard against depending on others to finish what you start.</source>
        <translation>تعمل على أفضل وجه مع شريك أو ضمن فريق، والقانون والتصميم والدبلوماسية والفنون تلائم إحساسك بالتوازن. احذر الاعتماد على غيرك لإتمام ما تبدؤه.</translation>
    </message>
    <message>
        <source>You are drawn to deep and demanding tasks such as research, investigation, finance or healing. Your focus is intense. Guard against obsession and secrecy, which can wear you out.</source>
        <translation>تنجذب إلى المهام العميقة الشاقة كالبحث والتحقيق والشؤون المالية والعلاج. تركيزك شديد. احذر الهوس والتكتّم، فقد يُنهكانك.</translation>
    </message>
    <message>
        <source>Your energy goes into study, travel, teaching and causes you believe in. You do well in work that broadens minds. Guard against restlessness and promising more than you can deliver.</source>
        <translation>تذهب طاقتك إلى الدراسة والسفر والتدريس والقضايا التي تؤمن بها، وتُحسن العمل الذي يوسّع الآفاق. احذر التململ، وأن تَعِد بأكثر مما تستطيع الوفاء به.</translation>
    </message>
    <message>
        <source>You are devoted to your career and climb step by step. Management and long-term projects suit you. Guard against working so hard that you forget rest, fun and the people close to you.</source>
        <translation>تكرّس نفسك لمسيرتك المهنية وترتقي خطوة خطوة، وتناسبك الإدارة والمشاريع الطويلة الأمد. احذر أن تعمل بجهد يُنسيك الراحة والمتعة والمقرّبين منك.</translation>
    </message>
    <message>
        <source>You do well in science, technology and group work for a better world. You like to work in your own original way. Guard against detachment and rebelling for its own sake.</source>
        <translation>تبرع في العلوم والتقنية والعمل الجماعي من أجل عالم أفضل، وتحب أن تعمل على طريقتك المبتكرة. احذر الانعزال والتمرد لمجرد التمرد.</translation>
    </message>
    <message>
        <source>You give your energy to art, music, healing and helping those in need. Your work is inspired by feeling. Guard against confusion, escapism and letting others take advantage of your kindness.</source>
        <translation>تهب طاقتك للفن والموسيقى والعلاج ومساعدة المحتاجين، ويستلهم عملك مشاعرك. احذر التشتت والهروب من الواقع، وأن يستغل الآخرون طيبتك.</translation>
    </message>
    <message>
        <source>Zel Ceres Astrology</source>
        <extracomment>Title of Ceres&apos;s entry and reading windows, on their frames inside the hub. &quot;Zel&quot; is the name of the maker&apos;s line of programs: keep it as it is, first.</extracomment>
        <translation>برنامج Zel لتنجيم سيريس</translation>
    </message>
    <message>
        <source>Find My &amp;Ceres Astrology Sign</source>
        <extracomment>The big button of Ceres&apos;s entry window, and the same item in its File menu: it finds the sign Ceres stood in on the birth date typed. &quot;&amp;&quot; marks the access key: a letter no other button, menu title or File menu item of that window has.</extracomment>
        <translation>اعرف برج سي&amp;ريس لديك</translation>
    </message>
    <message>
        <source>Zel Ceres Astrology describes your characteristics based on the placement of Ceres in your birth chart. Ceres is an asteroid which is responsible for the nurturing aspect of your personality. This sign describes how you nurture people and what makes you feel taken care of.</source>
        <extracomment>Text above the name box of Ceres&apos;s entry window, in a box of a few lines; a screen reader reads it as the window opens.</extracomment>
        <translation>يصف برنامج Zel لتنجيم سيريس سماتك بحسب موقع سيريس في خريطة ميلادك. وسيريس كويكب يرتبط بجانب الرعاية في شخصيتك، ويكشف هذا البرج كيف ترعى الآخرين، وما الذي يُشعرك بأنك محاط بالرعاية.</translation>
    </message>
    <message>
        <source>Ceres Astrology Sign</source>
        <extracomment>Caption on the frame of Ceres&apos;s reading, in its reading window, above the sign found: the sign that Ceres gives, as a title.</extracomment>
        <translation>برج سيريس لديك</translation>
    </message>
    <message>
        <source>Ceres is known as  Mothering Asteroid</source>
        <extracomment>First line of Ceres&apos;s reading window, above the sign: Ceres&apos;s name in astrology, &quot;the mothering asteroid&quot;. The double blank and missing &quot;the&quot; are the English&apos;s own slips: write it as your language would.</extracomment>
        <translation>يُعرف سيريس بكويكب الأمومة</translation>
    </message>
    <message>
        <source>Ceres in your Chart is Placed in</source>
        <extracomment>Line of Ceres&apos;s reading window: the sign&apos;s name (group &quot;Signs&quot;, as written there) follows it at once, in a label of its own, and a screen reader reads the line, then the sign. So the text must end where the sign&apos;s name can follow: where your language would put the sign before a verb (as Turkish does), word it so that the sign comes last (&quot;... in this sign:&quot;).</extracomment>
        <translation>يقع سيريس في خريطتك الفلكية في برج</translation>
    </message>
    <message>
        <source>Zel Eris Astrology</source>
        <extracomment>Title of Eris&apos;s entry and reading windows, on their frames inside the hub. &quot;Zel&quot; is the name of the maker&apos;s line of programs: keep it as it is, first.</extracomment>
        <translation>برنامج Zel لتنجيم إيريس</translation>
    </message>
    <message>
        <source>Get My &amp;Eris Astrology Sign</source>
        <extracomment>The big button of Eris&apos;s entry window, and the same item in its File menu: it finds the sign Eris stood in on the birth date typed. &quot;&amp;&quot; marks the access key: a letter no other button, menu title or File menu item of that window has. (The English shares E with Exit here; give yours a letter of its own.)</extracomment>
        <translation>اكتشف برج إي&amp;ريس لديك</translation>
    </message>
    <message>
        <source>Zel Eris Astrology describes the placement of the asteroid Eris or Xena in your birth chart. This helps you know more about your energy, material needs, discords, problems, disputes and quarrels.</source>
        <extracomment>Text above the name box of Eris&apos;s entry window, in a box of a few lines; a screen reader reads it as the window opens.</extracomment>
        <translation>يصف برنامج Zel لتنجيم إيريس موقع الكويكب إيريس، أو زينا، في خريطة ميلادك. ويساعدك ذلك على معرفة المزيد عن طاقتك وحاجاتك المادية، وعن الخلافات والمشكلات والنزاعات والمشاحنات.</translation>
    </message>
    <message>
        <source>Xena/Eris in your Chart is Placed in</source>
        <extracomment>Line of Eris&apos;s reading window: the sign&apos;s name (group &quot;Signs&quot;, as written there) follows it at once, in a label of its own, and a screen reader reads the line, then the sign. So the text must end where the sign&apos;s name can follow: where your language would put the sign before a verb (as Turkish does), word it so that the sign comes last (&quot;... in this sign:&quot;). Xena is an old nickname of Eris: keep both, with the slash.</extracomment>
        <translation>يقع زينا/إيريس في خريطتك الفلكية في برج</translation>
    </message>
    <message>
        <source>Zel Juno Astrology</source>
        <extracomment>Title of Juno&apos;s entry and reading windows, on their frames inside the hub. &quot;Zel&quot; is the name of the maker&apos;s line of programs: keep it as it is, first.</extracomment>
        <translation>برنامج Zel لتنجيم جونو</translation>
    </message>
    <message>
        <source>Find My &amp;Juno Astrology Sign</source>
        <extracomment>The big button of Juno&apos;s entry window, and the same item in its File menu: it finds the sign Juno stood in on the birth date typed. &quot;&amp;&quot; marks the access key: a letter no other button, menu title or File menu item of that window has.</extracomment>
        <translation>اعرف برج &amp;جونو لديك</translation>
    </message>
    <message>
        <source>Zel Juno Astrology describes your characteristics based on the placement of Juno in your birth chart. Juno is an asteroid which is considered to be responsible for your long lasting relationships, romantic as well as business. This sign helps identify yourself and the kind of partner who would best suit you in a relationship</source>
        <extracomment>Text above the name box of Juno&apos;s entry window, in a box of a few lines; a screen reader reads it as the window opens.</extracomment>
        <translation>يصف برنامج Zel لتنجيم جونو سماتك بحسب موقع جونو في خريطة ميلادك. وجونو كويكب يُنسب إليه أمر علاقاتك الطويلة الأمد، العاطفية منها والمهنية. ويساعدك هذا البرج على أن تعرف نفسك ونوع الشريك الأنسب لك.</translation>
    </message>
    <message>
        <source>Juno Astrology Sign</source>
        <extracomment>Caption on the frame of Juno&apos;s reading, in its reading window, above the sign found.</extracomment>
        <translation>برج جونو لديك</translation>
    </message>
    <message>
        <source>Juno is known as the Soulmate Asteroid</source>
        <extracomment>First line of Juno&apos;s reading window, above the sign: Juno&apos;s name in astrology, the asteroid of soulmates (the partner one is meant for).</extracomment>
        <translation>يُعرف جونو بكويكب توأم الروح</translation>
    </message>
    <message>
        <source>Juno in your Chart is Placed in</source>
        <extracomment>Line of Juno&apos;s reading window: the sign&apos;s name (group &quot;Signs&quot;, as written there) follows it at once, in a label of its own, and a screen reader reads the line, then the sign. So the text must end where the sign&apos;s name can follow: where your language would put the sign before a verb (as Turkish does), word it so that the sign comes last (&quot;... in this sign:&quot;).</extracomment>
        <translation>يقع جونو في خريطتك الفلكية في برج</translation>
    </message>
    <message>
        <source>Zel Quaoar Astrology</source>
        <extracomment>Title of Quaoar&apos;s entry and reading windows, on their frames inside the hub. &quot;Zel&quot; is the name of the maker&apos;s line of programs: keep it as it is, first.</extracomment>
        <translation>برنامج Zel لتنجيم كواوار</translation>
    </message>
    <message>
        <source>Find My &amp;Quaoar Astrology Sign</source>
        <extracomment>The big button of Quaoar&apos;s entry window, and the same item in its File menu: it finds the sign Quaoar stood in on the birth date typed. &quot;&amp;&quot; marks the access key: a letter no other button, menu title or File menu item of that window has.</extracomment>
        <translation>اعرف برج &amp;كواوار لديك</translation>
    </message>
    <message>
        <source>Zel Quaoar Astrology describes the placement of the asteroid Quaoar in your birth chart. This helps you know more about the creative, psychic and intuitive side of your inner self.</source>
        <extracomment>Text above the name box of Quaoar&apos;s entry window, in a box of a few lines; a screen reader reads it as the window opens.</extracomment>
        <translation>يصف برنامج Zel لتنجيم كواوار موقع الكويكب كواوار في خريطة ميلادك. ويساعدك ذلك على معرفة المزيد عن جوانب الإبداع والاستبصار والحدس في ذاتك الداخلية.</translation>
    </message>
    <message>
        <source>Quaoar in your Chart is Placed in</source>
        <extracomment>Line of Quaoar&apos;s reading window: the sign&apos;s name (group &quot;Signs&quot;, as written there) follows it at once, in a label of its own, and a screen reader reads the line, then the sign. So the text must end where the sign&apos;s name can follow: where your language would put the sign before a verb (as Turkish does), word it so that the sign comes last (&quot;... in this sign:&quot;).</extracomment>
        <translation>يقع كواوار في خريطتك الفلكية في برج</translation>
    </message>
    <message>
        <source>Zel Sedna Astrology</source>
        <extracomment>Title of Sedna&apos;s entry and reading windows, on their frames inside the hub. &quot;Zel&quot; is the name of the maker&apos;s line of programs: keep it as it is, first.</extracomment>
        <translation>برنامج Zel لتنجيم سدنا</translation>
    </message>
    <message>
        <source>Find My &amp;Sedna Astrology Sign</source>
        <extracomment>The big button of Sedna&apos;s entry window, and the same item in its File menu: it finds the sign Sedna stood in on the birth date typed. &quot;&amp;&quot; marks the access key: a letter no other button, menu title or File menu item of that window has.</extracomment>
        <translation>اعرف برج س&amp;دنا لديك</translation>
    </message>
    <message>
        <source>Zel Sedna Astrology describes the placement of the asteroid Sedna in your birth chart. This helps you face the gravest of problems and come out a winner. </source>
        <extracomment>Text above the name box of Sedna&apos;s entry window; a screen reader reads it as the window opens. &quot;Come out a winner&quot;: overcome those problems, not win a contest.</extracomment>
        <translation>يصف برنامج Zel لتنجيم سدنا موقع الكويكب سدنا في خريطة ميلادك. ويساعدك ذلك على مواجهة أعسر المشكلات والخروج منها ظافرًا. </translation>
    </message>
    <message>
        <source>Sedna in your Chart is Placed in</source>
        <extracomment>Line of Sedna&apos;s reading window: the sign&apos;s name (group &quot;Signs&quot;, as written there) follows it at once, in a label of its own, and a screen reader reads the line, then the sign. So the text must end where the sign&apos;s name can follow: where your language would put the sign before a verb (as Turkish does), word it so that the sign comes last (&quot;... in this sign:&quot;).</extracomment>
        <translation>يقع سدنا في خريطتك الفلكية في برج</translation>
    </message>
    <message>
        <source>Zel Vesta Astrology Sign</source>
        <extracomment>Title of Vesta&apos;s entry and reading windows, on their frames inside the hub. &quot;Zel&quot; is the name of the maker&apos;s line of programs: keep it as it is, first.</extracomment>
        <translation>برنامج Zel لبرج فستا</translation>
    </message>
    <message>
        <source>Find My &amp;Vesta Astrology Sign</source>
        <extracomment>The big button of Vesta&apos;s entry window, and the same item in its File menu: it finds the sign Vesta stood in on the birth date typed. &quot;&amp;&quot; marks the access key: a letter no other button, menu title or File menu item of that window has.</extracomment>
        <translation>اعرف برج &amp;فستا لديك</translation>
    </message>
    <message>
        <source>Zel Vesta Astrology describes your characteristics based on the placement of Vesta in your birth chart. Vesta is an asteroid which describes our sexual drive and the areas in which we need to concentrate, so that we don&apos;t feel drained out and are ready for the battle of life</source>
        <extracomment>Text above the name box of Vesta&apos;s entry window, in a box of a few lines; a screen reader reads it as the window opens.</extracomment>
        <translation>يصف برنامج Zel لتنجيم فستا سماتك بحسب موقع فستا في خريطة ميلادك. وفستا كويكب يصف دافعنا الجنسي والمجالات التي علينا أن نركّز فيها، كي لا نشعر بالإنهاك ونبقى مستعدين لمعركة الحياة.</translation>
    </message>
    <message>
        <source>Vesta Astrology Sign</source>
        <extracomment>Caption on the frame of Vesta&apos;s reading, in its reading window, above the sign found.</extracomment>
        <translation>برج فستا لديك</translation>
    </message>
    <message>
        <source>Vesta is known as the Asteroid of Energy</source>
        <extracomment>First line of Vesta&apos;s reading window, above the sign: Vesta&apos;s name in astrology.</extracomment>
        <translation>يُعرف فستا بكويكب الطاقة</translation>
    </message>
    <message>
        <source>Vesta in your Chart is Placed in</source>
        <extracomment>Line of Vesta&apos;s reading window: the sign&apos;s name (group &quot;Signs&quot;, as written there) follows it at once, in a label of its own, and a screen reader reads the line, then the sign. So the text must end where the sign&apos;s name can follow: where your language would put the sign before a verb (as Turkish does), word it so that the sign comes last (&quot;... in this sign:&quot;).</extracomment>
        <translation>يقع فستا في خريطتك الفلكية في برج</translation>
    </message>
</context>
<context>
    <name>ExitScreen</name>
    <message>
        <source>Starloom Softwares, such as this can be created and maintained only with your support. The best way to support Starloom Board is to visit Starloom regularly and take part in the discussions and other activities on the board.</source>
        <extracomment>The exit screen, shown as the program ends, opens with one of four messages drawn at random, in large bold type in a box of four or five lines; a screen reader reads it as the screen opens. Starloom is the maker&apos;s forum; &quot;Softwares&quot; is the English&apos;s own quirk: write your language&apos;s plural of programs. Keep about the English length.</extracomment>
        <translation>لا تُصنع برامج Starloom، كهذا البرنامج، ولا تُصان إلا بدعمك. وخير طريقة لدعم منتدى Starloom أن تزوره بانتظام وتشارك في النقاشات وسائر الأنشطة فيه.</translation>
    </message>
    <message>
        <source>Visit Starloom regularly. Support Starloom by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting Starloom</source>
        <translation>زُر Starloom بانتظام. ادعم Starloom بالمشاركة في النقاشات وسائر الأنشطة. فلا يمكن دعم هذه البرامج وصيانتها من دون أن تزور Starloom بانتظام.</translation>
    </message>
    <message>
        <source>Starloom is a FREE online discussion forum for all things mystic. To help Starloom develop and maintain this software visit Starloom regularly.</source>
        <translation>منتدى Starloom منتدى نقاش مجاني تمامًا على الإنترنت لكل ما هو روحاني. ساعد Starloom على تطوير هذا البرنامج وصيانته بزيارته بانتظام.</translation>
    </message>
    <message>
        <source>Starloom needs your help. All you need to do is visit Starloom regularly and take part in the various discussions and activites to help us maintain and develop more Starloom Softwares.</source>
        <translation>يحتاج Starloom إلى مساعدتك. كل ما عليك أن تزور Starloom بانتظام وتشارك في نقاشاته وأنشطته المختلفة، لتساعدنا على صيانة مزيد من برامج Starloom وتطويرها.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The exit screen&apos;s button: it closes the screen and so ends the program. Your desktop&apos;s word for quitting (as File &gt; Exit in the group &quot;Menus&quot;). A small button.</extracomment>
        <translation>أ&amp;نهِ</translation>
    </message>
    <message>
        <source>Click Here To Visit Starloom Now</source>
        <extracomment>A check box that works as a link: ticking it opens the maker&apos;s forum in the web browser. One line of large text.</extracomment>
        <translation>انقر هنا لزيارة Starloom الآن</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <extracomment>Title of the exit screen&apos;s framed form that sends a recommendation of the program to a friend&apos;s e-mail address.</extracomment>
        <translation>أخبر صديقًا</translation>
    </message>
    <message>
        <source>Your Name</source>
        <extracomment>A field of the refer-a-friend form shows this text, grey, until something is typed in it; a screen reader names the field by it. The narrow field shows one short line.</extracomment>
        <translation>اسمك</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <extracomment>Message box shown when the form is sent with that field empty. The same English in the group &quot;Validation&quot; is the body windows&apos; message for an empty name box.</extracomment>
        <translation>يُرجى إدخال اسمك</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <extracomment>Grey text inside the field for the user&apos;s own e-mail address, and its name for a screen reader. One short line.</extracomment>
        <translation>بريدك الإلكتروني</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <extracomment>Message box: the user&apos;s e-mail address is missing.</extracomment>
        <translation>يُرجى إدخال بريدك الإلكتروني</translation>
    </message>
    <message>
        <source>Your Message</source>
        <extracomment>A field of the form that lies outside its frame and is never seen; a screen reader may still name it by this text.</extracomment>
        <translation>رسالتك</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>يُرجى إدخال رسالتك</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <extracomment>Grey text inside the field for the friend&apos;s name, and its name for a screen reader. One short line.</extracomment>
        <translation>اسم صديقك</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <extracomment>Message box: the friend&apos;s name is missing.</extracomment>
        <translation>يُرجى إدخال اسم صديقك</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <extracomment>Grey text inside the field for the friend&apos;s e-mail address, and its name for a screen reader. One short line.</extracomment>
        <translation>بريد صديقك الإلكتروني</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <extracomment>Message box: the friend&apos;s e-mail address is missing.</extracomment>
        <translation>يُرجى إدخال بريد صديقك الإلكتروني</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <extracomment>Message box shown as soon as a blank is typed or pasted into an e-mail address field of the form (the blank is left out).</extracomment>
        <translation>لا يمكن أن يحتوي عنوان البريد الإلكتروني على مسافات</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <extracomment>Message box: the user&apos;s and the friend&apos;s e-mail addresses are the same; it asks for two different addresses (not two e-mail messages).</extracomment>
        <translation>يُرجى إدخال عنوانين مختلفين للبريد الإلكتروني</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <extracomment>Message box when the form is sent with an e-mail address that lacks &quot;@&quot; or a dot; it asks for one valid address.</extracomment>
        <translation>يُرجى إدخال عنوان بريد إلكتروني صحيح</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <extracomment>The form&apos;s button that sends the recommendation to the friend. A narrow button of one line.</extracomment>
        <translation>أ&amp;خبر صديقك الآن</translation>
    </message>
    <message>
        <source>Download Starloom Softwares</source>
        <extracomment>Title of the exit screen&apos;s right-hand frame, which invites the user to download the maker&apos;s other programs. One line over a narrow frame. &quot;Softwares&quot; is the English&apos;s own quirk.</extracomment>
        <translation>نزّل برامج Starloom</translation>
    </message>
    <message>
        <source>If you have enjoyed this software, try the other Starloom Softwares: a whole catalogue of astrology, psychic, tarot, numerology and occult programs is waiting for you.</source>
        <extracomment>The first paragraph of the right-hand frame, in a narrow column of large type.</extracomment>
        <translation>إن أعجبك هذا البرنامج فجرّب برامج Starloom الأخرى: مكتبة كاملة من برامج التنجيم والاستبصار والتاروت وعلم الأعداد والعلوم الخفية بانتظارك.</translation>
    </message>
    <message>
        <source>All the programs of the suite are simple, fun and informative. Try them, and share the experience with your friends and family. </source>
        <extracomment>The frame&apos;s second paragraph, below the first; keep the blank at its end.</extracomment>
        <translation>كل برامج المجموعة بسيطة وممتعة ومفيدة. جرّبها، وشارك أصدقاءك وعائلتك التجربة. </translation>
    </message>
    <message>
        <source>Click Here To Visit Starloom Softwares</source>
        <extracomment>The link at the foot of the right-hand frame: opens the maker&apos;s page of programs in the web browser. One line of a narrow frame: keep it about as long as the English.</extracomment>
        <translation>انقر هنا لزيارة برامج Starloom</translation>
    </message>
</context>
<context>
    <name>Hub</name>
    <message>
        <source>Visit Starloom</source>
        <extracomment>Never shown: what a screen reader calls the hub&apos;s top strip, which opens the maker&apos;s forum (Starloom) in the web browser when clicked. A short call to visit it.</extracomment>
        <translation>زُر Starloom</translation>
    </message>
    <message>
        <source>Ceres Astrology</source>
        <extracomment>A button of the hub&apos;s grid that opens the body&apos;s window; the same text is a line of the list below the grid. The body&apos;s name as your astrologers write it. The six buttons are narrow: keep each about as long as the English.</extracomment>
        <translation>تنجيم سيريس</translation>
    </message>
    <message>
        <source>Eris Astrology</source>
        <translation>تنجيم إيريس</translation>
    </message>
    <message>
        <source>Juno Astrology</source>
        <translation>تنجيم جونو</translation>
    </message>
    <message>
        <source>Quaoar Astrology</source>
        <translation>تنجيم كواوار</translation>
    </message>
    <message>
        <source>Sedna Astrology</source>
        <translation>تنجيم سدنا</translation>
    </message>
    <message>
        <source>Vesta Astrology</source>
        <translation>تنجيم فستا</translation>
    </message>
    <message>
        <source>Astrology programs</source>
        <extracomment>Never shown: what a screen reader calls the group of the hub&apos;s six buttons, each of which opens one body&apos;s program.</extracomment>
        <translation>برامج التنجيم</translation>
    </message>
    <message>
        <source>Welcome</source>
        <extracomment>Never shown: the name a screen reader reads for the hub&apos;s black welcome panel. A noun naming a panel (&quot;Welcome&quot; as a title, as a welcome page is named), not a greeting said to someone.</extracomment>
        <translation>لوحة الترحيب</translation>
    </message>
    <message>
        <source>Welcome to Zelorion</source>
        <extracomment>The first line of the hub&apos;s welcome panel, a greeting in large bold letters.</extracomment>
        <translation>مرحبًا بك في Zelorion</translation>
    </message>
    <message>
        <source>Asteroids have always played an important role in astrology. Know more about how they can affect your personality. The different programs can help you analyze yourself better.</source>
        <extracomment>The welcome panel&apos;s paragraph, wrapped and centred in a box of four lines.</extracomment>
        <translation>لطالما أدّت الكويكبات دورًا مهمًا في علم التنجيم. اعرف المزيد عن أثرها في شخصيتك، فالبرامج المختلفة تساعدك على فهم نفسك على نحو أفضل.</translation>
    </message>
    <message>
        <source>Zelorion includes the following programs</source>
        <extracomment>Line of the welcome panel above the list of the six bodies&apos; programs; no colon follows it in the design.</extracomment>
        <translation>يضم Zelorion البرامج التالية</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>The hub&apos;s button at the bottom right: it ends the program (after the exit screen). Your desktop&apos;s word for quitting a program. A narrow button.</extracomment>
        <translation>أ&amp;نهِ</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <extracomment>The File menu&apos;s title on the menu bar of every window: the word your desktop uses for its File menu. &quot;&amp;&quot; marks the access key (Alt and that letter): one letter, not shared with another title of the menu bar or another button of the window.</extracomment>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The hub&apos;s File menu&apos;s one item: it ends the program (the exit screen shows first). Your desktop&apos;s word for a File menu&apos;s Quit item. A body window&apos;s File menu has an item of the same English that closes that window only (group &quot;BodyWindows&quot;); the exit screen&apos;s button, in the group &quot;ExitScreen&quot;, has it too, and ends the program.</extracomment>
        <translation>أ&amp;نهِ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The Help menu&apos;s title on the menu bar: your desktop&apos;s usual word for it.</extracomment>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <extracomment>Help menu item: opens the program&apos;s help pages in the web browser.</extracomment>
        <translation>&amp;مساعدة على الإنترنت</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <extracomment>Help menu item: opens the maker&apos;s home page in the web browser.</extracomment>
        <translation>&amp;زورونا على الإنترنت</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <extracomment>Help menu item of the hub and the entry windows: opens the download page in the web browser. The same text with its access key on &quot;C&quot; stands in the reading windows&apos; Help menu; both exist because the windows mark different letters. Translate both alike, but for where &quot;&amp;&quot; stands.</extracomment>
        <translation>ابحث عن &amp;تحديث للبرنامج</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <extracomment>The reading windows&apos; Help menu item, the one above but with its access key on the first letter (the design marks C here, U in the other windows). Same words as the other.</extracomment>
        <translation>&amp;ابحث عن تحديث للبرنامج</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <extracomment>Help menu item: opens the about window (the program&apos;s name, version and licence).</extracomment>
        <translation>&amp;عن البرنامج</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <extracomment>A title on the menu bar that is no menu: choosing it opens the maker&apos;s donation page in the web browser. A verb or a call to give, as a menu title (KDE: &quot;Donate&quot;).</extracomment>
        <translation>&amp;تبرّع</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <extracomment>A title on the menu bar that is no menu, shown dimmed: it never opens anything. It offers the maker&apos;s scheme to earn money with a web site of your own.</extracomment>
        <translation>ار&amp;بح من الإنترنت</translation>
    </message>
</context>
<context>
    <name>Months</name>
    <message>
        <source>January</source>
        <extracomment>An item of the month list in a body&apos;s entry window, between the day list and the year list; a screen reader reads it as the list&apos;s value. Write the months as your language writes them in a date or a list: with a small letter where it does (French, Spanish, Portuguese), a capital where it does (German). The list hands the program the English month whatever it shows.</extracomment>
        <translatorcomment>Months of the Egypt and Gulf set (يناير ... ديسمبر), not the Levantine one (كانون الثاني ... كانون الأول): it is the set the Arabic of Qt and of most desktops writes for the language without a country (CLDR&apos;s ar), and the one Arabic readers everywhere know, the Levant included; the Levantine names are not read as readily in Egypt, the Gulf or the Maghreb. Written as CLDR writes them (أبريل, أغسطس).</translatorcomment>
        <translation>يناير</translation>
    </message>
    <message>
        <source>February</source>
        <translation>فبراير</translation>
    </message>
    <message>
        <source>March</source>
        <translation>مارس</translation>
    </message>
    <message>
        <source>April</source>
        <translation>أبريل</translation>
    </message>
    <message>
        <source>May</source>
        <extracomment>The month, an item of the month list: not the verb.</extracomment>
        <translation>مايو</translation>
    </message>
    <message>
        <source>June</source>
        <translation>يونيو</translation>
    </message>
    <message>
        <source>July</source>
        <translation>يوليو</translation>
    </message>
    <message>
        <source>August</source>
        <translation>أغسطس</translation>
    </message>
    <message>
        <source>September</source>
        <translation>سبتمبر</translation>
    </message>
    <message>
        <source>October</source>
        <translation>أكتوبر</translation>
    </message>
    <message>
        <source>November</source>
        <translation>نوفمبر</translation>
    </message>
    <message>
        <source>December</source>
        <translation>ديسمبر</translation>
    </message>
</context>
<context>
    <name>Signs</name>
    <message>
        <source>Aries</source>
        <extracomment>The signs of the zodiac, as your language&apos;s astrologers name them. A reading window shows the sign found in a label of its own right after the placement line (&quot;Ceres in your Chart is Placed in&quot;), and a screen reader reads them one after the other: the sign&apos;s name as it stands alone, in the form that can follow that line.</extracomment>
        <translation>الحمل</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>الثور</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>الجوزاء</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>السرطان</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>الأسد</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>العذراء</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>الميزان</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>العقرب</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>القوس</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>الجدي</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>الدلو</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>الحوت</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Application is already running</source>
        <extracomment>Message box at start when the program is already open: this second copy then ends.</extracomment>
        <translation>التطبيق قيد التشغيل بالفعل</translation>
    </message>
    <message>
        <source>Cannot check whether the application is already running</source>
        <extracomment>Message box at start when the program cannot tell whether another copy of it is open; this one goes on.</extracomment>
        <translation>تعذّر التحقق مما إذا كان التطبيق قيد التشغيل بالفعل</translation>
    </message>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <extracomment>A question in a message box at start, answered with Yes or No; Yes opens the download page. The carriage return between the two sentences breaks the line there: keep it. The first sentence has no full stop in the English; give it the mark your language wants.</extracomment>
        <translation>قد يتوفر تحديث لهذا البرنامج.<byte value="xd"/>هل تريد البحث عن تحديث؟</translation>
    </message>
</context>
<context>
    <name>Validation</name>
    <message>
        <source>Please Enter Your Name</source>
        <extracomment>Message box when the find button of a body&apos;s entry window is pressed with the name box empty. The exit screen&apos;s form (group &quot;ExitScreen&quot;) has the same English.</extracomment>
        <translation>يُرجى إدخال اسمك</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <extracomment>Message box when the birth date picked does not exist (the 29th, 30th or 31st of a February that lacks it). &quot;Date&quot; is the day of the month. The 31st of a thirty-day month has its own message, the same words with a blank before &quot;!&quot;: the design has both. The blank is the English&apos;s quirk, not a rule: write both messages as your language writes an exclamation (French: a narrow no-break space, U+202F, before &quot;!&quot;).</extracomment>
        <translation>يُرجى إدخال يوم أو شهر صحيح!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <extracomment>Message box when the 31st of a month of thirty days is picked. The same words as the message for a day February lacks, but for the blank before &quot;!&quot;: the design has both messages. Write it as your language writes an exclamation, not with the English blank (French: U+202F before &quot;!&quot;); it may then read exactly as the other.</extracomment>
        <translation>يُرجى إدخال يوم أو شهر صحيح!</translation>
    </message>
    <message>
        <source>Please Enter only Letters</source>
        <extracomment>Message box when the name box of a body&apos;s entry window refuses a key or a paste that is no letter or blank. Shown once per key: keep it short.</extracomment>
        <translation>يُرجى إدخال حروف فقط</translation>
    </message>
</context>
</TS>
