// The texts outside the program that name its bodies: the manual page, the
// desktop entry, the AppStream description, the package's summary and
// description, and the README. Each is held against the registry, so that a
// body added to it or taken from it cannot leave them telling of the old set.
// The desktop entry and the AppStream metadata are held against the
// program's translations too: every language it speaks, they speak.
#include "engine/bodies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace zel {
namespace {

// How a text lists the bodies.
enum class Listing {
    Prose,        // "Ceres, Eris, Juno, Quaoar, Sedna and Vesta"
    Keywords,     // "Ceres;Eris;Juno;Quaoar;Sedna;Vesta;"
    ProseByKind,  // "Ceres, Juno and Vesta" (the fast bodies), then the slow ones
};

struct BodyTexts {
    const char* name;
    const char* path;  // from the source root
    Listing listing;
};

constexpr std::array kTexts = {
    BodyTexts{"ManualPage", "packaging/ZelOrbit.1.in", Listing::Prose},
    BodyTexts{"PackageDescription", "packaging/CMakeLists.txt", Listing::Prose},
    BodyTexts{"Readme", "README.md", Listing::Prose},
    BodyTexts{"DesktopEntry", "resources/linux/zelorion.desktop.in", Listing::Keywords},
    BodyTexts{"AppStreamDescription", "resources/linux/zelorion.metainfo.xml.in",
              Listing::ProseByKind},
};

void PrintTo(const BodyTexts& texts, std::ostream* os) { *os << texts.path; }

// The file's text with every run of blanks and line ends as one space, as a
// reader sees wrapped prose.
std::string ReadFlowed(const std::string& path) {
    std::ifstream in(std::string(ZEL_SOURCE_ROOT) + "/" + path);
    EXPECT_TRUE(in) << "cannot read " << path;
    std::ostringstream words;
    for (std::string word; in >> word;) words << word << ' ';
    return words.str();
}

template <typename Bodies>
std::string InProse(const Bodies& bodies) {
    std::string text;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (i > 0) text += i + 1 < bodies.size() ? ", " : " and ";
        text += BodyText(bodies[i]);
    }
    return text;
}

std::string AsKeywords() {
    std::string text;
    for (const BodyId body : kAllBodies) text += std::string(BodyText(body)) + ";";
    return text;
}

// Numbers as the texts write them: kCountWords[6] is "six".
constexpr std::array<std::string_view, 13> kCountWords = {"no",    "one",  "two", "three",
                                                          "four",  "five", "six", "seven",
                                                          "eight", "nine", "ten", "eleven",
                                                          "twelve"};

std::string CountWord(std::size_t count) {
    return count < kCountWords.size() ? std::string(kCountWords[count]) : std::to_string(count);
}

std::string Lower(std::string word) {
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

bool IsCount(const std::string& word) {
    return std::find(kCountWords.begin(), kCountWords.end(), Lower(word)) != kCountWords.end() ||
           word.find_first_not_of("0123456789") == std::string::npos;
}

class BodyTextsTest : public testing::TestWithParam<BodyTexts> {};

TEST_P(BodyTextsTest, ListsTheBodiesOfTheRegistry) {
    const std::string text = ReadFlowed(GetParam().path);
    std::vector<std::string> lists;
    switch (GetParam().listing) {
    case Listing::Prose:
        lists = {InProse(kAllBodies)};
        break;
    case Listing::Keywords:
        lists = {AsKeywords()};
        break;
    case Listing::ProseByKind:
        lists = {InProse(kBodiesOfKind<TableKind::Fast>), InProse(kBodiesOfKind<TableKind::Slow>)};
        break;
    }
    for (const std::string& list : lists)
        EXPECT_TRUE(text.find(list) != std::string::npos)
            << "\"" << list << "\" is not in " << GetParam().path;
}

// "six minor bodies", "the six bodies", "its six buttons": every count of
// the bodies, or of the hub's buttons, is the registry's.
TEST_P(BodyTextsTest, CountsTheBodiesOfTheRegistry) {
    const std::string text = ReadFlowed(GetParam().path);
    const std::regex counted(R"(\b(\w+) (minor )?(bodies|buttons)\b)");
    int counts = 0;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), counted);
         match != std::sregex_iterator(); ++match) {
        const std::string word = (*match)[1];
        if (!IsCount(word)) continue;
        EXPECT_EQ(Lower(word), CountWord(kAllBodies.size())) << "in \"" << match->str() << "\"";
        ++counts;
    }
    EXPECT_GT(counts, 0) << "the text no longer says how many bodies there are";
}

INSTANTIATE_TEST_SUITE_P(Texts, BodyTextsTest, testing::ValuesIn(kTexts),
                         [](const testing::TestParamInfo<BodyTexts>& info) {
                             return std::string(info.param.name);
                         });

// The languages the program speaks, "de es fr pt_BR": a
// translations/zelorion_<language>.ts each.
std::vector<std::string> ProgramLanguages() {
    std::vector<std::string> languages;
    std::istringstream in(ZEL_LANGUAGES);
    for (std::string language; in >> language;) languages.push_back(language);
    return languages;
}

int Count(const std::string& text, const std::regex& pattern) {
    return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), pattern),
                                          {}));
}

class DesktopLanguagesTest : public testing::TestWithParam<std::string> {};

// The keys a desktop shows or searches, each as "Key[de]=..." beside the
// English "Key=...".
TEST_P(DesktopLanguagesTest, DesktopEntryHasEveryShownKeyInTheLanguage) {
    const std::string path = "resources/linux/zelorion.desktop.in";
    std::ifstream in(std::string(ZEL_SOURCE_ROOT) + "/" + path);
    ASSERT_TRUE(in) << "cannot read " << path;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // How many lines give the key a value: "Comment=" or "Comment[de]=".
    const auto valued = [&lines](const std::string& key) {
        return std::count_if(lines.begin(), lines.end(), [&key](const std::string& line) {
            return line.size() > key.size() + 1 && line.compare(0, key.size() + 1, key + "=") == 0;
        });
    };
    for (const std::string key : {"Name", "GenericName", "Comment", "Keywords"}) {
        ASSERT_EQ(valued(key), 1) << path << ": " << key;
        EXPECT_EQ(valued(key + "[" + GetParam() + "]"), 1)
            << path << ": no " << key << "[" << GetParam() << "]";
    }
}

// Every text the metainfo has in English, it has in the language: the name,
// the summary, each paragraph and item of the description and of the release
// notes, each screenshot's caption.
TEST_P(DesktopLanguagesTest, AppStreamHasEveryTextInTheLanguage) {
    const std::string path = "resources/linux/zelorion.metainfo.xml.in";
    const std::string xml = ReadFlowed(path);
    for (const char* element : {"name", "summary", "p", "li", "caption"}) {
        const std::string tag = element;
        const int english = Count(xml, std::regex("<" + tag + ">"));
        const int translated = Count(xml, std::regex("<" + tag + " xml:lang=\"" + GetParam() +
                                                     "\"> ?[^< ]"));
        EXPECT_GT(english, 0) << path << ": <" << tag << ">";
        EXPECT_EQ(translated, english) << path << ": <" << tag << "> in English " << english
                                       << " times, in " << GetParam() << " " << translated;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, DesktopLanguagesTest, testing::ValuesIn(ProgramLanguages()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

}  // namespace
}  // namespace zel
