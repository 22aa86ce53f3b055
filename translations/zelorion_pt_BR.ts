<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Zelorion is a collection of programs which relate the placement of asteroids in signs on the general personality of an individual. This consists of different asteroids like Chiron, Juno, Vesta, Eros &amp; Ceres. Zelorion is free software, yours to share and change under the GNU GPL version 3 or later.</source>
        <translation>O Zelorion é uma coleção de programas que relacionam a posição de asteroides como Quíron, Juno, Vesta, Eros &amp; Ceres nos signos à personalidade de cada pessoa. O Zelorion é software livre: você pode compartilhá-lo e modificá-lo sob a GNU GPL, versão 3 ou posterior.</translation>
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
        <translation>Sua marca neste programa.  Mais fidelidade e tráfego para o seu site. Ponha aqui o nome &amp;&amp;  link do seu site. Detalhes em &quot;Ajuda&quot;.Clique aqui e saiba mais sobre co-branding.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Sua marca neste programa.  Mais fidelidade e tráfego para o seu site. Ponha aqui o nome &amp;&amp;  link do seu site. Detalhes em &quot;Ajuda&quot;.    Clique aqui e saiba mais sobre co-branding.</translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. Visit Starloom Now</source>
        <translation>O fórum de discussão místico mais popular da web. A melhor fonte sobre tudo o que é místico. Visite o Starloom já</translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Forum. Best Resource For Everything Mystic. Visit Starloom Now</source>
        <translation>O fórum místico mais popular da web. A melhor fonte sobre tudo o que é místico. Visite o Starloom já</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. </source>
        <translation>Oportunidade de negócio em casa. Abra seu próprio negócio na internet e ganhe dinheiro online. Tenha este programa com a marca do seu site. </translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Clique aqui e saiba mais.</translation>
    </message>
    <message>
        <source>Click here to visit Starloom</source>
        <translation>Clique e visite o Starloom</translation>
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
        <translation>Éris</translation>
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
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Date Of Birth</source>
        <translation>Nascimento</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>This is an idealistic combination and you shall be able to approach issues with a neutral attitude. You will have a sense of vision accompanied by imagination and innovativeness. You have a humane nature. But be careful not to make excuses when you are needed.</source>
        <translation>Esta é uma combinação idealista, e você conseguirá encarar as questões com uma atitude neutra. Você terá visão de futuro, aliada à imaginação e ao espírito inovador. Sua natureza é humanitária. Mas cuidado para não inventar desculpas quando precisarem de você.</translation>
    </message>
    <message>
        <source>You show care through action and quick help. You protect the people you love and fight their battles for them. You feel cared for when others give you room to be independent and praise your courage.</source>
        <translation>Você demonstra cuidado com ações e ajuda rápida. Protege quem ama e compra as brigas dessas pessoas. Você sente que cuidam de você quando lhe dão espaço para ser independente e elogiam sua coragem.</translation>
    </message>
    <message>
        <source>You nurture with good food, comfort and a steady presence. You are patient and loyal to those in your care. You feel cared for through physical affection, a calm home and the security of things that last.</source>
        <translation>Você cuida dos outros com boa comida, conforto e uma presença constante. É paciente e leal com quem está sob seus cuidados. Para você, cuidado é carinho físico, um lar tranquilo e a segurança do que dura.</translation>
    </message>
    <message>
        <source>You care for others by talking, listening and sharing ideas. You explain things with ease. You feel looked after when someone takes an interest in your thoughts and keeps up a lively conversation with you.</source>
        <translation>Você cuida dos outros conversando, ouvindo e trocando ideias. Explica as coisas com facilidade. Você sente que cuidam de você quando alguém se interessa pelo que você pensa e puxa uma conversa animada.</translation>
    </message>
    <message>
        <source>You are a born caregiver. You make your home a shelter for family and friends. You sense what people need before they ask. You feel cared for when you are needed and when your loved ones stay close.</source>
        <translation>Você nasceu para cuidar. Faz do seu lar um abrigo para a família e os amigos. Percebe do que as pessoas precisam antes que peçam. Você sente que cuidam de você quando precisam de você e quem você ama fica por perto.</translation>
    </message>
    <message>
        <source>You nurture with warmth, generosity and encouragement. You like to see others shine and you cheer them on. You feel cared for when you receive attention, loyalty and sincere thanks for what you give.</source>
        <translation>Você cuida com calor humano, generosidade e incentivo. Gosta de ver os outros brilharem e torce por eles. Você sente que cuidam de você quando recebe atenção, lealdade e gratidão sincera pelo que oferece.</translation>
    </message>
    <message>
        <source>You show love through practical help and attention to detail. You fix, organise and look after the health of others. You feel cared for when people notice your efforts and life around you runs in good order.</source>
        <translation>Você demonstra amor com ajuda prática e atenção aos detalhes. Conserta, organiza e cuida da saúde dos outros. Você sente que cuidam de você quando notam seus esforços e a vida ao seu redor corre em ordem.</translation>
    </message>
    <message>
        <source>You care for others by keeping the peace and making things fair. You are gentle and considerate. You feel cared for in a harmonious partnership and a pleasant setting, where your kindness is returned.</source>
        <translation>Você cuida dos outros mantendo a paz e buscando o que é justo. Trata todos com gentileza e consideração. Você sente que cuidam de você numa parceria harmoniosa, num ambiente agradável, onde sua bondade é retribuída.</translation>
    </message>
    <message>
        <source>Your care runs deep and you stand by people through their hardest times. You can be protective and possessive. You feel cared for when someone trusts you completely and shares their secrets with you.</source>
        <translation>Seu cuidado é profundo: você fica ao lado das pessoas nos piores momentos. Pode ter um lado protetor e possessivo. Você sente que cuidam de você quando alguém confia plenamente em você e lhe conta seus segredos.</translation>
    </message>
    <message>
        <source>You nurture by sharing wisdom, humour and hope. You encourage people to grow and explore. You feel cared for when you are given freedom, honest words and the chance to learn something new.</source>
        <translation>Você cuida compartilhando sabedoria, humor e esperança. Incentiva as pessoas a crescer e explorar. Você sente que cuidam de você quando lhe dão liberdade, palavras sinceras e a chance de aprender algo novo.</translation>
    </message>
    <message>
        <source>You care by providing for others and teaching them responsibility. You build a secure future for those who depend on you. You feel cared for when your hard work is respected and your goals are reached.</source>
        <translation>Você cuida provendo o sustento dos outros e ensinando responsabilidade. Constrói um futuro seguro para quem depende de você. Você sente que cuidam de você quando seu esforço é respeitado e suas metas, alcançadas.</translation>
    </message>
    <message>
        <source>You are scared to get into relationships. Being with friends makes you feel happy.</source>
        <translation>Você tem medo de se envolver em relacionamentos. Estar com os amigos faz você feliz.</translation>
    </message>
    <message>
        <source>You nurture with compassion and selfless devotion. You feel the pain of others as your own and give without counting. You feel cared for through quiet understanding, music and gentle sympathy.</source>
        <translation>Você cuida com compaixão e entrega altruísta. Sente a dor dos outros como se fosse sua e se doa sem medida. Para você, cuidado é compreensão silenciosa, música e uma solidariedade terna.</translation>
    </message>
    <message>
        <source>This signifies chaos and confusion. This has an effect based on position of different planets in your birth chart. The transformation can be good or bad. This has an effect on sex and occult. Good time to quit your addictions. This is the right time to understand your inner self and attain spiritual satisfaction. Be careful not to be greedy. <byte value="xd"/>
