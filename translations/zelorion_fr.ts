<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Zelorion is a collection of programs which relate the placement of asteroids in signs on the general personality of an individual. This consists of different asteroids like Chiron, Juno, Vesta, Eros &amp; Ceres. Zelorion is free software, yours to share and change under the GNU GPL version 3 or later.</source>
        <extracomment>The about window&apos;s text under the program&apos;s name and version, in a box of four lines. Chiron and Eros are other asteroids, named as your astrologers write them; &quot;&amp;&quot; here is a plain ampersand, not an access key (&quot;and&quot; is as good). GNU GPL stays as it is.</extracomment>
        <translation>Zelorion est une collection de programmes qui relient la position d&apos;astéroïdes comme Chiron, Junon, Vesta, Éros et Cérès dans les signes à la personnalité de chacun. Zelorion est un logiciel libre, que vous pouvez partager et modifier selon la GNU GPL version 3 ou ultérieure.</translation>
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
        <translation>Personnalisez ce logiciel pour votre site.  Gagnez en fidélité et en trafic. Votre nom de site &amp;&amp;  votre lien ici. Détails&#xa0;: voir «&#xa0;Aide&#xa0;». Cliquez ici pour en savoir plus sur le co-branding.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <extracomment>The co-branding link again, as other body windows show it: four blanks before &quot;Click&quot; where the first has none. Translate it as the first, with the four blanks kept before the last sentence.</extracomment>
        <translation>Personnalisez ce logiciel pour votre site.  Gagnez en fidélité et en trafic. Votre nom de site &amp;&amp;  votre lien ici. Détails&#xa0;: voir «&#xa0;Aide&#xa0;».    Cliquez ici pour en savoir plus sur le co-branding.</translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. Visit Starloom Now</source>
        <extracomment>The banner link at the top of every body window: it opens the maker&apos;s forum (Starloom, a name kept as it is) in the web browser. One line of large bold text: keep it about as long as the English. The hub&apos;s banner says the same with &quot;Forum&quot; for &quot;Discussion Board&quot;: the design words them differently; both exist.</extracomment>
        <translation>Le forum de discussion ésotérique le plus populaire du Web. La référence de l&apos;ésotérisme. Visitez Starloom</translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Forum. Best Resource For Everything Mystic. Visit Starloom Now</source>
        <extracomment>The banner link at the top of the hub, opening the maker&apos;s forum in the web browser. The body windows&apos; banner says the same with &quot;Discussion Board&quot;.</extracomment>
        <translation>Le forum ésotérique le plus populaire du Web. La référence de l&apos;ésotérisme. Visitez Starloom</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. </source>
        <extracomment>An offer to sell this program under a web site&apos;s own name. The hub and the body windows show it in one link with &quot;Click here for more details.&quot; after it, so keep the blank at its end; the about window shows it as text, with that call as a link below.</extracomment>
        <translation>Activité à domicile&#xa0;: créez votre entreprise sur Internet et gagnez de l&apos;argent en ligne. Obtenez ce logiciel aux couleurs de votre site. </translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <extracomment>Follows the full-branding offer in the same link, or stands as a link of its own in the about window: it opens the page of that offer.</extracomment>
        <translation>En savoir plus&#xa0;: cliquez ici.</translation>
    </message>
    <message>
        <source>Click here to visit Starloom</source>
        <extracomment>A link of the about window that opens the maker&apos;s home page; one short line.</extracomment>
        <translation>Cliquez pour visiter Starloom</translation>
    </message>
</context>
<context>
    <name>Bodies</name>
    <message>
        <source>Ceres</source>
        <extracomment>The body&apos;s name as your language&apos;s astrologers write it. Never shown as a text: a screen reader reads it as the name of the body&apos;s icon in the hub.</extracomment>
        <translation>Cérès</translation>
    </message>
    <message>
        <source>Eris</source>
        <translation>Éris</translation>
    </message>
    <message>
        <source>Juno</source>
        <translation>Junon</translation>
    </message>
    <message>
        <source>Quaoar</source>
        <translation>Quaoar</translation>
    </message>
    <message>
        <source>Sedna</source>
        <translation>Sedna</translation>
    </message>
    <message>
        <source>Vesta</source>
        <translation>Vesta</translation>
    </message>
