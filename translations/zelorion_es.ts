<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Zelorion is a collection of programs which relate the placement of asteroids in signs on the general personality of an individual. This consists of different asteroids like Chiron, Juno, Vesta, Eros &amp; Ceres. Zelorion is free software, yours to share and change under the GNU GPL version 3 or later.</source>
        <extracomment>The about window&apos;s text under the program&apos;s name and version, in a box of four lines. Chiron and Eros are other asteroids, named as your astrologers write them; &quot;&amp;&quot; here is a plain ampersand, not an access key (&quot;and&quot; is as good). GNU GPL stays as it is.</extracomment>
        <translation>Zelorion es una colección de programas que relacionan la posición de los asteroides en los signos con la personalidad de cada persona. Incluye asteroides como Quirón, Juno, Vesta, Eros y Ceres. Zelorion es software libre: puedes compartirlo y modificarlo según la GNU GPL, versión 3 o posterior.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The about window&apos;s button, which closes it: your desktop&apos;s OK.</extracomment>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>Advertising</name>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.Click Here for more info on co-branding.</source>
        <extracomment>A link at the bottom of some body windows, in a fixed box of a few lines: it opens the maker&apos;s page on putting a web site&apos;s own name and link in this program. &quot;&amp;&amp;&quot; shows one &quot;&amp;&quot;. &quot;Help&quot; is the menu of that name. The English has no blank after &quot;details.&quot;; write the sentences as your language does. A twin of this text, with four blanks before &quot;Click&quot;, stands in other body windows: the design has both. Translate both alike, each keeping its own spacing there.</extracomment>
        <translation>Tu marca en este programa.  Gana fidelidad y visitas para tu sitio. Pon aquí el nombre &amp;&amp;  enlace de tu sitio. Detalles en «Ayuda». Haz clic para saber más sobre la marca compartida.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <extracomment>The co-branding link again, as other body windows show it: four blanks before &quot;Click&quot; where the first has none. Translate it as the first, with the four blanks kept before the last sentence.</extracomment>
        <translation>Tu marca en este programa.  Gana fidelidad y visitas para tu sitio. Pon aquí el nombre &amp;&amp;  enlace de tu sitio. Detalles en «Ayuda».    Haz clic para saber más sobre la marca compartida.</translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. Visit Starloom Now</source>
        <extracomment>The banner link at the top of every body window: it opens the maker&apos;s forum (Starloom, a name kept as it is) in the web browser. One line of large bold text: keep it about as long as the English. The hub&apos;s banner says the same with &quot;Forum&quot; for &quot;Discussion Board&quot;: the design words them differently; both exist.</extracomment>
        <translation>El foro de debate místico más popular en internet. El mejor recurso para todo lo místico. Visita Starloom ahora</translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Forum. Best Resource For Everything Mystic. Visit Starloom Now</source>
        <extracomment>The banner link at the top of the hub, opening the maker&apos;s forum in the web browser. The body windows&apos; banner says the same with &quot;Discussion Board&quot;.</extracomment>
        <translation>El foro místico más popular en internet. El mejor recurso para todo lo místico. Visita Starloom ahora</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. </source>
        <extracomment>An offer to sell this program under a web site&apos;s own name. The hub and the body windows show it in one link with &quot;Click here for more details.&quot; after it, so keep the blank at its end; the about window shows it as text, with that call as a link below.</extracomment>
        <translation>Oportunidad de negocio desde casa. Crea tu propio negocio en internet y gana dinero en línea. Consigue este programa con la marca de tu web. </translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <extracomment>Follows the full-branding offer in the same link, or stands as a link of its own in the about window: it opens the page of that offer.</extracomment>
        <translation>Haz clic para más detalles.</translation>
    </message>
    <message>
        <source>Click here to visit Starloom</source>
        <extracomment>A link of the about window that opens the maker&apos;s home page; one short line.</extracomment>
        <translation>Haz clic para visitar Starloom</translation>
    </message>