<byte value="xd"/>
This may also be a time for destruction if not controlled. Social cooperation is necessary for people to come out unhurt. Time for reorganization on a global scale.</source>
        <translation>Isto indica caos e confusão. O efeito depende da posição dos diferentes planetas no seu mapa astral. A transformação pode ser boa ou ruim. Há influência sobre o sexo e o oculto. Bom momento para largar seus vícios. É a hora certa de compreender seu eu interior e alcançar a satisfação espiritual. Cuidado com a ganância. <byte value="xd"/>
<byte value="xd"/>
Também pode ser um período de destruição, se não houver controle. A cooperação social é necessária para que as pessoas saiam ilesas. Tempo de reorganização em escala global.</translation>
    </message>
    <message>
        <source>This brings a time of idealism and shared dreams. Old boundaries dissolve and people unite for common causes. Faith, art and compassion grow stronger. You may feel drawn to serve a higher purpose. Be careful of illusions and false leaders. Keep your ideals, but keep your judgement too.</source>
        <translation>Isto traz um tempo de idealismo e sonhos partilhados. Velhas fronteiras caem e as pessoas se unem por causas comuns. A fé, a arte e a compaixão se fortalecem. Talvez você sinta o chamado de servir a um propósito maior. Cuidado com ilusões e falsos líderes. Mantenha seus ideais, mas não perca o discernimento.</translation>
    </message>
    <message>
        <source>You need a bold and energetic partner who loves a challenge. Your relationship is lively and full of passion. Give each other freedom and the bond stays strong.</source>
        <translation>Você precisa de um par ousado e cheio de energia, que adore um desafio. Sua relação é animada e cheia de paixão. Deem liberdade um ao outro, e o vínculo se mantém forte.</translation>
    </message>
    <message>
        <source>A loyal, patient and sensual partner suits you best. You seek a stable bond built on trust and comfort. Your match grows slowly but lasts for life.</source>
        <translation>Um par leal, paciente e sensual é o ideal para você. Você busca um vínculo estável, de confiança e conforto. Sua união cresce devagar, mas dura a vida toda.</translation>
    </message>
    <message>
        <source>You are drawn to a witty and talkative partner who keeps your mind busy. Your relationship thrives on conversation, variety and shared friends. Boredom is the only real danger.</source>
        <translation>Você se encanta por um par espirituoso e falante, que mantenha sua mente ocupada. Sua relação floresce com conversa, variedade e amigos em comum. O tédio é o único perigo real.</translation>
    </message>
    <message>
        <source>A caring, home-loving partner is right for you. You want a bond that feels like family and gives you emotional security. Your match is tender and protective, though moods can run high.</source>
        <translation>Um par carinhoso e caseiro é o ideal para você. Você quer um vínculo com cara de família, que lhe dê segurança emocional. Sua união é terna e protetora, embora os ânimos possam se exaltar.</translation>
    </message>
    <message>
        <source>You want a proud, generous and admiring partner. Your relationship should feel like a celebration. You give great loyalty and expect to be treated like royalty in return.</source>
        <translation>Você quer um par orgulhoso, generoso e que admire você. Sua relação deve ser uma celebração. Você oferece grande lealdade e, em troca, espera um tratamento de realeza.</translation>
    </message>
    <message>
        <source>A sensible, helpful and hard-working partner suits you. You show love through small daily services. Your match is practical and dependable, but try not to criticise too much.</source>
        <translation>Um par sensato, prestativo e trabalhador combina com você. Você demonstra amor com pequenos gestos do dia a dia. Sua união é prática e confiável, mas tente não criticar demais.</translation>
    </message>
    <message>
        <source>You seek an equal partner with charm and good taste. Fairness and balance matter most in your union. Your relationship is graceful and sociable, and you both avoid open conflict.</source>
        <translation>Você busca um par à sua altura, com charme e bom gosto. Justiça e equilíbrio são o que mais importa na sua união. Sua relação é elegante e sociável, e vocês dois evitam conflitos abertos.</translation>
    </message>
    <message>
        <source>An intense and brooding partner is the one for you.</source>
        <translation>Um par intenso e taciturno é o ideal para você.</translation>
    </message>
    <message>
        <source>A free-spirited, honest and adventurous partner is best for you. You like to travel and learn together. Your match needs space and shared ideals to last.</source>
        <translation>Um par de espírito livre, sincero e aventureiro é o melhor para você. Você gosta de viajar e aprender a dois. Sua união precisa de espaço e ideais em comum para durar.</translation>
    </message>
    <message>
        <source>You look for a serious, ambitious and reliable partner. Your relationship is run like a firm, with clear goals and duties. It may start slowly but it grows stronger with time.</source>
        <translation>Você procura um par sério, ambicioso e confiável. Sua relação funciona como uma empresa, com metas e deveres claros. Pode começar devagar, mas fica mais forte com o tempo.</translation>
    </message>
    <message>
        <source>An unusual, independent partner who is also your best friend suits you. You want a meeting of minds rather than a set of rules. Your match is open and unconventional.</source>
        <translation>Combina com você um par diferente e independente, que também seja seu melhor amigo. Você quer afinidade de ideias, não um conjunto de regras. Sua união é aberta e nada convencional.</translation>
    </message>
    <message>
        <source>A gentle, romantic and sensitive partner is the one for you. You dream of a spiritual union. Your match is deeply devoted, but keep your feet on the ground.</source>
        <translation>Um par meigo, romântico e sensível é o ideal para você. Você sonha com uma união espiritual. Sua relação é de entrega profunda, mas mantenha os pés no chão.</translation>
    </message>
    <message>
        <source>Your intuition works through your sense of beauty and fairness. You pick up the moods of people around you with ease. Your generation seeks harmony and creates through partnership, art and design.</source>
        <translation>Sua intuição age por meio do seu senso de beleza e de justiça. Você capta com facilidade o humor das pessoas ao seu redor. Sua geração busca harmonia e cria por meio de parcerias, da arte e do design.</translation>
    </message>
    <message>
        <source>You have strong psychic insight and sense what lies hidden. Your creativity comes from deep feeling. Your generation is intense and searching, and is not afraid to face the darker side of life.</source>
        <translation>Você tem uma forte percepção psíquica e sente o que está oculto. Sua criatividade nasce de sentimentos profundos. Sua geração é intensa e questionadora, e não tem medo de encarar o lado sombrio da vida.</translation>
    </message>
    <message>
        <source>Your intuition shows you the bigger picture. You find inspiration in travel, faith and philosophy. Your generation is open-minded and restless, and looks for meaning beyond its own borders.</source>
        <translation>Sua intuição lhe mostra o panorama completo. Você encontra inspiração nas viagens, na fé e na filosofia. Sua geração tem a mente aberta, é inquieta e busca sentido além das próprias fronteiras.</translation>
    </message>
    <message>
        <source>You will learn to overcome your fears. You will prosper in fields of teaching, education and communication. This will give rise to a significant happening in your life. You will learn to pursue your interests in life and attain satisfaction by achieving happiness in something that you have always wanted to do but never got around to doing it.</source>
        <translation>Você aprenderá a superar seus medos. Vai prosperar nas áreas de ensino, educação e comunicação. Isso dará origem a um acontecimento marcante na sua vida. Você aprenderá a seguir seus interesses e a encontrar satisfação sendo feliz em algo que sempre quis fazer, mas nunca chegou a realizar.</translation>
    </message>
    <message>
        <source>You will learn to face your fears about money and security. Great changes may shake the world around you, but you will hold your ground. Patience brings you lasting rewards. You will build something of value from the ruins of the old.</source>
        <translation>Você aprenderá a enfrentar seus medos em relação a dinheiro e segurança. Grandes mudanças podem abalar o mundo ao seu redor, mas você se manterá firme. A paciência lhe traz recompensas duradouras. Você construirá algo de valor sobre as ruínas do passado.</translation>
    </message>
    <message>
        <source>You put your energy into new ventures and tasks that need courage. You work best when you lead and can start things yourself. Guard against burning out early and leaving projects unfinished.</source>
        <translation>Você põe sua energia em novos empreendimentos e tarefas que exigem coragem. Rende mais quando lidera e pode tomar a iniciativa. Cuidado para não se esgotar cedo e deixar projetos pela metade.</translation>
    </message>
    <message>
        <source>You do well in steady work that produces something solid, such as building, finance or gardening. You keep going long after others stop. Guard against stubbornness and resistance to change.</source>
        <translation>Você se sai bem em trabalhos estáveis que geram algo concreto, como construção, finanças ou jardinagem. Continua firme muito depois que os outros param. Cuidado com a teimosia e a resistência a mudanças.</translation>
    </message>
    <message>
        <source>Your energy goes into writing, teaching, trading and every kind of communication. You can handle many tasks at once. Guard against scattering your strength over too many projects.</source>
        <translation>Sua energia vai para a escrita, o ensino, o comércio e todo tipo de comunicação. Você dá conta de muitas tarefas ao mesmo tempo. Cuidado para não dispersar suas forças em projetos demais.</translation>
    </message>
    <message>
        <source>You devote yourself to home, family and work that looks after people, such as nursing or catering. Guard against taking on the worries of everyone around you and neglecting your own needs.</source>
        <translation>Você se dedica ao lar, à família e a trabalhos que cuidam das pessoas, como enfermagem ou gastronomia. Cuidado para não assumir as preocupações de todos ao seu redor e esquecer suas próprias necessidades.</translation>
    </message>
    <message>
        <source>You shine in creative and leading roles where your work is seen. Performing, organising events and working with children suit you. Guard against pride and a need for constant praise.</source>
        <translation>Você brilha em papéis criativos e de liderança, em que seu trabalho aparece. Atuar, organizar eventos e trabalhar com crianças combinam com você. Cuidado com o orgulho e a sede de elogios.</translation>
    </message>
    <message>
        <source>You excel at careful, detailed work: research, health care, accounts and any task that needs precision. You serve with dedication. Guard against perfectionism and worry that drain your energy.</source>
        <translation>Você se destaca em trabalhos minuciosos: pesquisa, saúde, contabilidade e qualquer tarefa que exija precisão. Serve com dedicação. Cuidado com o perfeccionismo e as preocupações que esgotam sua energia.</translation>
    </message>
    <message>
        <source>You work best with a partner or in a team. Law, design, diplomacy and the arts suit your sense of balance. Guard against depending on others to finish what you start.</source>
        <translation>Você rende mais em dupla ou em equipe. Direito, design, diplomacia e artes combinam com seu senso de equilíbrio. Cuidado para não depender dos outros para terminar o que você começa.</translation>
    </message>
    <message>
        <source>You are drawn to deep and demanding tasks such as research, investigation, finance or healing. Your focus is intense. Guard against obsession and secrecy, which can wear you out.</source>
        <translation>Tarefas profundas e exigentes atraem você, como pesquisa, investigação, finanças ou cura. Seu foco é intenso. Cuidado com a obsessão e o excesso de sigilo, que podem esgotar você.</translation>
    </message>
    <message>
        <source>Your energy goes into study, travel, teaching and causes you believe in. You do well in work that broadens minds. Guard against restlessness and promising more than you can deliver.</source>
        <translation>Sua energia vai para estudos, viagens, ensino e causas em que você acredita. Você se sai bem em trabalhos que ampliam horizontes. Cuidado com a inquietação e com prometer mais do que pode cumprir.</translation>
    </message>
    <message>
        <source>You are devoted to your career and climb step by step. Management and long-term projects suit you. Guard against working so hard that you forget rest, fun and the people close to you.</source>
        <translation>Você se dedica à carreira e sobe degrau a degrau. Gestão e projetos de longo prazo combinam com você. Cuidado para não trabalhar tanto a ponto de esquecer o descanso, a diversão e as pessoas queridas.</translation>
    </message>
    <message>
        <source>You do well in science, technology and group work for a better world. You like to work in your own original way. Guard against detachment and rebelling for its own sake.</source>
        <translation>Você se sai bem em ciência, tecnologia e trabalhos em grupo por um mundo melhor. Gosta de trabalhar do seu jeito, com originalidade. Cuidado com o distanciamento e a rebeldia sem causa.</translation>
    </message>
    <message>
        <source>You give your energy to art, music, healing and helping those in need. Your work is inspired by feeling. Guard against confusion, escapism and letting others take advantage of your kindness.</source>
        <translation>Você dedica sua energia à arte, à música, à cura e a quem precisa de ajuda. Seu trabalho é inspirado pelo sentimento. Cuidado com a confusão, o escapismo e com deixar que abusem da sua bondade.</translation>
    </message>
    <message>
        <source>Zel Ceres Astrology</source>
        <translation>Zel Astrologia de Ceres</translation>
    </message>
    <message>
        <source>Find My &amp;Ceres Astrology Sign</source>
        <translation>Descobrir meu signo de &amp;Ceres</translation>
    </message>
    <message>
        <source>Zel Ceres Astrology describes your characteristics based on the placement of Ceres in your birth chart. Ceres is an asteroid which is responsible for the nurturing aspect of your personality. This sign describes how you nurture people and what makes you feel taken care of.</source>
        <translation>Zel Astrologia de Ceres descreve suas características com base na posição de Ceres no seu mapa astral. Ceres é um asteroide responsável pelo lado acolhedor da sua personalidade. Este signo mostra como você cuida das pessoas e como gosta de receber cuidados.</translation>
    </message>
    <message>
        <source>Ceres Astrology Sign</source>
        <translation>Signo de Ceres</translation>
    </message>
    <message>
        <source>Ceres is known as  Mothering Asteroid</source>
        <translation>Ceres é chamada de Asteroide Materno</translation>
    </message>
    <message>
        <source>Ceres in your Chart is Placed in</source>
        <translation>No seu mapa astral, Ceres está em</translation>
    </message>
    <message>
        <source>Zel Eris Astrology</source>
        <translation>Zel Astrologia de Éris</translation>
    </message>
    <message>
        <source>Get My &amp;Eris Astrology Sign</source>
        <translation>Obter meu signo de É&amp;ris</translation>
    </message>
    <message>
        <source>Zel Eris Astrology describes the placement of the asteroid Eris or Xena in your birth chart. This helps you know more about your energy, material needs, discords, problems, disputes and quarrels.</source>
        <translation>Zel Astrologia de Éris descreve a posição do asteroide Éris, ou Xena, no seu mapa astral. Isso ajuda você a conhecer melhor sua energia, suas necessidades materiais, discórdias, problemas, disputas e brigas.</translation>
    </message>
    <message>
        <source>Xena/Eris in your Chart is Placed in</source>
        <translation>No seu mapa astral, Xena/Éris está em</translation>
    </message>
    <message>
        <source>Zel Juno Astrology</source>
        <translation>Zel Astrologia de Juno</translation>
    </message>
    <message>
        <source>Find My &amp;Juno Astrology Sign</source>
        <translation>Descobrir meu signo de &amp;Juno</translation>
    </message>
    <message>
        <source>Zel Juno Astrology describes your characteristics based on the placement of Juno in your birth chart. Juno is an asteroid which is considered to be responsible for your long lasting relationships, romantic as well as business. This sign helps identify yourself and the kind of partner who would best suit you in a relationship</source>
        <translation>Zel Astrologia de Juno descreve suas características com base na posição de Juno no seu mapa astral. Juno é um asteroide considerado responsável pelos seus relacionamentos duradouros, tanto amorosos quanto profissionais. Este signo ajuda você a se conhecer e a saber que par combina mais com você numa relação</translation>
    </message>
    <message>
        <source>Juno Astrology Sign</source>
        <translation>Signo de Juno</translation>
    </message>
    <message>
        <source>Juno is known as the Soulmate Asteroid</source>
        <translation>Juno é chamada de Asteroide da Alma Gêmea</translation>
    </message>
    <message>
        <source>Juno in your Chart is Placed in</source>
        <translation>No seu mapa astral, Juno está em</translation>
    </message>
    <message>
        <source>Zel Quaoar Astrology</source>
        <translation>Zel Astrologia de Quaoar</translation>
    </message>
    <message>
        <source>Find My &amp;Quaoar Astrology Sign</source>
        <translation>Descobrir meu signo de &amp;Quaoar</translation>
    </message>
    <message>
        <source>Zel Quaoar Astrology describes the placement of the asteroid Quaoar in your birth chart. This helps you know more about the creative, psychic and intuitive side of your inner self.</source>
        <translation>Zel Astrologia de Quaoar descreve a posição do asteroide Quaoar no seu mapa astral. Isso ajuda você a conhecer melhor o lado criativo, psíquico e intuitivo do seu eu interior.</translation>
    </message>
    <message>
        <source>Quaoar in your Chart is Placed in</source>
        <translation>No seu mapa astral, Quaoar está em</translation>
    </message>
    <message>
        <source>Zel Sedna Astrology</source>
        <translation>Zel Astrologia de Sedna</translation>
    </message>
    <message>
        <source>Find My &amp;Sedna Astrology Sign</source>
        <translation>Descobrir meu signo de S&amp;edna</translation>
    </message>
    <message>
        <source>Zel Sedna Astrology describes the placement of the asteroid Sedna in your birth chart. This helps you face the gravest of problems and come out a winner. </source>
        <translation>Zel Astrologia de Sedna descreve a posição do asteroide Sedna no seu mapa astral. Isso ajuda você a enfrentar os problemas mais graves e sair por cima. </translation>
    </message>
    <message>
        <source>Sedna in your Chart is Placed in</source>
        <translation>No seu mapa astral, Sedna está em</translation>
    </message>
    <message>
        <source>Zel Vesta Astrology Sign</source>
        <translation>Zel Signo Astrológico de Vesta</translation>
    </message>
    <message>
        <source>Find My &amp;Vesta Astrology Sign</source>
        <translation>Descobrir meu signo de &amp;Vesta</translation>
    </message>
    <message>
        <source>Zel Vesta Astrology describes your characteristics based on the placement of Vesta in your birth chart. Vesta is an asteroid which describes our sexual drive and the areas in which we need to concentrate, so that we don&apos;t feel drained out and are ready for the battle of life</source>
        <translation>Zel Astrologia de Vesta descreve suas características com base na posição de Vesta no seu mapa astral. Vesta é um asteroide que descreve nosso impulso sexual e as áreas em que precisamos nos concentrar para não nos sentirmos esgotados e estarmos prontos para a batalha da vida</translation>
    </message>
    <message>
        <source>Vesta Astrology Sign</source>
        <translation>Signo de Vesta</translation>
    </message>
    <message>
        <source>Vesta is known as the Asteroid of Energy</source>
        <translation>Vesta é chamada de Asteroide da Energia</translation>
    </message>
    <message>
        <source>Vesta in your Chart is Placed in</source>
        <translation>No seu mapa astral, Vesta está em</translation>
    </message>
