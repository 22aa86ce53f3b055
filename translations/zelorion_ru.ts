<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Zelorion is a collection of programs which relate the placement of asteroids in signs on the general personality of an individual. This consists of different asteroids like Chiron, Juno, Vesta, Eros &amp; Ceres. Zelorion is free software, yours to share and change under the GNU GPL version 3 or later.</source>
        <extracomment>The about window&apos;s text under the program&apos;s name and version, in a box of four lines. Chiron and Eros are other asteroids, named as your astrologers write them; &quot;&amp;&quot; here is a plain ampersand, not an access key (&quot;and&quot; is as good). GNU GPL stays as it is.</extracomment>
        <translation>Zelorion — набор программ, которые связывают положение астероидов (Хирона, Юноны, Весты, Эроса, Цереры и других) в знаках зодиака с личностью человека. Это свободное ПО: его можно распространять и изменять на условиях GNU GPL версии 3 или более поздней.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The about window&apos;s button, which closes it: your desktop&apos;s OK.</extracomment>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>Advertising</name>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.Click Here for more info on co-branding.</source>
        <extracomment>A link at the bottom of some body windows, in a fixed box of a few lines: it opens the maker&apos;s page on putting a web site&apos;s own name and link in this program. &quot;&amp;&amp;&quot; shows one &quot;&amp;&quot;. &quot;Help&quot; is the menu of that name. The English has no blank after &quot;details.&quot;; write the sentences as your language does. A twin of this text, with four blanks before &quot;Click&quot;, stands in other body windows: the design has both. Translate both alike, each keeping its own spacing there.</extracomment>
        <translation>Ваш бренд в этой программе.  Больше посетителей на вашем сайте. Здесь — его название &amp;&amp;  ссылка. Подробнее в «Справке». О кобрендинге — здесь.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <extracomment>The co-branding link again, as other body windows show it: four blanks before &quot;Click&quot; where the first has none. Translate it as the first, with the four blanks kept before the last sentence.</extracomment>
        <translation>Ваш бренд в этой программе.  Больше посетителей на вашем сайте. Здесь — его название &amp;&amp;  ссылка. Подробнее в «Справке».    О кобрендинге — здесь.</translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. Visit Starloom Now</source>
        <extracomment>The banner link at the top of every body window: it opens the maker&apos;s forum (Starloom, a name kept as it is) in the web browser. One line of large bold text: keep it about as long as the English. The hub&apos;s banner says the same with &quot;Forum&quot; for &quot;Discussion Board&quot;: the design words them differently; both exist.</extracomment>
        <translation>Самый популярный мистический дискуссионный клуб в Сети. Всё о мистике. Заходите на Starloom</translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Forum. Best Resource For Everything Mystic. Visit Starloom Now</source>
        <extracomment>The banner link at the top of the hub, opening the maker&apos;s forum in the web browser. The body windows&apos; banner says the same with &quot;Discussion Board&quot;.</extracomment>
        <translation>Самый популярный мистический форум в Сети. Всё о мистике. Заходите на Starloom</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. </source>
        <extracomment>An offer to sell this program under a web site&apos;s own name. The hub and the body windows show it in one link with &quot;Click here for more details.&quot; after it, so keep the blank at its end; the about window shows it as text, with that call as a link below.</extracomment>
        <translation>Бизнес на дому. Откройте своё дело в интернете и зарабатывайте онлайн. Получите эту программу под брендом вашего сайта. </translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <extracomment>Follows the full-branding offer in the same link, or stands as a link of its own in the about window: it opens the page of that offer.</extracomment>
        <translation>Подробнее — здесь.</translation>
    </message>
    <message>
        <source>Click here to visit Starloom</source>
        <extracomment>A link of the about window that opens the maker&apos;s home page; one short line.</extracomment>
        <translation>Нажмите, чтобы зайти на Starloom</translation>
    </message>
</context>
<context>
    <name>Bodies</name>
    <message>
        <source>Ceres</source>
        <extracomment>The body&apos;s name as your language&apos;s astrologers write it. Never shown as a text: a screen reader reads it as the name of the body&apos;s icon in the hub.</extracomment>
        <translation>Церера</translation>
    </message>
    <message>
        <source>Eris</source>
        <translation>Эрида</translation>
    </message>
    <message>
        <source>Juno</source>
        <translation>Юнона</translation>
    </message>
    <message>
        <source>Quaoar</source>
        <translation>Квавар</translation>
    </message>
    <message>
        <source>Sedna</source>
        <translation>Седна</translation>
    </message>
    <message>
        <source>Vesta</source>
        <translation>Веста</translation>
    </message>