</context>
<context>
    <name>Bodies</name>
    <message>
        <source>Ceres</source>
        <extracomment>The body&apos;s name as your language&apos;s astrologers write it. Never shown as a text: a screen reader reads it as the name of the body&apos;s icon in the hub.</extracomment>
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
        <extracomment>Button at the bottom of every body window (entry and reading): it closes that body&apos;s window only and returns to the hub; the program goes on. Your desktop&apos;s word for Close, not the one for quitting a program. The hub&apos;s own Exit (group &quot;Hub&quot;) ends the program. A narrow button: keep the word about as short as the English.</extracomment>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Caption left of the name box in a body&apos;s entry window (a person&apos;s name, the user&apos;s own). A screen reader names the box by it.</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date Of Birth</source>
        <extracomment>Bold caption left of the three lists (day, month, year) of the birth date, in a body&apos;s entry window. Little room: about as long as the English.</extracomment>
        <translation>Nacimiento</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The day of the month (1 to 31), not a whole date: caption over the list of days, and the list&apos;s name for a screen reader. A short word; the caption is centred over a narrow list.</extracomment>
        <translation>Día</translation>
    </message>
    <message>
        <source>Month</source>
        <extracomment>Caption over the list of months, and the list&apos;s name for a screen reader.</extracomment>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>Caption over the list of years, and the list&apos;s name for a screen reader.</extracomment>
        <translation>Año</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>Button of a body&apos;s reading window, and an item of its File menu: goes back to the entry window with the name and date still filled in.</extracomment>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The last item of a body window&apos;s File menu, under the find or Back item: like the window&apos;s Exit button, it closes that window only. Your desktop&apos;s word for a File menu&apos;s Close item, not its Quit. &quot;&amp;&quot; marks its key within the menu: not the other item&apos;s.</extracomment>
        <translation>Ce&amp;rrar</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>This is an idealistic combination and you shall be able to approach issues with a neutral attitude. You will have a sense of vision accompanied by imagination and innovativeness. You have a humane nature. But be careful not to make excuses when you are needed.</source>
        <extracomment>The paragraph a reading window shows under the sign when the body has no paragraph of its own for that sign (every body but Sedna).</extracomment>
        <translation>Es una combinación idealista: sabrás abordar los problemas con una actitud neutral. Tendrás visión de futuro, acompañada de imaginación y espíritu innovador. Tu naturaleza es humanitaria. Pero procura no poner excusas cuando te necesiten.</translation>
    </message>
    <message>
        <source>You show care through action and quick help. You protect the people you love and fight their battles for them. You feel cared for when others give you room to be independent and praise your courage.</source>
        <translation>Demuestras tu cariño con hechos y con ayuda rápida. Proteges a quienes quieres y libras sus batallas por ellos. Sientes que te cuidan cuando te dejan espacio para ser independiente y elogian tu valentía.</translation>
    </message>
    <message>
        <source>You nurture with good food, comfort and a steady presence. You are patient and loyal to those in your care. You feel cared for through physical affection, a calm home and the security of things that last.</source>
        <translation>Cuidas con buena comida, comodidad y una presencia constante. Eres paciente y leal con quienes están a tu cargo. Sientes que te cuidan con el afecto físico, un hogar tranquilo y la seguridad de lo que perdura.</translation>
    </message>
    <message>
        <source>You care for others by talking, listening and sharing ideas. You explain things with ease. You feel looked after when someone takes an interest in your thoughts and keeps up a lively conversation with you.</source>
        <translation>Cuidas a los demás hablando, escuchando y compartiendo ideas. Explicas las cosas con facilidad. Sientes que te cuidan cuando alguien se interesa por tus ideas y mantiene contigo una charla animada.</translation>
    </message>
    <message>
        <source>You are a born caregiver. You make your home a shelter for family and friends. You sense what people need before they ask. You feel cared for when you are needed and when your loved ones stay close.</source>
        <translation>Naciste para cuidar. Haces de tu hogar un refugio para tu familia y tus amigos. Intuyes lo que la gente necesita antes de que lo pida. Sientes que te cuidan cuando te necesitan y tus seres queridos están cerca.</translation>
    </message>
    <message>
        <source>You nurture with warmth, generosity and encouragement. You like to see others shine and you cheer them on. You feel cared for when you receive attention, loyalty and sincere thanks for what you give.</source>
        <translation>Cuidas con calidez, generosidad y aliento. Te gusta ver brillar a los demás y los animas. Sientes que te cuidan cuando recibes atención, lealtad y un agradecimiento sincero por lo que das.</translation>
    </message>
    <message>
        <source>You show love through practical help and attention to detail. You fix, organise and look after the health of others. You feel cared for when people notice your efforts and life around you runs in good order.</source>
        <translation>Demuestras tu amor con ayuda práctica y atención al detalle. Arreglas, organizas y velas por la salud de los demás. Sientes que te cuidan cuando valoran tus esfuerzos y todo a tu alrededor está en orden.</translation>
    </message>
    <message>
        <source>You care for others by keeping the peace and making things fair. You are gentle and considerate. You feel cared for in a harmonious partnership and a pleasant setting, where your kindness is returned.</source>
        <translation>Cuidas a los demás manteniendo la paz y buscando lo justo. Tu trato es suave y atento. Sientes que te cuidan en una relación armoniosa y un entorno agradable, donde tu amabilidad es correspondida.</translation>
    </message>
    <message>
        <source>Your care runs deep and you stand by people through their hardest times. You can be protective and possessive. You feel cared for when someone trusts you completely and shares their secrets with you.</source>
        <translation>Tu cariño es profundo y acompañas a la gente en sus peores momentos. Tu afecto puede ser protector y posesivo. Sientes que te cuidan cuando alguien confía plenamente en ti y te cuenta sus secretos.</translation>
    </message>
    <message>
        <source>You nurture by sharing wisdom, humour and hope. You encourage people to grow and explore. You feel cared for when you are given freedom, honest words and the chance to learn something new.</source>
        <translation>Cuidas compartiendo sabiduría, humor y esperanza. Animas a la gente a crecer y explorar. Sientes que te cuidan cuando te dan libertad, palabras sinceras y la ocasión de aprender algo nuevo.</translation>
    </message>
    <message>
        <source>You care by providing for others and teaching them responsibility. You build a secure future for those who depend on you. You feel cared for when your hard work is respected and your goals are reached.</source>
        <translation>Cuidas proveyendo a los demás y enseñándoles a ser responsables. Construyes un futuro seguro para quienes dependen de ti. Sientes que te cuidan cuando se respeta tu esfuerzo y alcanzas tus metas.</translation>
    </message>
    <message>
        <source>You are scared to get into relationships. Being with friends makes you feel happy.</source>
        <translation>Te da miedo comprometerte en una relación. Estar con tus amigos te hace feliz.</translation>
    </message>
    <message>
        <source>You nurture with compassion and selfless devotion. You feel the pain of others as your own and give without counting. You feel cared for through quiet understanding, music and gentle sympathy.</source>
        <translation>Cuidas con compasión y entrega desinteresada. Vives el dolor ajeno como propio y das sin medida. Sientes que te cuidan con una comprensión silenciosa, la música y una tierna empatía.</translation>
    </message>
    <message>
        <source>This signifies chaos and confusion. This has an effect based on position of different planets in your birth chart. The transformation can be good or bad. This has an effect on sex and occult. Good time to quit your addictions. This is the right time to understand your inner self and attain spiritual satisfaction. Be careful not to be greedy. <byte value="xd"/>
<byte value="xd"/>
This may also be a time for destruction if not controlled. Social cooperation is necessary for people to come out unhurt. Time for reorganization on a global scale.</source>
        <extracomment>Eris&apos;s reading. The two line breaks (carriage return and line feed, twice) begin its second paragraph: keep them where the English has them.</extracomment>
        <translation>Significa caos y confusión. Su efecto depende de la posición de los distintos planetas en tu carta natal. La transformación puede ser buena o mala. Influye en el sexo y en lo oculto. Es buen momento para dejar tus adicciones. Es el momento de comprender tu interior y alcanzar la plenitud espiritual. Cuida de no caer en la codicia. <byte value="xd"/>