</context>
<context>
    <name>BodyWindows</name>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Button at the bottom of every body window (entry and reading): it closes that body&apos;s window only and returns to the hub; the program goes on. Your desktop&apos;s word for Close, not the one for quitting a program. The hub&apos;s own Exit (group &quot;Hub&quot;) ends the program. A narrow button: keep the word about as short as the English.</extracomment>
        <translation>F&amp;ermer</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Caption left of the name box in a body&apos;s entry window (a person&apos;s name, the user&apos;s own). A screen reader names the box by it.</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date Of Birth</source>
        <extracomment>Bold caption left of the three lists (day, month, year) of the birth date, in a body&apos;s entry window. Little room: about as long as the English.</extracomment>
        <translation>Naissance</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The day of the month (1 to 31), not a whole date: caption over the list of days, and the list&apos;s name for a screen reader. A short word; the caption is centred over a narrow list.</extracomment>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Month</source>
        <extracomment>Caption over the list of months, and the list&apos;s name for a screen reader.</extracomment>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>Caption over the list of years, and the list&apos;s name for a screen reader.</extracomment>
        <translation>Année</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>Button of a body&apos;s reading window, and an item of its File menu: goes back to the entry window with the name and date still filled in.</extracomment>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The last item of a body window&apos;s File menu, under the find or Back item: like the window&apos;s Exit button, it closes that window only. Your desktop&apos;s word for a File menu&apos;s Close item, not its Quit. &quot;&amp;&quot; marks its key within the menu: not the other item&apos;s.</extracomment>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>This is an idealistic combination and you shall be able to approach issues with a neutral attitude. You will have a sense of vision accompanied by imagination and innovativeness. You have a humane nature. But be careful not to make excuses when you are needed.</source>
        <extracomment>The paragraph a reading window shows under the sign when the body has no paragraph of its own for that sign (every body but Sedna).</extracomment>
        <translation>Cette combinaison est idéaliste&#xa0;: vous saurez aborder les questions sans parti pris. Visionnaire, vous avez de l&apos;imagination et l&apos;esprit d&apos;innovation. Vous êtes d&apos;une nature profondément humaine. Mais gardez-vous de chercher des excuses quand on a besoin de vous.</translation>
    </message>
    <message>
        <source>You show care through action and quick help. You protect the people you love and fight their battles for them. You feel cared for when others give you room to be independent and praise your courage.</source>
        <translation>Vous prenez soin des autres par l&apos;action et une aide rapide. Vous protégez ceux que vous aimez et menez leurs combats pour eux. Ce qui vous fait du bien&#xa0;: qu&apos;on respecte votre indépendance et qu&apos;on salue votre courage.</translation>
    </message>
    <message>
        <source>You nurture with good food, comfort and a steady presence. You are patient and loyal to those in your care. You feel cared for through physical affection, a calm home and the security of things that last.</source>
        <translation>Vous choyez les autres par la bonne chère, le confort et une présence constante. Vous faites preuve de patience et de fidélité envers ceux qui comptent sur vous. Ce qui vous comble&#xa0;: la tendresse, un foyer paisible et la sécurité de ce qui dure.</translation>
    </message>
    <message>
        <source>You care for others by talking, listening and sharing ideas. You explain things with ease. You feel looked after when someone takes an interest in your thoughts and keeps up a lively conversation with you.</source>
        <translation>Vous prenez soin des autres en parlant, en écoutant et en partageant vos idées. Vous expliquez tout avec aisance. Ce qui vous touche&#xa0;: qu&apos;on s&apos;intéresse à vos pensées et qu&apos;on vous offre une conversation vivante.</translation>
    </message>
    <message>
        <source>You are a born caregiver. You make your home a shelter for family and friends. You sense what people need before they ask. You feel cared for when you are needed and when your loved ones stay close.</source>
        <translation>Prendre soin des autres est votre seconde nature. Votre foyer abrite famille et amis. Vous devinez les besoins avant qu&apos;on les exprime. Vous vous sentez bien quand on a besoin de vous et que vos proches sont là.</translation>
    </message>
    <message>
        <source>You nurture with warmth, generosity and encouragement. You like to see others shine and you cheer them on. You feel cared for when you receive attention, loyalty and sincere thanks for what you give.</source>
        <translation>Vous nourrissez les autres de chaleur, de générosité et d&apos;encouragements. Vous aimez voir les gens briller et les applaudissez. Ce qui vous comble&#xa0;: attention, loyauté et un merci sincère pour ce que vous donnez.</translation>
    </message>
    <message>
        <source>You show love through practical help and attention to detail. You fix, organise and look after the health of others. You feel cared for when people notice your efforts and life around you runs in good order.</source>
        <translation>Vous montrez votre amour par une aide concrète et le souci du détail. Vous réparez, organisez et veillez sur la santé des autres. Vous vous sentez bien quand on remarque vos efforts et que la vie autour de vous tourne rond.</translation>
    </message>
    <message>
        <source>You care for others by keeping the peace and making things fair. You are gentle and considerate. You feel cared for in a harmonious partnership and a pleasant setting, where your kindness is returned.</source>
        <translation>Vous prenez soin des autres en préservant la paix et l&apos;équité. Vous faites preuve de douceur et d&apos;égards. Vous vous sentez bien dans une relation harmonieuse et un cadre agréable, où l&apos;on vous rend votre gentillesse.</translation>
    </message>
    <message>
        <source>Your care runs deep and you stand by people through their hardest times. You can be protective and possessive. You feel cared for when someone trusts you completely and shares their secrets with you.</source>
        <translation>Votre dévouement est profond&#xa0;: vous soutenez les autres dans leurs pires épreuves. Vous avez un côté protecteur, voire possessif. Ce qui vous comble&#xa0;: qu&apos;on vous accorde une confiance totale et vous confie ses secrets.</translation>
    </message>
    <message>
        <source>You nurture by sharing wisdom, humour and hope. You encourage people to grow and explore. You feel cared for when you are given freedom, honest words and the chance to learn something new.</source>
        <translation>Vous nourrissez les autres de sagesse, d&apos;humour et d&apos;espoir. Vous encouragez chacun à grandir et à explorer. Ce qui vous comble&#xa0;: la liberté, des paroles franches et la chance d&apos;apprendre du nouveau.</translation>
    </message>
    <message>
        <source>You care by providing for others and teaching them responsibility. You build a secure future for those who depend on you. You feel cared for when your hard work is respected and your goals are reached.</source>
        <translation>Vous prenez soin des autres en pourvoyant à leurs besoins et en les responsabilisant. Vous bâtissez un avenir sûr pour ceux qui comptent sur vous. Ce qui vous comble&#xa0;: un travail respecté, des buts atteints.</translation>
    </message>
    <message>
        <source>You are scared to get into relationships. Being with friends makes you feel happy.</source>
        <translation>S&apos;engager dans une relation vous fait peur. Vos amis font votre bonheur.</translation>
    </message>
    <message>
        <source>You nurture with compassion and selfless devotion. You feel the pain of others as your own and give without counting. You feel cared for through quiet understanding, music and gentle sympathy.</source>
        <translation>Vous nourrissez les autres de compassion et d&apos;un dévouement désintéressé. La douleur d&apos;autrui est la vôtre et vous donnez sans compter. Ce qui vous comble&#xa0;: une écoute discrète, la musique et la douceur.</translation>
    </message>
    <message>
        <source>This signifies chaos and confusion. This has an effect based on position of different planets in your birth chart. The transformation can be good or bad. This has an effect on sex and occult. Good time to quit your addictions. This is the right time to understand your inner self and attain spiritual satisfaction. Be careful not to be greedy. <byte value="xd"/>
<byte value="xd"/>
This may also be a time for destruction if not controlled. Social cooperation is necessary for people to come out unhurt. Time for reorganization on a global scale.</source>
        <extracomment>Eris&apos;s reading. The two line breaks (carriage return and line feed, twice) begin its second paragraph: keep them where the English has them.</extracomment>
        <translation>Cela signifie chaos et confusion. Son effet dépend de la position des planètes dans votre thème natal. La transformation peut être bonne ou mauvaise. Cela touche la sexualité et l&apos;occulte. Le moment est bon pour vous libérer de vos dépendances, comprendre votre moi intérieur et trouver la paix spirituelle. Gardez-vous de l&apos;avidité. <byte value="xd"/>
