<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Zelorion is a collection of programs which relate the placement of asteroids in signs on the general personality of an individual. This consists of different asteroids like Chiron, Juno, Vesta, Eros &amp; Ceres. Zelorion is free software, yours to share and change under the GNU GPL version 3 or later.</source>
        <extracomment>The about window&apos;s text under the program&apos;s name and version, in a box of four lines. Chiron and Eros are other asteroids, named as your astrologers write them; &quot;&amp;&quot; here is a plain ampersand, not an access key (&quot;and&quot; is as good). GNU GPL stays as it is.</extracomment>
        <translation>Zelorionは、キロン、ジュノー、ベスタ、エロス、セレスなどの小惑星がどの星座にあるかを、その人の性格と結びつけて読み解くプログラム集です。Zelorionはフリーソフトウェアです。GNU GPLバージョン3以降の条件で、自由に共有・改変できます。</translation>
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
        <translation>サイト名入りのソフトで、ファンとアクセスを増やしませんか。サイト名&amp;&amp;リンクをここに表示。詳細は「ヘルプ」へ。コブランドについてはこちら。</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <extracomment>The co-branding link again, as other body windows show it: four blanks before &quot;Click&quot; where the first has none. Translate it as the first, with the four blanks kept before the last sentence.</extracomment>
        <translation>サイト名入りのソフトで、ファンとアクセスを増やしませんか。サイト名&amp;&amp;リンクをここに表示。詳細は「ヘルプ」へ。    コブランドについてはこちら。</translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. Visit Starloom Now</source>
        <extracomment>The banner link at the top of every body window: it opens the maker&apos;s forum (Starloom, a name kept as it is) in the web browser. One line of large bold text: keep it about as long as the English. The hub&apos;s banner says the same with &quot;Forum&quot; for &quot;Discussion Board&quot;: the design words them differently; both exist.</extracomment>
        <translation>最も人気の神秘系掲示板。神秘のことなら最高の情報源。今すぐStarloomへ</translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Forum. Best Resource For Everything Mystic. Visit Starloom Now</source>
        <extracomment>The banner link at the top of the hub, opening the maker&apos;s forum in the web browser. The body windows&apos; banner says the same with &quot;Discussion Board&quot;.</extracomment>
        <translation>最も人気の神秘系フォーラム。神秘のことなら最高の情報源。今すぐStarloomへ</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. </source>
        <extracomment>An offer to sell this program under a web site&apos;s own name. The hub and the body windows show it in one link with &quot;Click here for more details.&quot; after it, so keep the blank at its end; the about window shows it as text, with that call as a link below.</extracomment>
        <translation>在宅ビジネスのチャンス。ネットで起業して収入を得ましょう。このソフトをあなたのブランドで提供できます。</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <extracomment>Follows the full-branding offer in the same link, or stands as a link of its own in the about window: it opens the page of that offer.</extracomment>
        <translation>詳しくはこちら</translation>
    </message>
    <message>
        <source>Click here to visit Starloom</source>
        <extracomment>A link of the about window that opens the maker&apos;s home page; one short line.</extracomment>
        <translation>Starloomのサイトを見る</translation>
    </message>
</context>
<context>
    <name>Bodies</name>
    <message>
        <source>Ceres</source>
        <extracomment>The body&apos;s name as your language&apos;s astrologers write it. Never shown as a text: a screen reader reads it as the name of the body&apos;s icon in the hub.</extracomment>
        <translation>セレス</translation>
    </message>
    <message>
        <source>Eris</source>
        <translation>エリス</translation>
    </message>
    <message>
        <source>Juno</source>
        <translation>ジュノー</translation>
    </message>
    <message>
        <source>Quaoar</source>
        <translation>クワオアー</translation>
    </message>
    <message>
        <source>Sedna</source>
        <translation>セドナ</translation>
    </message>
    <message>
        <source>Vesta</source>
        <translation>ベスタ</translation>
    </message>
