<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Zelorion is a collection of programs which relate the placement of asteroids in signs on the general personality of an individual. This consists of different asteroids like Chiron, Juno, Vesta, Eros &amp; Ceres. Zelorion is free software, yours to share and change under the GNU GPL version 3 or later.</source>
        <translation>Zelorion ist eine Sammlung von Programmen, die die Stellung von Asteroiden wie Chiron, Juno, Vesta, Eros &amp; Ceres in den Zeichen auf die Persönlichkeit eines Menschen beziehen. Zelorion ist freie Software: Sie dürfen sie unter der GNU GPL Version 3 oder neuer weitergeben und ändern.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>Advertising</name>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.Click Here for more info on co-branding.</source>
        <translation>Co-Branding für Ihre Website.  Mehr Kundentreue und Besucher für Ihre Seite. Name &amp;&amp;  Link Ihrer Website hier. Details unter &quot;Hilfe&quot;.Hier klicken für mehr zum Co-Branding.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Co-Branding für Ihre Website.  Mehr Kundentreue und Besucher für Ihre Seite. Name &amp;&amp;  Link Ihrer Website hier. Details unter &quot;Hilfe&quot;.    Hier klicken für mehr zum Co-Branding.</translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. Visit Starloom Now</source>
        <translation>Das beliebteste Mystik-Diskussionsforum im Netz. Die beste Quelle für alles Mystische. Jetzt Starloom besuchen</translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Forum. Best Resource For Everything Mystic. Visit Starloom Now</source>
        <translation>Das beliebteste Mystik-Forum im Netz. Die beste Quelle für alles Mystische. Jetzt Starloom besuchen</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. </source>
        <translation>Geschäftsidee für zu Hause: Starten Sie Ihr eigenes Online-Business und verdienen Sie Geld. Diese Software ganz mit Ihrer Marke für Ihre Website. </translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Hier klicken für Details.</translation>
    </message>
    <message>
        <source>Click here to visit Starloom</source>
        <translation>Hier geht&apos;s zu Starloom</translation>
    </message>