<byte value="xd"/>
Si no se controla, también puede ser una época de destrucción. La cooperación social es necesaria para que todos salgan ilesos. Es hora de reorganizarse a escala mundial.</translation>
    </message>
    <message>
        <source>This brings a time of idealism and shared dreams. Old boundaries dissolve and people unite for common causes. Faith, art and compassion grow stronger. You may feel drawn to serve a higher purpose. Be careful of illusions and false leaders. Keep your ideals, but keep your judgement too.</source>
        <translation>Trae una época de idealismo y sueños compartidos. Caen las viejas fronteras y la gente se une por causas comunes. Crecen la fe, el arte y la compasión. Quizá sientas la llamada de un propósito superior. Cuidado con las ilusiones y los falsos líderes. Conserva tus ideales, pero también tu buen juicio.</translation>
    </message>
    <message>
        <source>You need a bold and energetic partner who loves a challenge. Your relationship is lively and full of passion. Give each other freedom and the bond stays strong.</source>
        <translation>Necesitas una pareja audaz y enérgica a quien le encanten los retos. Tu relación es viva y llena de pasión. Con libertad mutua, el vínculo se mantiene fuerte.</translation>
    </message>
    <message>
        <source>A loyal, patient and sensual partner suits you best. You seek a stable bond built on trust and comfort. Your match grows slowly but lasts for life.</source>
        <translation>Tu pareja ideal es leal, paciente y sensual. Buscas un vínculo estable basado en la confianza y el bienestar. Tu unión crece despacio, pero dura toda la vida.</translation>
    </message>
    <message>
        <source>You are drawn to a witty and talkative partner who keeps your mind busy. Your relationship thrives on conversation, variety and shared friends. Boredom is the only real danger.</source>
        <translation>Te atrae una pareja ingeniosa y conversadora que mantenga tu mente ocupada. Tu relación se nutre de charlas, variedad y amigos en común. El aburrimiento es el único peligro real.</translation>
    </message>
    <message>
        <source>A caring, home-loving partner is right for you. You want a bond that feels like family and gives you emotional security. Your match is tender and protective, though moods can run high.</source>
        <translation>Te conviene una pareja cariñosa y hogareña. Quieres un vínculo que se sienta como una familia y te dé seguridad emocional. Tu unión es tierna y protectora, aunque las emociones pueden desbordarse.</translation>
    </message>
    <message>
        <source>You want a proud, generous and admiring partner. Your relationship should feel like a celebration. You give great loyalty and expect to be treated like royalty in return.</source>
        <translation>Quieres una pareja orgullosa, generosa y que te admire. Tu relación debería ser una fiesta. Ofreces una gran lealtad y esperas, a cambio, que te traten como a la realeza.</translation>
    </message>
    <message>
        <source>A sensible, helpful and hard-working partner suits you. You show love through small daily services. Your match is practical and dependable, but try not to criticise too much.</source>
        <translation>Te conviene una pareja sensata, servicial y trabajadora. Demuestras tu amor con pequeños servicios diarios. Tu unión es práctica y fiable, pero procura no criticar demasiado.</translation>
    </message>
    <message>
        <source>You seek an equal partner with charm and good taste. Fairness and balance matter most in your union. Your relationship is graceful and sociable, and you both avoid open conflict.</source>
        <translation>Buscas una pareja de igual a igual, con encanto y buen gusto. La justicia y el equilibrio son lo esencial en tu unión. Tu relación es elegante y sociable, y ninguno de los dos busca el conflicto abierto.</translation>
    </message>
    <message>
        <source>An intense and brooding partner is the one for you.</source>
        <translation>Lo tuyo es una pareja intensa y taciturna.</translation>
    </message>
    <message>
        <source>A free-spirited, honest and adventurous partner is best for you. You like to travel and learn together. Your match needs space and shared ideals to last.</source>
        <translation>Lo mejor para ti es una pareja libre, sincera y aventurera. Te gusta viajar y aprender en compañía. Tu unión necesita espacio e ideales comunes para durar.</translation>
    </message>
    <message>
        <source>You look for a serious, ambitious and reliable partner. Your relationship is run like a firm, with clear goals and duties. It may start slowly but it grows stronger with time.</source>
        <translation>Buscas una pareja seria, ambiciosa y fiable. Tu relación funciona como una empresa, con metas y deberes claros. Quizá empiece despacio, pero se fortalece con el tiempo.</translation>
    </message>
    <message>
        <source>An unusual, independent partner who is also your best friend suits you. You want a meeting of minds rather than a set of rules. Your match is open and unconventional.</source>
        <translation>Te conviene una pareja original e independiente que sea también tu gran confidente. Buscas una sintonía de mentes, no un reglamento. Tu unión es abierta y poco convencional.</translation>
    </message>
    <message>
        <source>A gentle, romantic and sensitive partner is the one for you. You dream of a spiritual union. Your match is deeply devoted, but keep your feet on the ground.</source>
        <translation>Tu pareja ideal es dulce, romántica y sensible. Sueñas con una unión espiritual. Tu relación es de una entrega profunda, pero mantén los pies en la tierra.</translation>
    </message>
    <message>
        <source>Your intuition works through your sense of beauty and fairness. You pick up the moods of people around you with ease. Your generation seeks harmony and creates through partnership, art and design.</source>
        <translation>Tu intuición actúa a través de tu sentido de la belleza y la justicia. Captas con facilidad el ánimo de quienes te rodean. Tu generación busca la armonía y crea mediante la colaboración, el arte y el diseño.</translation>
    </message>
    <message>
        <source>You have strong psychic insight and sense what lies hidden. Your creativity comes from deep feeling. Your generation is intense and searching, and is not afraid to face the darker side of life.</source>
        <translation>Tienes una gran percepción psíquica e intuyes lo oculto. Tu creatividad nace de sentimientos profundos. Tu generación es intensa e inquisitiva, y no teme enfrentarse al lado más oscuro de la vida.</translation>
    </message>
    <message>
        <source>Your intuition shows you the bigger picture. You find inspiration in travel, faith and philosophy. Your generation is open-minded and restless, and looks for meaning beyond its own borders.</source>
        <translation>Tu intuición te muestra el panorama general. Encuentras inspiración en los viajes, la fe y la filosofía. Tu generación es abierta de mente e inquieta, y busca un sentido más allá de sus fronteras.</translation>
    </message>
    <message>
        <source>You will learn to overcome your fears. You will prosper in fields of teaching, education and communication. This will give rise to a significant happening in your life. You will learn to pursue your interests in life and attain satisfaction by achieving happiness in something that you have always wanted to do but never got around to doing it.</source>
        <translation>Aprenderás a superar tus miedos. Prosperarás en los campos de la enseñanza, la educación y la comunicación. Esto dará lugar a un acontecimiento importante en tu vida. Aprenderás a perseguir tus intereses y a encontrar la satisfacción al hallar la felicidad en algo que siempre quisiste hacer y nunca llegaste a emprender.</translation>
    </message>
    <message>
        <source>You will learn to face your fears about money and security. Great changes may shake the world around you, but you will hold your ground. Patience brings you lasting rewards. You will build something of value from the ruins of the old.</source>
        <translation>Aprenderás a afrontar tus miedos sobre el dinero y la seguridad. Grandes cambios pueden sacudir el mundo a tu alrededor, pero te mantendrás firme. La paciencia te traerá recompensas duraderas. Construirás algo valioso sobre las ruinas de lo viejo.</translation>
    </message>
    <message>
        <source>You put your energy into new ventures and tasks that need courage. You work best when you lead and can start things yourself. Guard against burning out early and leaving projects unfinished.</source>
        <translation>Pones tu energía en nuevas empresas y en tareas que requieren valor. Rindes más cuando lideras y puedes iniciar las cosas por tu cuenta. Evita agotarte antes de tiempo y dejar proyectos a medias.</translation>
    </message>
    <message>
        <source>You do well in steady work that produces something solid, such as building, finance or gardening. You keep going long after others stop. Guard against stubbornness and resistance to change.</source>
        <translation>Te va bien en trabajos estables que producen algo sólido, como la construcción, las finanzas o la jardinería. Sigues adelante mucho después de que otros paren. Evita la terquedad y la resistencia al cambio.</translation>
    </message>
    <message>
        <source>Your energy goes into writing, teaching, trading and every kind of communication. You can handle many tasks at once. Guard against scattering your strength over too many projects.</source>
        <translation>Tu energía se vuelca en la escritura, la enseñanza, el comercio y toda forma de comunicación. Puedes llevar muchas tareas a la vez. Evita dispersar tus fuerzas en demasiados proyectos.</translation>
    </message>
    <message>
        <source>You devote yourself to home, family and work that looks after people, such as nursing or catering. Guard against taking on the worries of everyone around you and neglecting your own needs.</source>
        <translation>Te dedicas al hogar, a la familia y a trabajos de cuidado, como la enfermería o la gastronomía. Evita cargar con las preocupaciones de todos los que te rodean y descuidar tus propias necesidades.</translation>
    </message>
    <message>
        <source>You shine in creative and leading roles where your work is seen. Performing, organising events and working with children suit you. Guard against pride and a need for constant praise.</source>
        <translation>Brillas en papeles creativos y de liderazgo donde tu trabajo se ve. Lo tuyo es actuar, organizar eventos y trabajar con niños. Evita el orgullo y la necesidad de elogios constantes.</translation>
    </message>
    <message>
        <source>You excel at careful, detailed work: research, health care, accounts and any task that needs precision. You serve with dedication. Guard against perfectionism and worry that drain your energy.</source>
        <translation>Destacas en el trabajo minucioso: investigación, salud, contabilidad y cualquier tarea que exija precisión. Sirves con dedicación. Evita el perfeccionismo y las preocupaciones que agotan tu energía.</translation>
    </message>
    <message>
        <source>You work best with a partner or in a team. Law, design, diplomacy and the arts suit your sense of balance. Guard against depending on others to finish what you start.</source>
        <translation>Rindes más en colaboración o en equipo. El derecho, el diseño, la diplomacia y el arte encajan con tu sentido del equilibrio. Evita depender de otros para acabar lo que empiezas.</translation>
    </message>
    <message>
        <source>You are drawn to deep and demanding tasks such as research, investigation, finance or healing. Your focus is intense. Guard against obsession and secrecy, which can wear you out.</source>
        <translation>Te atraen las tareas profundas y exigentes, como la investigación, las pesquisas, las finanzas o la sanación. Tu concentración es intensa. Evita la obsesión y el secretismo, que pueden agotarte.</translation>
    </message>
    <message>
        <source>Your energy goes into study, travel, teaching and causes you believe in. You do well in work that broadens minds. Guard against restlessness and promising more than you can deliver.</source>
        <translation>Tu energía se vuelca en el estudio, los viajes, la enseñanza y las causas en las que crees. Te va bien en trabajos que abren mentes. Evita la inquietud y prometer más de lo que puedes cumplir.</translation>
    </message>
    <message>
        <source>You are devoted to your career and climb step by step. Management and long-term projects suit you. Guard against working so hard that you forget rest, fun and the people close to you.</source>
        <translation>Te entregas a tu carrera y asciendes paso a paso. La gestión y los proyectos a largo plazo son lo tuyo. Evita trabajar tanto que olvides el descanso, la diversión y a tus seres queridos.</translation>
    </message>
    <message>
        <source>You do well in science, technology and group work for a better world. You like to work in your own original way. Guard against detachment and rebelling for its own sake.</source>
        <translation>Te va bien en la ciencia, la tecnología y el trabajo en grupo por un mundo mejor. Te gusta trabajar a tu manera, con originalidad. Evita el desapego y la rebeldía porque sí.</translation>
    </message>
    <message>
        <source>You give your energy to art, music, healing and helping those in need. Your work is inspired by feeling. Guard against confusion, escapism and letting others take advantage of your kindness.</source>
        <translation>Entregas tu energía al arte, la música, la sanación y la ayuda a quien lo necesita. Tu trabajo se inspira en el sentimiento. Evita la confusión, la evasión y que otros se aprovechen de tu bondad.</translation>
    </message>
    <message>
        <source>Zel Ceres Astrology</source>
        <extracomment>Title of Ceres&apos;s entry and reading windows, on their frames inside the hub. &quot;Zel&quot; is the name of the maker&apos;s line of programs: keep it as it is, first.</extracomment>
        <translation>Zel Astrología de Ceres</translation>
    </message>
    <message>
        <source>Find My &amp;Ceres Astrology Sign</source>
        <extracomment>The big button of Ceres&apos;s entry window, and the same item in its File menu: it finds the sign Ceres stood in on the birth date typed. &quot;&amp;&quot; marks the access key: a letter no other button, menu title or File menu item of that window has.</extracomment>
        <translation>Descubrir mi signo de &amp;Ceres</translation>
    </message>
    <message>
        <source>Zel Ceres Astrology describes your characteristics based on the placement of Ceres in your birth chart. Ceres is an asteroid which is responsible for the nurturing aspect of your personality. This sign describes how you nurture people and what makes you feel taken care of.</source>
        <extracomment>Text above the name box of Ceres&apos;s entry window, in a box of a few lines; a screen reader reads it as the window opens.</extracomment>
        <translation>Zel Astrología de Ceres describe tus rasgos según la posición de Ceres en tu carta natal. Ceres es un asteroide que rige la faceta maternal y protectora de tu personalidad. Este signo describe cómo cuidas a los demás y qué necesitas para sentir que te cuidan.</translation>
    </message>
    <message>
        <source>Ceres Astrology Sign</source>
        <extracomment>Caption on the frame of Ceres&apos;s reading, in its reading window, above the sign found: the sign that Ceres gives, as a title.</extracomment>
        <translation>Tu signo de Ceres</translation>
    </message>
    <message>
        <source>Ceres is known as  Mothering Asteroid</source>
        <extracomment>First line of Ceres&apos;s reading window, above the sign: Ceres&apos;s name in astrology, &quot;the mothering asteroid&quot;. The double blank and missing &quot;the&quot; are the English&apos;s own slips: write it as your language would.</extracomment>
        <translation>Ceres es el asteroide de la maternidad</translation>
    </message>
    <message>
        <source>Ceres in your Chart is Placed in</source>
        <extracomment>Line of Ceres&apos;s reading window: the sign&apos;s name (group &quot;Signs&quot;, as written there) follows it at once, in a label of its own, and a screen reader reads the line, then the sign. So the text must end where the sign&apos;s name can follow: where your language would put the sign before a verb (as Turkish does), word it so that the sign comes last (&quot;... in this sign:&quot;).</extracomment>
        <translation>En tu carta natal, Ceres está en</translation>
    </message>
    <message>
        <source>Zel Eris Astrology</source>
        <extracomment>Title of Eris&apos;s entry and reading windows, on their frames inside the hub. &quot;Zel&quot; is the name of the maker&apos;s line of programs: keep it as it is, first.</extracomment>
        <translation>Zel Astrología de Eris</translation>
    </message>
    <message>
        <source>Get My &amp;Eris Astrology Sign</source>
        <extracomment>The big button of Eris&apos;s entry window, and the same item in its File menu: it finds the sign Eris stood in on the birth date typed. &quot;&amp;&quot; marks the access key: a letter no other button, menu title or File menu item of that window has. (The English shares E with Exit here; give yours a letter of its own.)</extracomment>
        <translation>Obtener mi signo de &amp;Eris</translation>
    </message>
    <message>
        <source>Zel Eris Astrology describes the placement of the asteroid Eris or Xena in your birth chart. This helps you know more about your energy, material needs, discords, problems, disputes and quarrels.</source>
        <extracomment>Text above the name box of Eris&apos;s entry window, in a box of a few lines; a screen reader reads it as the window opens.</extracomment>
        <translation>Zel Astrología de Eris describe la posición del asteroide Eris, o Xena, en tu carta natal. Te ayuda a conocer mejor tu energía, tus necesidades materiales, tus discordias, problemas, disputas y peleas.</translation>
    </message>
    <message>
        <source>Xena/Eris in your Chart is Placed in</source>
        <extracomment>Line of Eris&apos;s reading window: the sign&apos;s name (group &quot;Signs&quot;, as written there) follows it at once, in a label of its own, and a screen reader reads the line, then the sign. So the text must end where the sign&apos;s name can follow: where your language would put the sign before a verb (as Turkish does), word it so that the sign comes last (&quot;... in this sign:&quot;). Xena is an old nickname of Eris: keep both, with the slash.</extracomment>
        <translation>En tu carta natal, Xena/Eris está en</translation>
    </message>
    <message>
        <source>Zel Juno Astrology</source>
        <extracomment>Title of Juno&apos;s entry and reading windows, on their frames inside the hub. &quot;Zel&quot; is the name of the maker&apos;s line of programs: keep it as it is, first.</extracomment>
        <translation>Zel Astrología de Juno</translation>
    </message>
    <message>
        <source>Find My &amp;Juno Astrology Sign</source>
        <extracomment>The big button of Juno&apos;s entry window, and the same item in its File menu: it finds the sign Juno stood in on the birth date typed. &quot;&amp;&quot; marks the access key: a letter no other button, menu title or File menu item of that window has.</extracomment>
        <translation>Descubrir mi signo de &amp;Juno</translation>
    </message>
    <message>
        <source>Zel Juno Astrology describes your characteristics based on the placement of Juno in your birth chart. Juno is an asteroid which is considered to be responsible for your long lasting relationships, romantic as well as business. This sign helps identify yourself and the kind of partner who would best suit you in a relationship</source>
        <extracomment>Text above the name box of Juno&apos;s entry window, in a box of a few lines; a screen reader reads it as the window opens.</extracomment>
        <translation>Zel Astrología de Juno describe tus rasgos según la posición de Juno en tu carta natal. Juno es un asteroide al que se atribuyen tus relaciones duraderas, tanto sentimentales como de negocios. Este signo te ayuda a conocerte y a saber qué pareja te conviene más en una relación.</translation>
    </message>
    <message>
        <source>Juno Astrology Sign</source>
        <extracomment>Caption on the frame of Juno&apos;s reading, in its reading window, above the sign found.</extracomment>
        <translation>Tu signo de Juno</translation>
    </message>
    <message>
        <source>Juno is known as the Soulmate Asteroid</source>
        <extracomment>First line of Juno&apos;s reading window, above the sign: Juno&apos;s name in astrology, the asteroid of soulmates (the partner one is meant for).</extracomment>
        <translation>Juno es el asteroide del alma gemela</translation>
    </message>
    <message>
        <source>Juno in your Chart is Placed in</source>
        <extracomment>Line of Juno&apos;s reading window: the sign&apos;s name (group &quot;Signs&quot;, as written there) follows it at once, in a label of its own, and a screen reader reads the line, then the sign. So the text must end where the sign&apos;s name can follow: where your language would put the sign before a verb (as Turkish does), word it so that the sign comes last (&quot;... in this sign:&quot;).</extracomment>
        <translation>En tu carta natal, Juno está en</translation>
    </message>
    <message>
        <source>Zel Quaoar Astrology</source>
        <extracomment>Title of Quaoar&apos;s entry and reading windows, on their frames inside the hub. &quot;Zel&quot; is the name of the maker&apos;s line of programs: keep it as it is, first.</extracomment>
        <translation>Zel Astrología de Quaoar</translation>
    </message>
    <message>
        <source>Find My &amp;Quaoar Astrology Sign</source>
        <extracomment>The big button of Quaoar&apos;s entry window, and the same item in its File menu: it finds the sign Quaoar stood in on the birth date typed. &quot;&amp;&quot; marks the access key: a letter no other button, menu title or File menu item of that window has.</extracomment>
        <translation>Descubrir mi signo de &amp;Quaoar</translation>
    </message>
    <message>
        <source>Zel Quaoar Astrology describes the placement of the asteroid Quaoar in your birth chart. This helps you know more about the creative, psychic and intuitive side of your inner self.</source>
        <extracomment>Text above the name box of Quaoar&apos;s entry window, in a box of a few lines; a screen reader reads it as the window opens.</extracomment>
        <translation>Zel Astrología de Quaoar describe la posición del asteroide Quaoar en tu carta natal. Te ayuda a conocer mejor la faceta creativa, psíquica e intuitiva de tu yo interior.</translation>
    </message>
    <message>
        <source>Quaoar in your Chart is Placed in</source>
        <extracomment>Line of Quaoar&apos;s reading window: the sign&apos;s name (group &quot;Signs&quot;, as written there) follows it at once, in a label of its own, and a screen reader reads the line, then the sign. So the text must end where the sign&apos;s name can follow: where your language would put the sign before a verb (as Turkish does), word it so that the sign comes last (&quot;... in this sign:&quot;).</extracomment>
        <translation>En tu carta natal, Quaoar está en</translation>
    </message>
    <message>
        <source>Zel Sedna Astrology</source>
        <extracomment>Title of Sedna&apos;s entry and reading windows, on their frames inside the hub. &quot;Zel&quot; is the name of the maker&apos;s line of programs: keep it as it is, first.</extracomment>
        <translation>Zel Astrología de Sedna</translation>
    </message>
    <message>
        <source>Find My &amp;Sedna Astrology Sign</source>
        <extracomment>The big button of Sedna&apos;s entry window, and the same item in its File menu: it finds the sign Sedna stood in on the birth date typed. &quot;&amp;&quot; marks the access key: a letter no other button, menu title or File menu item of that window has.</extracomment>
        <translation>Descubrir mi signo de S&amp;edna</translation>
    </message>
    <message>
        <source>Zel Sedna Astrology describes the placement of the asteroid Sedna in your birth chart. This helps you face the gravest of problems and come out a winner. </source>
        <extracomment>Text above the name box of Sedna&apos;s entry window; a screen reader reads it as the window opens. &quot;Come out a winner&quot;: overcome those problems, not win a contest.</extracomment>
        <translation>Zel Astrología de Sedna describe la posición del asteroide Sedna en tu carta natal. Te ayuda a afrontar los problemas más graves y salir victorioso. </translation>
    </message>
    <message>
        <source>Sedna in your Chart is Placed in</source>
        <extracomment>Line of Sedna&apos;s reading window: the sign&apos;s name (group &quot;Signs&quot;, as written there) follows it at once, in a label of its own, and a screen reader reads the line, then the sign. So the text must end where the sign&apos;s name can follow: where your language would put the sign before a verb (as Turkish does), word it so that the sign comes last (&quot;... in this sign:&quot;).</extracomment>
        <translation>En tu carta natal, Sedna está en</translation>
    </message>
    <message>
        <source>Zel Vesta Astrology Sign</source>
        <extracomment>Title of Vesta&apos;s entry and reading windows, on their frames inside the hub. &quot;Zel&quot; is the name of the maker&apos;s line of programs: keep it as it is, first.</extracomment>
        <translation>Zel Signo astrológico de Vesta</translation>
    </message>
    <message>
        <source>Find My &amp;Vesta Astrology Sign</source>
        <extracomment>The big button of Vesta&apos;s entry window, and the same item in its File menu: it finds the sign Vesta stood in on the birth date typed. &quot;&amp;&quot; marks the access key: a letter no other button, menu title or File menu item of that window has.</extracomment>
        <translation>Descubrir mi signo de &amp;Vesta</translation>
    </message>
    <message>
        <source>Zel Vesta Astrology describes your characteristics based on the placement of Vesta in your birth chart. Vesta is an asteroid which describes our sexual drive and the areas in which we need to concentrate, so that we don&apos;t feel drained out and are ready for the battle of life</source>
        <extracomment>Text above the name box of Vesta&apos;s entry window, in a box of a few lines; a screen reader reads it as the window opens.</extracomment>
        <translation>Zel Astrología de Vesta describe tus rasgos según la posición de Vesta en tu carta natal. Vesta es un asteroide que describe nuestro impulso sexual y las áreas en las que debemos concentrarnos para no sentirnos agotados y estar listos para la batalla de la vida.</translation>
    </message>
    <message>
        <source>Vesta Astrology Sign</source>
        <extracomment>Caption on the frame of Vesta&apos;s reading, in its reading window, above the sign found.</extracomment>
        <translation>Tu signo de Vesta</translation>
    </message>
    <message>
        <source>Vesta is known as the Asteroid of Energy</source>
        <extracomment>First line of Vesta&apos;s reading window, above the sign: Vesta&apos;s name in astrology.</extracomment>
        <translation>Vesta es el asteroide de la energía</translation>
    </message>
    <message>
        <source>Vesta in your Chart is Placed in</source>
        <extracomment>Line of Vesta&apos;s reading window: the sign&apos;s name (group &quot;Signs&quot;, as written there) follows it at once, in a label of its own, and a screen reader reads the line, then the sign. So the text must end where the sign&apos;s name can follow: where your language would put the sign before a verb (as Turkish does), word it so that the sign comes last (&quot;... in this sign:&quot;).</extracomment>
        <translation>En tu carta natal, Vesta está en</translation>
    </message>