</context>
<context>
    <name>BodyWindows</name>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Button at the bottom of every body window (entry and reading): it closes that body&apos;s window only and returns to the hub; the program goes on. Your desktop&apos;s word for Close, not the one for quitting a program. The hub&apos;s own Exit (group &quot;Hub&quot;) ends the program. A narrow button: keep the word about as short as the English.</extracomment>
        <translation>閉じる(&amp;E)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The last item of a body window&apos;s File menu, under the find or Back item: like the window&apos;s Exit button, it closes that window only. Your desktop&apos;s word for a File menu&apos;s Close item, not its Quit. &quot;&amp;&quot; marks its key within the menu: not the other item&apos;s.</extracomment>
        <translation>閉じる(&amp;X)</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Caption left of the name box in a body&apos;s entry window (a person&apos;s name, the user&apos;s own). A screen reader names the box by it.</extracomment>
        <translation>名前</translation>
    </message>
    <message>
        <source>Date Of Birth</source>
        <extracomment>Bold caption left of the three lists (day, month, year) of the birth date, in a body&apos;s entry window. Little room: about as long as the English.</extracomment>
        <translation>生年月日</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The day of the month (1 to 31), not a whole date: caption over the list of days, and the list&apos;s name for a screen reader. A short word; the caption is centred over a narrow list.</extracomment>
        <translation>日</translation>
    </message>
    <message>
        <source>Month</source>
        <extracomment>Caption over the list of months, and the list&apos;s name for a screen reader.</extracomment>
        <translation>月</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>Caption over the list of years, and the list&apos;s name for a screen reader.</extracomment>
        <translation>年</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>Button of a body&apos;s reading window, and an item of its File menu: goes back to the entry window with the name and date still filled in.</extracomment>
        <translation>戻る(&amp;B)</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>This is an idealistic combination and you shall be able to approach issues with a neutral attitude. You will have a sense of vision accompanied by imagination and innovativeness. You have a humane nature. But be careful not to make excuses when you are needed.</source>
        <extracomment>The paragraph a reading window shows under the sign when the body has no paragraph of its own for that sign (every body but Sedna).</extracomment>
        <translation>理想を大切にする組み合わせで、物事に偏りのない姿勢で向き合えるでしょう。想像力と新しい発想に裏打ちされた先見性を備えています。人間味のある温かな人柄です。ただし、人から頼りにされたときに言い訳をしないよう気をつけましょう。</translation>
    </message>
    <message>
        <source>You show care through action and quick help. You protect the people you love and fight their battles for them. You feel cared for when others give you room to be independent and praise your courage.</source>
        <translation>あなたは行動とすばやい手助けで思いやりを示します。愛する人を守り、その人のために闘います。自立した行動を尊重され、勇気をほめられると、大切にされていると感じます。</translation>
    </message>
    <message>
        <source>You nurture with good food, comfort and a steady presence. You are patient and loyal to those in your care. You feel cared for through physical affection, a calm home and the security of things that last.</source>
        <translation>おいしい食事と心地よさ、そして変わらずそばにいることで人を育みます。面倒を見る相手には辛抱強く、誠実です。触れ合いのぬくもりや穏やかな家庭、長く続くものがくれる安心感に、大切にされていると感じます。</translation>
    </message>
    <message>
        <source>You care for others by talking, listening and sharing ideas. You explain things with ease. You feel looked after when someone takes an interest in your thoughts and keeps up a lively conversation with you.</source>
        <translation>話し、耳を傾け、アイデアを分かち合うことで人を気づかいます。物事をわかりやすく説明するのが得意です。誰かがあなたの考えに興味を持ち、はずむ会話を続けてくれると、大切にされていると感じます。</translation>
    </message>
    <message>
        <source>You are a born caregiver. You make your home a shelter for family and friends. You sense what people need before they ask. You feel cared for when you are needed and when your loved ones stay close.</source>
        <translation>生まれながらの世話好きです。あなたの家は、家族や友人が安らげる場所になります。人が口にする前に、何を必要としているかを察します。人から必要とされ、愛する人がそばにいてくれるとき、大切にされていると感じます。</translation>
    </message>
    <message>
        <source>You nurture with warmth, generosity and encouragement. You like to see others shine and you cheer them on. You feel cared for when you receive attention, loyalty and sincere thanks for what you give.</source>
        <translation>温かさと気前のよさ、そして励ましで人を育みます。人が輝くのを見るのが好きで、心から応援します。注目され、誠意を示され、与えたものに心からの感謝が返ってくると、大切にされていると感じます。</translation>
    </message>
    <message>
        <source>You show love through practical help and attention to detail. You fix, organise and look after the health of others. You feel cared for when people notice your efforts and life around you runs in good order.</source>
        <translation>実際に役立つ手助けと細やかな気配りで愛情を示します。壊れたものを直し、段取りを整え、人の健康を気づかいます。努力に気づいてもらえ、身の回りがきちんと回っていると、大切にされていると感じます。</translation>
    </message>
    <message>
        <source>You care for others by keeping the peace and making things fair. You are gentle and considerate. You feel cared for in a harmonious partnership and a pleasant setting, where your kindness is returned.</source>
        <translation>争いを収め、物事を公平に保つことで人を気づかいます。穏やかで思いやりがあります。調和のとれたパートナーシップと心地よい環境の中で、あなたの優しさが返ってくるとき、大切にされていると感じます。</translation>
    </message>
    <message>
        <source>Your care runs deep and you stand by people through their hardest times. You can be protective and possessive. You feel cared for when someone trusts you completely and shares their secrets with you.</source>
        <translation>あなたの思いやりは深く、人がいちばんつらいときにも寄り添います。守ろうとするあまり、独占欲が強くなることもあります。誰かが心から信頼し、秘密を打ち明けてくれると、大切にされていると感じます。</translation>
    </message>
    <message>
        <source>You nurture by sharing wisdom, humour and hope. You encourage people to grow and explore. You feel cared for when you are given freedom, honest words and the chance to learn something new.</source>
        <translation>知恵とユーモア、そして希望を分かち合うことで人を育みます。人が成長し、新しい世界を探求するよう励まします。自由と率直な言葉、新しいことを学ぶ機会を与えられると、大切にされていると感じます。</translation>
    </message>
    <message>
        <source>You care by providing for others and teaching them responsibility. You build a secure future for those who depend on you. You feel cared for when your hard work is respected and your goals are reached.</source>
        <translation>人の暮らしを支え、責任を教えることで思いやりを示します。あなたを頼る人のために、安心できる未来を築きます。努力が認められ、目標をかなえられたとき、大切にされていると感じます。</translation>
    </message>
    <message>
        <source>You are scared to get into relationships. Being with friends makes you feel happy.</source>
        <translation>人と深い関係になるのを怖がるところがあります。友人と一緒にいると、幸せを感じます。</translation>
    </message>
    <message>
        <source>You nurture with compassion and selfless devotion. You feel the pain of others as your own and give without counting. You feel cared for through quiet understanding, music and gentle sympathy.</source>
        <translation>思いやりと無私の献身で人を育みます。人の痛みをわがことのように感じ、見返りを求めずに与えます。静かな理解や音楽、そっと寄り添う共感に、大切にされていると感じます。</translation>
    </message>
    <message>
        <source>This signifies chaos and confusion. This has an effect based on position of different planets in your birth chart. The transformation can be good or bad. This has an effect on sex and occult. Good time to quit your addictions. This is the right time to understand your inner self and attain spiritual satisfaction. Be careful not to be greedy. <byte value="xd"/>
<byte value="xd"/>
This may also be a time for destruction if not controlled. Social cooperation is necessary for people to come out unhurt. Time for reorganization on a global scale.</source>
        <extracomment>Eris&apos;s reading. The two line breaks (carriage return and line feed, twice) begin its second paragraph: keep them where the English has them.</extracomment>
        <translation>これは混沌と混乱を表します。その影響は、出生図にあるほかの惑星の位置によって変わります。変化は良いほうにも悪いほうにも向かいえます。性やオカルトにも影響が及びます。悪い習慣や依存を断つのに良い時期です。内なる自分を理解し、心の満足を得るのにふさわしい時でもあります。欲張りすぎないよう気をつけましょう。<byte value="xd"/>