</context>
<context>
    <name>Bodies</name>
    <message>
        <source>Ceres</source>
        <translation>Ceres</translation>
    </message>
    <message>
        <source>Eris</source>
        <translation>Eris</translation>
    </message>
    <message>
        <source>Juno</source>
        <translation>Juno</translation>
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
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date Of Birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>This is an idealistic combination and you shall be able to approach issues with a neutral attitude. You will have a sense of vision accompanied by imagination and innovativeness. You have a humane nature. But be careful not to make excuses when you are needed.</source>
        <translation>Dies ist eine idealistische Verbindung: Sie können Probleme unvoreingenommen angehen. Sie haben Weitblick, gepaart mit Fantasie und Erfindungsgeist, und ein menschenfreundliches Wesen. Achten Sie aber darauf, keine Ausreden zu suchen, wenn man Sie braucht.</translation>
    </message>
    <message>
        <source>You show care through action and quick help. You protect the people you love and fight their battles for them. You feel cared for when others give you room to be independent and praise your courage.</source>
        <translation>Sie zeigen Fürsorge durch Taten und schnelle Hilfe. Sie beschützen die Menschen, die Sie lieben, und kämpfen für sie. Umsorgt fühlen Sie sich, wenn man Ihnen Raum für Unabhängigkeit lässt und Ihren Mut lobt.</translation>
    </message>
    <message>
        <source>You nurture with good food, comfort and a steady presence. You are patient and loyal to those in your care. You feel cared for through physical affection, a calm home and the security of things that last.</source>
        <translation>Sie umsorgen mit gutem Essen, Behaglichkeit und beständiger Nähe. Wer Ihnen anvertraut ist, erlebt Sie geduldig und treu. Umsorgt fühlen Sie sich durch Zärtlichkeit, ein ruhiges Zuhause und die Sicherheit des Beständigen.</translation>
    </message>
    <message>
        <source>You care for others by talking, listening and sharing ideas. You explain things with ease. You feel looked after when someone takes an interest in your thoughts and keeps up a lively conversation with you.</source>
        <translation>Sie kümmern sich um andere, indem Sie reden, zuhören und Ideen teilen. Sie erklären Dinge mühelos. Umsorgt fühlen Sie sich, wenn sich jemand für Ihre Gedanken interessiert und lebhaft mit Ihnen plaudert.</translation>
    </message>
    <message>
        <source>You are a born caregiver. You make your home a shelter for family and friends. You sense what people need before they ask. You feel cared for when you are needed and when your loved ones stay close.</source>
        <translation>Fürsorge liegt Ihnen im Blut. Ihr Zuhause ist eine Zuflucht für Familie und Freunde. Sie spüren, was andere brauchen, bevor sie fragen. Umsorgt fühlen Sie sich, wenn man Sie braucht und Ihre Lieben nah sind.</translation>
    </message>
    <message>
        <source>You nurture with warmth, generosity and encouragement. You like to see others shine and you cheer them on. You feel cared for when you receive attention, loyalty and sincere thanks for what you give.</source>
        <translation>Sie umsorgen mit Wärme, Großzügigkeit und Ermutigung. Sie sehen andere gern glänzen und feuern sie an. Umsorgt fühlen Sie sich, wenn Sie Aufmerksamkeit, Treue und ehrlichen Dank für das erhalten, was Sie geben.</translation>
    </message>
    <message>
        <source>You show love through practical help and attention to detail. You fix, organise and look after the health of others. You feel cared for when people notice your efforts and life around you runs in good order.</source>
        <translation>Sie zeigen Liebe durch praktische Hilfe und Sinn fürs Detail. Sie reparieren, organisieren und achten auf die Gesundheit anderer. Umsorgt fühlen Sie sich, wenn man Ihre Mühe bemerkt und um Sie herum alles in Ordnung ist.</translation>
    </message>
    <message>
        <source>You care for others by keeping the peace and making things fair. You are gentle and considerate. You feel cared for in a harmonious partnership and a pleasant setting, where your kindness is returned.</source>
        <translation>Sie kümmern sich um andere, indem Sie Frieden stiften und für Fairness sorgen. Sie sind sanft und rücksichtsvoll. Umsorgt fühlen Sie sich in harmonischer Partnerschaft und schöner Umgebung, wo Ihre Güte erwidert wird.</translation>
    </message>
    <message>
        <source>Your care runs deep and you stand by people through their hardest times. You can be protective and possessive. You feel cared for when someone trusts you completely and shares their secrets with you.</source>
        <translation>Ihre Fürsorge geht tief; Sie stehen anderen in ihren schwersten Zeiten bei. Sie können beschützend und besitzergreifend sein. Umsorgt fühlen Sie sich, wenn Ihnen jemand ganz vertraut und Geheimnisse mit Ihnen teilt.</translation>
    </message>
    <message>
        <source>You nurture by sharing wisdom, humour and hope. You encourage people to grow and explore. You feel cared for when you are given freedom, honest words and the chance to learn something new.</source>
        <translation>Sie umsorgen mit Weisheit, Humor und Hoffnung. Sie ermutigen andere, zu wachsen und zu entdecken. Umsorgt fühlen Sie sich, wenn man Ihnen Freiheit, ehrliche Worte und die Chance gibt, Neues zu lernen.</translation>
    </message>
    <message>
        <source>You care by providing for others and teaching them responsibility. You build a secure future for those who depend on you. You feel cared for when your hard work is respected and your goals are reached.</source>
        <translation>Sie sorgen für andere und lehren sie Verantwortung. Sie schaffen eine sichere Zukunft für alle, die auf Sie angewiesen sind. Umsorgt fühlen Sie sich, wenn Ihr Fleiß geachtet wird und Sie Ihre Ziele erreichen.</translation>
    </message>
    <message>
        <source>You are scared to get into relationships. Being with friends makes you feel happy.</source>
        <translation>Sie haben Angst, sich auf Beziehungen einzulassen. Unter Freunden sind Sie glücklich.</translation>
    </message>
    <message>
        <source>You nurture with compassion and selfless devotion. You feel the pain of others as your own and give without counting. You feel cared for through quiet understanding, music and gentle sympathy.</source>
        <translation>Sie umsorgen mit Mitgefühl und selbstloser Hingabe. Sie fühlen den Schmerz anderer wie Ihren eigenen und geben, ohne zu rechnen. Umsorgt fühlen Sie sich durch stilles Verständnis, Musik und sanfte Anteilnahme.</translation>
    </message>
    <message>
        <source>This signifies chaos and confusion. This has an effect based on position of different planets in your birth chart. The transformation can be good or bad. This has an effect on sex and occult. Good time to quit your addictions. This is the right time to understand your inner self and attain spiritual satisfaction. Be careful not to be greedy. <byte value="xd"/>
<byte value="xd"/>
This may also be a time for destruction if not controlled. Social cooperation is necessary for people to come out unhurt. Time for reorganization on a global scale.</source>
        <translation>Dies steht für Chaos und Verwirrung. Die Wirkung hängt von der Stellung der übrigen Planeten in Ihrem Geburtshoroskop ab. Der Wandel kann gut oder schlecht sein. Er berührt Sexualität und Okkultes. Eine gute Zeit, Süchte abzulegen. Jetzt ist der richtige Moment, Ihr inneres Selbst zu verstehen und spirituelle Erfüllung zu finden. Hüten Sie sich vor Gier. <byte value="xd"/>