</context>
<context>
    <name>ExitScreen</name>
    <message>
        <source>Starloom Softwares, such as this can be created and maintained only with your support. The best way to support Starloom Board is to visit Starloom regularly and take part in the discussions and other activities on the board.</source>
        <extracomment>The exit screen, shown as the program ends, opens with one of four messages drawn at random, in large bold type in a box of four or five lines; a screen reader reads it as the screen opens. Starloom is the maker&apos;s forum; &quot;Softwares&quot; is the English&apos;s own quirk: write your language&apos;s plural of programs. Keep about the English length.</extracomment>
        <translation>Los programas de Starloom como este solo pueden crearse y mantenerse con tu apoyo. La mejor forma de apoyar el foro de Starloom es visitar Starloom a menudo y participar en los debates y demás actividades del foro.</translation>
    </message>
    <message>
        <source>Visit Starloom regularly. Support Starloom by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting Starloom</source>
        <translation>Visita Starloom a menudo. Apoya a Starloom participando en los debates y demás actividades. Estos programas no pueden mantenerse sin tus visitas habituales a Starloom.</translation>
    </message>
    <message>
        <source>Starloom is a FREE online discussion forum for all things mystic. To help Starloom develop and maintain this software visit Starloom regularly.</source>
        <translation>Starloom es un foro en línea GRATUITO sobre todo lo místico. Para ayudar a Starloom a desarrollar y mantener este programa, visítalo a menudo.</translation>
    </message>
    <message>
        <source>Starloom needs your help. All you need to do is visit Starloom regularly and take part in the various discussions and activites to help us maintain and develop more Starloom Softwares.</source>
        <translation>Starloom necesita tu ayuda. Solo tienes que visitar Starloom a menudo y participar en sus debates y actividades para ayudarnos a mantener y crear más programas de Starloom.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The exit screen&apos;s button: it closes the screen and so ends the program. Your desktop&apos;s word for quitting (as File &gt; Exit in the group &quot;Menus&quot;). A small button.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Click Here To Visit Starloom Now</source>
        <extracomment>A check box that works as a link: ticking it opens the maker&apos;s forum in the web browser. One line of large text.</extracomment>
        <translation>Haz clic y visita Starloom ahora</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <extracomment>Title of the exit screen&apos;s framed form that sends a recommendation of the program to a friend&apos;s e-mail address.</extracomment>
        <translation>Recomiéndanos a un amigo</translation>
    </message>
    <message>
        <source>Your Name</source>
        <extracomment>A field of the refer-a-friend form shows this text, grey, until something is typed in it; a screen reader names the field by it. The narrow field shows one short line.</extracomment>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <extracomment>Message box shown when the form is sent with that field empty. The same English in the group &quot;Validation&quot; is the body windows&apos; message for an empty name box.</extracomment>
        <translation>Escribe tu nombre</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <extracomment>Grey text inside the field for the user&apos;s own e-mail address, and its name for a screen reader. One short line.</extracomment>
        <translation>Tu dirección de correo</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <extracomment>Message box: the user&apos;s e-mail address is missing.</extracomment>
        <translation>Escribe tu dirección de correo</translation>
    </message>
    <message>
        <source>Your Message</source>
        <extracomment>A field of the form that lies outside its frame and is never seen; a screen reader may still name it by this text.</extracomment>
        <translation>Tu mensaje</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Escribe tu mensaje</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <extracomment>Grey text inside the field for the friend&apos;s name, and its name for a screen reader. One short line.</extracomment>
        <translation>Nombre de tu amigo</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <extracomment>Message box: the friend&apos;s name is missing.</extracomment>
        <translation>Escribe el nombre de tu amigo</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <extracomment>Grey text inside the field for the friend&apos;s e-mail address, and its name for a screen reader. One short line.</extracomment>
        <translation>Correo de tu amigo</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <extracomment>Message box: the friend&apos;s e-mail address is missing.</extracomment>
        <translation>Escribe la dirección de correo de tu amigo</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <extracomment>Message box shown as soon as a blank is typed or pasted into an e-mail address field of the form (the blank is left out).</extracomment>
        <translation>La dirección de correo no admite espacios</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <extracomment>Message box: the user&apos;s and the friend&apos;s e-mail addresses are the same; it asks for two different addresses (not two e-mail messages).</extracomment>
        <translation>Escribe dos direcciones de correo distintas</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <extracomment>Message box when the form is sent with an e-mail address that lacks &quot;@&quot; or a dot; it asks for one valid address.</extracomment>
        <translation>Escribe una dirección de correo válida</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <extracomment>The form&apos;s button that sends the recommendation to the friend. A narrow button of one line.</extracomment>
        <translation>&amp;Recomendar ahora</translation>
    </message>
    <message>
        <source>Download Starloom Softwares</source>
        <extracomment>Title of the exit screen&apos;s right-hand frame, which invites the user to download the maker&apos;s other programs. One line over a narrow frame. &quot;Softwares&quot; is the English&apos;s own quirk.</extracomment>
        <translation>Descarga programas Starloom</translation>
    </message>
    <message>
        <source>If you have enjoyed this software, try the other Starloom Softwares: a whole catalogue of astrology, psychic, tarot, numerology and occult programs is waiting for you.</source>
        <extracomment>The first paragraph of the right-hand frame, in a narrow column of large type.</extracomment>
        <translation>Si te ha gustado este programa, prueba los demás programas de Starloom: te espera todo un catálogo de astrología, videncia, tarot, numerología y ocultismo.</translation>
    </message>
    <message>
        <source>All the programs of the suite are simple, fun and informative. Try them, and share the experience with your friends and family. </source>
        <extracomment>The frame&apos;s second paragraph, below the first; keep the blank at its end.</extracomment>
        <translation>Todos los programas de la serie son sencillos, amenos e informativos. Pruébalos y comparte la experiencia con tus amigos y familia. </translation>
    </message>
    <message>
        <source>Click Here To Visit Starloom Softwares</source>
        <extracomment>The link at the foot of the right-hand frame: opens the maker&apos;s page of programs in the web browser. One line of a narrow frame: keep it about as long as the English.</extracomment>
        <translation>Visita los programas de Starloom</translation>
    </message>