<byte value="xd"/>
抑えがきかなければ、破壊の時ともなりかねません。人々が傷つかずに乗り越えるには、社会の協力が欠かせません。世界規模で物事が組み直される時です。</translation>
    </message>
    <message>
        <source>This brings a time of idealism and shared dreams. Old boundaries dissolve and people unite for common causes. Faith, art and compassion grow stronger. You may feel drawn to serve a higher purpose. Be careful of illusions and false leaders. Keep your ideals, but keep your judgement too.</source>
        <translation>理想と夢を分かち合う時代が訪れます。古い境界が消え、人々は共通の目的のために手を結びます。信仰や芸術、思いやりが力を増します。より高い目的のために尽くしたいと感じるかもしれません。幻想や偽りの指導者には気をつけましょう。理想を持ち続けながら、冷静な判断も忘れずに。</translation>
    </message>
    <message>
        <source>You need a bold and energetic partner who loves a challenge. Your relationship is lively and full of passion. Give each other freedom and the bond stays strong.</source>
        <translation>挑戦を愛する、大胆でエネルギッシュなパートナーが必要です。二人の関係は生き生きとして、情熱にあふれています。お互いに自由を認め合えば、絆はいつまでも強いままです。</translation>
    </message>
    <message>
        <source>A loyal, patient and sensual partner suits you best. You seek a stable bond built on trust and comfort. Your match grows slowly but lasts for life.</source>
        <translation>誠実で辛抱強く、官能的なパートナーがいちばん合います。信頼と安らぎの上に築かれた、揺るがない絆を求めています。二人の縁はゆっくり育ちますが、一生続きます。</translation>
    </message>
    <message>
        <source>You are drawn to a witty and talkative partner who keeps your mind busy. Your relationship thrives on conversation, variety and shared friends. Boredom is the only real danger.</source>
        <translation>機知に富み、話し好きで、いつも頭を刺激してくれるパートナーに惹かれます。会話や変化、共通の友人が二人の関係を育てます。本当に怖いのは退屈だけです。</translation>
    </message>
    <message>
        <source>A caring, home-loving partner is right for you. You want a bond that feels like family and gives you emotional security. Your match is tender and protective, though moods can run high.</source>
        <translation>思いやりがあり、家庭を大切にするパートナーがぴったりです。家族のように感じられ、心の安らぎをくれる絆を望んでいます。二人の縁は優しく、互いを守り合うものですが、感情が高ぶることもあります。</translation>
    </message>
    <message>
        <source>You want a proud, generous and admiring partner. Your relationship should feel like a celebration. You give great loyalty and expect to be treated like royalty in return.</source>
        <translation>誇り高く気前がよく、あなたを称えてくれるパートナーを望みます。二人の関係は、いつもお祝いのように華やかであってほしいと願っています。深い愛情を捧げる代わりに、王族のように大切にされることを期待します。</translation>
    </message>
    <message>
        <source>A sensible, helpful and hard-working partner suits you. You show love through small daily services. Your match is practical and dependable, but try not to criticise too much.</source>
        <translation>分別があり、よく気がつき、働き者のパートナーが合います。日々のささやかな心づかいで愛情を示します。二人の縁は堅実で頼りになりますが、批判しすぎないよう心がけましょう。</translation>
    </message>
    <message>
        <source>You seek an equal partner with charm and good taste. Fairness and balance matter most in your union. Your relationship is graceful and sociable, and you both avoid open conflict.</source>
        <translation>魅力とセンスを備えた、対等なパートナーを求めます。二人の結びつきで何より大切なのは、公平さとバランスです。関係は優雅で社交的で、お互いに表立った衝突を避けます。</translation>
    </message>
    <message>
        <source>An intense and brooding partner is the one for you.</source>
        <translation>情熱的で、どこか影のあるパートナーこそ、あなたの運命の相手です。</translation>
    </message>
    <message>
        <source>A free-spirited, honest and adventurous partner is best for you. You like to travel and learn together. Your match needs space and shared ideals to last.</source>
        <translation>自由な心を持ち、正直で冒険好きなパートナーがいちばんです。一緒に旅をし、学ぶことを楽しみます。二人の縁が長く続くには、ほどよい距離と共通の理想が必要です。</translation>
    </message>
    <message>
        <source>You look for a serious, ambitious and reliable partner. Your relationship is run like a firm, with clear goals and duties. It may start slowly but it grows stronger with time.</source>
        <translation>真面目で向上心があり、頼りになるパートナーを探します。二人の関係は、明確な目標と役割分担のある会社のように営まれます。始まりはゆっくりでも、時とともに強くなっていきます。</translation>
    </message>
    <message>
        <source>An unusual, independent partner who is also your best friend suits you. You want a meeting of minds rather than a set of rules. Your match is open and unconventional.</source>
        <translation>個性的で自立した、親友でもあるパートナーが合います。決まりごとよりも、心が通じ合うことを求めます。二人の縁は開かれていて、型にはまりません。</translation>
    </message>
    <message>
        <source>A gentle, romantic and sensitive partner is the one for you. You dream of a spiritual union. Your match is deeply devoted, but keep your feet on the ground.</source>
        <translation>優しくロマンチックで繊細なパートナーこそ、あなたの運命の相手です。魂で結ばれる関係を夢見ています。二人の縁は深い献身に満ちていますが、地に足をつけることも忘れずに。</translation>
    </message>
    <message>
        <source>Your intuition works through your sense of beauty and fairness. You pick up the moods of people around you with ease. Your generation seeks harmony and creates through partnership, art and design.</source>
        <translation>あなたの直感は、美しさと公平さを感じ取る心を通して働きます。周りの人の気分を難なく察します。あなたの世代は調和を求め、パートナーシップや芸術、デザインを通して新しいものを生み出します。</translation>
    </message>
    <message>
        <source>You have strong psychic insight and sense what lies hidden. Your creativity comes from deep feeling. Your generation is intense and searching, and is not afraid to face the darker side of life.</source>
        <translation>鋭い霊感を持ち、隠れているものを感じ取ります。あなたの創造力は深い感情から生まれます。あなたの世代は情熱的で探求心が強く、人生の暗い面に向き合うことを恐れません。</translation>
    </message>
    <message>
        <source>Your intuition shows you the bigger picture. You find inspiration in travel, faith and philosophy. Your generation is open-minded and restless, and looks for meaning beyond its own borders.</source>
        <translation>あなたの直感は、物事の全体像を見せてくれます。旅や信仰、哲学からひらめきを得ます。あなたの世代は心が広く、じっとしていられない性分で、自分たちの境界の外に生きる意味を探し求めます。</translation>
    </message>
    <message>
        <source>You will learn to overcome your fears. You will prosper in fields of teaching, education and communication. This will give rise to a significant happening in your life. You will learn to pursue your interests in life and attain satisfaction by achieving happiness in something that you have always wanted to do but never got around to doing it.</source>
        <translation>あなたは恐れを乗り越えることを学ぶでしょう。指導や教育、コミュニケーションの分野で成功を収めます。それが、人生における大きな出来事につながります。自分の関心を大切に追い求めることを覚え、ずっとやりたいと思いながら手をつけられずにいたことに取り組んで、幸せと満足を手にするでしょう。</translation>
    </message>
    <message>
        <source>You will learn to face your fears about money and security. Great changes may shake the world around you, but you will hold your ground. Patience brings you lasting rewards. You will build something of value from the ruins of the old.</source>
        <translation>お金や暮らしの安定についての不安に向き合うことを学ぶでしょう。大きな変化があなたの周りの世界を揺るがしても、あなたはしっかりと踏みとどまります。忍耐は長く続く実りをもたらします。古いものが崩れた跡から、価値あるものを築き上げるでしょう。</translation>
    </message>
    <message>
        <source>You put your energy into new ventures and tasks that need courage. You work best when you lead and can start things yourself. Guard against burning out early and leaving projects unfinished.</source>
        <translation>新しい事業や、勇気のいる仕事にエネルギーを注ぎます。先頭に立ち、自分で物事を始められるときに最も力を発揮します。早々に燃え尽きて、計画を途中で投げ出さないよう気をつけましょう。</translation>
    </message>
    <message>
        <source>You do well in steady work that produces something solid, such as building, finance or gardening. You keep going long after others stop. Guard against stubbornness and resistance to change.</source>
        <translation>建築や金融、園芸など、確かな成果を生む地道な仕事で力を発揮します。ほかの人がやめた後も、粘り強く続けられます。頑固になりすぎたり、変化を拒んだりしないよう気をつけましょう。</translation>
    </message>
    <message>
        <source>Your energy goes into writing, teaching, trading and every kind of communication. You can handle many tasks at once. Guard against scattering your strength over too many projects.</source>
        <translation>書くこと、教えること、商売など、あらゆるコミュニケーションにエネルギーを注ぎます。たくさんの仕事を同時にこなせます。多くの計画に手を広げて、力を分散させすぎないよう気をつけましょう。</translation>
    </message>
    <message>
        <source>You devote yourself to home, family and work that looks after people, such as nursing or catering. Guard against taking on the worries of everyone around you and neglecting your own needs.</source>
        <translation>家庭や家族、そして看護や食の仕事など、人の世話をする仕事に力を尽くします。周りの人みんなの悩みを背負い込み、自分自身のことをおろそかにしないよう気をつけましょう。</translation>
    </message>
    <message>
        <source>You shine in creative and leading roles where your work is seen. Performing, organising events and working with children suit you. Guard against pride and a need for constant praise.</source>
        <translation>仕事ぶりが人の目に触れる、創造的でリーダーシップを生かせる役割で輝きます。舞台に立つこと、イベントの企画、子どもと関わる仕事が向いています。プライドの高さや、いつも称賛を求める気持ちには気をつけましょう。</translation>
    </message>
    <message>
        <source>You excel at careful, detailed work: research, health care, accounts and any task that needs precision. You serve with dedication. Guard against perfectionism and worry that drain your energy.</source>
        <translation>研究や医療、経理など、正確さが求められる丁寧で細やかな仕事に秀でています。献身的に尽くします。エネルギーを奪う完璧主義や心配のしすぎには気をつけましょう。</translation>
    </message>
    <message>
        <source>You work best with a partner or in a team. Law, design, diplomacy and the arts suit your sense of balance. Guard against depending on others to finish what you start.</source>
        <translation>パートナーと組むか、チームで働くときに最も力を発揮します。法律、デザイン、外交、芸術が、あなたのバランス感覚に合っています。始めたことの仕上げを人任せにしないよう気をつけましょう。</translation>
    </message>
    <message>
        <source>You are drawn to deep and demanding tasks such as research, investigation, finance or healing. Your focus is intense. Guard against obsession and secrecy, which can wear you out.</source>
        <translation>研究、調査、金融、癒やしなど、奥が深く骨の折れる仕事に惹かれます。集中力は並外れています。心身をすり減らしかねない執着や秘密主義には気をつけましょう。</translation>
    </message>
    <message>
        <source>Your energy goes into study, travel, teaching and causes you believe in. You do well in work that broadens minds. Guard against restlessness and promising more than you can deliver.</source>
        <translation>学問や旅、教育、そして自分が信じる大義にエネルギーを注ぎます。人の視野を広げる仕事で力を発揮します。落ち着きのなさや、できる以上の約束には気をつけましょう。</translation>
    </message>
    <message>
        <source>You are devoted to your career and climb step by step. Management and long-term projects suit you. Guard against working so hard that you forget rest, fun and the people close to you.</source>
        <translation>仕事に打ち込み、一歩ずつ着実に上を目指します。管理職や長期的なプロジェクトが向いています。働きすぎて、休息や楽しみ、身近な人たちのことを忘れないよう気をつけましょう。</translation>
    </message>
    <message>
        <source>You do well in science, technology and group work for a better world. You like to work in your own original way. Guard against detachment and rebelling for its own sake.</source>
        <translation>科学や技術、よりよい世界をめざす共同作業で力を発揮します。自分ならではの独創的なやり方で働くのが好きです。人と距離を置きすぎることや、反抗のための反抗には気をつけましょう。</translation>
    </message>
    <message>
        <source>You give your energy to art, music, healing and helping those in need. Your work is inspired by feeling. Guard against confusion, escapism and letting others take advantage of your kindness.</source>
        <translation>芸術や音楽、癒やし、困っている人への手助けにエネルギーを注ぎます。あなたの仕事は豊かな感性から生まれます。迷いや現実逃避、そして人に優しさを利用されることには気をつけましょう。</translation>
    </message>
    <message>
        <source>Zel Ceres Astrology</source>
        <extracomment>Title of Ceres&apos;s entry and reading windows, on their frames inside the hub. &quot;Zel&quot; is the name of the maker&apos;s line of programs: keep it as it is, first.</extracomment>
        <translation>Zel セレス占星術</translation>
    </message>
    <message>
        <source>Find My &amp;Ceres Astrology Sign</source>
        <extracomment>The big button of Ceres&apos;s entry window, and the same item in its File menu: it finds the sign Ceres stood in on the birth date typed. &quot;&amp;&quot; marks the access key: a letter no other button, menu title or File menu item of that window has.</extracomment>
        <translation>セレスの星座を調べる(&amp;C)</translation>
    </message>
    <message>
        <source>Zel Ceres Astrology describes your characteristics based on the placement of Ceres in your birth chart. Ceres is an asteroid which is responsible for the nurturing aspect of your personality. This sign describes how you nurture people and what makes you feel taken care of.</source>
        <extracomment>Text above the name box of Ceres&apos;s entry window, in a box of a few lines; a screen reader reads it as the window opens.</extracomment>
        <translation>Zel セレス占星術は、あなたの出生図でのセレスの位置から、あなたの特徴を読み解きます。セレスは、人格のうち「育む」側面をつかさどる小惑星です。この星座から、あなたがどのように人を育み、何によって大切にされていると感じるかがわかります。</translation>
    </message>
    <message>
        <source>Ceres Astrology Sign</source>
        <extracomment>Caption on the frame of Ceres&apos;s reading, in its reading window, above the sign found: the sign that Ceres gives, as a title.</extracomment>
        <translation>あなたのセレス星座</translation>
    </message>
    <message>
        <source>Ceres is known as  Mothering Asteroid</source>
        <extracomment>First line of Ceres&apos;s reading window, above the sign: Ceres&apos;s name in astrology, &quot;the mothering asteroid&quot;. The double blank and missing &quot;the&quot; are the English&apos;s own slips: write it as your language would.</extracomment>
        <translation>セレスは「母性の小惑星」と呼ばれています</translation>
    </message>
    <message>
        <source>Ceres in your Chart is Placed in</source>
        <extracomment>Line of Ceres&apos;s reading window: the sign&apos;s name (group &quot;Signs&quot;, as written there) follows it at once, in a label of its own, and a screen reader reads the line, then the sign. So the text must end where the sign&apos;s name can follow: where your language would put the sign before a verb (as Turkish does), word it so that the sign comes last (&quot;... in this sign:&quot;).</extracomment>
        <translation>あなたのホロスコープでセレスが位置する星座：</translation>
    </message>
    <message>
        <source>Zel Eris Astrology</source>
        <extracomment>Title of Eris&apos;s entry and reading windows, on their frames inside the hub. &quot;Zel&quot; is the name of the maker&apos;s line of programs: keep it as it is, first.</extracomment>
        <translation>Zel エリス占星術</translation>
    </message>
    <message>
        <source>Get My &amp;Eris Astrology Sign</source>
        <extracomment>The big button of Eris&apos;s entry window, and the same item in its File menu: it finds the sign Eris stood in on the birth date typed. &quot;&amp;&quot; marks the access key: a letter no other button, menu title or File menu item of that window has. (The English shares E with Exit here; give yours a letter of its own.)</extracomment>
        <translation>エリスの星座を調べる(&amp;R)</translation>
    </message>
    <message>
        <source>Zel Eris Astrology describes the placement of the asteroid Eris or Xena in your birth chart. This helps you know more about your energy, material needs, discords, problems, disputes and quarrels.</source>
        <extracomment>Text above the name box of Eris&apos;s entry window, in a box of a few lines; a screen reader reads it as the window opens.</extracomment>
        <translation>Zel エリス占星術は、出生図での小惑星エリス（ジーナ）の位置を読み解き、あなたのエネルギー、物質的な欲求、不和、問題、争いやいさかいを明らかにします。</translation>
    </message>
    <message>
        <source>Xena/Eris in your Chart is Placed in</source>
        <extracomment>Line of Eris&apos;s reading window: the sign&apos;s name (group &quot;Signs&quot;, as written there) follows it at once, in a label of its own, and a screen reader reads the line, then the sign. So the text must end where the sign&apos;s name can follow: where your language would put the sign before a verb (as Turkish does), word it so that the sign comes last (&quot;... in this sign:&quot;). Xena is an old nickname of Eris: keep both, with the slash.</extracomment>
        <translation>あなたのホロスコープでジーナ／エリスが位置する星座：</translation>
    </message>
    <message>
        <source>Zel Juno Astrology</source>
        <extracomment>Title of Juno&apos;s entry and reading windows, on their frames inside the hub. &quot;Zel&quot; is the name of the maker&apos;s line of programs: keep it as it is, first.</extracomment>
        <translation>Zel ジュノー占星術</translation>
    </message>
    <message>
        <source>Find My &amp;Juno Astrology Sign</source>
        <extracomment>The big button of Juno&apos;s entry window, and the same item in its File menu: it finds the sign Juno stood in on the birth date typed. &quot;&amp;&quot; marks the access key: a letter no other button, menu title or File menu item of that window has.</extracomment>
        <translation>ジュノーの星座を調べる(&amp;J)</translation>
    </message>
    <message>
        <source>Zel Juno Astrology describes your characteristics based on the placement of Juno in your birth chart. Juno is an asteroid which is considered to be responsible for your long lasting relationships, romantic as well as business. This sign helps identify yourself and the kind of partner who would best suit you in a relationship</source>
        <extracomment>Text above the name box of Juno&apos;s entry window, in a box of a few lines; a screen reader reads it as the window opens.</extracomment>
        <translation>Zel ジュノー占星術は、あなたの出生図でのジュノーの位置から、あなたの特徴を読み解きます。ジュノーは、恋愛でも仕事でも、長く続く人間関係をつかさどるとされる小惑星です。この星座から、あなた自身と、あなたに最もふさわしいパートナー像が見えてきます。</translation>
    </message>
    <message>
        <source>Juno Astrology Sign</source>
        <extracomment>Caption on the frame of Juno&apos;s reading, in its reading window, above the sign found.</extracomment>
        <translation>あなたのジュノー星座</translation>
    </message>
    <message>
        <source>Juno is known as the Soulmate Asteroid</source>
        <extracomment>First line of Juno&apos;s reading window, above the sign: Juno&apos;s name in astrology, the asteroid of soulmates (the partner one is meant for).</extracomment>
        <translation>ジュノーは「ソウルメイトの小惑星」と呼ばれています</translation>
    </message>
    <message>
        <source>Juno in your Chart is Placed in</source>
        <extracomment>Line of Juno&apos;s reading window: the sign&apos;s name (group &quot;Signs&quot;, as written there) follows it at once, in a label of its own, and a screen reader reads the line, then the sign. So the text must end where the sign&apos;s name can follow: where your language would put the sign before a verb (as Turkish does), word it so that the sign comes last (&quot;... in this sign:&quot;).</extracomment>
        <translation>あなたのホロスコープでジュノーが位置する星座：</translation>
    </message>
    <message>
        <source>Zel Quaoar Astrology</source>
        <extracomment>Title of Quaoar&apos;s entry and reading windows, on their frames inside the hub. &quot;Zel&quot; is the name of the maker&apos;s line of programs: keep it as it is, first.</extracomment>
        <translation>Zel クワオアー占星術</translation>
    </message>
    <message>
        <source>Find My &amp;Quaoar Astrology Sign</source>
        <extracomment>The big button of Quaoar&apos;s entry window, and the same item in its File menu: it finds the sign Quaoar stood in on the birth date typed. &quot;&amp;&quot; marks the access key: a letter no other button, menu title or File menu item of that window has.</extracomment>
        <translation>クワオアーの星座を調べる(&amp;Q)</translation>
    </message>
    <message>
        <source>Zel Quaoar Astrology describes the placement of the asteroid Quaoar in your birth chart. This helps you know more about the creative, psychic and intuitive side of your inner self.</source>
        <extracomment>Text above the name box of Quaoar&apos;s entry window, in a box of a few lines; a screen reader reads it as the window opens.</extracomment>
        <translation>Zel クワオアー占星術は、あなたの出生図での小惑星クワオアーの位置を読み解きます。あなたの内面の、創造的で霊感に富み、直感的な側面について、より深く知ることができます。</translation>
    </message>
    <message>
        <source>Quaoar in your Chart is Placed in</source>
        <extracomment>Line of Quaoar&apos;s reading window: the sign&apos;s name (group &quot;Signs&quot;, as written there) follows it at once, in a label of its own, and a screen reader reads the line, then the sign. So the text must end where the sign&apos;s name can follow: where your language would put the sign before a verb (as Turkish does), word it so that the sign comes last (&quot;... in this sign:&quot;).</extracomment>
        <translation>あなたのホロスコープでクワオアーが位置する星座：</translation>
    </message>
    <message>
        <source>Zel Sedna Astrology</source>
        <extracomment>Title of Sedna&apos;s entry and reading windows, on their frames inside the hub. &quot;Zel&quot; is the name of the maker&apos;s line of programs: keep it as it is, first.</extracomment>
        <translation>Zel セドナ占星術</translation>
    </message>
    <message>
        <source>Find My &amp;Sedna Astrology Sign</source>
        <extracomment>The big button of Sedna&apos;s entry window, and the same item in its File menu: it finds the sign Sedna stood in on the birth date typed. &quot;&amp;&quot; marks the access key: a letter no other button, menu title or File menu item of that window has.</extracomment>
        <translation>セドナの星座を調べる(&amp;S)</translation>
    </message>
    <message>
        <source>Zel Sedna Astrology describes the placement of the asteroid Sedna in your birth chart. This helps you face the gravest of problems and come out a winner. </source>
        <extracomment>Text above the name box of Sedna&apos;s entry window; a screen reader reads it as the window opens. &quot;Come out a winner&quot;: overcome those problems, not win a contest.</extracomment>
        <translation>Zel セドナ占星術は、あなたの出生図での小惑星セドナの位置を読み解きます。どんなに深刻な問題にも立ち向かい、乗り越えていく力になります。</translation>
    </message>
    <message>
        <source>Sedna in your Chart is Placed in</source>
        <extracomment>Line of Sedna&apos;s reading window: the sign&apos;s name (group &quot;Signs&quot;, as written there) follows it at once, in a label of its own, and a screen reader reads the line, then the sign. So the text must end where the sign&apos;s name can follow: where your language would put the sign before a verb (as Turkish does), word it so that the sign comes last (&quot;... in this sign:&quot;).</extracomment>
        <translation>あなたのホロスコープでセドナが位置する星座：</translation>
    </message>
    <message>
        <source>Zel Vesta Astrology Sign</source>
        <extracomment>Title of Vesta&apos;s entry and reading windows, on their frames inside the hub. &quot;Zel&quot; is the name of the maker&apos;s line of programs: keep it as it is, first.</extracomment>
        <translation>Zel ベスタ星座占い</translation>
    </message>
    <message>
        <source>Find My &amp;Vesta Astrology Sign</source>
        <extracomment>The big button of Vesta&apos;s entry window, and the same item in its File menu: it finds the sign Vesta stood in on the birth date typed. &quot;&amp;&quot; marks the access key: a letter no other button, menu title or File menu item of that window has.</extracomment>
        <translation>ベスタの星座を調べる(&amp;V)</translation>
    </message>
    <message>
        <source>Zel Vesta Astrology describes your characteristics based on the placement of Vesta in your birth chart. Vesta is an asteroid which describes our sexual drive and the areas in which we need to concentrate, so that we don&apos;t feel drained out and are ready for the battle of life</source>
        <extracomment>Text above the name box of Vesta&apos;s entry window, in a box of a few lines; a screen reader reads it as the window opens.</extracomment>
        <translation>Zel ベスタ占星術は、あなたの出生図でのベスタの位置から、あなたの特徴を読み解きます。ベスタは、私たちの性的な衝動と、力を注ぐべき分野を表す小惑星です。それを知れば、消耗することなく、人生の闘いに備えられます。</translation>
    </message>
    <message>
        <source>Vesta Astrology Sign</source>
        <extracomment>Caption on the frame of Vesta&apos;s reading, in its reading window, above the sign found.</extracomment>
        <translation>あなたのベスタ星座</translation>
    </message>
    <message>
        <source>Vesta is known as the Asteroid of Energy</source>
        <extracomment>First line of Vesta&apos;s reading window, above the sign: Vesta&apos;s name in astrology.</extracomment>
        <translation>ベスタは「エネルギーの小惑星」と呼ばれています</translation>
    </message>
    <message>
        <source>Vesta in your Chart is Placed in</source>
        <extracomment>Line of Vesta&apos;s reading window: the sign&apos;s name (group &quot;Signs&quot;, as written there) follows it at once, in a label of its own, and a screen reader reads the line, then the sign. So the text must end where the sign&apos;s name can follow: where your language would put the sign before a verb (as Turkish does), word it so that the sign comes last (&quot;... in this sign:&quot;).</extracomment>
        <translation>あなたのホロスコープでベスタが位置する星座：</translation>
    </message>