</context>
<context>
    <name>BodyWindows</name>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Button at the bottom of every body window (entry and reading): it closes that body&apos;s window only and returns to the hub; the program goes on. Your desktop&apos;s word for Close, not the one for quitting a program. The hub&apos;s own Exit (group &quot;Hub&quot;) ends the program. A narrow button: keep the word about as short as the English.</extracomment>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The last item of a body window&apos;s File menu, under the find or Back item: like the window&apos;s Exit button, it closes that window only. Your desktop&apos;s word for a File menu&apos;s Close item, not its Quit. &quot;&amp;&quot; marks its key within the menu: not the other item&apos;s.</extracomment>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Caption left of the name box in a body&apos;s entry window (a person&apos;s name, the user&apos;s own). A screen reader names the box by it.</extracomment>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Date Of Birth</source>
        <extracomment>Bold caption left of the three lists (day, month, year) of the birth date, in a body&apos;s entry window. Little room: about as long as the English.</extracomment>
        <translation>Рождение</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The day of the month (1 to 31), not a whole date: caption over the list of days, and the list&apos;s name for a screen reader. A short word; the caption is centred over a narrow list.</extracomment>
        <translation>День</translation>
    </message>
    <message>
        <source>Month</source>
        <extracomment>Caption over the list of months, and the list&apos;s name for a screen reader.</extracomment>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>Caption over the list of years, and the list&apos;s name for a screen reader.</extracomment>
        <translation>Год</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>Button of a body&apos;s reading window, and an item of its File menu: goes back to the entry window with the name and date still filled in.</extracomment>
        <translation>&amp;Назад</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>This is an idealistic combination and you shall be able to approach issues with a neutral attitude. You will have a sense of vision accompanied by imagination and innovativeness. You have a humane nature. But be careful not to make excuses when you are needed.</source>
        <extracomment>The paragraph a reading window shows under the sign when the body has no paragraph of its own for that sign (every body but Sedna).</extracomment>
        <translation>Это идеалистическое сочетание: вы умеете подходить к любым вопросам беспристрастно. У вас есть дар предвидения, а с ним — воображение и тяга к новому. У вас добрая, человечная натура. Но не ищите отговорок, когда в вас нуждаются.</translation>
    </message>
    <message>
        <source>You show care through action and quick help. You protect the people you love and fight their battles for them. You feel cared for when others give you room to be independent and praise your courage.</source>
        <translation>Ваша забота — это дела и быстрая помощь. Вы защищаете тех, кого любите, и готовы сражаться за них. Заботу о себе вы чувствуете, когда вам оставляют простор для самостоятельности и ценят вашу смелость.</translation>
    </message>
    <message>
        <source>You nurture with good food, comfort and a steady presence. You are patient and loyal to those in your care. You feel cared for through physical affection, a calm home and the security of things that last.</source>
        <translation>Вы заботитесь о близких вкусной едой, уютом и своим постоянным присутствием рядом. С теми, кого опекаете, вы терпеливы и верны. Заботу вы ощущаете в ласковых прикосновениях, в спокойствии дома и в надёжности того, что долговечно.</translation>
    </message>
    <message>
        <source>You care for others by talking, listening and sharing ideas. You explain things with ease. You feel looked after when someone takes an interest in your thoughts and keeps up a lively conversation with you.</source>
        <translation>Вы заботитесь о других, разговаривая, слушая и делясь идеями. Вам легко даются объяснения. Вы чувствуете, что о вас заботятся, когда кто-то интересуется вашими мыслями и охотно ведёт с вами живую беседу.</translation>
    </message>
    <message>
        <source>You are a born caregiver. You make your home a shelter for family and friends. You sense what people need before they ask. You feel cared for when you are needed and when your loved ones stay close.</source>
        <translation>Заботиться о других — ваше природное призвание. Ваш дом — приют для семьи и друзей. Вы угадываете, что нужно людям, прежде чем они попросят. Вам тепло, когда вы нужны и когда любимые люди рядом.</translation>
    </message>
    <message>
        <source>You nurture with warmth, generosity and encouragement. You like to see others shine and you cheer them on. You feel cared for when you receive attention, loyalty and sincere thanks for what you give.</source>
        <translation>Вы дарите другим тепло, щедрость и поддержку. Вам нравится видеть, как другие сияют, и вы от души болеете за них. Заботу вы чувствуете, когда получаете внимание, преданность и искреннюю благодарность за то, что отдаёте.</translation>
    </message>
    <message>
        <source>You show love through practical help and attention to detail. You fix, organise and look after the health of others. You feel cared for when people notice your efforts and life around you runs in good order.</source>
        <translation>Вы проявляете любовь практической помощью и вниманием к мелочам. Вы чините, налаживаете быт и следите за здоровьем близких. Заботу вы чувствуете, когда ваши старания замечают, а в жизни вокруг царит порядок.</translation>
    </message>
    <message>
        <source>You care for others by keeping the peace and making things fair. You are gentle and considerate. You feel cared for in a harmonious partnership and a pleasant setting, where your kindness is returned.</source>
        <translation>Вы заботитесь о других, сохраняя мир и добиваясь справедливости. Вы мягки и деликатны. Заботу вы чувствуете в гармоничном союзе и приятной обстановке, где на вашу доброту отвечают добротой.</translation>
    </message>
    <message>
        <source>Your care runs deep and you stand by people through their hardest times. You can be protective and possessive. You feel cared for when someone trusts you completely and shares their secrets with you.</source>
        <translation>Ваша забота глубока: вы остаётесь рядом с людьми в самые тяжёлые времена. Вы умеете оберегать, но бываете и собственником. Заботу вы чувствуете, когда вам доверяют безоговорочно и делятся с вами своими тайнами.</translation>
    </message>
    <message>
        <source>You nurture by sharing wisdom, humour and hope. You encourage people to grow and explore. You feel cared for when you are given freedom, honest words and the chance to learn something new.</source>
        <translation>Вы заботитесь о других, делясь мудростью, юмором и надеждой. Вы помогаете людям расти и открывать мир. Заботу вы чувствуете, когда вам дают свободу, говорят с вами честно и дарят возможность узнать что-то новое.</translation>
    </message>
    <message>
        <source>You care by providing for others and teaching them responsibility. You build a secure future for those who depend on you. You feel cared for when your hard work is respected and your goals are reached.</source>
        <translation>Ваша забота — обеспечивать близких и учить их ответственности. Вы строите надёжное будущее для тех, кто от вас зависит. Заботу вы чувствуете, когда ваш упорный труд уважают, а ваши цели достигнуты.</translation>
    </message>
    <message>
        <source>You are scared to get into relationships. Being with friends makes you feel happy.</source>
        <translation>Вы боитесь вступать в близкие отношения. Счастье вам приносит время, проведённое с друзьями.</translation>
    </message>
    <message>
        <source>You nurture with compassion and selfless devotion. You feel the pain of others as your own and give without counting. You feel cared for through quiet understanding, music and gentle sympathy.</source>
        <translation>Вы окружаете других состраданием и бескорыстной преданностью. Чужую боль вы чувствуете как свою и отдаёте, не считая. Заботу вы ощущаете в тихом понимании, в музыке и в мягком участии.</translation>
    </message>
    <message>
        <source>This signifies chaos and confusion. This has an effect based on position of different planets in your birth chart. The transformation can be good or bad. This has an effect on sex and occult. Good time to quit your addictions. This is the right time to understand your inner self and attain spiritual satisfaction. Be careful not to be greedy. <byte value="xd"/>
<byte value="xd"/>
This may also be a time for destruction if not controlled. Social cooperation is necessary for people to come out unhurt. Time for reorganization on a global scale.</source>
        <extracomment>Eris&apos;s reading. The two line breaks (carriage return and line feed, twice) begin its second paragraph: keep them where the English has them.</extracomment>
        <translation>Эрида означает хаос и смятение. Её влияние зависит от положения других планет в вашей натальной карте. Перемены могут оказаться и добрыми, и дурными. Она влияет на сексуальность и тягу к оккультному. Это хорошее время, чтобы избавиться от зависимостей. Сейчас самое время понять свой внутренний мир и обрести духовную полноту. Остерегайтесь жадности. <byte value="xd"/>