<byte value="xd"/>
Unkontrolliert kann dies auch eine Zeit der Zerstörung sein. Nur durch soziales Miteinander kommen die Menschen unbeschadet davon. Eine Zeit der Neuordnung im globalen Maßstab.</translation>
    </message>
    <message>
        <source>This brings a time of idealism and shared dreams. Old boundaries dissolve and people unite for common causes. Faith, art and compassion grow stronger. You may feel drawn to serve a higher purpose. Be careful of illusions and false leaders. Keep your ideals, but keep your judgement too.</source>
        <translation>Eine Zeit des Idealismus und geteilter Träume. Alte Grenzen fallen, Menschen vereinen sich für gemeinsame Anliegen. Glaube, Kunst und Mitgefühl wachsen. Vielleicht spüren Sie den Ruf eines höheren Ziels. Hüten Sie sich vor Illusionen und falschen Führern. Bewahren Sie Ihre Ideale, doch auch Ihr Urteil.</translation>
    </message>
    <message>
        <source>You need a bold and energetic partner who loves a challenge. Your relationship is lively and full of passion. Give each other freedom and the bond stays strong.</source>
        <translation>Sie brauchen einen kühnen, tatkräftigen Partner, der Herausforderungen liebt. Ihre Beziehung ist lebhaft und leidenschaftlich. Lassen Sie einander Freiheit, dann hält das Band.</translation>
    </message>
    <message>
        <source>A loyal, patient and sensual partner suits you best. You seek a stable bond built on trust and comfort. Your match grows slowly but lasts for life.</source>
        <translation>Ihr Ideal: ein treuer, geduldiger, sinnlicher Partner. Sie suchen Beständigkeit, Vertrauen und Geborgenheit. Ihre Liebe wächst langsam, hält aber lebenslang.</translation>
    </message>
    <message>
        <source>You are drawn to a witty and talkative partner who keeps your mind busy. Your relationship thrives on conversation, variety and shared friends. Boredom is the only real danger.</source>
        <translation>Es zieht Sie zu einem geistreichen, gesprächigen Partner, der Ihren Geist wach hält. Ihre Beziehung lebt von Gesprächen, Abwechslung und gemeinsamen Freunden. Gefährlich ist nur die Langeweile.</translation>
    </message>
    <message>
        <source>A caring, home-loving partner is right for you. You want a bond that feels like family and gives you emotional security. Your match is tender and protective, though moods can run high.</source>
        <translation>Ein fürsorglicher, häuslicher Partner ist richtig für Sie. Sie wünschen sich eine familiäre Bindung, die Halt gibt. Ihre Liebe ist zärtlich und beschützend, auch wenn die Gefühle mal hochkochen.</translation>
    </message>
    <message>
        <source>You want a proud, generous and admiring partner. Your relationship should feel like a celebration. You give great loyalty and expect to be treated like royalty in return.</source>
        <translation>Sie wünschen sich einen stolzen, großzügigen Partner, der Sie bewundert. Ihre Beziehung soll ein Fest sein. Sie schenken große Treue und wollen dafür königlich behandelt werden.</translation>
    </message>
    <message>
        <source>A sensible, helpful and hard-working partner suits you. You show love through small daily services. Your match is practical and dependable, but try not to criticise too much.</source>
        <translation>Ein besonnener, hilfsbereiter, fleißiger Partner passt zu Ihnen. Sie zeigen Liebe durch kleine Dienste im Alltag. Ihr Bund ist praktisch und verlässlich, doch kritisieren Sie nicht zu viel.</translation>
    </message>
    <message>
        <source>You seek an equal partner with charm and good taste. Fairness and balance matter most in your union. Your relationship is graceful and sociable, and you both avoid open conflict.</source>
        <translation>Sie suchen einen ebenbürtigen Partner mit Charme und Geschmack. Fairness und Balance zählen für Sie am meisten. Ihre Beziehung ist anmutig und gesellig; offenen Streit meiden Sie beide.</translation>
    </message>
    <message>
        <source>An intense and brooding partner is the one for you.</source>
        <translation>Ein intensiver, grüblerischer Partner passt zu Ihnen.</translation>
    </message>
    <message>
        <source>A free-spirited, honest and adventurous partner is best for you. You like to travel and learn together. Your match needs space and shared ideals to last.</source>
        <translation>Sie suchen einen freiheitsliebenden, ehrlichen, abenteuerlustigen Partner. Sie reisen und lernen gern zu zweit. Ihre Liebe lebt von Freiraum und gemeinsamen Idealen.</translation>
    </message>
    <message>
        <source>You look for a serious, ambitious and reliable partner. Your relationship is run like a firm, with clear goals and duties. It may start slowly but it grows stronger with time.</source>
        <translation>Sie suchen einen ernsthaften, ehrgeizigen, verlässlichen Partner. Ihre Beziehung gleicht einer Firma, mit klaren Zielen und Pflichten. Sie beginnt oft langsam, wächst aber mit der Zeit.</translation>
    </message>
    <message>
        <source>An unusual, independent partner who is also your best friend suits you. You want a meeting of minds rather than a set of rules. Your match is open and unconventional.</source>
        <translation>Zu Ihnen passt ein ungewöhnlicher, unabhängiger Partner, der auch Ihr bester Freund ist. Sie suchen geistige Nähe statt fester Regeln. Ihre Verbindung ist offen und unkonventionell.</translation>
    </message>
    <message>
        <source>A gentle, romantic and sensitive partner is the one for you. You dream of a spiritual union. Your match is deeply devoted, but keep your feet on the ground.</source>
        <translation>Ein sanfter, romantischer, feinfühliger Partner ist richtig für Sie. Sie träumen von spiritueller Einheit. Ihre Liebe ist voller Hingabe, doch bleiben Sie auf dem Boden.</translation>
    </message>
    <message>
        <source>Your intuition works through your sense of beauty and fairness. You pick up the moods of people around you with ease. Your generation seeks harmony and creates through partnership, art and design.</source>
        <translation>Ihre Intuition wirkt über Ihren Sinn für Schönheit und Gerechtigkeit. Sie nehmen die Stimmungen Ihrer Mitmenschen mühelos auf. Ihre Generation sucht Harmonie und ist schöpferisch in Partnerschaft, Kunst und Design.</translation>
    </message>
    <message>
        <source>You have strong psychic insight and sense what lies hidden. Your creativity comes from deep feeling. Your generation is intense and searching, and is not afraid to face the darker side of life.</source>
        <translation>Sie besitzen starke übersinnliche Einsicht und spüren, was verborgen liegt. Ihre Kreativität entspringt tiefem Gefühl. Ihre Generation ist intensiv und suchend und scheut die Schattenseiten des Lebens nicht.</translation>
    </message>
    <message>
        <source>Your intuition shows you the bigger picture. You find inspiration in travel, faith and philosophy. Your generation is open-minded and restless, and looks for meaning beyond its own borders.</source>
        <translation>Ihre Intuition zeigt Ihnen das große Ganze. Inspiration finden Sie in Reisen, Glauben und Philosophie. Ihre Generation ist aufgeschlossen und rastlos und sucht Sinn jenseits der eigenen Grenzen.</translation>
    </message>
    <message>
        <source>You will learn to overcome your fears. You will prosper in fields of teaching, education and communication. This will give rise to a significant happening in your life. You will learn to pursue your interests in life and attain satisfaction by achieving happiness in something that you have always wanted to do but never got around to doing it.</source>
        <translation>Sie werden lernen, Ihre Ängste zu überwinden. In Lehre, Bildung und Kommunikation werden Sie erfolgreich sein. Daraus erwächst ein bedeutendes Ereignis in Ihrem Leben. Sie werden lernen, Ihren Interessen zu folgen, und Erfüllung finden, indem Sie endlich angehen, was Sie schon immer tun wollten, wozu Sie aber nie gekommen sind.</translation>
    </message>
    <message>
        <source>You will learn to face your fears about money and security. Great changes may shake the world around you, but you will hold your ground. Patience brings you lasting rewards. You will build something of value from the ruins of the old.</source>
        <translation>Sie werden lernen, sich Ihren Ängsten um Geld und Sicherheit zu stellen. Große Umbrüche mögen die Welt um Sie erschüttern, doch Sie bleiben standhaft. Geduld bringt Ihnen bleibenden Lohn. Aus den Trümmern des Alten bauen Sie etwas Wertvolles auf.</translation>
    </message>
    <message>
        <source>You put your energy into new ventures and tasks that need courage. You work best when you lead and can start things yourself. Guard against burning out early and leaving projects unfinished.</source>
        <translation>Ihre Energie gilt neuen Vorhaben und Aufgaben, die Mut erfordern. Am besten arbeiten Sie, wenn Sie führen und selbst anfangen können. Hüten Sie sich vor frühem Ausbrennen und unvollendeten Projekten.</translation>
    </message>
    <message>
        <source>You do well in steady work that produces something solid, such as building, finance or gardening. You keep going long after others stop. Guard against stubbornness and resistance to change.</source>
        <translation>Ihnen liegt stetige Arbeit mit greifbaren Ergebnissen, etwa im Bau, im Finanzwesen oder im Garten. Sie halten durch, wenn andere längst aufgeben. Hüten Sie sich vor Sturheit und Widerstand gegen Veränderung.</translation>
    </message>
    <message>
        <source>Your energy goes into writing, teaching, trading and every kind of communication. You can handle many tasks at once. Guard against scattering your strength over too many projects.</source>
        <translation>Ihre Energie fließt in Schreiben, Lehre, Handel und jede Art von Kommunikation. Sie können viele Aufgaben zugleich bewältigen. Verzetteln Sie sich nicht in zu vielen Projekten.</translation>
    </message>
    <message>
        <source>You devote yourself to home, family and work that looks after people, such as nursing or catering. Guard against taking on the worries of everyone around you and neglecting your own needs.</source>
        <translation>Sie widmen sich Heim, Familie und fürsorglicher Arbeit, etwa in Pflege oder Gastronomie. Hüten Sie sich davor, die Sorgen aller anderen zu tragen und Ihre eigenen Bedürfnisse zu vernachlässigen.</translation>
    </message>
    <message>
        <source>You shine in creative and leading roles where your work is seen. Performing, organising events and working with children suit you. Guard against pride and a need for constant praise.</source>
        <translation>Sie glänzen in kreativen, führenden Rollen, in denen man Ihre Arbeit sieht. Bühne, Eventplanung und Arbeit mit Kindern liegen Ihnen. Hüten Sie sich vor Stolz und dem Hunger nach ständigem Lob.</translation>
    </message>
    <message>
        <source>You excel at careful, detailed work: research, health care, accounts and any task that needs precision. You serve with dedication. Guard against perfectionism and worry that drain your energy.</source>
        <translation>Sie brillieren bei sorgfältiger Detailarbeit: Forschung, Gesundheitswesen, Buchhaltung und allem, was Präzision verlangt. Sie dienen mit Hingabe. Hüten Sie sich vor Perfektionismus und Sorgen, die Kraft rauben.</translation>
    </message>
    <message>
        <source>You work best with a partner or in a team. Law, design, diplomacy and the arts suit your sense of balance. Guard against depending on others to finish what you start.</source>
        <translation>Am besten arbeiten Sie zu zweit oder im Team. Recht, Design, Diplomatie und Kunst passen zu Ihrem Sinn für Balance. Lassen Sie nicht andere beenden, was Sie beginnen.</translation>
    </message>
    <message>
        <source>You are drawn to deep and demanding tasks such as research, investigation, finance or healing. Your focus is intense. Guard against obsession and secrecy, which can wear you out.</source>
        <translation>Es zieht Sie zu tiefen, fordernden Aufgaben wie Forschung, Ermittlung, Finanzen oder Heilung. Ihr Fokus ist intensiv. Hüten Sie sich vor Besessenheit und Geheimniskrämerei, die Sie zermürben.</translation>
    </message>
    <message>
        <source>Your energy goes into study, travel, teaching and causes you believe in. You do well in work that broadens minds. Guard against restlessness and promising more than you can deliver.</source>
        <translation>Ihre Energie fließt in Studium, Reisen, Lehre und Anliegen, an die Sie glauben. Ihnen liegt Arbeit, die den Horizont erweitert. Hüten Sie sich vor Rastlosigkeit und vollmundigen Versprechen.</translation>
    </message>
    <message>
        <source>You are devoted to your career and climb step by step. Management and long-term projects suit you. Guard against working so hard that you forget rest, fun and the people close to you.</source>
        <translation>Sie widmen sich Ihrer Karriere und steigen Schritt für Schritt auf. Management und langfristige Projekte liegen Ihnen. Vergessen Sie über der Arbeit nicht Erholung, Spaß und Ihre Liebsten.</translation>
    </message>
    <message>
        <source>You do well in science, technology and group work for a better world. You like to work in your own original way. Guard against detachment and rebelling for its own sake.</source>
        <translation>Ihnen liegen Wissenschaft, Technik und Teamarbeit für eine bessere Welt. Sie arbeiten gern auf Ihre eigene, originelle Art. Hüten Sie sich vor Distanz und Rebellion als Selbstzweck.</translation>
    </message>
    <message>
        <source>You give your energy to art, music, healing and helping those in need. Your work is inspired by feeling. Guard against confusion, escapism and letting others take advantage of your kindness.</source>
        <translation>Sie widmen Ihre Energie Kunst, Musik, Heilung und Menschen in Not. Ihre Arbeit ist von Gefühl inspiriert. Hüten Sie sich vor Verwirrung, Realitätsflucht und davor, dass andere Ihre Güte ausnutzen.</translation>
    </message>
    <message>
        <source>Zel Ceres Astrology</source>
        <translation>Zel Ceres-Astrologie</translation>
    </message>
    <message>
        <source>Find My &amp;Ceres Astrology Sign</source>
        <translation>&amp;Ceres-Zeichen ermitteln</translation>
    </message>
    <message>
        <source>Zel Ceres Astrology describes your characteristics based on the placement of Ceres in your birth chart. Ceres is an asteroid which is responsible for the nurturing aspect of your personality. This sign describes how you nurture people and what makes you feel taken care of.</source>
        <translation>Zel Ceres-Astrologie beschreibt Ihre Wesenszüge anhand der Stellung von Ceres in Ihrem Geburtshoroskop. Ceres ist ein Asteroid, der für die fürsorgliche Seite Ihrer Persönlichkeit steht. Dieses Zeichen zeigt, wie Sie andere umsorgen und wodurch Sie sich umsorgt fühlen.</translation>
    </message>
    <message>
        <source>Ceres Astrology Sign</source>
        <translation>Ihr Ceres-Zeichen</translation>
    </message>
    <message>
        <source>Ceres is known as  Mothering Asteroid</source>
        <translation>Ceres gilt als der mütterliche Asteroid</translation>
    </message>
    <message>
        <source>Ceres in your Chart is Placed in</source>
        <translation>Ceres steht in Ihrem Horoskop im Zeichen</translation>
    </message>
    <message>
        <source>Zel Eris Astrology</source>
        <translation>Zel Eris-Astrologie</translation>
    </message>
    <message>
        <source>Get My &amp;Eris Astrology Sign</source>
        <translation>&amp;Eris-Zeichen abrufen</translation>
    </message>
    <message>
        <source>Zel Eris Astrology describes the placement of the asteroid Eris or Xena in your birth chart. This helps you know more about your energy, material needs, discords, problems, disputes and quarrels.</source>
        <translation>Zel Eris-Astrologie beschreibt die Stellung des Asteroiden Eris oder Xena in Ihrem Geburtshoroskop. So erfahren Sie mehr über Ihre Energie, materielle Bedürfnisse, Zwietracht, Probleme, Streit und Zank.</translation>
    </message>
    <message>
        <source>Xena/Eris in your Chart is Placed in</source>
        <translation>Xena/Eris steht in Ihrem Horoskop im Zeichen</translation>
    </message>
    <message>
        <source>Zel Juno Astrology</source>
        <translation>Zel Juno-Astrologie</translation>
    </message>
    <message>
        <source>Find My &amp;Juno Astrology Sign</source>
        <translation>&amp;Juno-Zeichen ermitteln</translation>
    </message>
    <message>
        <source>Zel Juno Astrology describes your characteristics based on the placement of Juno in your birth chart. Juno is an asteroid which is considered to be responsible for your long lasting relationships, romantic as well as business. This sign helps identify yourself and the kind of partner who would best suit you in a relationship</source>
        <translation>Zel Juno-Astrologie beschreibt Ihre Wesenszüge anhand der Stellung von Juno in Ihrem Geburtshoroskop. Juno ist ein Asteroid, der Ihren dauerhaften Beziehungen zugeordnet wird, romantischen wie geschäftlichen. Dieses Zeichen hilft Ihnen, sich selbst zu erkennen und den Partner, der in einer Beziehung am besten zu Ihnen passt</translation>
    </message>
    <message>
        <source>Juno Astrology Sign</source>
        <translation>Ihr Juno-Zeichen</translation>
    </message>
    <message>
        <source>Juno is known as the Soulmate Asteroid</source>
        <translation>Juno gilt als Asteroid der Seelenpartner</translation>
    </message>
    <message>
        <source>Juno in your Chart is Placed in</source>
        <translation>Juno steht in Ihrem Horoskop im Zeichen</translation>
    </message>
    <message>
        <source>Zel Quaoar Astrology</source>
        <translation>Zel Quaoar-Astrologie</translation>
    </message>
    <message>
        <source>Find My &amp;Quaoar Astrology Sign</source>
        <translation>&amp;Quaoar-Zeichen ermitteln</translation>
    </message>
    <message>
        <source>Zel Quaoar Astrology describes the placement of the asteroid Quaoar in your birth chart. This helps you know more about the creative, psychic and intuitive side of your inner self.</source>
        <translation>Zel Quaoar-Astrologie beschreibt die Stellung des Asteroiden Quaoar in Ihrem Geburtshoroskop. So erfahren Sie mehr über die kreative, übersinnliche und intuitive Seite Ihres inneren Selbst.</translation>
    </message>
    <message>
        <source>Quaoar in your Chart is Placed in</source>
        <translation>Quaoar steht in Ihrem Horoskop im Zeichen</translation>
    </message>
    <message>
        <source>Zel Sedna Astrology</source>
        <translation>Zel Sedna-Astrologie</translation>
    </message>
    <message>
        <source>Find My &amp;Sedna Astrology Sign</source>
        <translation>S&amp;edna-Zeichen ermitteln</translation>
    </message>
    <message>
        <source>Zel Sedna Astrology describes the placement of the asteroid Sedna in your birth chart. This helps you face the gravest of problems and come out a winner. </source>
        <translation>Zel Sedna-Astrologie beschreibt die Stellung des Asteroiden Sedna in Ihrem Geburtshoroskop. So meistern Sie selbst größte Probleme und gehen siegreich daraus hervor. </translation>
    </message>
    <message>
        <source>Sedna in your Chart is Placed in</source>
        <translation>Sedna steht in Ihrem Horoskop im Zeichen</translation>
    </message>
    <message>
        <source>Zel Vesta Astrology Sign</source>
        <translation>Zel Vesta-Astrologiezeichen</translation>
    </message>
    <message>
        <source>Find My &amp;Vesta Astrology Sign</source>
        <translation>&amp;Vesta-Zeichen ermitteln</translation>
    </message>
    <message>
        <source>Zel Vesta Astrology describes your characteristics based on the placement of Vesta in your birth chart. Vesta is an asteroid which describes our sexual drive and the areas in which we need to concentrate, so that we don&apos;t feel drained out and are ready for the battle of life</source>
        <translation>Zel Vesta-Astrologie beschreibt Ihre Wesenszüge anhand der Stellung von Vesta in Ihrem Geburtshoroskop. Vesta ist ein Asteroid, der unseren Sexualtrieb beschreibt und die Bereiche, auf die wir uns konzentrieren müssen, damit wir nicht ausgelaugt, sondern für den Kampf des Lebens gerüstet sind</translation>
    </message>
    <message>
        <source>Vesta Astrology Sign</source>
        <translation>Ihr Vesta-Zeichen</translation>
    </message>
    <message>
        <source>Vesta is known as the Asteroid of Energy</source>
        <translation>Vesta gilt als Asteroid der Energie</translation>
    </message>
    <message>
        <source>Vesta in your Chart is Placed in</source>
        <translation>Vesta steht in Ihrem Horoskop im Zeichen</translation>
    </message>