</context>
<context>
    <name>ExitScreen</name>
    <message>
        <source>Starloom Softwares, such as this can be created and maintained only with your support. The best way to support Starloom Board is to visit Starloom regularly and take part in the discussions and other activities on the board.</source>
        <extracomment>The exit screen, shown as the program ends, opens with one of four messages drawn at random, in large bold type in a box of four or five lines; a screen reader reads it as the screen opens. Starloom is the maker&apos;s forum; &quot;Softwares&quot; is the English&apos;s own quirk: write your language&apos;s plural of programs. Keep about the English length.</extracomment>
        <translation>Starloomのソフトウェアは、皆さまのご支援があってこそ作り続けられます。Starloom掲示板をいちばん応援できるのは、Starloomを定期的に訪れ、議論やさまざまな活動に参加していただくことです。</translation>
    </message>
    <message>
        <source>Visit Starloom regularly. Support Starloom by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting Starloom</source>
        <translation>Starloomに定期的にお越しください。議論やさまざまな活動に参加して、Starloomを応援してください。皆さまが定期的に訪れてくださらなければ、これらのソフトウェアを支え、維持していくことはできません。</translation>
    </message>
    <message>
        <source>Starloom is a FREE online discussion forum for all things mystic. To help Starloom develop and maintain this software visit Starloom regularly.</source>
        <translation>Starloomは、神秘にまつわるあらゆる話題を語り合える完全無料のオンライン掲示板です。Starloomがこのソフトウェアを開発・維持できるよう、定期的にStarloomを訪れてください。</translation>
    </message>
    <message>
        <source>Starloom needs your help. All you need to do is visit Starloom regularly and take part in the various discussions and activites to help us maintain and develop more Starloom Softwares.</source>
        <translation>Starloomは皆さまの助けを必要としています。Starloomを定期的に訪れ、さまざまな議論や活動に参加していただくだけで、Starloomのソフトウェアの維持と新たな開発を支えることができます。</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The exit screen&apos;s button: it closes the screen and so ends the program. Your desktop&apos;s word for quitting (as File &gt; Exit in the group &quot;Menus&quot;). A small button.</extracomment>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Click Here To Visit Starloom Now</source>
        <extracomment>A check box that works as a link: ticking it opens the maker&apos;s forum in the web browser. One line of large text.</extracomment>
        <translation>今すぐStarloomにアクセス</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <extracomment>Title of the exit screen&apos;s framed form that sends a recommendation of the program to a friend&apos;s e-mail address.</extracomment>
        <translation>友だちに紹介</translation>
    </message>
    <message>
        <source>Your Name</source>
        <extracomment>A field of the refer-a-friend form shows this text, grey, until something is typed in it; a screen reader names the field by it. The narrow field shows one short line.</extracomment>
        <translation>あなたの名前</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <extracomment>Message box shown when the form is sent with that field empty. The same English in the group &quot;Validation&quot; is the body windows&apos; message for an empty name box.</extracomment>
        <translation>あなたの名前を入力してください</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <extracomment>Grey text inside the field for the user&apos;s own e-mail address, and its name for a screen reader. One short line.</extracomment>
        <translation>あなたのメールアドレス</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <extracomment>Message box: the user&apos;s e-mail address is missing.</extracomment>
        <translation>あなたのメールアドレスを入力してください</translation>
    </message>
    <message>
        <source>Your Message</source>
        <extracomment>A field of the form that lies outside its frame and is never seen; a screen reader may still name it by this text.</extracomment>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>メッセージを入力してください</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <extracomment>Grey text inside the field for the friend&apos;s name, and its name for a screen reader. One short line.</extracomment>
        <translation>友だちの名前</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <extracomment>Message box: the friend&apos;s name is missing.</extracomment>
        <translation>友だちの名前を入力してください</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <extracomment>Grey text inside the field for the friend&apos;s e-mail address, and its name for a screen reader. One short line.</extracomment>
        <translation>友だちのメールアドレス</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <extracomment>Message box: the friend&apos;s e-mail address is missing.</extracomment>
        <translation>友だちのメールアドレスを入力してください</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <extracomment>Message box shown as soon as a blank is typed or pasted into an e-mail address field of the form (the blank is left out).</extracomment>
        <translation>メールアドレスにスペースは使えません</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <extracomment>Message box: the user&apos;s and the friend&apos;s e-mail addresses are the same; it asks for two different addresses (not two e-mail messages).</extracomment>
        <translation>あなたと友だちで別々のメールアドレスを入力してください</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <extracomment>Message box when the form is sent with an e-mail address that lacks &quot;@&quot; or a dot; it asks for one valid address.</extracomment>
        <translation>正しいメールアドレスを入力してください</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <extracomment>The form&apos;s button that sends the recommendation to the friend. A narrow button of one line.</extracomment>
        <translation>今すぐ紹介(&amp;N)</translation>
    </message>
    <message>
        <source>Download Starloom Softwares</source>
        <extracomment>Title of the exit screen&apos;s right-hand frame, which invites the user to download the maker&apos;s other programs. One line over a narrow frame. &quot;Softwares&quot; is the English&apos;s own quirk.</extracomment>
        <translation>Starloomのソフトをダウンロード</translation>
    </message>
    <message>
        <source>If you have enjoyed this software, try the other Starloom Softwares: a whole catalogue of astrology, psychic, tarot, numerology and occult programs is waiting for you.</source>
        <extracomment>The first paragraph of the right-hand frame, in a narrow column of large type.</extracomment>
        <translation>このソフトウェアを気に入っていただけたら、ほかのStarloomのソフトウェアもお試しください。占星術、霊感、タロット、数秘術、オカルトのプログラムが勢ぞろいしています。</translation>
    </message>
    <message>
        <source>All the programs of the suite are simple, fun and informative. Try them, and share the experience with your friends and family. </source>
        <extracomment>The frame&apos;s second paragraph, below the first; keep the blank at its end.</extracomment>
        <translation>シリーズのプログラムはどれも簡単で楽しく、役に立ちます。ぜひお試しいただき、その楽しさを友だちや家族と分かち合ってください。</translation>
    </message>
    <message>
        <source>Click Here To Visit Starloom Softwares</source>
        <extracomment>The link at the foot of the right-hand frame: opens the maker&apos;s page of programs in the web browser. One line of a narrow frame: keep it about as long as the English.</extracomment>
        <translation>Starloomのソフトはこちら</translation>
    </message>