</context>
<context>
    <name>ExitScreen</name>
    <message>
        <source>Starloom Softwares, such as this can be created and maintained only with your support. The best way to support Starloom Board is to visit Starloom regularly and take part in the discussions and other activities on the board.</source>
        <translation>Programas Starloom como este só podem ser criados e mantidos com o seu apoio. A melhor forma de apoiar o fórum Starloom é visitar o Starloom com frequência e participar das discussões e de outras atividades do fórum.</translation>
    </message>
    <message>
        <source>Visit Starloom regularly. Support Starloom by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting Starloom</source>
        <translation>Visite o Starloom com frequência. Apoie o Starloom participando das discussões e de outras atividades. Estes programas não podem ser mantidos nem receber suporte sem as suas visitas frequentes ao Starloom</translation>
    </message>
    <message>
        <source>Starloom is a FREE online discussion forum for all things mystic. To help Starloom develop and maintain this software visit Starloom regularly.</source>
        <translation>O Starloom é um fórum online GRATUITO sobre tudo o que é místico. Para ajudar o Starloom a criar e manter este programa, visite o Starloom com frequência.</translation>
    </message>
    <message>
        <source>Starloom needs your help. All you need to do is visit Starloom regularly and take part in the various discussions and activites to help us maintain and develop more Starloom Softwares.</source>
        <translation>O Starloom precisa da sua ajuda. Basta visitar o Starloom com frequência e participar das várias discussões e atividades para nos ajudar a manter e criar mais programas Starloom.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Click Here To Visit Starloom Now</source>
        <translation>Clique e visite o Starloom agora</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Indique um amigo</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Por favor, digite seu nome</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Seu e-mail</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Por favor, informe seu e-mail</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Sua mensagem</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Por favor, digite sua mensagem</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nome do amigo</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Por favor, informe o nome do amigo</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>E-mail do amigo</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Por favor, informe o e-mail do amigo</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>O e-mail não pode conter espaços</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Por favor, informe e-mails diferentes</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Por favor, informe um e-mail válido</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>Indique um amigo &amp;já</translation>
    </message>
    <message>
        <source>Download Starloom Softwares</source>
        <translation>Baixe os programas Starloom</translation>
    </message>
    <message>
        <source>If you have enjoyed this software, try the other Starloom Softwares: a whole catalogue of astrology, psychic, tarot, numerology and occult programs is waiting for you.</source>
        <translation>Se você gostou deste software, experimente os outros programas Starloom: todo um catálogo de programas de astrologia, vidência, tarô, numerologia e ocultismo espera por você.</translation>
    </message>
    <message>
        <source>All the programs of the suite are simple, fun and informative. Try them, and share the experience with your friends and family. </source>
        <translation>Todos os programas da coleção são simples, divertidos e informativos. Experimente-os e divida a experiência com seus amigos e sua família. </translation>
    </message>
    <message>
        <source>Click Here To Visit Starloom Softwares</source>
        <translation>Conheça aqui os programas Starloom</translation>
    </message>