<byte value="xd"/>
Sans maîtrise, ce peut aussi être un temps de destruction. La coopération sociale est nécessaire pour que chacun en sorte indemne. L&apos;heure est à une réorganisation mondiale.</translation>
    </message>
    <message>
        <source>This brings a time of idealism and shared dreams. Old boundaries dissolve and people unite for common causes. Faith, art and compassion grow stronger. You may feel drawn to serve a higher purpose. Be careful of illusions and false leaders. Keep your ideals, but keep your judgement too.</source>
        <translation>Voici un temps d&apos;idéalisme et de rêves partagés. Les vieilles frontières s&apos;effacent et les peuples s&apos;unissent pour des causes communes. La foi, l&apos;art et la compassion grandissent. Servir une cause plus haute pourrait vous attirer. Méfiez-vous des illusions et des faux prophètes. Gardez vos idéaux, et votre jugement.</translation>
    </message>
    <message>
        <source>You need a bold and energetic partner who loves a challenge. Your relationship is lively and full of passion. Give each other freedom and the bond stays strong.</source>
        <translation>Il vous faut un partenaire audacieux et énergique qui aime les défis. Votre relation est vive et passionnée. Laissez-vous mutuellement de la liberté et le lien restera fort.</translation>
    </message>
    <message>
        <source>A loyal, patient and sensual partner suits you best. You seek a stable bond built on trust and comfort. Your match grows slowly but lasts for life.</source>
        <translation>Il vous faut un partenaire fidèle, patient et sensuel. Vous cherchez un lien stable, fondé sur la confiance et le confort. Votre union mûrit lentement, mais pour la vie.</translation>
    </message>
    <message>
        <source>You are drawn to a witty and talkative partner who keeps your mind busy. Your relationship thrives on conversation, variety and shared friends. Boredom is the only real danger.</source>
        <translation>Vous recherchez un partenaire plein d&apos;esprit et bavard, qui stimule votre curiosité. Votre relation se nourrit de conversations, de variété et d&apos;amis communs. Le seul vrai danger, c&apos;est l&apos;ennui.</translation>
    </message>
    <message>
        <source>A caring, home-loving partner is right for you. You want a bond that feels like family and gives you emotional security. Your match is tender and protective, though moods can run high.</source>
        <translation>Un partenaire attentionné et casanier vous convient. Vous voulez un lien aux allures de famille, source de sécurité affective. Votre union est tendre et protectrice, même si les humeurs s&apos;emballent.</translation>
    </message>
    <message>
        <source>You want a proud, generous and admiring partner. Your relationship should feel like a celebration. You give great loyalty and expect to be treated like royalty in return.</source>
        <translation>Vous voulez un partenaire fier, généreux et admiratif. Votre relation doit avoir un air de fête. Vous offrez une grande loyauté et attendez en retour un traitement royal.</translation>
    </message>
    <message>
        <source>A sensible, helpful and hard-working partner suits you. You show love through small daily services. Your match is practical and dependable, but try not to criticise too much.</source>
        <translation>Un partenaire raisonnable, serviable et travailleur vous convient. Votre amour passe par de petits services quotidiens. Votre union est concrète et fiable, mais évitez de trop critiquer.</translation>
    </message>
    <message>
        <source>You seek an equal partner with charm and good taste. Fairness and balance matter most in your union. Your relationship is graceful and sociable, and you both avoid open conflict.</source>
        <translation>Vous cherchez un égal, plein de charme et de goût. Équité et équilibre priment dans votre union. Votre relation est élégante et sociable, et vous fuyez tous deux les conflits ouverts.</translation>
    </message>
    <message>
        <source>An intense and brooding partner is the one for you.</source>
        <translation>Un partenaire intense et ténébreux est fait pour vous.</translation>
    </message>
    <message>
        <source>A free-spirited, honest and adventurous partner is best for you. You like to travel and learn together. Your match needs space and shared ideals to last.</source>
        <translation>Un partenaire libre, franc et aventureux vous convient le mieux. Vous aimez voyager et apprendre ensemble. Votre union a besoin d&apos;espace et d&apos;idéaux communs pour durer.</translation>
    </message>
    <message>
        <source>You look for a serious, ambitious and reliable partner. Your relationship is run like a firm, with clear goals and duties. It may start slowly but it grows stronger with time.</source>
        <translation>Vous recherchez un partenaire sérieux, ambitieux et fiable. Votre relation se gère comme une entreprise, avec des buts et des devoirs clairs. Lente à démarrer, elle se renforce avec le temps.</translation>
    </message>
    <message>
        <source>An unusual, independent partner who is also your best friend suits you. You want a meeting of minds rather than a set of rules. Your match is open and unconventional.</source>
        <translation>Un partenaire original, indépendant, qui soit aussi votre meilleur ami, vous convient. Vous cherchez l&apos;entente des esprits plus que des règles. Votre union est libre et hors normes.</translation>
    </message>
    <message>
        <source>A gentle, romantic and sensitive partner is the one for you. You dream of a spiritual union. Your match is deeply devoted, but keep your feet on the ground.</source>
        <translation>Un partenaire doux, romantique et sensible est fait pour vous. Vous rêvez d&apos;une union spirituelle. Votre lien est d&apos;une grande dévotion, mais gardez les pieds sur terre.</translation>
    </message>
    <message>
        <source>Your intuition works through your sense of beauty and fairness. You pick up the moods of people around you with ease. Your generation seeks harmony and creates through partnership, art and design.</source>
        <translation>Votre intuition passe par votre sens de la beauté et de la justice. Vous captez sans peine l&apos;humeur de votre entourage. Votre génération recherche l&apos;harmonie et crée à travers le partenariat, l&apos;art et le design.</translation>
    </message>
    <message>
        <source>You have strong psychic insight and sense what lies hidden. Your creativity comes from deep feeling. Your generation is intense and searching, and is not afraid to face the darker side of life.</source>
        <translation>Votre grande clairvoyance vous fait percevoir ce qui est caché. Votre créativité naît de sentiments profonds. Votre génération, intense et en quête de vérité, n&apos;a pas peur d&apos;affronter la part sombre de la vie.</translation>
    </message>
    <message>
        <source>Your intuition shows you the bigger picture. You find inspiration in travel, faith and philosophy. Your generation is open-minded and restless, and looks for meaning beyond its own borders.</source>
        <translation>Votre intuition vous révèle la vue d&apos;ensemble. Vous puisez l&apos;inspiration dans les voyages, la foi et la philosophie. Votre génération, ouverte et en mouvement, cherche un sens au-delà de ses frontières.</translation>
    </message>
    <message>
        <source>You will learn to overcome your fears. You will prosper in fields of teaching, education and communication. This will give rise to a significant happening in your life. You will learn to pursue your interests in life and attain satisfaction by achieving happiness in something that you have always wanted to do but never got around to doing it.</source>
        <translation>Vous apprendrez à surmonter vos peurs. Vous réussirez dans l&apos;enseignement, l&apos;éducation et la communication. Un événement marquant surviendra dans votre vie. Vous apprendrez à suivre vos aspirations et trouverez la satisfaction en accomplissant enfin ce que vous avez toujours voulu faire sans jamais vous y mettre.</translation>
    </message>
    <message>
        <source>You will learn to face your fears about money and security. Great changes may shake the world around you, but you will hold your ground. Patience brings you lasting rewards. You will build something of value from the ruins of the old.</source>
        <translation>Vous apprendrez à affronter vos peurs liées à l&apos;argent et à la sécurité. De grands bouleversements pourront ébranler votre monde, mais vous tiendrez bon. La patience vous vaudra des fruits durables. Sur les ruines du passé, vous bâtirez du solide.</translation>
    </message>
    <message>
        <source>You put your energy into new ventures and tasks that need courage. You work best when you lead and can start things yourself. Guard against burning out early and leaving projects unfinished.</source>
        <translation>Votre énergie va aux projets neufs et aux tâches qui demandent du courage. Vous donnez le meilleur de vous-même quand vous dirigez et prenez l&apos;initiative. Gardez-vous de vous épuiser trop vite et de laisser des projets en plan.</translation>
    </message>
    <message>
        <source>You do well in steady work that produces something solid, such as building, finance or gardening. You keep going long after others stop. Guard against stubbornness and resistance to change.</source>
        <translation>Vous réussissez dans un travail régulier et concret, comme le bâtiment, la finance ou le jardinage. Vous persévérez quand les autres ont depuis longtemps abandonné. Gardez-vous de l&apos;entêtement et de la résistance au changement.</translation>
    </message>
    <message>
        <source>Your energy goes into writing, teaching, trading and every kind of communication. You can handle many tasks at once. Guard against scattering your strength over too many projects.</source>
        <translation>Votre énergie va à l&apos;écriture, à l&apos;enseignement, au commerce et à toute forme de communication. Vous savez mener plusieurs tâches de front. Gardez-vous de disperser vos forces sur trop de projets.</translation>
    </message>
    <message>
        <source>You devote yourself to home, family and work that looks after people, such as nursing or catering. Guard against taking on the worries of everyone around you and neglecting your own needs.</source>
        <translation>Vous vous consacrez au foyer, à la famille et aux métiers où l&apos;on prend soin des autres&#xa0;: soins infirmiers, restauration. Gardez-vous de porter les soucis de tous au détriment de vos propres besoins.</translation>
    </message>
    <message>
        <source>You shine in creative and leading roles where your work is seen. Performing, organising events and working with children suit you. Guard against pride and a need for constant praise.</source>
        <translation>Vous brillez dans les rôles créatifs et les postes de direction où votre travail se voit. La scène, l&apos;organisation d&apos;événements et le travail auprès des enfants vous conviennent. Gardez-vous de l&apos;orgueil et du besoin constant d&apos;éloges.</translation>
    </message>
    <message>
        <source>You excel at careful, detailed work: research, health care, accounts and any task that needs precision. You serve with dedication. Guard against perfectionism and worry that drain your energy.</source>
        <translation>Vous excellez dans le travail minutieux&#xa0;: recherche, santé, comptabilité et toute tâche de précision. Vous servez avec dévouement. Gardez-vous du perfectionnisme et des soucis qui sapent votre énergie.</translation>
    </message>
    <message>
        <source>You work best with a partner or in a team. Law, design, diplomacy and the arts suit your sense of balance. Guard against depending on others to finish what you start.</source>
        <translation>C&apos;est à deux ou en équipe que vous travaillez le mieux. Droit, design, diplomatie et arts répondent à votre sens de l&apos;équilibre. Gardez-vous de compter sur autrui pour finir ce que vous lancez.</translation>
    </message>
    <message>
        <source>You are drawn to deep and demanding tasks such as research, investigation, finance or healing. Your focus is intense. Guard against obsession and secrecy, which can wear you out.</source>
        <translation>Les tâches profondes et exigeantes vous attirent&#xa0;: recherche, enquête, finance ou guérison. Votre concentration est intense. Gardez-vous de l&apos;obsession et du secret, qui peuvent vous épuiser.</translation>
    </message>
    <message>
        <source>Your energy goes into study, travel, teaching and causes you believe in. You do well in work that broadens minds. Guard against restlessness and promising more than you can deliver.</source>
        <translation>Votre énergie va aux études, aux voyages, à l&apos;enseignement et aux causes qui vous sont chères. Vous réussissez dans les métiers qui ouvrent les esprits. Gardez-vous de l&apos;agitation et des promesses intenables.</translation>
    </message>
    <message>
        <source>You are devoted to your career and climb step by step. Management and long-term projects suit you. Guard against working so hard that you forget rest, fun and the people close to you.</source>
        <translation>Vous vous consacrez à votre carrière et progressez pas à pas. La gestion et les projets à long terme vous conviennent. Gardez-vous de travailler au point d&apos;oublier le repos, les loisirs et vos proches.</translation>
    </message>
    <message>
        <source>You do well in science, technology and group work for a better world. You like to work in your own original way. Guard against detachment and rebelling for its own sake.</source>
        <translation>Vous réussissez dans les sciences, la technologie et l&apos;action collective pour un monde meilleur. Vous aimez travailler à votre manière, avec originalité. Gardez-vous du détachement et de la rébellion gratuite.</translation>
    </message>
    <message>
        <source>You give your energy to art, music, healing and helping those in need. Your work is inspired by feeling. Guard against confusion, escapism and letting others take advantage of your kindness.</source>
        <translation>Vous donnez votre énergie à l&apos;art, à la musique, à la guérison et aux plus démunis. Vos émotions inspirent votre travail. Gardez-vous de la confusion, de la fuite du réel et de ceux qui abusent de votre bonté.</translation>
    </message>
    <message>
        <source>Zel Ceres Astrology</source>
        <extracomment>Title of Ceres&apos;s entry and reading windows, on their frames inside the hub. &quot;Zel&quot; is the name of the maker&apos;s line of programs: keep it as it is, first.</extracomment>
        <translation>Zel Astrologie de Cérès</translation>
    </message>
    <message>
        <source>Find My &amp;Ceres Astrology Sign</source>
        <extracomment>The big button of Ceres&apos;s entry window, and the same item in its File menu: it finds the sign Ceres stood in on the birth date typed. &quot;&amp;&quot; marks the access key: a letter no other button, menu title or File menu item of that window has.</extracomment>
        <translation>Découvrir mon signe de &amp;Cérès</translation>
    </message>
    <message>
        <source>Zel Ceres Astrology describes your characteristics based on the placement of Ceres in your birth chart. Ceres is an asteroid which is responsible for the nurturing aspect of your personality. This sign describes how you nurture people and what makes you feel taken care of.</source>
        <extracomment>Text above the name box of Ceres&apos;s entry window, in a box of a few lines; a screen reader reads it as the window opens.</extracomment>
        <translation>Zel Astrologie de Cérès décrit votre caractère d&apos;après la position de Cérès dans votre thème natal. Cérès est un astéroïde qui gouverne la part nourricière de votre personnalité. Ce signe montre comment vous prenez soin des autres et ce qui vous réconforte.</translation>
    </message>
    <message>
        <source>Ceres Astrology Sign</source>
        <extracomment>Caption on the frame of Ceres&apos;s reading, in its reading window, above the sign found: the sign that Ceres gives, as a title.</extracomment>
        <translation>Votre signe de Cérès</translation>
    </message>
    <message>
        <source>Ceres is known as  Mothering Asteroid</source>
        <extracomment>First line of Ceres&apos;s reading window, above the sign: Ceres&apos;s name in astrology, &quot;the mothering asteroid&quot;. The double blank and missing &quot;the&quot; are the English&apos;s own slips: write it as your language would.</extracomment>
        <translation>Cérès est l&apos;astéroïde de la maternité</translation>
    </message>
    <message>
        <source>Ceres in your Chart is Placed in</source>
        <extracomment>Line of Ceres&apos;s reading window: the sign&apos;s name (group &quot;Signs&quot;, as written there) follows it at once, in a label of its own, and a screen reader reads the line, then the sign. So the text must end where the sign&apos;s name can follow: where your language would put the sign before a verb (as Turkish does), word it so that the sign comes last (&quot;... in this sign:&quot;).</extracomment>
        <translation>Dans votre thème, Cérès se trouve en</translation>
    </message>
    <message>
        <source>Zel Eris Astrology</source>
        <extracomment>Title of Eris&apos;s entry and reading windows, on their frames inside the hub. &quot;Zel&quot; is the name of the maker&apos;s line of programs: keep it as it is, first.</extracomment>
        <translation>Zel Astrologie d&apos;Éris</translation>
    </message>
    <message>
        <source>Get My &amp;Eris Astrology Sign</source>
        <extracomment>The big button of Eris&apos;s entry window, and the same item in its File menu: it finds the sign Eris stood in on the birth date typed. &quot;&amp;&quot; marks the access key: a letter no other button, menu title or File menu item of that window has. (The English shares E with Exit here; give yours a letter of its own.)</extracomment>
        <translation>Connaître mon signe d&apos;É&amp;ris</translation>
    </message>
    <message>
        <source>Zel Eris Astrology describes the placement of the asteroid Eris or Xena in your birth chart. This helps you know more about your energy, material needs, discords, problems, disputes and quarrels.</source>
        <extracomment>Text above the name box of Eris&apos;s entry window, in a box of a few lines; a screen reader reads it as the window opens.</extracomment>
        <translation>Zel Astrologie d&apos;Éris décrit la position de l&apos;astéroïde Éris, ou Xena, dans votre thème natal. Vous y découvrirez votre énergie, vos besoins matériels, vos désaccords, vos problèmes, vos litiges et vos querelles.</translation>
    </message>
    <message>
        <source>Xena/Eris in your Chart is Placed in</source>
        <extracomment>Line of Eris&apos;s reading window: the sign&apos;s name (group &quot;Signs&quot;, as written there) follows it at once, in a label of its own, and a screen reader reads the line, then the sign. So the text must end where the sign&apos;s name can follow: where your language would put the sign before a verb (as Turkish does), word it so that the sign comes last (&quot;... in this sign:&quot;). Xena is an old nickname of Eris: keep both, with the slash.</extracomment>
        <translation>Dans votre thème, Xena/Éris se trouve en</translation>
    </message>
    <message>
        <source>Zel Juno Astrology</source>
        <extracomment>Title of Juno&apos;s entry and reading windows, on their frames inside the hub. &quot;Zel&quot; is the name of the maker&apos;s line of programs: keep it as it is, first.</extracomment>
        <translation>Zel Astrologie de Junon</translation>
    </message>
    <message>
        <source>Find My &amp;Juno Astrology Sign</source>
        <extracomment>The big button of Juno&apos;s entry window, and the same item in its File menu: it finds the sign Juno stood in on the birth date typed. &quot;&amp;&quot; marks the access key: a letter no other button, menu title or File menu item of that window has.</extracomment>
        <translation>Découvrir mon signe de &amp;Junon</translation>
    </message>
    <message>
        <source>Zel Juno Astrology describes your characteristics based on the placement of Juno in your birth chart. Juno is an asteroid which is considered to be responsible for your long lasting relationships, romantic as well as business. This sign helps identify yourself and the kind of partner who would best suit you in a relationship</source>
        <extracomment>Text above the name box of Juno&apos;s entry window, in a box of a few lines; a screen reader reads it as the window opens.</extracomment>
        <translation>Zel Astrologie de Junon décrit votre caractère d&apos;après la position de Junon dans votre thème natal. On attribue à l&apos;astéroïde Junon vos relations durables, amoureuses comme professionnelles. Ce signe vous aide à mieux vous connaître et à cerner le partenaire qui vous conviendrait le mieux</translation>
    </message>
    <message>
        <source>Juno Astrology Sign</source>
        <extracomment>Caption on the frame of Juno&apos;s reading, in its reading window, above the sign found.</extracomment>
        <translation>Votre signe de Junon</translation>
    </message>
    <message>
        <source>Juno is known as the Soulmate Asteroid</source>
        <extracomment>First line of Juno&apos;s reading window, above the sign: Juno&apos;s name in astrology, the asteroid of soulmates (the partner one is meant for).</extracomment>
        <translation>Junon est l&apos;astéroïde de l&apos;âme sœur</translation>
    </message>
    <message>
        <source>Juno in your Chart is Placed in</source>
        <extracomment>Line of Juno&apos;s reading window: the sign&apos;s name (group &quot;Signs&quot;, as written there) follows it at once, in a label of its own, and a screen reader reads the line, then the sign. So the text must end where the sign&apos;s name can follow: where your language would put the sign before a verb (as Turkish does), word it so that the sign comes last (&quot;... in this sign:&quot;).</extracomment>
        <translation>Dans votre thème, Junon se trouve en</translation>
    </message>
    <message>
        <source>Zel Quaoar Astrology</source>
        <extracomment>Title of Quaoar&apos;s entry and reading windows, on their frames inside the hub. &quot;Zel&quot; is the name of the maker&apos;s line of programs: keep it as it is, first.</extracomment>
        <translation>Zel Astrologie de Quaoar</translation>
    </message>
    <message>
        <source>Find My &amp;Quaoar Astrology Sign</source>
        <extracomment>The big button of Quaoar&apos;s entry window, and the same item in its File menu: it finds the sign Quaoar stood in on the birth date typed. &quot;&amp;&quot; marks the access key: a letter no other button, menu title or File menu item of that window has.</extracomment>
        <translation>Découvrir mon signe de Q&amp;uaoar</translation>
    </message>
    <message>
        <source>Zel Quaoar Astrology describes the placement of the asteroid Quaoar in your birth chart. This helps you know more about the creative, psychic and intuitive side of your inner self.</source>
        <extracomment>Text above the name box of Quaoar&apos;s entry window, in a box of a few lines; a screen reader reads it as the window opens.</extracomment>
        <translation>Zel Astrologie de Quaoar décrit la position de l&apos;astéroïde Quaoar dans votre thème natal. Vous apprendrez ainsi à mieux connaître la part créative, médiumnique et intuitive de votre moi intérieur.</translation>
    </message>
    <message>
        <source>Quaoar in your Chart is Placed in</source>
        <extracomment>Line of Quaoar&apos;s reading window: the sign&apos;s name (group &quot;Signs&quot;, as written there) follows it at once, in a label of its own, and a screen reader reads the line, then the sign. So the text must end where the sign&apos;s name can follow: where your language would put the sign before a verb (as Turkish does), word it so that the sign comes last (&quot;... in this sign:&quot;).</extracomment>
        <translation>Dans votre thème, Quaoar se trouve en</translation>
    </message>
    <message>
        <source>Zel Sedna Astrology</source>
        <extracomment>Title of Sedna&apos;s entry and reading windows, on their frames inside the hub. &quot;Zel&quot; is the name of the maker&apos;s line of programs: keep it as it is, first.</extracomment>
        <translation>Zel Astrologie de Sedna</translation>
    </message>
    <message>
        <source>Find My &amp;Sedna Astrology Sign</source>
        <extracomment>The big button of Sedna&apos;s entry window, and the same item in its File menu: it finds the sign Sedna stood in on the birth date typed. &quot;&amp;&quot; marks the access key: a letter no other button, menu title or File menu item of that window has.</extracomment>
        <translation>Découvrir mon signe de &amp;Sedna</translation>
    </message>
    <message>
        <source>Zel Sedna Astrology describes the placement of the asteroid Sedna in your birth chart. This helps you face the gravest of problems and come out a winner. </source>
        <extracomment>Text above the name box of Sedna&apos;s entry window; a screen reader reads it as the window opens. &quot;Come out a winner&quot;: overcome those problems, not win a contest.</extracomment>
        <translation>Zel Astrologie de Sedna décrit la position de l&apos;astéroïde Sedna dans votre thème natal. Vous saurez ainsi affronter les plus graves difficultés et en triompher. </translation>
    </message>
    <message>
        <source>Sedna in your Chart is Placed in</source>
        <extracomment>Line of Sedna&apos;s reading window: the sign&apos;s name (group &quot;Signs&quot;, as written there) follows it at once, in a label of its own, and a screen reader reads the line, then the sign. So the text must end where the sign&apos;s name can follow: where your language would put the sign before a verb (as Turkish does), word it so that the sign comes last (&quot;... in this sign:&quot;).</extracomment>
        <translation>Dans votre thème, Sedna se trouve en</translation>
    </message>
    <message>
        <source>Zel Vesta Astrology Sign</source>
        <extracomment>Title of Vesta&apos;s entry and reading windows, on their frames inside the hub. &quot;Zel&quot; is the name of the maker&apos;s line of programs: keep it as it is, first.</extracomment>
        <translation>Zel Signe astral de Vesta</translation>
    </message>
    <message>
        <source>Find My &amp;Vesta Astrology Sign</source>
        <extracomment>The big button of Vesta&apos;s entry window, and the same item in its File menu: it finds the sign Vesta stood in on the birth date typed. &quot;&amp;&quot; marks the access key: a letter no other button, menu title or File menu item of that window has.</extracomment>
        <translation>Découvrir mon signe de &amp;Vesta</translation>
    </message>
    <message>
        <source>Zel Vesta Astrology describes your characteristics based on the placement of Vesta in your birth chart. Vesta is an asteroid which describes our sexual drive and the areas in which we need to concentrate, so that we don&apos;t feel drained out and are ready for the battle of life</source>
        <extracomment>Text above the name box of Vesta&apos;s entry window, in a box of a few lines; a screen reader reads it as the window opens.</extracomment>
        <translation>Zel Astrologie de Vesta décrit votre caractère d&apos;après la position de Vesta dans votre thème natal. Vesta est un astéroïde qui décrit notre pulsion sexuelle et les domaines où concentrer nos efforts pour ne pas nous épuiser et rester prêts pour le combat de la vie</translation>
    </message>
    <message>
        <source>Vesta Astrology Sign</source>
        <extracomment>Caption on the frame of Vesta&apos;s reading, in its reading window, above the sign found.</extracomment>
        <translation>Votre signe de Vesta</translation>
    </message>
    <message>
        <source>Vesta is known as the Asteroid of Energy</source>
        <extracomment>First line of Vesta&apos;s reading window, above the sign: Vesta&apos;s name in astrology.</extracomment>
        <translation>Vesta est l&apos;astéroïde de l&apos;énergie</translation>
    </message>
    <message>
        <source>Vesta in your Chart is Placed in</source>
        <extracomment>Line of Vesta&apos;s reading window: the sign&apos;s name (group &quot;Signs&quot;, as written there) follows it at once, in a label of its own, and a screen reader reads the line, then the sign. So the text must end where the sign&apos;s name can follow: where your language would put the sign before a verb (as Turkish does), word it so that the sign comes last (&quot;... in this sign:&quot;).</extracomment>
        <translation>Dans votre thème, Vesta se trouve en</translation>
    </message>