</context>
<context>
    <name>ExitScreen</name>
    <message>
        <source>Starloom Softwares, such as this can be created and maintained only with your support. The best way to support Starloom Board is to visit Starloom regularly and take part in the discussions and other activities on the board.</source>
        <translation>Starloom-Software wie diese kann nur mit Ihrer Unterstützung entstehen und gepflegt werden. Am besten unterstützen Sie das Starloom-Forum, indem Sie Starloom regelmäßig besuchen und bei Diskussionen und anderen Aktivitäten mitmachen.</translation>
    </message>
    <message>
        <source>Visit Starloom regularly. Support Starloom by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting Starloom</source>
        <translation>Besuchen Sie Starloom regelmäßig. Unterstützen Sie Starloom, indem Sie bei Diskussionen und Aktivitäten mitmachen. Ohne Ihre regelmäßigen Besuche auf Starloom können diese Programme nicht gepflegt werden</translation>
    </message>
    <message>
        <source>Starloom is a FREE online discussion forum for all things mystic. To help Starloom develop and maintain this software visit Starloom regularly.</source>
        <translation>Starloom ist ein KOSTENLOSES Online-Forum für alles Mystische. Besuchen Sie Starloom regelmäßig, um Entwicklung und Pflege dieser Software zu unterstützen.</translation>
    </message>
    <message>
        <source>Starloom needs your help. All you need to do is visit Starloom regularly and take part in the various discussions and activites to help us maintain and develop more Starloom Softwares.</source>
        <translation>Starloom braucht Ihre Hilfe. Besuchen Sie Starloom einfach regelmäßig und machen Sie bei Diskussionen und Aktivitäten mit. So helfen Sie uns, weitere Starloom-Software zu pflegen und zu entwickeln.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Click Here To Visit Starloom Now</source>
        <translation>Hier klicken und Starloom besuchen</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Weiterempfehlen</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Bitte Ihren Namen eingeben</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Ihre E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Bitte Ihre E-Mail eingeben</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Ihre Nachricht</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Bitte Ihre Nachricht eingeben</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Name des Freundes</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Bitte Namen des Freundes eingeben</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>E-Mail des Freundes</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Bitte E-Mail des Freundes eingeben</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Keine Leerzeichen in der E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Bitte verschiedene E-Mail-Adressen angeben</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Bitte gültige E-Mail-Adresse eingeben</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Jetzt empfehlen</translation>
    </message>
    <message>
        <source>Download Starloom Softwares</source>
        <translation>Starloom-Software laden</translation>
    </message>
    <message>
        <source>If you have enjoyed this software, try the other Starloom Softwares: a whole catalogue of astrology, psychic, tarot, numerology and occult programs is waiting for you.</source>
        <translation>Hat Ihnen diese Software gefallen? Dann probieren Sie weitere Starloom-Programme: Ein ganzer Katalog mit Astrologie, Hellsehen, Tarot, Numerologie und Okkultem wartet auf Sie.</translation>
    </message>
    <message>
        <source>All the programs of the suite are simple, fun and informative. Try them, and share the experience with your friends and family. </source>
        <translation>Alle Programme der Reihe sind einfach, unterhaltsam und informativ. Testen Sie sie und teilen Sie die Freude mit Familie und Freunden. </translation>
    </message>
    <message>
        <source>Click Here To Visit Starloom Softwares</source>
        <translation>Hier geht&apos;s zur Starloom-Software</translation>
    </message>