</context>
<context>
    <name>Hub</name>
    <message>
        <source>Visit Starloom</source>
        <extracomment>Never shown: what a screen reader calls the hub&apos;s top strip, which opens the maker&apos;s forum (Starloom) in the web browser when clicked. A short call to visit it.</extracomment>
        <translation>Visitar Starloom</translation>
    </message>
    <message>
        <source>Ceres Astrology</source>
        <extracomment>A button of the hub&apos;s grid that opens the body&apos;s window; the same text is a line of the list below the grid. The body&apos;s name as your astrologers write it. The six buttons are narrow: keep each about as long as the English.</extracomment>
        <translation>Astrología de Ceres</translation>
    </message>
    <message>
        <source>Eris Astrology</source>
        <translation>Astrología de Eris</translation>
    </message>
    <message>
        <source>Juno Astrology</source>
        <translation>Astrología de Juno</translation>
    </message>
    <message>
        <source>Quaoar Astrology</source>
        <translation>Astrología de Quaoar</translation>
    </message>
    <message>
        <source>Sedna Astrology</source>
        <translation>Astrología de Sedna</translation>
    </message>
    <message>
        <source>Vesta Astrology</source>
        <translation>Astrología de Vesta</translation>
    </message>
    <message>
        <source>Astrology programs</source>
        <extracomment>Never shown: what a screen reader calls the group of the hub&apos;s six buttons, each of which opens one body&apos;s program.</extracomment>
        <translation>Programas de astrología</translation>
    </message>
    <message>
        <source>Welcome</source>
        <extracomment>Never shown: the name a screen reader reads for the hub&apos;s black welcome panel. A noun naming a panel (&quot;Welcome&quot; as a title, as a welcome page is named), not a greeting said to someone.</extracomment>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>Welcome to Zelorion</source>
        <extracomment>The first line of the hub&apos;s welcome panel, a greeting in large bold letters.</extracomment>
        <translation>Te damos la bienvenida a Zelorion</translation>
    </message>
    <message>
        <source>Asteroids have always played an important role in astrology. Know more about how they can affect your personality. The different programs can help you analyze yourself better.</source>
        <extracomment>The welcome panel&apos;s paragraph, wrapped and centred in a box of four lines.</extracomment>
        <translation>Los asteroides siempre han desempeñado un papel importante en la astrología. Descubre cómo pueden influir en tu personalidad. Los distintos programas te ayudarán a conocerte mejor.</translation>
    </message>
    <message>
        <source>Zelorion includes the following programs</source>
        <extracomment>Line of the welcome panel above the list of the six bodies&apos; programs; no colon follows it in the design.</extracomment>
        <translation>Zelorion incluye estos programas</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>The hub&apos;s button at the bottom right: it ends the program (after the exit screen). Your desktop&apos;s word for quitting a program. A narrow button.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <extracomment>The File menu&apos;s title on the menu bar of every window: the word your desktop uses for its File menu. &quot;&amp;&quot; marks the access key (Alt and that letter): one letter, not shared with another title of the menu bar or another button of the window.</extracomment>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The hub&apos;s File menu&apos;s one item: it ends the program (the exit screen shows first). Your desktop&apos;s word for a File menu&apos;s Quit item. A body window&apos;s File menu has an item of the same English that closes that window only (group &quot;BodyWindows&quot;); the exit screen&apos;s button, in the group &quot;ExitScreen&quot;, has it too, and ends the program.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The Help menu&apos;s title on the menu bar: your desktop&apos;s usual word for it.</extracomment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <extracomment>Help menu item: opens the program&apos;s help pages in the web browser.</extracomment>
        <translation>Ayuda en &amp;línea</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <extracomment>Help menu item: opens the maker&apos;s home page in the web browser.</extracomment>
        <translation>&amp;Visítanos en línea</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <extracomment>Help menu item of the hub and the entry windows: opens the download page in the web browser. The same text with its access key on &quot;C&quot; stands in the reading windows&apos; Help menu; both exist because the windows mark different letters. Translate both alike, but for where &quot;&amp;&quot; stands.</extracomment>
        <translation>Buscar &amp;actualizaciones</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <extracomment>The reading windows&apos; Help menu item, the one above but with its access key on the first letter (the design marks C here, U in the other windows). Same words as the other.</extracomment>
        <translation>&amp;Buscar actualizaciones</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <extracomment>Help menu item: opens the about window (the program&apos;s name, version and licence).</extracomment>
        <translation>Acerca del &amp;programa</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <extracomment>A title on the menu bar that is no menu: choosing it opens the maker&apos;s donation page in the web browser. A verb or a call to give, as a menu title (KDE: &quot;Donate&quot;).</extracomment>
        <translation>&amp;Donar</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <extracomment>A title on the menu bar that is no menu, shown dimmed: it never opens anything. It offers the maker&apos;s scheme to earn money with a web site of your own.</extracomment>
        <translation>&amp;Ganar dinero en línea</translation>
    </message>