</context>
<context>
    <name>ExitScreen</name>
    <message>
        <source>Starloom Softwares, such as this can be created and maintained only with your support. The best way to support Starloom Board is to visit Starloom regularly and take part in the discussions and other activities on the board.</source>
        <extracomment>The exit screen, shown as the program ends, opens with one of four messages drawn at random, in large bold type in a box of four or five lines; a screen reader reads it as the screen opens. Starloom is the maker&apos;s forum; &quot;Softwares&quot; is the English&apos;s own quirk: write your language&apos;s plural of programs. Keep about the English length.</extracomment>
        <translation>Les logiciels Starloom comme celui-ci n&apos;existent et ne durent que grâce à votre soutien. Le meilleur moyen de soutenir le forum Starloom&#xa0;: le visiter régulièrement et participer aux discussions et aux autres activités du forum.</translation>
    </message>
    <message>
        <source>Visit Starloom regularly. Support Starloom by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting Starloom</source>
        <translation>Visitez Starloom régulièrement. Soutenez Starloom en participant aux discussions et aux autres activités. Sans vos visites régulières sur Starloom, ces logiciels ne pourraient être ni suivis ni entretenus</translation>
    </message>
    <message>
        <source>Starloom is a FREE online discussion forum for all things mystic. To help Starloom develop and maintain this software visit Starloom regularly.</source>
        <translation>Starloom est un forum de discussion GRATUIT consacré à l&apos;ésotérisme. Pour aider Starloom à développer et entretenir ce logiciel, visitez-le régulièrement.</translation>
    </message>
    <message>
        <source>Starloom needs your help. All you need to do is visit Starloom regularly and take part in the various discussions and activites to help us maintain and develop more Starloom Softwares.</source>
        <translation>Starloom a besoin de vous. Il vous suffit de visiter Starloom régulièrement et de participer aux discussions et activités pour nous aider à entretenir et à développer d&apos;autres logiciels Starloom.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The exit screen&apos;s button: it closes the screen and so ends the program. Your desktop&apos;s word for quitting (as File &gt; Exit in the group &quot;Menus&quot;). A small button.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Click Here To Visit Starloom Now</source>
        <extracomment>A check box that works as a link: ticking it opens the maker&apos;s forum in the web browser. One line of large text.</extracomment>
        <translation>Cliquez ici pour visiter Starloom</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <extracomment>Title of the exit screen&apos;s framed form that sends a recommendation of the program to a friend&apos;s e-mail address.</extracomment>
        <translation>Parlez-en à un ami</translation>
    </message>
    <message>
        <source>Your Name</source>
        <extracomment>A field of the refer-a-friend form shows this text, grey, until something is typed in it; a screen reader names the field by it. The narrow field shows one short line.</extracomment>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <extracomment>Message box shown when the form is sent with that field empty. The same English in the group &quot;Validation&quot; is the body windows&apos; message for an empty name box.</extracomment>
        <translation>Saisissez votre nom</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <extracomment>Grey text inside the field for the user&apos;s own e-mail address, and its name for a screen reader. One short line.</extracomment>
        <translation>Votre adresse électronique</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <extracomment>Message box: the user&apos;s e-mail address is missing.</extracomment>
        <translation>Saisissez votre adresse électronique</translation>
    </message>
    <message>
        <source>Your Message</source>
        <extracomment>A field of the form that lies outside its frame and is never seen; a screen reader may still name it by this text.</extracomment>
        <translation>Votre message</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Saisissez votre message</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <extracomment>Grey text inside the field for the friend&apos;s name, and its name for a screen reader. One short line.</extracomment>
        <translation>Nom de votre ami</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <extracomment>Message box: the friend&apos;s name is missing.</extracomment>
        <translation>Saisissez le nom de votre ami</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <extracomment>Grey text inside the field for the friend&apos;s e-mail address, and its name for a screen reader. One short line.</extracomment>
        <translation>Adresse électronique de votre ami</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <extracomment>Message box: the friend&apos;s e-mail address is missing.</extracomment>
        <translation>Saisissez l&apos;adresse électronique de votre ami</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <extracomment>Message box shown as soon as a blank is typed or pasted into an e-mail address field of the form (the blank is left out).</extracomment>
        <translation>L&apos;adresse électronique ne peut pas contenir d&apos;espace</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <extracomment>Message box: the user&apos;s and the friend&apos;s e-mail addresses are the same; it asks for two different addresses (not two e-mail messages).</extracomment>
        <translation>Saisissez deux adresses électroniques différentes</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <extracomment>Message box when the form is sent with an e-mail address that lacks &quot;@&quot; or a dot; it asks for one valid address.</extracomment>
        <translation>Saisissez une adresse électronique valide</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <extracomment>The form&apos;s button that sends the recommendation to the friend. A narrow button of one line.</extracomment>
        <translation>&amp;Envoyer maintenant</translation>
    </message>
    <message>
        <source>Download Starloom Softwares</source>
        <extracomment>Title of the exit screen&apos;s right-hand frame, which invites the user to download the maker&apos;s other programs. One line over a narrow frame. &quot;Softwares&quot; is the English&apos;s own quirk.</extracomment>
        <translation>Logiciels Starloom à télécharger</translation>
    </message>
    <message>
        <source>If you have enjoyed this software, try the other Starloom Softwares: a whole catalogue of astrology, psychic, tarot, numerology and occult programs is waiting for you.</source>
        <extracomment>The first paragraph of the right-hand frame, in a narrow column of large type.</extracomment>
        <translation>Si ce logiciel vous a plu, essayez les autres logiciels Starloom&#xa0;: tout un catalogue de programmes d&apos;astrologie, de voyance, de tarot, de numérologie et d&apos;occultisme vous attend.</translation>
    </message>
    <message>
        <source>All the programs of the suite are simple, fun and informative. Try them, and share the experience with your friends and family. </source>
        <extracomment>The frame&apos;s second paragraph, below the first; keep the blank at its end.</extracomment>
        <translation>Tous les programmes de la collection sont simples, ludiques et instructifs. Essayez-les et partagez l&apos;expérience avec vos proches. </translation>
    </message>
    <message>
        <source>Click Here To Visit Starloom Softwares</source>
        <extracomment>The link at the foot of the right-hand frame: opens the maker&apos;s page of programs in the web browser. One line of a narrow frame: keep it about as long as the English.</extracomment>
        <translation>Découvrez les logiciels Starloom</translation>
    </message>