</context>
<context>
    <name>Hub</name>
    <message>
        <source>Visit Starloom</source>
        <translation>Starloom besuchen</translation>
    </message>
    <message>
        <source>Ceres Astrology</source>
        <translation>Ceres-Astrologie</translation>
    </message>
    <message>
        <source>Eris Astrology</source>
        <translation>Eris-Astrologie</translation>
    </message>
    <message>
        <source>Juno Astrology</source>
        <translation>Juno-Astrologie</translation>
    </message>
    <message>
        <source>Quaoar Astrology</source>
        <translation>Quaoar-Astrologie</translation>
    </message>
    <message>
        <source>Sedna Astrology</source>
        <translation>Sedna-Astrologie</translation>
    </message>
    <message>
        <source>Vesta Astrology</source>
        <translation>Vesta-Astrologie</translation>
    </message>
    <message>
        <source>Astrology programs</source>
        <translation>Astrologie-Programme</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Welcome to Zelorion</source>
        <translation>Willkommen bei Zelorion</translation>
    </message>
    <message>
        <source>Asteroids have always played an important role in astrology. Know more about how they can affect your personality. The different programs can help you analyze yourself better.</source>
        <translation>Asteroiden spielen in der Astrologie seit jeher eine wichtige Rolle. Erfahren Sie, wie sie Ihre Persönlichkeit prägen. Die einzelnen Programme helfen Ihnen, sich selbst besser zu verstehen.</translation>
    </message>
    <message>
        <source>Zelorion includes the following programs</source>
        <translation>Zelorion enthält folgende Programme</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Website besuchen</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Auf &amp;Updates prüfen</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>&amp;Auf Updates prüfen</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>Über die &amp;Software</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Spenden</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Online verdienen</translation>
    </message>