<byte value="xd"/>
Без должного контроля это может стать и временем разрушения. Чтобы люди вышли из него невредимыми, нужно действовать сообща. Это время перестройки в мировом масштабе.</translation>
    </message>
    <message>
        <source>This brings a time of idealism and shared dreams. Old boundaries dissolve and people unite for common causes. Faith, art and compassion grow stronger. You may feel drawn to serve a higher purpose. Be careful of illusions and false leaders. Keep your ideals, but keep your judgement too.</source>
        <translation>Наступает время идеализма и общих мечтаний. Старые границы растворяются, и люди объединяются ради общего дела. Вера, искусство и сострадание набирают силу. Возможно, вас потянет служить высшей цели. Остерегайтесь иллюзий и ложных вождей. Храните свои идеалы, но не теряйте и здравого смысла.</translation>
    </message>
    <message>
        <source>You need a bold and energetic partner who loves a challenge. Your relationship is lively and full of passion. Give each other freedom and the bond stays strong.</source>
        <translation>Вам нужен смелый и энергичный партнёр, который охотно принимает вызов. Ваши отношения полны жизни и страсти. Давайте друг другу свободу — и ваша связь останется крепкой.</translation>
    </message>
    <message>
        <source>A loyal, patient and sensual partner suits you best. You seek a stable bond built on trust and comfort. Your match grows slowly but lasts for life.</source>
        <translation>Больше всего вам подходит верный, терпеливый и чувственный партнёр. Вы ищете прочный союз, основанный на доверии и уюте. Ваши отношения складываются неспешно, но длятся всю жизнь.</translation>
    </message>
    <message>
        <source>You are drawn to a witty and talkative partner who keeps your mind busy. Your relationship thrives on conversation, variety and shared friends. Boredom is the only real danger.</source>
        <translation>Вас привлекает остроумный и разговорчивый партнёр, с которым не заскучает ваш ум. Ваш союз расцветает в беседах, разнообразии и кругу общих друзей. Единственная настоящая опасность для него — скука.</translation>
    </message>
    <message>
        <source>A caring, home-loving partner is right for you. You want a bond that feels like family and gives you emotional security. Your match is tender and protective, though moods can run high.</source>
        <translation>Вам подходит заботливый партнёр, который любит домашний уют. Вы хотите союза, в котором чувствуете себя как в семье и обретаете душевную защищённость. Ваши отношения нежны и бережны, хотя эмоции порой бьют через край.</translation>
    </message>
    <message>
        <source>You want a proud, generous and admiring partner. Your relationship should feel like a celebration. You give great loyalty and expect to be treated like royalty in return.</source>
        <translation>Вам нужен гордый и щедрый партнёр, который вами восхищается. Ваши отношения должны быть похожи на праздник. Вы беззаветно преданы и в ответ ждёте королевского обращения.</translation>
    </message>
    <message>
        <source>A sensible, helpful and hard-working partner suits you. You show love through small daily services. Your match is practical and dependable, but try not to criticise too much.</source>
        <translation>Вам подходит рассудительный, отзывчивый и трудолюбивый партнёр. Свою любовь вы выражаете в маленьких повседневных заботах. Ваш союз практичен и надёжен, только постарайтесь поменьше критиковать.</translation>
    </message>
    <message>
        <source>You seek an equal partner with charm and good taste. Fairness and balance matter most in your union. Your relationship is graceful and sociable, and you both avoid open conflict.</source>
        <translation>Вы ищете равного себе партнёра, наделённого обаянием и хорошим вкусом. В вашем союзе важнее всего справедливость и равновесие. Ваши отношения полны изящества и светского общения, и оба вы избегаете открытых ссор.</translation>
    </message>
    <message>
        <source>An intense and brooding partner is the one for you.</source>
        <translation>Ваш партнёр — человек страстный и склонный к мрачным раздумьям.</translation>
    </message>
    <message>
        <source>A free-spirited, honest and adventurous partner is best for you. You like to travel and learn together. Your match needs space and shared ideals to last.</source>
        <translation>Лучше всего вам подходит свободолюбивый и честный партнёр, жаждущий приключений. Вы любите вместе путешествовать и узнавать новое. Чтобы ваш союз был долгим, ему нужны простор и общие идеалы.</translation>
    </message>
    <message>
        <source>You look for a serious, ambitious and reliable partner. Your relationship is run like a firm, with clear goals and duties. It may start slowly but it grows stronger with time.</source>
        <translation>Вы ищете серьёзного, целеустремлённого и надёжного партнёра. Ваши отношения устроены как солидная фирма — с ясными целями и обязанностями. Они могут начинаться медленно, но со временем становятся только крепче.</translation>
    </message>
    <message>
        <source>An unusual, independent partner who is also your best friend suits you. You want a meeting of minds rather than a set of rules. Your match is open and unconventional.</source>
        <translation>Вам подходит необычный, независимый партнёр, который к тому же ваш лучший друг. Вам нужно родство умов, а не свод правил. Ваш союз открыт и не укладывается ни в какие рамки.</translation>
    </message>
    <message>
        <source>A gentle, romantic and sensitive partner is the one for you. You dream of a spiritual union. Your match is deeply devoted, but keep your feet on the ground.</source>
        <translation>Ваш партнёр — нежный, романтичный и чуткий человек. Вы мечтаете о духовном союзе. В ваших отношениях много глубокой преданности, но не отрывайтесь от земли.</translation>
    </message>
    <message>
        <source>Your intuition works through your sense of beauty and fairness. You pick up the moods of people around you with ease. Your generation seeks harmony and creates through partnership, art and design.</source>
        <translation>Ваша интуиция говорит с вами через чувство красоты и справедливости. Вы легко улавливаете настроение окружающих. Ваше поколение стремится к гармонии и творит в сотрудничестве, искусстве и дизайне.</translation>
    </message>
    <message>
        <source>You have strong psychic insight and sense what lies hidden. Your creativity comes from deep feeling. Your generation is intense and searching, and is not afraid to face the darker side of life.</source>
        <translation>У вас сильное экстрасенсорное чутьё: вы ощущаете то, что скрыто. Ваше творчество рождается из глубоких чувств. Ваше поколение живёт напряжённо, в постоянном поиске, и не боится взглянуть в лицо тёмной стороне жизни.</translation>
    </message>
    <message>
        <source>Your intuition shows you the bigger picture. You find inspiration in travel, faith and philosophy. Your generation is open-minded and restless, and looks for meaning beyond its own borders.</source>
        <translation>Интуиция открывает вам общую картину. Вы черпаете вдохновение в путешествиях, вере и философии. Ваше поколение открыто новому, не знает покоя и ищет смысл за пределами привычных границ.</translation>
    </message>
    <message>
        <source>You will learn to overcome your fears. You will prosper in fields of teaching, education and communication. This will give rise to a significant happening in your life. You will learn to pursue your interests in life and attain satisfaction by achieving happiness in something that you have always wanted to do but never got around to doing it.</source>
        <translation>Вы научитесь побеждать свои страхи. Успех ждёт вас в преподавании, образовании и общении. Это приведёт к важному событию в вашей жизни. Вы научитесь следовать своим интересам и обретёте удовлетворение, найдя счастье в том, чем всегда хотели заняться, но так и не собрались.</translation>
    </message>
    <message>
        <source>You will learn to face your fears about money and security. Great changes may shake the world around you, but you will hold your ground. Patience brings you lasting rewards. You will build something of value from the ruins of the old.</source>
        <translation>Вы научитесь смотреть в лицо страхам, связанным с деньгами и безопасностью. Большие перемены могут потрясти мир вокруг вас, но вы устоите. Терпение вознаградит вас сполна и надолго. Из руин старого вы построите нечто ценное.</translation>
    </message>
    <message>
        <source>You put your energy into new ventures and tasks that need courage. You work best when you lead and can start things yourself. Guard against burning out early and leaving projects unfinished.</source>
        <translation>Вы вкладываете энергию в новые начинания и задачи, требующие смелости. Лучше всего вы работаете, когда руководите и можете сами всё начинать. Берегитесь быстро выгореть и бросить начатое на полпути.</translation>
    </message>
    <message>
        <source>You do well in steady work that produces something solid, such as building, finance or gardening. You keep going long after others stop. Guard against stubbornness and resistance to change.</source>
        <translation>Вы преуспеваете в размеренной работе с ощутимым результатом: в строительстве, финансах или садоводстве. Вы продолжаете, когда другие давно остановились. Остерегайтесь упрямства и сопротивления переменам.</translation>
    </message>
    <message>
        <source>Your energy goes into writing, teaching, trading and every kind of communication. You can handle many tasks at once. Guard against scattering your strength over too many projects.</source>
        <translation>Ваша энергия уходит в писательство, преподавание, торговлю и любое общение. Вы умеете вести много дел одновременно. Старайтесь не распылять силы на множество проектов сразу.</translation>
    </message>
    <message>
        <source>You devote yourself to home, family and work that looks after people, such as nursing or catering. Guard against taking on the worries of everyone around you and neglecting your own needs.</source>
        <translation>Вы посвящаете себя дому, семье и работе, в которой заботятся о людях, — например, медицинскому уходу или кулинарии. Остерегайтесь брать на себя тревоги всех вокруг и забывать о собственных нуждах.</translation>
    </message>
    <message>
        <source>You shine in creative and leading roles where your work is seen. Performing, organising events and working with children suit you. Guard against pride and a need for constant praise.</source>
        <translation>Вы блистаете в творческих и ведущих ролях, где ваш труд на виду. Вам подходят выступления на сцене, организация мероприятий и работа с детьми. Остерегайтесь гордыни и жажды постоянных похвал.</translation>
    </message>
    <message>
        <source>You excel at careful, detailed work: research, health care, accounts and any task that needs precision. You serve with dedication. Guard against perfectionism and worry that drain your energy.</source>
        <translation>Вы превосходно справляетесь с тщательной, кропотливой работой: исследованиями, здравоохранением, бухгалтерией и любым делом, где нужна точность. Вы служите самоотверженно. Остерегайтесь перфекционизма и тревог, которые отнимают у вас силы.</translation>
    </message>
    <message>
        <source>You work best with a partner or in a team. Law, design, diplomacy and the arts suit your sense of balance. Guard against depending on others to finish what you start.</source>
        <translation>Лучше всего вы работаете с партнёром или в команде. Право, дизайн, дипломатия и искусство отвечают вашему чувству равновесия. Не рассчитывайте, что начатое вами закончат другие.</translation>
    </message>
    <message>
        <source>You are drawn to deep and demanding tasks such as research, investigation, finance or healing. Your focus is intense. Guard against obsession and secrecy, which can wear you out.</source>
        <translation>Вас влекут глубокие и трудные задачи: исследования, расследования, финансы или целительство. Вы умеете сосредоточиться без остатка. Остерегайтесь одержимости и скрытности — они могут вас измотать.</translation>
    </message>
    <message>
        <source>Your energy goes into study, travel, teaching and causes you believe in. You do well in work that broadens minds. Guard against restlessness and promising more than you can deliver.</source>
        <translation>Ваша энергия уходит в учёбу, путешествия, преподавание и дела, в которые вы верите. Вы преуспеваете в работе, расширяющей кругозор. Остерегайтесь непоседливости и не обещайте больше, чем можете сделать.</translation>
    </message>
    <message>
        <source>You are devoted to your career and climb step by step. Management and long-term projects suit you. Guard against working so hard that you forget rest, fun and the people close to you.</source>
        <translation>Вы преданы своей карьере и поднимаетесь шаг за шагом. Вам подходят руководство и долгосрочные проекты. Не уходите в работу настолько, чтобы забыть об отдыхе, радостях и близких.</translation>
    </message>
    <message>
        <source>You do well in science, technology and group work for a better world. You like to work in your own original way. Guard against detachment and rebelling for its own sake.</source>
        <translation>Вы преуспеваете в науке, технике и коллективной работе ради лучшего мира. Вам нравится работать по-своему, оригинально. Остерегайтесь отстранённости и бунта ради бунта.</translation>
    </message>
    <message>
        <source>You give your energy to art, music, healing and helping those in need. Your work is inspired by feeling. Guard against confusion, escapism and letting others take advantage of your kindness.</source>
        <translation>Вы отдаёте энергию искусству, музыке, целительству и помощи нуждающимся. Ваш труд вдохновляют чувства. Остерегайтесь растерянности и бегства от реальности, не позволяйте другим пользоваться вашей добротой.</translation>
    </message>
    <message>
        <source>Zel Ceres Astrology</source>
        <extracomment>Title of Ceres&apos;s entry and reading windows, on their frames inside the hub. &quot;Zel&quot; is the name of the maker&apos;s line of programs: keep it as it is, first.</extracomment>
        <translation>Zel Астрология Цереры</translation>
    </message>
    <message>
        <source>Find My &amp;Ceres Astrology Sign</source>
        <extracomment>The big button of Ceres&apos;s entry window, and the same item in its File menu: it finds the sign Ceres stood in on the birth date typed. &quot;&amp;&quot; marks the access key: a letter no other button, menu title or File menu item of that window has.</extracomment>
        <translation>Узнать мой знак &amp;Цереры</translation>
    </message>
    <message>
        <source>Zel Ceres Astrology describes your characteristics based on the placement of Ceres in your birth chart. Ceres is an asteroid which is responsible for the nurturing aspect of your personality. This sign describes how you nurture people and what makes you feel taken care of.</source>
        <extracomment>Text above the name box of Ceres&apos;s entry window, in a box of a few lines; a screen reader reads it as the window opens.</extracomment>
        <translation>«Zel Астрология Цереры» описывает ваши черты по положению Цереры в вашей натальной карте. Церера — астероид, который отвечает за заботливую сторону вашей личности. Этот знак рассказывает, как вы заботитесь о людях и что даёт вам ощущение заботы о себе.</translation>
    </message>
    <message>
        <source>Ceres Astrology Sign</source>
        <extracomment>Caption on the frame of Ceres&apos;s reading, in its reading window, above the sign found: the sign that Ceres gives, as a title.</extracomment>
        <translation>Астрологический знак Цереры</translation>
    </message>
    <message>
        <source>Ceres is known as  Mothering Asteroid</source>
        <extracomment>First line of Ceres&apos;s reading window, above the sign: Ceres&apos;s name in astrology, &quot;the mothering asteroid&quot;. The double blank and missing &quot;the&quot; are the English&apos;s own slips: write it as your language would.</extracomment>
        <translation>Цереру называют материнским астероидом</translation>
    </message>
    <message>
        <source>Ceres in your Chart is Placed in</source>
        <extracomment>Line of Ceres&apos;s reading window: the sign&apos;s name (group &quot;Signs&quot;, as written there) follows it at once, in a label of its own, and a screen reader reads the line, then the sign. So the text must end where the sign&apos;s name can follow: where your language would put the sign before a verb (as Turkish does), word it so that the sign comes last (&quot;... in this sign:&quot;).</extracomment>
        <translation>Знак Цереры в вашей натальной карте:</translation>
    </message>
    <message>
        <source>Zel Eris Astrology</source>
        <extracomment>Title of Eris&apos;s entry and reading windows, on their frames inside the hub. &quot;Zel&quot; is the name of the maker&apos;s line of programs: keep it as it is, first.</extracomment>
        <translation>Zel Астрология Эриды</translation>
    </message>
    <message>
        <source>Get My &amp;Eris Astrology Sign</source>
        <extracomment>The big button of Eris&apos;s entry window, and the same item in its File menu: it finds the sign Eris stood in on the birth date typed. &quot;&amp;&quot; marks the access key: a letter no other button, menu title or File menu item of that window has. (The English shares E with Exit here; give yours a letter of its own.)</extracomment>
        <translation>Узнать мой знак &amp;Эриды</translation>
    </message>
    <message>
        <source>Zel Eris Astrology describes the placement of the asteroid Eris or Xena in your birth chart. This helps you know more about your energy, material needs, discords, problems, disputes and quarrels.</source>
        <extracomment>Text above the name box of Eris&apos;s entry window, in a box of a few lines; a screen reader reads it as the window opens.</extracomment>
        <translation>«Zel Астрология Эриды» описывает положение астероида Эрида, или Зена, в вашей натальной карте и рассказывает о вашей энергии, материальных нуждах, разладах, проблемах, спорах и ссорах.</translation>
    </message>
    <message>
        <source>Xena/Eris in your Chart is Placed in</source>
        <extracomment>Line of Eris&apos;s reading window: the sign&apos;s name (group &quot;Signs&quot;, as written there) follows it at once, in a label of its own, and a screen reader reads the line, then the sign. So the text must end where the sign&apos;s name can follow: where your language would put the sign before a verb (as Turkish does), word it so that the sign comes last (&quot;... in this sign:&quot;). Xena is an old nickname of Eris: keep both, with the slash.</extracomment>
        <translation>Знак Зены/Эриды в вашей натальной карте:</translation>
    </message>
    <message>
        <source>Zel Juno Astrology</source>
        <extracomment>Title of Juno&apos;s entry and reading windows, on their frames inside the hub. &quot;Zel&quot; is the name of the maker&apos;s line of programs: keep it as it is, first.</extracomment>
        <translation>Zel Астрология Юноны</translation>
    </message>
    <message>
        <source>Find My &amp;Juno Astrology Sign</source>
        <extracomment>The big button of Juno&apos;s entry window, and the same item in its File menu: it finds the sign Juno stood in on the birth date typed. &quot;&amp;&quot; marks the access key: a letter no other button, menu title or File menu item of that window has.</extracomment>
        <translation>Узнать мой знак &amp;Юноны</translation>
    </message>
    <message>
        <source>Zel Juno Astrology describes your characteristics based on the placement of Juno in your birth chart. Juno is an asteroid which is considered to be responsible for your long lasting relationships, romantic as well as business. This sign helps identify yourself and the kind of partner who would best suit you in a relationship</source>
        <extracomment>Text above the name box of Juno&apos;s entry window, in a box of a few lines; a screen reader reads it as the window opens.</extracomment>
        <translation>«Zel Астрология Юноны» описывает ваши черты по положению Юноны в вашей натальной карте. Считается, что астероид Юнона отвечает за долгие отношения — как романтические, так и деловые. Этот знак помогает понять себя и то, какой партнёр подойдёт вам лучше всего</translation>
    </message>
    <message>
        <source>Juno Astrology Sign</source>
        <extracomment>Caption on the frame of Juno&apos;s reading, in its reading window, above the sign found.</extracomment>
        <translation>Астрологический знак Юноны</translation>
    </message>
    <message>
        <source>Juno is known as the Soulmate Asteroid</source>
        <extracomment>First line of Juno&apos;s reading window, above the sign: Juno&apos;s name in astrology, the asteroid of soulmates (the partner one is meant for).</extracomment>
        <translation>Юнону называют астероидом родственных душ</translation>
    </message>
    <message>
        <source>Juno in your Chart is Placed in</source>
        <extracomment>Line of Juno&apos;s reading window: the sign&apos;s name (group &quot;Signs&quot;, as written there) follows it at once, in a label of its own, and a screen reader reads the line, then the sign. So the text must end where the sign&apos;s name can follow: where your language would put the sign before a verb (as Turkish does), word it so that the sign comes last (&quot;... in this sign:&quot;).</extracomment>
        <translation>Знак Юноны в вашей натальной карте:</translation>
    </message>
    <message>
        <source>Zel Quaoar Astrology</source>
        <extracomment>Title of Quaoar&apos;s entry and reading windows, on their frames inside the hub. &quot;Zel&quot; is the name of the maker&apos;s line of programs: keep it as it is, first.</extracomment>
        <translation>Zel Астрология Квавара</translation>
    </message>
    <message>
        <source>Find My &amp;Quaoar Astrology Sign</source>
        <extracomment>The big button of Quaoar&apos;s entry window, and the same item in its File menu: it finds the sign Quaoar stood in on the birth date typed. &quot;&amp;&quot; marks the access key: a letter no other button, menu title or File menu item of that window has.</extracomment>
        <translation>Узнать мой знак &amp;Квавара</translation>
    </message>
    <message>
        <source>Zel Quaoar Astrology describes the placement of the asteroid Quaoar in your birth chart. This helps you know more about the creative, psychic and intuitive side of your inner self.</source>
        <extracomment>Text above the name box of Quaoar&apos;s entry window, in a box of a few lines; a screen reader reads it as the window opens.</extracomment>
        <translation>«Zel Астрология Квавара» описывает положение астероида Квавар в вашей натальной карте. Она помогает лучше узнать творческую, экстрасенсорную и интуитивную сторону вашей души.</translation>
    </message>
    <message>
        <source>Quaoar in your Chart is Placed in</source>
        <extracomment>Line of Quaoar&apos;s reading window: the sign&apos;s name (group &quot;Signs&quot;, as written there) follows it at once, in a label of its own, and a screen reader reads the line, then the sign. So the text must end where the sign&apos;s name can follow: where your language would put the sign before a verb (as Turkish does), word it so that the sign comes last (&quot;... in this sign:&quot;).</extracomment>
        <translation>Знак Квавара в вашей натальной карте:</translation>
    </message>
    <message>
        <source>Zel Sedna Astrology</source>
        <extracomment>Title of Sedna&apos;s entry and reading windows, on their frames inside the hub. &quot;Zel&quot; is the name of the maker&apos;s line of programs: keep it as it is, first.</extracomment>
        <translation>Zel Астрология Седны</translation>
    </message>
    <message>
        <source>Find My &amp;Sedna Astrology Sign</source>
        <extracomment>The big button of Sedna&apos;s entry window, and the same item in its File menu: it finds the sign Sedna stood in on the birth date typed. &quot;&amp;&quot; marks the access key: a letter no other button, menu title or File menu item of that window has.</extracomment>
        <translation>Узнать мой знак С&amp;едны</translation>
    </message>
    <message>
        <source>Zel Sedna Astrology describes the placement of the asteroid Sedna in your birth chart. This helps you face the gravest of problems and come out a winner. </source>
        <extracomment>Text above the name box of Sedna&apos;s entry window; a screen reader reads it as the window opens. &quot;Come out a winner&quot;: overcome those problems, not win a contest.</extracomment>
        <translation>«Zel Астрология Седны» описывает положение астероида Седна в вашей натальной карте. Она помогает встретить лицом к лицу самые тяжёлые трудности и одолеть их. </translation>
    </message>
    <message>
        <source>Sedna in your Chart is Placed in</source>
        <extracomment>Line of Sedna&apos;s reading window: the sign&apos;s name (group &quot;Signs&quot;, as written there) follows it at once, in a label of its own, and a screen reader reads the line, then the sign. So the text must end where the sign&apos;s name can follow: where your language would put the sign before a verb (as Turkish does), word it so that the sign comes last (&quot;... in this sign:&quot;).</extracomment>
        <translation>Знак Седны в вашей натальной карте:</translation>
    </message>
    <message>
        <source>Zel Vesta Astrology Sign</source>
        <extracomment>Title of Vesta&apos;s entry and reading windows, on their frames inside the hub. &quot;Zel&quot; is the name of the maker&apos;s line of programs: keep it as it is, first.</extracomment>
        <translation>Zel Астрологический знак Весты</translation>
    </message>
    <message>
        <source>Find My &amp;Vesta Astrology Sign</source>
        <extracomment>The big button of Vesta&apos;s entry window, and the same item in its File menu: it finds the sign Vesta stood in on the birth date typed. &quot;&amp;&quot; marks the access key: a letter no other button, menu title or File menu item of that window has.</extracomment>
        <translation>Узнать мой знак &amp;Весты</translation>
    </message>
    <message>
        <source>Zel Vesta Astrology describes your characteristics based on the placement of Vesta in your birth chart. Vesta is an asteroid which describes our sexual drive and the areas in which we need to concentrate, so that we don&apos;t feel drained out and are ready for the battle of life</source>
        <extracomment>Text above the name box of Vesta&apos;s entry window, in a box of a few lines; a screen reader reads it as the window opens.</extracomment>
        <translation>«Zel Астрология Весты» описывает ваши черты по положению Весты в вашей натальной карте. Веста — астероид, который описывает наше сексуальное влечение и то, на чём нам нужно сосредоточиться, чтобы не чувствовать себя опустошёнными и быть готовыми к жизненной борьбе</translation>
    </message>
    <message>
        <source>Vesta Astrology Sign</source>
        <extracomment>Caption on the frame of Vesta&apos;s reading, in its reading window, above the sign found.</extracomment>
        <translation>Астрологический знак Весты</translation>
    </message>
    <message>
        <source>Vesta is known as the Asteroid of Energy</source>
        <extracomment>First line of Vesta&apos;s reading window, above the sign: Vesta&apos;s name in astrology.</extracomment>
        <translation>Весту называют астероидом энергии</translation>
    </message>
    <message>
        <source>Vesta in your Chart is Placed in</source>
        <extracomment>Line of Vesta&apos;s reading window: the sign&apos;s name (group &quot;Signs&quot;, as written there) follows it at once, in a label of its own, and a screen reader reads the line, then the sign. So the text must end where the sign&apos;s name can follow: where your language would put the sign before a verb (as Turkish does), word it so that the sign comes last (&quot;... in this sign:&quot;).</extracomment>
        <translation>Знак Весты в вашей натальной карте:</translation>
    </message>
