#include "engine/catalogue.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/texts.h"

namespace zel {
namespace {

using S = ZodiacSign;

// The paragraph every body but Sedna shows while it has no sign.
//: The paragraph a reading window shows under the sign when the body has no paragraph of
//: its own for that sign (every body but Sedna).
constexpr std::string_view kSharedDefault = ZEL_TEXT(
    "Catalogue",
    "This is an idealistic combination and you shall be able to approach issues with a neutral "
    "attitude. You will have a sense of vision accompanied by imagination and innovativeness. You "
    "have a humane nature. But be careful not to make excuses when you are needed.");

// ---------------------------------------------------------------- Ceres

constexpr std::array kCeresParagraphs = {
    Interpretation{
        S::Aries,
        ZEL_TEXT("Catalogue",
                 "You show care through action and quick help. You protect the people you love and "
                 "fight their battles for them. You feel cared for when others give you room to be "
                 "independent and praise your courage."),
    },
    Interpretation{
        S::Taurus,
        ZEL_TEXT("Catalogue",
                 "You nurture with good food, comfort and a steady presence. You are patient and "
                 "loyal to those in your care. You feel cared for through physical affection, a "
                 "calm home and the security of things that last."),
    },
    Interpretation{
        S::Gemini,
        ZEL_TEXT("Catalogue",
                 "You care for others by talking, listening and sharing ideas. You explain things "
                 "with ease. You feel looked after when someone takes an interest in your thoughts "
                 "and keeps up a lively conversation with you."),
    },
    Interpretation{
        S::Cancer,
        ZEL_TEXT("Catalogue",
                 "You are a born caregiver. You make your home a shelter for family and friends. "
                 "You sense what people need before they ask. You feel cared for when you are "
                 "needed and when your loved ones stay close."),
    },
    Interpretation{
        S::Leo,
        ZEL_TEXT("Catalogue",
                 "You nurture with warmth, generosity and encouragement. You like to see others "
                 "shine and you cheer them on. You feel cared for when you receive attention, "
                 "loyalty and sincere thanks for what you give."),
    },
    Interpretation{
        S::Virgo,
        ZEL_TEXT("Catalogue",
                 "You show love through practical help and attention to detail. You fix, organise "
                 "and look after the health of others. You feel cared for when people notice your "
                 "efforts and life around you runs in good order."),
    },
    Interpretation{
        S::Libra,
        ZEL_TEXT("Catalogue",
                 "You care for others by keeping the peace and making things fair. You are gentle "
                 "and considerate. You feel cared for in a harmonious partnership and a pleasant "
                 "setting, where your kindness is returned."),
    },
    Interpretation{
        S::Scorpio,
        ZEL_TEXT("Catalogue",
                 "Your care runs deep and you stand by people through their hardest times. You can "
                 "be protective and possessive. You feel cared for when someone trusts you "
                 "completely and shares their secrets with you."),
    },
    Interpretation{
        S::Sagittarius,
        ZEL_TEXT("Catalogue",
                 "You nurture by sharing wisdom, humour and hope. You encourage people to grow and "
                 "explore. You feel cared for when you are given freedom, honest words and the "
                 "chance to learn something new."),
    },
    Interpretation{
        S::Capricorn,
        ZEL_TEXT("Catalogue",
                 "You care by providing for others and teaching them responsibility. You build a "
                 "secure future for those who depend on you. You feel cared for when your hard "
                 "work is respected and your goals are reached."),
    },
    Interpretation{
        S::Aquarius,
        ZEL_TEXT(
            "Catalogue",
            "You are scared to get into relationships. Being with friends makes you feel happy."),
    },
    Interpretation{
        S::Pisces,
        ZEL_TEXT("Catalogue",
                 "You nurture with compassion and selfless devotion. You feel the pain of others "
                 "as your own and give without counting. You feel cared for through quiet "
                 "understanding, music and gentle sympathy."),
    },
};

// ---------------------------------------------------------------- Eris

constexpr std::array kErisParagraphs = {
    Interpretation{
        S::Aries,
        //: Eris's reading. The two line breaks (carriage return and line feed, twice) begin
        //: its second paragraph: keep them where the English has them.
        ZEL_TEXT("Catalogue",
                 "This signifies chaos and confusion. This has an effect based on position of "
                 "different planets in your birth chart. The transformation can be good or bad. "
                 "This has an effect on sex and occult. Good time to quit your addictions. This is "
                 "the right time to understand your inner self and attain spiritual satisfaction. "
                 "Be careful not to be greedy. \r\n\r\nThis may also be a time for destruction if "
                 "not controlled. Social cooperation is necessary for people to come out unhurt. "
                 "Time for reorganization on a global scale."),
    },
    Interpretation{
        S::Pisces,
        ZEL_TEXT("Catalogue",
                 "This brings a time of idealism and shared dreams. Old boundaries dissolve and "
                 "people unite for common causes. Faith, art and compassion grow stronger. You may "
                 "feel drawn to serve a higher purpose. Be careful of illusions and false leaders. "
                 "Keep your ideals, but keep your judgement too."),
    },
};

// ---------------------------------------------------------------- Juno

constexpr std::array kJunoParagraphs = {
    Interpretation{
        S::Aries,
        ZEL_TEXT(
            "Catalogue",
            "You need a bold and energetic partner who loves a challenge. Your relationship is "
            "lively and full of passion. Give each other freedom and the bond stays strong."),
    },
    Interpretation{
        S::Taurus,
        ZEL_TEXT("Catalogue",
                 "A loyal, patient and sensual partner suits you best. You seek a stable bond "
                 "built on trust and comfort. Your match grows slowly but lasts for life."),
    },
    Interpretation{
        S::Gemini,
        ZEL_TEXT("Catalogue",
                 "You are drawn to a witty and talkative partner who keeps your mind busy. Your "
                 "relationship thrives on conversation, variety and shared friends. Boredom is the "
                 "only real danger."),
    },
    Interpretation{
        S::Cancer,
        ZEL_TEXT("Catalogue",
                 "A caring, home-loving partner is right for you. You want a bond that feels like "
                 "family and gives you emotional security. Your match is tender and protective, "
                 "though moods can run high."),
    },
    Interpretation{
        S::Leo,
        ZEL_TEXT(
            "Catalogue",
            "You want a proud, generous and admiring partner. Your relationship should feel like a "
            "celebration. You give great loyalty and expect to be treated like royalty in return."),
    },
    Interpretation{
        S::Virgo,
        ZEL_TEXT("Catalogue",
                 "A sensible, helpful and hard-working partner suits you. You show love through "
                 "small daily services. Your match is practical and dependable, but try not to "
                 "criticise too much."),
    },
    Interpretation{
        S::Libra,
        ZEL_TEXT("Catalogue",
                 "You seek an equal partner with charm and good taste. Fairness and balance matter "
                 "most in your union. Your relationship is graceful and sociable, and you both "
                 "avoid open conflict."),
    },
    Interpretation{
        S::Scorpio,
        ZEL_TEXT("Catalogue", "An intense and brooding partner is the one for you."),
    },
    Interpretation{
        S::Sagittarius,
        ZEL_TEXT("Catalogue",
                 "A free-spirited, honest and adventurous partner is best for you. You like to "
                 "travel and learn together. Your match needs space and shared ideals to last."),
    },
    Interpretation{
        S::Capricorn,
        ZEL_TEXT("Catalogue",
                 "You look for a serious, ambitious and reliable partner. Your relationship is run "
                 "like a firm, with clear goals and duties. It may start slowly but it grows "
                 "stronger with time."),
    },
    Interpretation{
        S::Aquarius,
        ZEL_TEXT(
            "Catalogue",
            "An unusual, independent partner who is also your best friend suits you. You want a "
            "meeting of minds rather than a set of rules. Your match is open and unconventional."),
    },
    Interpretation{
        S::Pisces,
        ZEL_TEXT(
            "Catalogue",
            "A gentle, romantic and sensitive partner is the one for you. You dream of a spiritual "
            "union. Your match is deeply devoted, but keep your feet on the ground."),
    },
};

// ---------------------------------------------------------------- Quaoar

constexpr std::array kQuaoarParagraphs = {
    Interpretation{
        S::Libra,
        ZEL_TEXT("Catalogue",
                 "Your intuition works through your sense of beauty and fairness. You pick up the "
                 "moods of people around you with ease. Your generation seeks harmony and creates "
                 "through partnership, art and design."),
    },
    Interpretation{
        S::Scorpio,
        ZEL_TEXT("Catalogue",
                 "You have strong psychic insight and sense what lies hidden. Your creativity "
                 "comes from deep feeling. Your generation is intense and searching, and is not "
                 "afraid to face the darker side of life."),
    },
    Interpretation{
        S::Sagittarius,
        ZEL_TEXT("Catalogue",
                 "Your intuition shows you the bigger picture. You find inspiration in travel, "
                 "faith and philosophy. Your generation is open-minded and restless, and looks for "
                 "meaning beyond its own borders."),
    },
};

// ---------------------------------------------------------------- Sedna

constexpr std::string_view kSednaAries = ZEL_TEXT(
    "Catalogue",
    "You will learn to overcome your fears. You will prosper in fields of teaching, education and "
    "communication. This will give rise to a significant happening in your life. You will learn to "
    "pursue your interests in life and attain satisfaction by achieving happiness in something "
    "that you have always wanted to do but never got around to doing it.");

constexpr std::array kSednaParagraphs = {
    Interpretation{
        S::Aries,
        kSednaAries,
    },
    Interpretation{
        S::Taurus,
        ZEL_TEXT("Catalogue",
                 "You will learn to face your fears about money and security. Great changes may "
                 "shake the world around you, but you will hold your ground. Patience brings you "
                 "lasting rewards. You will build something of value from the ruins of the old."),
    },
};

// ---------------------------------------------------------------- Vesta

constexpr std::array kVestaParagraphs = {
    Interpretation{
        S::Aries,
        ZEL_TEXT("Catalogue",
                 "You put your energy into new ventures and tasks that need courage. You work best "
                 "when you lead and can start things yourself. Guard against burning out early and "
                 "leaving projects unfinished."),
    },
    Interpretation{
        S::Taurus,
        ZEL_TEXT("Catalogue",
                 "You do well in steady work that produces something solid, such as building, "
                 "finance or gardening. You keep going long after others stop. Guard against "
                 "stubbornness and resistance to change."),
    },
    Interpretation{
        S::Gemini,
        ZEL_TEXT("Catalogue",
                 "Your energy goes into writing, teaching, trading and every kind of "
                 "communication. You can handle many tasks at once. Guard against scattering your "
                 "strength over too many projects."),
    },
    Interpretation{
        S::Cancer,
        ZEL_TEXT("Catalogue",
                 "You devote yourself to home, family and work that looks after people, such as "
                 "nursing or catering. Guard against taking on the worries of everyone around you "
                 "and neglecting your own needs."),
    },
    Interpretation{
        S::Leo,
        ZEL_TEXT("Catalogue",
                 "You shine in creative and leading roles where your work is seen. Performing, "
                 "organising events and working with children suit you. Guard against pride and a "
                 "need for constant praise."),
    },
    Interpretation{
        S::Virgo,
        ZEL_TEXT("Catalogue",
                 "You excel at careful, detailed work: research, health care, accounts and any "
                 "task that needs precision. You serve with dedication. Guard against "
                 "perfectionism and worry that drain your energy."),
    },
    Interpretation{
        S::Libra,
        ZEL_TEXT(
            "Catalogue",
            "You work best with a partner or in a team. Law, design, diplomacy and the arts suit "
            "your sense of balance. Guard against depending on others to finish what you start."),
    },
    Interpretation{
        S::Scorpio,
        ZEL_TEXT("Catalogue",
                 "You are drawn to deep and demanding tasks such as research, investigation, "
                 "finance or healing. Your focus is intense. Guard against obsession and secrecy, "
                 "which can wear you out."),
    },
    Interpretation{
        S::Sagittarius,
        ZEL_TEXT("Catalogue",
                 "Your energy goes into study, travel, teaching and causes you believe in. You do "
                 "well in work that broadens minds. Guard against restlessness and promising more "
                 "than you can deliver."),
    },
    Interpretation{
        S::Capricorn,
        ZEL_TEXT("Catalogue",
                 "You are devoted to your career and climb step by step. Management and long-term "
                 "projects suit you. Guard against working so hard that you forget rest, fun and "
                 "the people close to you."),
    },
    Interpretation{
        S::Aquarius,
        ZEL_TEXT("Catalogue",
                 "You do well in science, technology and group work for a better world. You like "
                 "to work in your own original way. Guard against detachment and rebelling for its "
                 "own sake."),
    },
    Interpretation{
        S::Pisces,
        ZEL_TEXT("Catalogue",
                 "You give your energy to art, music, healing and helping those in need. Your work "
                 "is inspired by feeling. Guard against confusion, escapism and letting others "
                 "take advantage of your kindness."),
    },
};

// Keys are tried in table order, so every table must run from Aries
// towards Pisces with no sign twice.
constexpr bool StrictlyInSignOrder(std::span<const Interpretation> table) {
    for (std::size_t i = 1; i < table.size(); ++i) {
        if (table[i - 1].sign >= table[i].sign) return false;
    }
    return true;
}

}  // namespace

constexpr BodyProfile kCeresProfile{
    //: Title of Ceres's entry and reading windows, on their frames inside the hub. "Zel" is
    //: the name of the maker's line of programs: keep it as it is, first.
    .windowTitle = ZEL_TEXT("Catalogue", "Zel Ceres Astrology"),
    //: The big button of Ceres's entry window, and the same item in its File menu: it finds
    //: the sign Ceres stood in on the birth date typed. "&" marks the access key: a letter no
    //: other button, menu title or File menu item of that window has.
    .findCaption = ZEL_TEXT("Catalogue", "Find My &Ceres Astrology Sign"),
    //: Text above the name box of Ceres's entry window, in a box of a few lines; a screen
    //: reader reads it as the window opens.
    .entryDescription = ZEL_TEXT(
        "Catalogue",
        "Zel Ceres Astrology describes your characteristics based on the placement of Ceres in "
        "your birth chart. Ceres is an asteroid which is responsible for the nurturing aspect of "
        "your personality. This sign describes how you nurture people and what makes you feel "
        "taken care of."),
    //: Caption on the frame of Ceres's reading, in its reading window, above the sign
    //: found: the sign that Ceres gives, as a title.
    .signFrameCaption = ZEL_TEXT("Catalogue", "Ceres Astrology Sign"),
    //: First line of Ceres's reading window, above the sign: Ceres's name in astrology,
    //: "the mothering asteroid". The double blank and missing "the" are the English's own
    //: slips: write it as your language would.
    .knownAsLine = ZEL_TEXT("Catalogue", "Ceres is known as  Mothering Asteroid"),
    //: Line of Ceres's reading window: the sign's name (group "Signs", as written there)
    //: follows it at once, in a label of its own, and a screen reader reads the line, then
    //: the sign. So the text must end where the sign's name can follow: where your
    //: language would put the sign before a verb (as Turkish does), word it so that the sign
    //: comes last ("... in this sign:").
    .placementLine = ZEL_TEXT("Catalogue", "Ceres in your Chart is Placed in"),
    .defaultDescription = kSharedDefault,
    .paragraphs = kCeresParagraphs,
};

constexpr BodyProfile kErisProfile{
    //: Title of Eris's entry and reading windows, on their frames inside the hub. "Zel" is
    //: the name of the maker's line of programs: keep it as it is, first.
    .windowTitle = ZEL_TEXT("Catalogue", "Zel Eris Astrology"),
    //: The big button of Eris's entry window, and the same item in its File menu: it finds
    //: the sign Eris stood in on the birth date typed. "&" marks the access key: a letter no
    //: other button, menu title or File menu item of that window has.
    //: (The English shares E with Exit here; give yours a letter of its own.)
    .findCaption = ZEL_TEXT("Catalogue", "Get My &Eris Astrology Sign"),
    //: Text above the name box of Eris's entry window, in a box of a few lines; a screen
    //: reader reads it as the window opens.
    .entryDescription = ZEL_TEXT(
        "Catalogue",
        "Zel Eris Astrology describes the placement of the asteroid Eris or Xena in your birth "
        "chart. This helps you know more about your energy, material needs, discords, problems, "
        "disputes and quarrels."),
    .signFrameCaption = std::nullopt,
    .knownAsLine = std::nullopt,
    //: Line of Eris's reading window: the sign's name (group "Signs", as written there)
    //: follows it at once, in a label of its own, and a screen reader reads the line, then
    //: the sign. So the text must end where the sign's name can follow: where your
    //: language would put the sign before a verb (as Turkish does), word it so that the sign
    //: comes last ("... in this sign:"). Xena is an old nickname of Eris: keep both, with the
    //: slash.
    .placementLine = ZEL_TEXT("Catalogue", "Xena/Eris in your Chart is Placed in"),
    .defaultDescription = kSharedDefault,
    .paragraphs = kErisParagraphs,
};

constexpr BodyProfile kJunoProfile{
    //: Title of Juno's entry and reading windows, on their frames inside the hub. "Zel" is
    //: the name of the maker's line of programs: keep it as it is, first.
    .windowTitle = ZEL_TEXT("Catalogue", "Zel Juno Astrology"),
    //: The big button of Juno's entry window, and the same item in its File menu: it finds
    //: the sign Juno stood in on the birth date typed. "&" marks the access key: a letter no
    //: other button, menu title or File menu item of that window has.
    .findCaption = ZEL_TEXT("Catalogue", "Find My &Juno Astrology Sign"),
    //: Text above the name box of Juno's entry window, in a box of a few lines; a screen
    //: reader reads it as the window opens.
    .entryDescription = ZEL_TEXT(
        "Catalogue",
        "Zel Juno Astrology describes your characteristics based on the placement of Juno in your "
        "birth chart. Juno is an asteroid which is considered to be responsible for your long "
        "lasting relationships, romantic as well as business. This sign helps identify yourself "
        "and the kind of partner who would best suit you in a relationship"),
    //: Caption on the frame of Juno's reading, in its reading window, above the sign found.
    .signFrameCaption = ZEL_TEXT("Catalogue", "Juno Astrology Sign"),
    //: First line of Juno's reading window, above the sign: Juno's name in astrology, the
    //: asteroid of soulmates (the partner one is meant for).
    .knownAsLine = ZEL_TEXT("Catalogue", "Juno is known as the Soulmate Asteroid"),
    //: Line of Juno's reading window: the sign's name (group "Signs", as written there)
    //: follows it at once, in a label of its own, and a screen reader reads the line, then
    //: the sign. So the text must end where the sign's name can follow: where your
    //: language would put the sign before a verb (as Turkish does), word it so that the sign
    //: comes last ("... in this sign:").
    .placementLine = ZEL_TEXT("Catalogue", "Juno in your Chart is Placed in"),
    .defaultDescription = kSharedDefault,
    .paragraphs = kJunoParagraphs,
};

constexpr BodyProfile kQuaoarProfile{
    //: Title of Quaoar's entry and reading windows, on their frames inside the hub. "Zel" is
    //: the name of the maker's line of programs: keep it as it is, first.
    .windowTitle = ZEL_TEXT("Catalogue", "Zel Quaoar Astrology"),
    //: The big button of Quaoar's entry window, and the same item in its File menu: it finds
    //: the sign Quaoar stood in on the birth date typed. "&" marks the access key: a letter no
    //: other button, menu title or File menu item of that window has.
    .findCaption = ZEL_TEXT("Catalogue", "Find My &Quaoar Astrology Sign"),
    //: Text above the name box of Quaoar's entry window, in a box of a few lines; a screen
    //: reader reads it as the window opens.
    .entryDescription = ZEL_TEXT("Catalogue",
                                 "Zel Quaoar Astrology describes the placement of the asteroid "
                                 "Quaoar in your birth chart. This helps you know more about the "
                                 "creative, psychic and intuitive side of your inner self."),
    .signFrameCaption = std::nullopt,
    .knownAsLine = std::nullopt,
    //: Line of Quaoar's reading window: the sign's name (group "Signs", as written there)
    //: follows it at once, in a label of its own, and a screen reader reads the line, then
    //: the sign. So the text must end where the sign's name can follow: where your
    //: language would put the sign before a verb (as Turkish does), word it so that the sign
    //: comes last ("... in this sign:").
    .placementLine = ZEL_TEXT("Catalogue", "Quaoar in your Chart is Placed in"),
    .defaultDescription = kSharedDefault,
    .paragraphs = kQuaoarParagraphs,
};

// Sedna's default is its Aries paragraph, not the shared one.
constexpr BodyProfile kSednaProfile{
    //: Title of Sedna's entry and reading windows, on their frames inside the hub. "Zel" is
    //: the name of the maker's line of programs: keep it as it is, first.
    .windowTitle = ZEL_TEXT("Catalogue", "Zel Sedna Astrology"),
    //: The big button of Sedna's entry window, and the same item in its File menu: it finds
    //: the sign Sedna stood in on the birth date typed. "&" marks the access key: a letter no
    //: other button, menu title or File menu item of that window has.
    .findCaption = ZEL_TEXT("Catalogue", "Find My &Sedna Astrology Sign"),
    //: Text above the name box of Sedna's entry window; a screen reader reads it as the
    //: window opens. "Come out a winner": overcome those problems, not win a contest.
    .entryDescription = ZEL_TEXT(
        "Catalogue",
        "Zel Sedna Astrology describes the placement of the asteroid Sedna in your birth chart. "
        "This helps you face the gravest of problems and come out a winner. "),
    .signFrameCaption = std::nullopt,
    .knownAsLine = std::nullopt,
    //: Line of Sedna's reading window: the sign's name (group "Signs", as written there)
    //: follows it at once, in a label of its own, and a screen reader reads the line, then
    //: the sign. So the text must end where the sign's name can follow: where your
    //: language would put the sign before a verb (as Turkish does), word it so that the sign
    //: comes last ("... in this sign:").
    .placementLine = ZEL_TEXT("Catalogue", "Sedna in your Chart is Placed in"),
    .defaultDescription = kSednaAries,
    .paragraphs = kSednaParagraphs,
};

constexpr BodyProfile kVestaProfile{
    //: Title of Vesta's entry and reading windows, on their frames inside the hub. "Zel" is
    //: the name of the maker's line of programs: keep it as it is, first.
    .windowTitle = ZEL_TEXT("Catalogue", "Zel Vesta Astrology Sign"),
    //: The big button of Vesta's entry window, and the same item in its File menu: it finds
    //: the sign Vesta stood in on the birth date typed. "&" marks the access key: a letter no
    //: other button, menu title or File menu item of that window has.
    .findCaption = ZEL_TEXT("Catalogue", "Find My &Vesta Astrology Sign"),
    //: Text above the name box of Vesta's entry window, in a box of a few lines; a screen
    //: reader reads it as the window opens.
    .entryDescription = ZEL_TEXT(
        "Catalogue",
        "Zel Vesta Astrology describes your characteristics based on the placement of Vesta in "
        "your birth chart. Vesta is an asteroid which describes our sexual drive and the areas in "
        "which we need to concentrate, so that we don't feel drained out and are ready for the "
        "battle of life"),
    //: Caption on the frame of Vesta's reading, in its reading window, above the sign found.
    .signFrameCaption = ZEL_TEXT("Catalogue", "Vesta Astrology Sign"),
    //: First line of Vesta's reading window, above the sign: Vesta's name in astrology.
    .knownAsLine = ZEL_TEXT("Catalogue", "Vesta is known as the Asteroid of Energy"),
    //: Line of Vesta's reading window: the sign's name (group "Signs", as written there)
    //: follows it at once, in a label of its own, and a screen reader reads the line, then
    //: the sign. So the text must end where the sign's name can follow: where your
    //: language would put the sign before a verb (as Turkish does), word it so that the sign
    //: comes last ("... in this sign:").
    .placementLine = ZEL_TEXT("Catalogue", "Vesta in your Chart is Placed in"),
    .defaultDescription = kSharedDefault,
    .paragraphs = kVestaParagraphs,
};

static_assert(std::ranges::all_of(kBodies,
                                  [](const BodyRow& row) {
                                      return StrictlyInSignOrder(row.profile.paragraphs);
                                  }),
              "every body's paragraphs run in sign order");

// A fast body's result panel has a caption and an epithet, a slow body's
// neither; the display windows' designs follow the same rule.
static_assert(
    std::ranges::all_of(kBodies,
                        [](const BodyRow& row) {
                            const bool fast = row.kind == TableKind::Fast;
                            return row.profile.signFrameCaption.has_value() == fast &&
                                   row.profile.knownAsLine.has_value() == fast;
                        }),
    "a fast body's profile has a sign frame caption and a known-as line, a slow body's neither");

const BodyProfile& GetBodyProfile(BodyId body) { return Body(body).profile; }

Reading ComposeReading(BodyId body, std::string_view signText) {
    const BodyProfile& profile = GetBodyProfile(body);
    std::string_view description = profile.defaultDescription;
    for (const Interpretation& entry : profile.paragraphs) {
        if (SignText(entry.sign) == signText) {
            description = entry.paragraph;
            break;
        }
    }
    return Reading{body, std::string(signText), std::string(description)};
}

}  // namespace zel