</context>
<context>
    <name>Hub</name>
    <message>
        <source>Visit Starloom</source>
        <extracomment>Never shown: what a screen reader calls the hub&apos;s top strip, which opens the maker&apos;s forum (Starloom) in the web browser when clicked. A short call to visit it.</extracomment>
        <translation>Starloomを見る</translation>
    </message>
    <message>
        <source>Ceres Astrology</source>
        <extracomment>A button of the hub&apos;s grid that opens the body&apos;s window; the same text is a line of the list below the grid. The body&apos;s name as your astrologers write it. The six buttons are narrow: keep each about as long as the English.</extracomment>
        <translation>セレス占星術</translation>
    </message>
    <message>
        <source>Eris Astrology</source>
        <translation>エリス占星術</translation>
    </message>
    <message>
        <source>Juno Astrology</source>
        <translation>ジュノー占星術</translation>
    </message>
    <message>
        <source>Quaoar Astrology</source>
        <translation>クワオアー占星術</translation>
    </message>
    <message>
        <source>Sedna Astrology</source>
        <translation>セドナ占星術</translation>
    </message>
    <message>
        <source>Vesta Astrology</source>
        <translation>ベスタ占星術</translation>
    </message>
    <message>
        <source>Astrology programs</source>
        <extracomment>Never shown: what a screen reader calls the group of the hub&apos;s six buttons, each of which opens one body&apos;s program.</extracomment>
        <translation>占星術プログラム</translation>
    </message>
    <message>
        <source>Welcome</source>
        <extracomment>Never shown: the name a screen reader reads for the hub&apos;s black welcome panel. A noun naming a panel (&quot;Welcome&quot; as a title, as a welcome page is named), not a greeting said to someone.</extracomment>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Welcome to Zelorion</source>
        <extracomment>The first line of the hub&apos;s welcome panel, a greeting in large bold letters.</extracomment>
        <translation>Zelorionへようこそ</translation>
    </message>
    <message>
        <source>Asteroids have always played an important role in astrology. Know more about how they can affect your personality. The different programs can help you analyze yourself better.</source>
        <extracomment>The welcome panel&apos;s paragraph, wrapped and centred in a box of four lines.</extracomment>
        <translation>小惑星は、占星術で昔から大切な役割を果たしてきました。小惑星があなたの性格にどう影響するのか、もっと知ってみましょう。それぞれのプログラムが、あなた自身をより深く知る手助けをします。</translation>
    </message>
    <message>
        <source>Zelorion includes the following programs</source>
        <extracomment>Line of the welcome panel above the list of the six bodies&apos; programs; no colon follows it in the design.</extracomment>
        <translation>Zelorionには次のプログラムが入っています</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>The hub&apos;s button at the bottom right: it ends the program (after the exit screen). Your desktop&apos;s word for quitting a program. A narrow button.</extracomment>
        <translation>終了(&amp;E)</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <extracomment>The File menu&apos;s title on the menu bar of every window: the word your desktop uses for its File menu. &quot;&amp;&quot; marks the access key (Alt and that letter): one letter, not shared with another title of the menu bar or another button of the window.</extracomment>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The hub&apos;s File menu&apos;s one item: it ends the program (the exit screen shows first). Your desktop&apos;s word for a File menu&apos;s Quit item. A body window&apos;s File menu has an item of the same English that closes that window only (group &quot;BodyWindows&quot;); the exit screen&apos;s button, in the group &quot;ExitScreen&quot;, has it too, and ends the program.</extracomment>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The Help menu&apos;s title on the menu bar: your desktop&apos;s usual word for it.</extracomment>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <extracomment>Help menu item: opens the program&apos;s help pages in the web browser.</extracomment>
        <translation>オンラインヘルプ(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <extracomment>Help menu item: opens the maker&apos;s home page in the web browser.</extracomment>
        <translation>ウェブサイトを開く(&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <extracomment>Help menu item of the hub and the entry windows: opens the download page in the web browser. The same text with its access key on &quot;C&quot; stands in the reading windows&apos; Help menu; both exist because the windows mark different letters. Translate both alike, but for where &quot;&amp;&quot; stands.</extracomment>
        <translation>アップデートを確認(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <extracomment>The reading windows&apos; Help menu item, the one above but with its access key on the first letter (the design marks C here, U in the other windows). Same words as the other.</extracomment>
        <translation>アップデートを確認(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <extracomment>Help menu item: opens the about window (the program&apos;s name, version and licence).</extracomment>
        <translation>このソフトウェアについて(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <extracomment>A title on the menu bar that is no menu: choosing it opens the maker&apos;s donation page in the web browser. A verb or a call to give, as a menu title (KDE: &quot;Donate&quot;).</extracomment>
        <translation>寄付(&amp;D)</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <extracomment>A title on the menu bar that is no menu, shown dimmed: it never opens anything. It offers the maker&apos;s scheme to earn money with a web site of your own.</extracomment>
        <translation>オンラインで稼ぐ(&amp;O)</translation>
    </message>
</context>
<context>
    <name>Months</name>
    <message>
        <source>January</source>
        <extracomment>An item of the month list in a body&apos;s entry window, between the day list and the year list; a screen reader reads it as the list&apos;s value. Write the months as your language writes them in a date or a list: with a small letter where it does (French, Spanish, Portuguese), a capital where it does (German). The list hands the program the English month whatever it shows.</extracomment>
        <translation>1月</translation>
    </message>
    <message>
        <source>February</source>
        <translation>2月</translation>
    </message>
    <message>
        <source>March</source>
        <translation>3月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>4月</translation>
    </message>
    <message>
        <source>May</source>
        <extracomment>The month, an item of the month list: not the verb.</extracomment>
        <translation>5月</translation>
    </message>
    <message>
        <source>June</source>
        <translation>6月</translation>
    </message>
    <message>
        <source>July</source>
        <translation>7月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>8月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>9月</translation>
    </message>
    <message>
        <source>October</source>
        <translation>10月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>11月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>12月</translation>
    </message>
</context>
<context>
    <name>Signs</name>
    <message>
        <source>Aries</source>
        <extracomment>The signs of the zodiac, as your language&apos;s astrologers name them. A reading window shows the sign found in a label of its own right after the placement line (&quot;Ceres in your Chart is Placed in&quot;), and a screen reader reads them one after the other: the sign&apos;s name as it stands alone, in the form that can follow that line.</extracomment>
        <translation>牡羊座</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>牡牛座</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>双子座</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>蟹座</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>獅子座</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>乙女座</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>天秤座</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>蠍座</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>射手座</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>山羊座</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>水瓶座</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>魚座</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Application is already running</source>
        <extracomment>Message box at start when the program is already open: this second copy then ends.</extracomment>
        <translation>アプリケーションはすでに実行中です</translation>
    </message>
    <message>
        <source>Cannot check whether the application is already running</source>
        <extracomment>Message box at start when the program cannot tell whether another copy of it is open; this one goes on.</extracomment>
        <translation>アプリケーションがすでに実行中かどうかを確認できません</translation>
    </message>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <extracomment>A question in a message box at start, answered with Yes or No; Yes opens the download page. The carriage return between the two sentences breaks the line there: keep it. The first sentence has no full stop in the English; give it the mark your language wants.</extracomment>
        <translation>このソフトウェアのアップデートがあるかもしれません。<byte value="xd"/>アップデートを確認しますか？</translation>
    </message>
</context>
<context>
    <name>Validation</name>
    <message>
        <source>Please Enter Your Name</source>
        <extracomment>Message box when the find button of a body&apos;s entry window is pressed with the name box empty. The exit screen&apos;s form (group &quot;ExitScreen&quot;) has the same English.</extracomment>
        <translation>名前を入力してください</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <extracomment>Message box when the birth date picked does not exist (the 29th, 30th or 31st of a February that lacks it). &quot;Date&quot; is the day of the month. The 31st of a thirty-day month has its own message, the same words with a blank before &quot;!&quot;: the design has both. The blank is the English&apos;s quirk, not a rule: write both messages as your language writes an exclamation (French: a narrow no-break space, U+202F, before &quot;!&quot;).</extracomment>
        <translation>正しい日または月を選んでください！</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <extracomment>Message box when the 31st of a month of thirty days is picked. The same words as the message for a day February lacks, but for the blank before &quot;!&quot;: the design has both messages. Write it as your language writes an exclamation, not with the English blank (French: U+202F before &quot;!&quot;); it may then read exactly as the other.</extracomment>
        <translation>正しい日または月を選んでください！</translation>
    </message>
    <message>
        <source>Please Enter only Letters</source>
        <extracomment>Message box when the name box of a body&apos;s entry window refuses a key or a paste that is no letter or blank. Shown once per key: keep it short.</extracomment>
        <translation>文字だけを入力してください</translation>
    </message>
</context>
</TS>