</context>
<context>
    <name>ExitScreen</name>
    <message>
        <source>Starloom Softwares, such as this can be created and maintained only with your support. The best way to support Starloom Board is to visit Starloom regularly and take part in the discussions and other activities on the board.</source>
        <extracomment>The exit screen, shown as the program ends, opens with one of four messages drawn at random, in large bold type in a box of four or five lines; a screen reader reads it as the screen opens. Starloom is the maker&apos;s forum; &quot;Softwares&quot; is the English&apos;s own quirk: write your language&apos;s plural of programs. Keep about the English length.</extracomment>
        <translation>Программы Starloom, как эта, живут только благодаря вашей поддержке. Лучший способ поддержать Starloom Board — чаще заходить на Starloom и участвовать в обсуждениях и жизни форума.</translation>
    </message>
    <message>
        <source>Visit Starloom regularly. Support Starloom by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting Starloom</source>
        <translation>Заходите на Starloom регулярно. Поддержите Starloom, участвуя в обсуждениях и других делах. Без ваших регулярных визитов на Starloom эти программы не смогут жить и развиваться</translation>
    </message>
    <message>
        <source>Starloom is a FREE online discussion forum for all things mystic. To help Starloom develop and maintain this software visit Starloom regularly.</source>
        <translation>Starloom — БЕСПЛАТНЫЙ форум обо всём мистическом. Чтобы помочь Starloom развивать и поддерживать эту программу, регулярно заходите на Starloom.</translation>
    </message>
    <message>
        <source>Starloom needs your help. All you need to do is visit Starloom regularly and take part in the various discussions and activites to help us maintain and develop more Starloom Softwares.</source>
        <translation>Starloom нуждается в вашей помощи. Просто регулярно заходите на Starloom и участвуйте в обсуждениях и других делах — так вы поможете нам поддерживать и создавать новые программы Starloom.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The exit screen&apos;s button: it closes the screen and so ends the program. Your desktop&apos;s word for quitting (as File &gt; Exit in the group &quot;Menus&quot;). A small button.</extracomment>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Click Here To Visit Starloom Now</source>
        <extracomment>A check box that works as a link: ticking it opens the maker&apos;s forum in the web browser. One line of large text.</extracomment>
        <translation>Нажмите, чтобы зайти на Starloom</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <extracomment>Title of the exit screen&apos;s framed form that sends a recommendation of the program to a friend&apos;s e-mail address.</extracomment>
        <translation>Посоветовать другу</translation>
    </message>
    <message>
        <source>Your Name</source>
        <extracomment>A field of the refer-a-friend form shows this text, grey, until something is typed in it; a screen reader names the field by it. The narrow field shows one short line.</extracomment>
        <translation>Ваше имя</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <extracomment>Message box shown when the form is sent with that field empty. The same English in the group &quot;Validation&quot; is the body windows&apos; message for an empty name box.</extracomment>
        <translation>Введите своё имя</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <extracomment>Grey text inside the field for the user&apos;s own e-mail address, and its name for a screen reader. One short line.</extracomment>
        <translation>Ваш адрес эл. почты</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <extracomment>Message box: the user&apos;s e-mail address is missing.</extracomment>
        <translation>Введите адрес своей электронной почты</translation>
    </message>
    <message>
        <source>Your Message</source>
        <extracomment>A field of the form that lies outside its frame and is never seen; a screen reader may still name it by this text.</extracomment>
        <translation>Ваше сообщение</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Введите сообщение</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <extracomment>Grey text inside the field for the friend&apos;s name, and its name for a screen reader. One short line.</extracomment>
        <translation>Имя друга</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <extracomment>Message box: the friend&apos;s name is missing.</extracomment>
        <translation>Введите имя друга</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <extracomment>Grey text inside the field for the friend&apos;s e-mail address, and its name for a screen reader. One short line.</extracomment>
        <translation>Адрес эл. почты друга</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <extracomment>Message box: the friend&apos;s e-mail address is missing.</extracomment>
        <translation>Введите адрес электронной почты друга</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <extracomment>Message box shown as soon as a blank is typed or pasted into an e-mail address field of the form (the blank is left out).</extracomment>
        <translation>Адрес электронной почты не может содержать пробелы</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <extracomment>Message box: the user&apos;s and the friend&apos;s e-mail addresses are the same; it asks for two different addresses (not two e-mail messages).</extracomment>
        <translation>Введите два разных адреса электронной почты</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <extracomment>Message box when the form is sent with an e-mail address that lacks &quot;@&quot; or a dot; it asks for one valid address.</extracomment>
        <translation>Введите правильный адрес электронной почты</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <extracomment>The form&apos;s button that sends the recommendation to the friend. A narrow button of one line.</extracomment>
        <translation>&amp;Посоветовать</translation>
    </message>
    <message>
        <source>Download Starloom Softwares</source>
        <extracomment>Title of the exit screen&apos;s right-hand frame, which invites the user to download the maker&apos;s other programs. One line over a narrow frame. &quot;Softwares&quot; is the English&apos;s own quirk.</extracomment>
        <translation>Скачайте программы Starloom</translation>
    </message>
    <message>
        <source>If you have enjoyed this software, try the other Starloom Softwares: a whole catalogue of astrology, psychic, tarot, numerology and occult programs is waiting for you.</source>
        <extracomment>The first paragraph of the right-hand frame, in a narrow column of large type.</extracomment>
        <translation>Если вам понравилась эта программа, попробуйте другие программы Starloom: вас ждёт целый каталог программ по астрологии, экстрасенсорике, таро, нумерологии и оккультизму.</translation>
    </message>
    <message>
        <source>All the programs of the suite are simple, fun and informative. Try them, and share the experience with your friends and family. </source>
        <extracomment>The frame&apos;s second paragraph, below the first; keep the blank at its end.</extracomment>
        <translation>Все программы набора просты, увлекательны и познавательны. Попробуйте их и поделитесь впечатлениями с друзьями и близкими. </translation>
    </message>
    <message>
        <source>Click Here To Visit Starloom Softwares</source>
        <extracomment>The link at the foot of the right-hand frame: opens the maker&apos;s page of programs in the web browser. One line of a narrow frame: keep it about as long as the English.</extracomment>
        <translation>Перейти к программам Starloom</translation>
    </message>
