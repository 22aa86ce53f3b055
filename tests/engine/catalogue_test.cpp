/*
 * Checks the catalogue's per-body data and ComposeReading against fixed expectations: each body's
 * window texts, the signs its paragraphs are keyed by, and the paragraph a sign text reads. The
 * rows in kWindowTexts and kKeySets are looked up by the numeric value of the BodyId under test,
 * so the registry's bodies and these rows must line up. kKeySets also serves the whole-catalogue
 * count of paragraphs. The shape tests split each paragraph into single texts at CR LF pairs with
 * SingleTexts, then check each text on its own.
 */
#include "engine/catalogue.h"

#include <gtest/gtest.h>

#include "per_body.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zel {
namespace {

using namespace std::string_view_literals;

// Expected default paragraph of the Ceres, Eris, Juno, Quaoar and Vesta rows. No keyed paragraph
// of any body may equal it, so the near-miss tests can tell a default reading from a keyed one.
constexpr std::string_view kSharedDefault =
    "This is an idealistic combination and you shall be able to approach issues with a neutral "
    "attitude. You will have a sense of vision accompanied by imagination and innovativeness. "
    "You have a humane nature. But be careful not to make excuses when you are needed.";

constexpr std::string_view kCeresAquarius =
    "You are scared to get into relationships. Being with friends makes you feel happy.";

constexpr std::string_view kJunoScorpio = "An intense and brooding partner is the one for you.";

// First of Eris Aries's two texts. It ends in ". " before the CR LF pair. The shape test allows
// the trailing blank because it looks for the period at the last non-space character. Its size is
// also the expected offset of the first CR LF pair.
constexpr std::string_view kErisAriesFirst =
    "This signifies chaos and confusion. This has an effect based on position of different "
    "planets in your birth chart. The transformation can be good or bad. This has an effect on "
    "sex and occult. Good time to quit your addictions. This is the right time to understand "
    "your inner self and attain spiritual satisfaction. Be careful not to be greedy. ";

constexpr std::string_view kErisAriesSecond =
    "This may also be a time for destruction if not controlled. Social cooperation is necessary "
    "for people to come out unhurt. Time for reorganization on a global scale.";

// Sedna's Aries paragraph, which is also Sedna's default in its window row. Sedna sign texts
// without a key, such as "Gemini" or "Taurus\r\n", therefore expect this text rather than
// kSharedDefault.
constexpr std::string_view kSednaAries =
    "You will learn to overcome your fears. You will prosper in fields of teaching, education "
    "and communication. This will give rise to a significant happening in your life. You will "
    "learn to pursue your interests in life and attain satisfaction by achieving happiness in "
    "something that you have always wanted to do but never got around to doing it.";

// Separator between single texts inside one paragraph. Only the Eris Aries paragraph holds one.
constexpr std::string_view kCrLfPair = "\r\n\r\n";

// Builds the full Eris Aries paragraph at run time: the first text, the CR LF pair, then the
// second text.
std::string ErisAries() {
    return std::string(kErisAriesFirst) + std::string(kCrLfPair) + std::string(kErisAriesSecond);
}

// Used as the test-name suffix, so each instantiation is named after the body's text.
std::string BodyRowName(BodyId body) { return std::string(BodyText(body)); }

// A paragraph split into the single texts it is built from.
std::vector<std::string_view> SingleTexts(std::string_view paragraph) {
    // Cuts at every CR LF pair; substr with npos takes the rest of the text. Example: "A\r\n\r\nB"
    // finds the pair at 1, pushes "A", drops 5 characters, then pushes "B", giving two texts. A
    // text without a pair comes back as one element. A trailing pair yields a final empty text,
    // which the shape test rejects.
    std::vector<std::string_view> texts;
    for (;;) {
        const std::size_t at = paragraph.find(kCrLfPair);
        texts.push_back(paragraph.substr(0, at));
        if (at == std::string_view::npos) return texts;
        paragraph.remove_prefix(at + kCrLfPair.size());
    }
}

// ------------------------------------------------------------ window texts

struct WindowTextsRow {
    BodyId body;
    std::string_view windowTitle;
    std::string_view findCaption;
    std::string_view entryDescription;
    // nullopt in the Eris, Quaoar and Sedna rows; the profile's optional must then be empty too.
    std::optional<std::string_view> signFrameCaption;
    std::optional<std::string_view> knownAsLine;
    std::string_view placementLine;
    // What an empty or unmatched sign text reads for this body.
    std::string_view defaultDescription;
};

// Expected strings are compared byte for byte, so any blank, capital or punctuation that differs
// in the profile fails EveryFieldIsExact.
constexpr auto kWindowTexts = test::PerBody<WindowTextsRow>({
    {BodyId::Ceres, "Zel Ceres Astrology", "Find My &Ceres Astrology Sign",
     "Zel Ceres Astrology describes your characteristics based on the placement of Ceres "
     "in your birth chart. Ceres is an asteroid which is responsible for the nurturing "
     "aspect of your personality. This sign describes how you nurture people and what "
     "makes you feel taken care of.",
     "Ceres Astrology Sign", "Ceres is known as  Mothering Asteroid",
     "Ceres in your Chart is Placed in", kSharedDefault},
    {BodyId::Eris, "Zel Eris Astrology", "Get My &Eris Astrology Sign",
     "Zel Eris Astrology describes the placement of the asteroid Eris or Xena in your "
     "birth chart. This helps you know more about your energy, material needs, discords, "
     "problems, disputes and quarrels.",
     std::nullopt, std::nullopt, "Xena/Eris in your Chart is Placed in", kSharedDefault},
    {BodyId::Juno, "Zel Juno Astrology", "Find My &Juno Astrology Sign",
     "Zel Juno Astrology describes your characteristics based on the placement of Juno in "
     "your birth chart. Juno is an asteroid which is considered to be responsible for "
     "your long lasting relationships, romantic as well as business. This sign helps "
     "identify yourself and the kind of partner who would best suit you in a relationship",
     "Juno Astrology Sign", "Juno is known as the Soulmate Asteroid",
     "Juno in your Chart is Placed in", kSharedDefault},
    {BodyId::Quaoar, "Zel Quaoar Astrology", "Find My &Quaoar Astrology Sign",
     "Zel Quaoar Astrology describes the placement of the asteroid Quaoar in your birth "
     "chart. This helps you know more about the creative, psychic and intuitive side of "
     "your inner self.",
     std::nullopt, std::nullopt, "Quaoar in your Chart is Placed in", kSharedDefault},
    {BodyId::Sedna, "Zel Sedna Astrology", "Find My &Sedna Astrology Sign",
     "Zel Sedna Astrology describes the placement of the asteroid Sedna in your birth "
     "chart. This helps you face the gravest of problems and come out a winner. ",
     std::nullopt, std::nullopt, "Sedna in your Chart is Placed in", kSednaAries},
    {BodyId::Vesta, "Zel Vesta Astrology Sign", "Find My &Vesta Astrology Sign",
     "Zel Vesta Astrology describes your characteristics based on the placement of Vesta "
     "in your birth chart. Vesta is an asteroid which describes our sexual drive and the "
     "areas in which we need to concentrate, so that we don't feel drained out and are "
     "ready for the battle of life",
     "Vesta Astrology Sign", "Vesta is known as the Asteroid of Energy",
     "Vesta in your Chart is Placed in", kSharedDefault},
});

// Every body of the registry, each held against its row above.
class WindowTextsTest : public ::testing::TestWithParam<BodyId> {
protected:
    static const WindowTextsRow& Row() {
        // Indexes by the enum's value, so the row at that index must be the one for this body.
        return kWindowTexts[static_cast<std::size_t>(GetParam())];
    }
};

TEST_P(WindowTextsTest, EveryFieldIsExact) {
    const WindowTextsRow& row = Row();
    const BodyProfile& profile = GetBodyProfile(row.body);
    EXPECT_EQ(profile.windowTitle, row.windowTitle);
    EXPECT_EQ(profile.findCaption, row.findCaption);
    EXPECT_EQ(profile.entryDescription, row.entryDescription);
    EXPECT_EQ(profile.signFrameCaption, row.signFrameCaption);
    EXPECT_EQ(profile.knownAsLine, row.knownAsLine);
    EXPECT_EQ(profile.placementLine, row.placementLine);
    EXPECT_EQ(profile.defaultDescription, row.defaultDescription);
}

// No sign found yet: the reading keeps the empty sign text and shows the
// body's default paragraph.
TEST_P(WindowTextsTest, AnEmptySignShowsTheDefaultParagraph) {
    // An empty sign text matches no key, so the reading must fall back to the row's default
    // paragraph.
    const Reading reading = ComposeReading(GetParam(), "");
    EXPECT_EQ(reading.body, GetParam());
    EXPECT_EQ(reading.signText, "");
    EXPECT_EQ(reading.descriptionText, Row().defaultDescription);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, WindowTextsTest, ::testing::ValuesIn(kAllBodies),
                         [](const auto& info) { return BodyRowName(info.param); });

// ------------------------------------------------------- quoted paragraphs

// Each row: the reading composed for a body and a sign text. The sign text
// always comes back unchanged; the paragraph is the one the row expects.
struct ReadingRow {
    const char* name;
    BodyId body;
    std::string_view signText;
    // A std::string rather than a view because ErisAries() assembles its value at run time.
    std::string expected;
};

// Lets gtest print the row's name instead of the bytes of the struct.
void PrintTo(const ReadingRow& row, std::ostream* os) { *os << row.name; }

class ComposeReadingTest : public ::testing::TestWithParam<ReadingRow> {};

TEST_P(ComposeReadingTest, SignKeptAndParagraphShown) {
    const ReadingRow& row = GetParam();
    const Reading reading = ComposeReading(row.body, row.signText);
    EXPECT_EQ(reading.body, row.body);
    // The sign text is returned as given, even when it matches no key.
    EXPECT_EQ(reading.signText, row.signText);
    EXPECT_EQ(reading.descriptionText, row.expected);
}

// Sign texts that match a key exactly, so each reads that key's own paragraph.
INSTANTIATE_TEST_SUITE_P(
    QuotedParagraph, ComposeReadingTest,
    ::testing::Values(ReadingRow{"CeresAquarius", BodyId::Ceres, "Aquarius",
                                 std::string(kCeresAquarius)},
                      ReadingRow{"JunoScorpio", BodyId::Juno, "Scorpio", std::string(kJunoScorpio)},
                      ReadingRow{"ErisAries", BodyId::Eris, "Aries", ErisAries()},
                      ReadingRow{"SednaAries", BodyId::Sedna, "Aries", std::string(kSednaAries)}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------- key sets

struct KeySetRow {
    BodyId body;
    // The signs the body's paragraphs are keyed by, in the order the profile stores them.
    std::vector<ZodiacSign> keys;  // in matching order
};

std::vector<ZodiacSign> AllSigns() {
    std::vector<ZodiacSign> signs;
    // Relies on ZodiacSign values running contiguously from 0 to kSignCount - 1.
    for (int i = 0; i < kSignCount; ++i) signs.push_back(static_cast<ZodiacSign>(i));
    return signs;
}

using Z = ZodiacSign;
// Not constexpr because rows hold vectors. The counts are 12 signs each for Ceres, Juno and Vesta,
// 2 for Eris, 3 for Quaoar and 2 for Sedna, which gives the 43 paragraphs EveryOneIsDistinct
// expects.
const auto kKeySets = test::PerBody<KeySetRow>({
    {BodyId::Ceres, AllSigns()},
    {BodyId::Eris, {Z::Aries, Z::Pisces}},
    {BodyId::Juno, AllSigns()},
    {BodyId::Quaoar, {Z::Libra, Z::Scorpio, Z::Sagittarius}},
    {BodyId::Sedna, {Z::Aries, Z::Taurus}},
    {BodyId::Vesta, AllSigns()},
});

// Every body of the registry, each held against its row above.
class KeySetTest : public ::testing::TestWithParam<BodyId> {
protected:
    static const KeySetRow& Row() { return kKeySets[static_cast<std::size_t>(GetParam())]; }
};

// Any missing, extra or reordered key fails, since the vectors are compared element by element.
TEST_P(KeySetTest, ExactlyTheListedSignsInSignOrder) {
    const KeySetRow& row = Row();
    std::vector<ZodiacSign> keys;
    for (const Interpretation& entry : GetBodyProfile(row.body).paragraphs) {
        keys.push_back(entry.sign);
    }
    EXPECT_EQ(keys, row.keys);
}

// Every sign text reaches its own paragraph when the body has a key for it,
// and the default paragraph otherwise; no two keys of a body share a text.
TEST_P(KeySetTest, EachSignTextReadsItsOwnParagraph) {
    const KeySetRow& row = Row();
    const BodyProfile& profile = GetBodyProfile(row.body);
    // Collects keyed paragraphs only. A duplicate insert means two signs of the body share a text;
    // default readings are never added.
    std::set<std::string> seen;
    for (ZodiacSign sign : AllSigns()) {
        const std::string_view text = SignText(sign);
        SCOPED_TRACE(std::string(text));
        const Reading reading = ComposeReading(row.body, text);
        EXPECT_EQ(reading.signText, text);
        // The first paragraph keyed by this sign, if any.
        const auto key = std::find_if(profile.paragraphs.begin(), profile.paragraphs.end(),
                                      [&](const Interpretation& e) { return e.sign == sign; });
        if (key == profile.paragraphs.end()) {
            EXPECT_EQ(reading.descriptionText, profile.defaultDescription);
        } else {
            EXPECT_EQ(reading.descriptionText, key->paragraph);
            EXPECT_TRUE(seen.insert(reading.descriptionText).second)
                << "paragraph repeated for another sign of the same body";
        }
    }
    // One distinct paragraph per key. Together with the loop, this shows every key was reached by
    // its own sign text.
    EXPECT_EQ(seen.size(), row.keys.size());
}

INSTANTIATE_TEST_SUITE_P(Catalogue, KeySetTest, ::testing::ValuesIn(kAllBodies),
                         [](const auto& info) { return BodyRowName(info.param); });

// ---------------------------------------------------- paragraph shape

struct ParagraphRef {
    BodyId body;
    ZodiacSign sign;
    std::string_view paragraph;
};

// Flattens all profiles, in kAllBodies order and then in each profile's paragraph order.
std::vector<ParagraphRef> AllParagraphs() {
    std::vector<ParagraphRef> all;
    for (BodyId body : kAllBodies) {
        for (const Interpretation& entry : GetBodyProfile(body).paragraphs) {
            all.push_back({body, entry.sign, entry.paragraph});
        }
    }
    return all;
}

// Trace label such as "Eris Aries".
std::string Describe(const ParagraphRef& ref) {
    return std::string(BodyText(ref.body)) + " " + std::string(SignText(ref.sign));
}

// Inclusive bounds on every single text's length: a text of 51 passes and one of 50 fails, and
// likewise 344 passes and 345 fails.
constexpr std::size_t kShortestText = 51;
constexpr std::size_t kLongestText = 344;

TEST(CatalogueParagraphs, SingleTextsArePlainProseWithinLength) {
    for (const ParagraphRef& ref : AllParagraphs()) {
        SCOPED_TRACE(Describe(ref));
        for (std::string_view text : SingleTexts(ref.paragraph)) {
            EXPECT_GE(text.size(), kShortestText);
            EXPECT_LE(text.size(), kLongestText);
            EXPECT_EQ(text.find_first_of("\r\n\t"), std::string_view::npos);
            EXPECT_EQ(text.find("  "), std::string_view::npos) << "double space";
            // Printable ASCII only, from space to tilde. This also rules out tabs, CR and LF a
            // second time.
            EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) {
                return c >= ' ' && c <= '~';
            })) << "outside printable ASCII";
            // Stops before front() is read on an empty text.
            ASSERT_FALSE(text.empty());
            EXPECT_TRUE(text.front() >= 'A' && text.front() <= 'Z') << "starts lower-case";
            const std::size_t end = text.find_last_not_of(' ');
            // An all-blank text has no non-space character, and indexing at npos would be out of
            // range.
            ASSERT_NE(end, std::string_view::npos);
            EXPECT_EQ(text[end], '.') << "does not end a sentence";
        }
    }
}