</context>
<context>
    <name>Months</name>
    <message>
        <source>January</source>
        <extracomment>An item of the month list in a body&apos;s entry window, between the day list and the year list; a screen reader reads it as the list&apos;s value. Write the months as your language writes them in a date or a list: with a small letter where it does (French, Spanish, Portuguese), a capital where it does (German). The list hands the program the English month whatever it shows.</extracomment>
        <translation>enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <extracomment>The month, an item of the month list: not the verb.</extracomment>
        <translation>mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>diciembre</translation>
    </message>
</context>
<context>
    <name>Signs</name>
    <message>
        <source>Aries</source>
        <extracomment>The signs of the zodiac, as your language&apos;s astrologers name them. A reading window shows the sign found in a label of its own right after the placement line (&quot;Ceres in your Chart is Placed in&quot;), and a screen reader reads them one after the other: the sign&apos;s name as it stands alone, in the form that can follow that line.</extracomment>
        <translation>Aries</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Tauro</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Géminis</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cáncer</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Leo</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Virgo</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Libra</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Escorpio</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagitario</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricornio</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Acuario</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Piscis</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Application is already running</source>
        <extracomment>Message box at start when the program is already open: this second copy then ends.</extracomment>
        <translation>El programa ya está abierto</translation>
    </message>
    <message>
        <source>Cannot check whether the application is already running</source>
        <extracomment>Message box at start when the program cannot tell whether another copy of it is open; this one goes on.</extracomment>
        <translation>No se puede comprobar si el programa ya está abierto</translation>
    </message>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <extracomment>A question in a message box at start, answered with Yes or No; Yes opens the download page. The carriage return between the two sentences breaks the line there: keep it. The first sentence has no full stop in the English; give it the mark your language wants.</extracomment>
        <translation>Puede que haya una actualización de este programa.<byte value="xd"/>¿Quieres comprobarlo?</translation>
    </message>