</context>
<context>
    <name>Hub</name>
    <message>
        <source>Visit Starloom</source>
        <translation>Visite o Starloom</translation>
    </message>
    <message>
        <source>Ceres Astrology</source>
        <translation>Astrologia de Ceres</translation>
    </message>
    <message>
        <source>Eris Astrology</source>
        <translation>Astrologia de Éris</translation>
    </message>
    <message>
        <source>Juno Astrology</source>
        <translation>Astrologia de Juno</translation>
    </message>
    <message>
        <source>Quaoar Astrology</source>
        <translation>Astrologia de Quaoar</translation>
    </message>
    <message>
        <source>Sedna Astrology</source>
        <translation>Astrologia de Sedna</translation>
    </message>
    <message>
        <source>Vesta Astrology</source>
        <translation>Astrologia de Vesta</translation>
    </message>
    <message>
        <source>Astrology programs</source>
        <translation>Programas de astrologia</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Boas-vindas</translation>
    </message>
    <message>
        <source>Welcome to Zelorion</source>
        <translation>Boas-vindas ao Zelorion</translation>
    </message>
    <message>
        <source>Asteroids have always played an important role in astrology. Know more about how they can affect your personality. The different programs can help you analyze yourself better.</source>
        <translation>Os asteroides sempre tiveram um papel importante na astrologia. Saiba mais sobre como eles podem influenciar sua personalidade. Os diferentes programas ajudam você a se conhecer melhor.</translation>
    </message>
    <message>
        <source>Zelorion includes the following programs</source>
        <translation>O Zelorion inclui os seguintes programas</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Ajuda &amp;online</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visite nosso site</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Procurar &amp;atualizações</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>&amp;Procurar atualizações</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Sobre o programa</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Doar</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>Ganhe dinheiro &amp;online</translation>
    </message>