</context>
<context>
    <name>Hub</name>
    <message>
        <source>Visit Starloom</source>
        <extracomment>Never shown: what a screen reader calls the hub&apos;s top strip, which opens the maker&apos;s forum (Starloom) in the web browser when clicked. A short call to visit it.</extracomment>
        <translation>Зайти на Starloom</translation>
    </message>
    <message>
        <source>Ceres Astrology</source>
        <extracomment>A button of the hub&apos;s grid that opens the body&apos;s window; the same text is a line of the list below the grid. The body&apos;s name as your astrologers write it. The six buttons are narrow: keep each about as long as the English.</extracomment>
        <translation>Астрология Цереры</translation>
    </message>
    <message>
        <source>Eris Astrology</source>
        <translation>Астрология Эриды</translation>
    </message>
    <message>
        <source>Juno Astrology</source>
        <translation>Астрология Юноны</translation>
    </message>
    <message>
        <source>Quaoar Astrology</source>
        <translation>Астрология Квавара</translation>
    </message>
    <message>
        <source>Sedna Astrology</source>
        <translation>Астрология Седны</translation>
    </message>
    <message>
        <source>Vesta Astrology</source>
        <translation>Астрология Весты</translation>
    </message>
    <message>
        <source>Astrology programs</source>
        <extracomment>Never shown: what a screen reader calls the group of the hub&apos;s six buttons, each of which opens one body&apos;s program.</extracomment>
        <translation>Астрологические программы</translation>
    </message>
    <message>
        <source>Welcome</source>
        <extracomment>Never shown: the name a screen reader reads for the hub&apos;s black welcome panel. A noun naming a panel (&quot;Welcome&quot; as a title, as a welcome page is named), not a greeting said to someone.</extracomment>
        <translation>Приветствие</translation>
    </message>
    <message>
        <source>Welcome to Zelorion</source>
        <extracomment>The first line of the hub&apos;s welcome panel, a greeting in large bold letters.</extracomment>
        <translation>Добро пожаловать в Zelorion</translation>
    </message>
    <message>
        <source>Asteroids have always played an important role in astrology. Know more about how they can affect your personality. The different programs can help you analyze yourself better.</source>
        <extracomment>The welcome panel&apos;s paragraph, wrapped and centred in a box of four lines.</extracomment>
        <translation>Астероиды всегда играли в астрологии важную роль. Узнайте, как они влияют на вашу личность. Программы этого набора помогут вам лучше понять себя.</translation>
    </message>
    <message>
        <source>Zelorion includes the following programs</source>
        <extracomment>Line of the welcome panel above the list of the six bodies&apos; programs; no colon follows it in the design.</extracomment>
        <translation>В Zelorion входят следующие программы</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>The hub&apos;s button at the bottom right: it ends the program (after the exit screen). Your desktop&apos;s word for quitting a program. A narrow button.</extracomment>
        <translation>&amp;Выход</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <extracomment>The File menu&apos;s title on the menu bar of every window: the word your desktop uses for its File menu. &quot;&amp;&quot; marks the access key (Alt and that letter): one letter, not shared with another title of the menu bar or another button of the window.</extracomment>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The hub&apos;s File menu&apos;s one item: it ends the program (the exit screen shows first). Your desktop&apos;s word for a File menu&apos;s Quit item. A body window&apos;s File menu has an item of the same English that closes that window only (group &quot;BodyWindows&quot;); the exit screen&apos;s button, in the group &quot;ExitScreen&quot;, has it too, and ends the program.</extracomment>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The Help menu&apos;s title on the menu bar: your desktop&apos;s usual word for it.</extracomment>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <extracomment>Help menu item: opens the program&apos;s help pages in the web browser.</extracomment>
        <translation>Справка в &amp;интернете</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <extracomment>Help menu item: opens the maker&apos;s home page in the web browser.</extracomment>
        <translation>Посетить наш &amp;сайт</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <extracomment>Help menu item of the hub and the entry windows: opens the download page in the web browser. The same text with its access key on &quot;C&quot; stands in the reading windows&apos; Help menu; both exist because the windows mark different letters. Translate both alike, but for where &quot;&amp;&quot; stands.</extracomment>
        <translation>Проверить о&amp;бновления</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <extracomment>The reading windows&apos; Help menu item, the one above but with its access key on the first letter (the design marks C here, U in the other windows). Same words as the other.</extracomment>
        <translation>&amp;Проверить обновления</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <extracomment>Help menu item: opens the about window (the program&apos;s name, version and licence).</extracomment>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <extracomment>A title on the menu bar that is no menu: choosing it opens the maker&apos;s donation page in the web browser. A verb or a call to give, as a menu title (KDE: &quot;Donate&quot;).</extracomment>
        <translation>&amp;Пожертвовать</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <extracomment>A title on the menu bar that is no menu, shown dimmed: it never opens anything. It offers the maker&apos;s scheme to earn money with a web site of your own.</extracomment>
        <translation>Заработать &amp;онлайн</translation>
    </message>