</context>
<context>
    <name>Hub</name>
    <message>
        <source>Visit Starloom</source>
        <extracomment>Never shown: what a screen reader calls the hub&apos;s top strip, which opens the maker&apos;s forum (Starloom) in the web browser when clicked. A short call to visit it.</extracomment>
        <translation>Visiter Starloom</translation>
    </message>
    <message>
        <source>Ceres Astrology</source>
        <extracomment>A button of the hub&apos;s grid that opens the body&apos;s window; the same text is a line of the list below the grid. The body&apos;s name as your astrologers write it. The six buttons are narrow: keep each about as long as the English.</extracomment>
        <translation>Astrologie de Cérès</translation>
    </message>
    <message>
        <source>Eris Astrology</source>
        <translation>Astrologie d&apos;Éris</translation>
    </message>
    <message>
        <source>Juno Astrology</source>
        <translation>Astrologie de Junon</translation>
    </message>
    <message>
        <source>Quaoar Astrology</source>
        <translation>Astrologie de Quaoar</translation>
    </message>
    <message>
        <source>Sedna Astrology</source>
        <translation>Astrologie de Sedna</translation>
    </message>
    <message>
        <source>Vesta Astrology</source>
        <translation>Astrologie de Vesta</translation>
    </message>
    <message>
        <source>Astrology programs</source>
        <extracomment>Never shown: what a screen reader calls the group of the hub&apos;s six buttons, each of which opens one body&apos;s program.</extracomment>
        <translation>Programmes d&apos;astrologie</translation>
    </message>
    <message>
        <source>Welcome</source>
        <extracomment>Never shown: the name a screen reader reads for the hub&apos;s black welcome panel. A noun naming a panel (&quot;Welcome&quot; as a title, as a welcome page is named), not a greeting said to someone.</extracomment>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Welcome to Zelorion</source>
        <extracomment>The first line of the hub&apos;s welcome panel, a greeting in large bold letters.</extracomment>
        <translation>Bienvenue dans Zelorion</translation>
    </message>
    <message>
        <source>Asteroids have always played an important role in astrology. Know more about how they can affect your personality. The different programs can help you analyze yourself better.</source>
        <extracomment>The welcome panel&apos;s paragraph, wrapped and centred in a box of four lines.</extracomment>
        <translation>Les astéroïdes ont toujours joué un rôle important en astrologie. Découvrez comment ils influencent votre personnalité. Les différents programmes vous aideront à mieux vous analyser.</translation>
    </message>
    <message>
        <source>Zelorion includes the following programs</source>
        <extracomment>Line of the welcome panel above the list of the six bodies&apos; programs; no colon follows it in the design.</extracomment>
        <translation>Zelorion comprend les programmes suivants</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>The hub&apos;s button at the bottom right: it ends the program (after the exit screen). Your desktop&apos;s word for quitting a program. A narrow button.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <extracomment>The File menu&apos;s title on the menu bar of every window: the word your desktop uses for its File menu. &quot;&amp;&quot; marks the access key (Alt and that letter): one letter, not shared with another title of the menu bar or another button of the window.</extracomment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The hub&apos;s File menu&apos;s one item: it ends the program (the exit screen shows first). Your desktop&apos;s word for a File menu&apos;s Quit item. A body window&apos;s File menu has an item of the same English that closes that window only (group &quot;BodyWindows&quot;); the exit screen&apos;s button, in the group &quot;ExitScreen&quot;, has it too, and ends the program.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The Help menu&apos;s title on the menu bar: your desktop&apos;s usual word for it.</extracomment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <extracomment>Help menu item: opens the program&apos;s help pages in the web browser.</extracomment>
        <translation>&amp;Aide en ligne</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <extracomment>Help menu item: opens the maker&apos;s home page in the web browser.</extracomment>
        <translation>&amp;Visiter notre site</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <extracomment>Help menu item of the hub and the entry windows: opens the download page in the web browser. The same text with its access key on &quot;C&quot; stands in the reading windows&apos; Help menu; both exist because the windows mark different letters. Translate both alike, but for where &quot;&amp;&quot; stands.</extracomment>
        <translation>Rechercher une &amp;mise à jour</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <extracomment>The reading windows&apos; Help menu item, the one above but with its access key on the first letter (the design marks C here, U in the other windows). Same words as the other.</extracomment>
        <translation>&amp;Rechercher une mise à jour</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <extracomment>Help menu item: opens the about window (the program&apos;s name, version and licence).</extracomment>
        <translation>À &amp;propos du logiciel</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <extracomment>A title on the menu bar that is no menu: choosing it opens the maker&apos;s donation page in the web browser. A verb or a call to give, as a menu title (KDE: &quot;Donate&quot;).</extracomment>
        <translation>Faire un &amp;don</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <extracomment>A title on the menu bar that is no menu, shown dimmed: it never opens anything. It offers the maker&apos;s scheme to earn money with a web site of your own.</extracomment>
        <translation>Gagner de l&apos;argent en &amp;ligne</translation>
    </message>