</context>
<context>
    <name>Months</name>
    <message>
        <source>January</source>
        <translation>Janeiro</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Fevereiro</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Março</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Maio</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Junho</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Julho</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Setembro</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Outubro</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembro</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezembro</translation>
    </message>
</context>
<context>
    <name>Signs</name>
    <message>
        <source>Aries</source>
        <translation>Áries</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Touro</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Gêmeos</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Câncer</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Leão</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Virgem</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Libra</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Escorpião</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagitário</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricórnio</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Aquário</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Peixes</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Application is already running</source>
        <translation>O programa já está aberto</translation>
    </message>
    <message>
        <source>Cannot check whether the application is already running</source>
        <translation>Não é possível verificar se o programa já está aberto</translation>
    </message>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Pode haver uma atualização deste programa disponível<byte value="xd"/>Deseja procurar atualizações?</translation>
    </message>
</context>
<context>
    <name>Validation</name>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Por favor, digite seu nome</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Por favor, corrija o dia ou o mês!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Por favor, corrija o dia ou o mês !</translation>
    </message>
    <message>
        <source>Please Enter only Letters</source>
        <translation>Por favor, digite só letras</translation>
    </message>
    <message>
        <source>Letters beyond A to Z</source>
        <extracomment>Not a text to translate: the letters of your language beyond A to Z that names are written with, each once, as its capital, the way your language writes a name in capitals. German: A, O and U with diaeresis and the capital sharp s (U+1E9E). The name box takes each one typed as a capital or as a small letter, writes its capital, and refuses every other letter with &quot;Please Enter only Letters&quot;. Anything but letters in your text is left out. Where your language needs no letter beyond A to Z, leave the English text as it is.</extracomment>
        <translation>ÁÂÃÀÇÉÊÍÓÔÕÚ</translation>
    </message>
</context>
</TS>