</context>
<context>
    <name>Months</name>
    <message>
        <source>January</source>
        <extracomment>An item of the month list in a body&apos;s entry window, between the day list and the year list; a screen reader reads it as the list&apos;s value. Write the months as your language writes them in a date or a list: with a small letter where it does (French, Spanish, Portuguese), a capital where it does (German). The list hands the program the English month whatever it shows.</extracomment>
        <translation>январь</translation>
    </message>
    <message>
        <source>February</source>
        <translation>февраль</translation>
    </message>
    <message>
        <source>March</source>
        <translation>март</translation>
    </message>
    <message>
        <source>April</source>
        <translation>апрель</translation>
    </message>
    <message>
        <source>May</source>
        <extracomment>The month, an item of the month list: not the verb.</extracomment>
        <translation>май</translation>
    </message>
    <message>
        <source>June</source>
        <translation>июнь</translation>
    </message>
    <message>
        <source>July</source>
        <translation>июль</translation>
    </message>
    <message>
        <source>August</source>
        <translation>август</translation>
    </message>
    <message>
        <source>September</source>
        <translation>сентябрь</translation>
    </message>
    <message>
        <source>October</source>
        <translation>октябрь</translation>
    </message>
    <message>
        <source>November</source>
        <translation>ноябрь</translation>
    </message>
    <message>
        <source>December</source>
        <translation>декабрь</translation>
    </message>