</context>
<context>
    <name>Months</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
</context>
<context>
    <name>Signs</name>
    <message>
        <source>Aries</source>
        <translation>Widder</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Stier</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Zwillinge</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Krebs</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Löwe</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Jungfrau</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Waage</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Skorpion</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Schütze</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Steinbock</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Wassermann</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Fische</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Application is already running</source>
        <translation>Die Anwendung läuft bereits</translation>
    </message>
    <message>
        <source>Cannot check whether the application is already running</source>
        <translation>Es lässt sich nicht prüfen, ob die Anwendung bereits läuft</translation>
    </message>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Möglicherweise gibt es ein Update für diese Software<byte value="xd"/>Möchten Sie jetzt danach suchen?</translation>
    </message>
</context>
<context>
    <name>Validation</name>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Bitte Ihren Namen eingeben</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Bitte gültigen Tag oder Monat eingeben!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Bitte gültigen Tag oder Monat eingeben !</translation>
    </message>
    <message>
        <source>Please Enter only Letters</source>
        <translation>Bitte nur Buchstaben eingeben</translation>
    </message>
    <message>
        <source>Letters beyond A to Z</source>
        <extracomment>Not a text to translate: the letters of your language beyond A to Z that names are written with, each once, as its capital, the way your language writes a name in capitals. German: A, O and U with diaeresis and the capital sharp s (U+1E9E). The name box takes each one typed as a capital or as a small letter, writes its capital, and refuses every other letter with &quot;Please Enter only Letters&quot;. Anything but letters in your text is left out. Where your language needs no letter beyond A to Z, leave the English text as it is.</extracomment>
        <translation>ÄÖÜẞ</translation>
    </message>
</context>
</TS>