</context>
<context>
    <name>Months</name>
    <message>
        <source>January</source>
        <extracomment>An item of the month list in a body&apos;s entry window, between the day list and the year list; a screen reader reads it as the list&apos;s value. Write the months as your language writes them in a date or a list: with a small letter where it does (French, Spanish, Portuguese), a capital where it does (German). The list hands the program the English month whatever it shows.</extracomment>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <extracomment>The month, an item of the month list: not the verb.</extracomment>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
</context>
<context>
    <name>Signs</name>
    <message>
        <source>Aries</source>
        <extracomment>The signs of the zodiac, as your language&apos;s astrologers name them. A reading window shows the sign found in a label of its own right after the placement line (&quot;Ceres in your Chart is Placed in&quot;), and a screen reader reads them one after the other: the sign&apos;s name as it stands alone, in the form that can follow that line.</extracomment>
        <translation>Bélier</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Taureau</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Gémeaux</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cancer</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Lion</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Vierge</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Scorpion</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagittaire</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricorne</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Verseau</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Poissons</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Application is already running</source>
        <extracomment>Message box at start when the program is already open: this second copy then ends.</extracomment>
        <translation>L&apos;application est déjà lancée</translation>
    </message>
    <message>
        <source>Cannot check whether the application is already running</source>
        <extracomment>Message box at start when the program cannot tell whether another copy of it is open; this one goes on.</extracomment>
        <translation>Impossible de vérifier si l&apos;application est déjà lancée</translation>
    </message>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <extracomment>A question in a message box at start, answered with Yes or No; Yes opens the download page. The carriage return between the two sentences breaks the line there: keep it. The first sentence has no full stop in the English; give it the mark your language wants.</extracomment>
        <translation>Une mise à jour de ce logiciel est peut-être disponible.<byte value="xd"/>Voulez-vous la rechercher&#x202f;?</translation>
    </message>