</context>
<context>
    <name>Validation</name>
    <message>
        <source>Please Enter Your Name</source>
        <extracomment>Message box when the find button of a body&apos;s entry window is pressed with the name box empty. The exit screen&apos;s form (group &quot;ExitScreen&quot;) has the same English.</extracomment>
        <translation>Escribe tu nombre</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <extracomment>Message box when the birth date picked does not exist (the 29th, 30th or 31st of a February that lacks it). &quot;Date&quot; is the day of the month. The 31st of a thirty-day month has its own message, the same words with a blank before &quot;!&quot;: the design has both. The blank is the English&apos;s quirk, not a rule: write both messages as your language writes an exclamation (French: a narrow no-break space, U+202F, before &quot;!&quot;).</extracomment>
        <translation>¡Elige un día o un mes válido!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <extracomment>Message box when the 31st of a month of thirty days is picked. The same words as the message for a day February lacks, but for the blank before &quot;!&quot;: the design has both messages. Write it as your language writes an exclamation, not with the English blank (French: U+202F before &quot;!&quot;); it may then read exactly as the other.</extracomment>
        <translation>¡Elige un día o un mes válido!</translation>
    </message>
    <message>
        <source>Please Enter only Letters</source>
        <extracomment>Message box when the name box of a body&apos;s entry window refuses a key or a paste that is no letter or blank. Shown once per key: keep it short.</extracomment>
        <translation>Escribe solo letras</translation>
    </message>
</context>
</TS>