</context>
<context>
    <name>Signs</name>
    <message>
        <source>Aries</source>
        <extracomment>The signs of the zodiac, as your language&apos;s astrologers name them. A reading window shows the sign found in a label of its own right after the placement line (&quot;Ceres in your Chart is Placed in&quot;), and a screen reader reads them one after the other: the sign&apos;s name as it stands alone, in the form that can follow that line.</extracomment>
        <translation>Овен</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Телец</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Близнецы</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Рак</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Лев</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Дева</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Весы</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Скорпион</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Стрелец</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Козерог</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Водолей</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Рыбы</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Application is already running</source>
        <extracomment>Message box at start when the program is already open: this second copy then ends.</extracomment>
        <translation>Программа уже запущена</translation>
    </message>
    <message>
        <source>Cannot check whether the application is already running</source>
        <extracomment>Message box at start when the program cannot tell whether another copy of it is open; this one goes on.</extracomment>
        <translation>Не удаётся проверить, запущена ли уже программа</translation>
    </message>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <extracomment>A question in a message box at start, answered with Yes or No; Yes opens the download page. The carriage return between the two sentences breaks the line there: keep it. The first sentence has no full stop in the English; give it the mark your language wants.</extracomment>
        <translation>Возможно, доступна новая версия программы.<byte value="xd"/>Проверить наличие обновлений?</translation>
    </message>