</context>
<context>
    <name>Validation</name>
    <message>
        <source>Please Enter Your Name</source>
        <extracomment>Message box when the find button of a body&apos;s entry window is pressed with the name box empty. The exit screen&apos;s form (group &quot;ExitScreen&quot;) has the same English.</extracomment>
        <translation>Saisissez votre nom</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <extracomment>Message box when the birth date picked does not exist (the 29th, 30th or 31st of a February that lacks it). &quot;Date&quot; is the day of the month. The 31st of a thirty-day month has its own message, the same words with a blank before &quot;!&quot;: the design has both. The blank is the English&apos;s quirk, not a rule: write both messages as your language writes an exclamation (French: a narrow no-break space, U+202F, before &quot;!&quot;).</extracomment>
        <translation>Choisissez un jour ou un mois valide&#x202f;!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <extracomment>Message box when the 31st of a month of thirty days is picked. The same words as the message for a day February lacks, but for the blank before &quot;!&quot;: the design has both messages. Write it as your language writes an exclamation, not with the English blank (French: U+202F before &quot;!&quot;); it may then read exactly as the other.</extracomment>
        <translation>Choisissez un jour ou un mois valide&#x202f;!</translation>
    </message>
    <message>
        <source>Please Enter only Letters</source>
        <extracomment>Message box when the name box of a body&apos;s entry window refuses a key or a paste that is no letter or blank. Shown once per key: keep it short.</extracomment>
        <translation>N&apos;utilisez que des lettres</translation>
    </message>
</context>
</TS>