// Only Eris Aries is built from two texts; it holds exactly two CR LF pairs,
// both between its texts, and no lone CR or LF anywhere.
TEST(CatalogueParagraphs, OnlyErisAriesHasLineBreaks) {
    for (const ParagraphRef& ref : AllParagraphs()) {
        SCOPED_TRACE(Describe(ref));
        const bool twoTexts = ref.body == BodyId::Eris && ref.sign == ZodiacSign::Aries;
        EXPECT_EQ(SingleTexts(ref.paragraph).size(), twoTexts ? 2u : 1u);
        // Counted over the whole paragraph. Eris Aries must have exactly 2 of each, and every
        // other paragraph 0, so no stray CR or LF can hide outside the pair.
        const auto crs = std::count(ref.paragraph.begin(), ref.paragraph.end(), '\r');
        const auto lfs = std::count(ref.paragraph.begin(), ref.paragraph.end(), '\n');
        EXPECT_EQ(crs, twoTexts ? 2 : 0);
        EXPECT_EQ(lfs, twoTexts ? 2 : 0);
    }
    const std::string eris = ComposeReading(BodyId::Eris, "Aries").descriptionText;
    // The first pair must begin right after the first text, so the two texts appear in order with
    // nothing between them.
    EXPECT_EQ(eris.find(kCrLfPair), kErisAriesFirst.size());
}