</context>
<context>
    <name>Validation</name>
    <message>
        <source>Please Enter Your Name</source>
        <extracomment>Message box when the find button of a body&apos;s entry window is pressed with the name box empty. The exit screen&apos;s form (group &quot;ExitScreen&quot;) has the same English.</extracomment>
        <translation>Введите своё имя</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <extracomment>Message box when the birth date picked does not exist (the 29th, 30th or 31st of a February that lacks it). &quot;Date&quot; is the day of the month. The 31st of a thirty-day month has its own message, the same words with a blank before &quot;!&quot;: the design has both. The blank is the English&apos;s quirk, not a rule: write both messages as your language writes an exclamation (French: a narrow no-break space, U+202F, before &quot;!&quot;).</extracomment>
        <translation>Выберите правильный день или месяц!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <extracomment>Message box when the 31st of a month of thirty days is picked. The same words as the message for a day February lacks, but for the blank before &quot;!&quot;: the design has both messages. Write it as your language writes an exclamation, not with the English blank (French: U+202F before &quot;!&quot;); it may then read exactly as the other.</extracomment>
        <translation>Выберите правильный день или месяц!</translation>
    </message>
    <message>
        <source>Please Enter only Letters</source>
        <extracomment>Message box when the name box of a body&apos;s entry window refuses a key or a paste that is no letter or blank. Shown once per key: keep it short.</extracomment>
        <translation>Вводите только буквы</translation>
    </message>
</context>
</TS>