// One paragraph for each key of every body (kKeySets).
TEST(CatalogueParagraphs, EveryOneIsDistinctAndNoneIsTheSharedDefault) {
    const std::vector<ParagraphRef> all = AllParagraphs();
    std::size_t keys = 0;
    // Summed from the key sets, so changing a key set also changes the expected paragraph count.
    for (const KeySetRow& row : kKeySets) keys += row.keys.size();
    EXPECT_EQ(all.size(), keys);
    std::set<std::string_view> texts;
    for (const ParagraphRef& ref : all) {
        SCOPED_TRACE(Describe(ref));
        // The set compares contents, not pointers, so two equal strings stored separately still
        // count as a repeat.
        EXPECT_TRUE(texts.insert(ref.paragraph).second) << "same text as another paragraph";
        EXPECT_NE(ref.paragraph, kSharedDefault);
    }
}

// --------------------------------------------------- default paragraph

// Sign texts without a key of their own; the empty text of every body is in
// WindowTextsTest.
INSTANTIATE_TEST_SUITE_P(
    DefaultParagraph, ComposeReadingTest,
    ::testing::Values(
        ReadingRow{"QuaoarAriesHasNoKey", BodyId::Quaoar, "Aries", std::string(kSharedDefault)},
        ReadingRow{"ErisTaurusHasNoKey", BodyId::Eris, "Taurus", std::string(kSharedDefault)},
        ReadingRow{"SednaGeminiHasNoKey", BodyId::Sedna, "Gemini", std::string(kSednaAries)},
        ReadingRow{"ErisLeadingSpace", BodyId::Eris, " Aries", std::string(kSharedDefault)},
        ReadingRow{"ErisLowerCase", BodyId::Eris, "aries", std::string(kSharedDefault)},
        ReadingRow{"CeresTrailingSpace", BodyId::Ceres, "Aquarius ", std::string(kSharedDefault)},
        ReadingRow{"JunoUpperCase", BodyId::Juno, "SCORPIO", std::string(kSharedDefault)},
        ReadingRow{"VestaPrefixOfSign", BodyId::Vesta, "Sagitt", std::string(kSharedDefault)},
        ReadingRow{"VestaTrailingNul", BodyId::Vesta, "Leo\0"sv, std::string(kSharedDefault)},
        ReadingRow{"QuaoarSignWithSuffix", BodyId::Quaoar, "LibraScorpio",
                   std::string(kSharedDefault)},
        ReadingRow{"SednaTaurusWithCrLf", BodyId::Sedna, "Taurus\r\n", std::string(kSednaAries)}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------ exact sign texts

// Only a sign's exact text is that sign: same characters, same case, no
// trimming. Ceres has a paragraph for every sign, so a near miss reads the
// default paragraph where the sign it nearly names reads its own.
TEST(SignTextMatchTest, OnlyTheExactTextIsASign) {
    // nearly is the sign the text almost spells, used to show that the sign itself has a keyed
    // paragraph.
    struct Case {
        const char* name;
        std::string_view text;
        ZodiacSign nearly;
    };
    const Case cases[] = {
        {"empty", "", Z::Aries},
        {"lower case", "aries", Z::Aries},
        {"upper case", "PISCES", Z::Pisces},
        {"leading blank", " Leo", Z::Leo},
        {"trailing blank", "Leo ", Z::Leo},
        {"trailing line break", "Virgo\r\n", Z::Virgo},
        {"misspelt", "Sagitarius", Z::Sagittarius},
        {"prefix of a sign", "Capri", Z::Capricorn},
        {"sign with a NUL and more", "Libra\0x"sv, Z::Libra},
        {"two signs", "AriesTaurus", Z::Aries},
    };
    // The first check proves the exact sign reads a keyed paragraph. Only then does the second
    // check, that the near miss reads the default, show the match is exact rather than a body that
    // always reads the default.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(ComposeReading(BodyId::Ceres, SignText(c.nearly)).descriptionText,
                  kSharedDefault);
        EXPECT_EQ(ComposeReading(BodyId::Ceres, c.text).descriptionText, kSharedDefault);
    }
}

}  // namespace
}  // namespace zel
