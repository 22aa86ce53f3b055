// The program as a person who cannot see it hears it. Orca, Debian's screen
// reader, runs headless beside the test program on an X display of the
// test's own (screen_reader.h); the test types as a person would, with
// xdotool at the pace a test tool types, and checks what Orca says at each
// step:
//   - the lists speak their value as they get the focus and at every change,
//     by Up, Down, Page Up, Page Down, Home, End, typing, and a pick from
//     the open list, and go on speaking after a typed key or a pick;
//   - a text field is read whole, and once, when the focus comes back to it,
//     and where-am-I in the name box reads the name and no list's value;
//   - Find speaks the placement line, the sign and the paragraph, and Exit
//     speaks them again when it gets the focus back or on where-am-I;
//   - Back is named, and brings the focus back to the name box;
//   - a body window that closes leaves the focus on its hub button;
//   - after that, Orca's flat review still finds the hub's welcome and its
//     coloured list of bodies, and a click on a body's line there opens it;
//   - the about window names its button, and gives the focus back as it
//     closes;
//   - Alt+F and Alt+H drop their menus down on the first press, in the hub
//     and in a body window; Left and Right go from menu to menu, each named
//     by its first item, and onto Donate, and Esc leaves it for the control;
//     Alt alone opens the body window's own menu bar;
//   - Alt+E in the Eris window moves between its find button and Exit, and
//     never closes the hub (in a language where the two captions mark
//     different keys, Exit's key closes the Eris window and not the hub);
//   - the exit screen says what it is as it opens, and its fields are named
//     as the focus reaches them, whether they show their placeholder or not,
//     and read whole when the focus comes back.
// The steps follow one another through one run of the program; each waits
// for Orca to fall quiet before it types. What Orca is to say at each step
// is in the tables of steps below, in one place.
//
// In English, or in the language ZEL_TEST_LANGUAGE names ("de", as
// Translations::Available() names it): then Orca, its speech server and
// the program run on a desktop in that language, and Orca speaks with that
// language's voice (checked in its log and in espeak-ng's) its own words
// (kOrcaWords) and the program's texts in that language, which the test
// takes from the program's translations; the keys typed are the ones the
// translated captions mark. The keys named above are the English ones.
#include <QDir>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

#include "child_program.h"
#include "engine/catalogue.h"
#include "engine/sign_table.h"
#include "engine/texts.h"
#include "engine/vocabulary.h"
#include "screen_reader.h"
#include "shell/about/about_design.h"
#include "shell/exit_screen/exit_screen_design.h"
#include "shell/hub/hub_design.h"
#include "shell/services/translations.h"
#include "test_desktop.h"
#include "windows/body_design.h"
#include "windows/kit/design_types.h"
#include "windows/kit/program_language.h"
#include "windows/kit/translated.h"
#include "windows/menu_design.h"

namespace zel {

namespace {

// How long Orca may take to say what a step makes it say, on a loaded
// machine, and how long it must say nothing before a step types.
constexpr int kStepTimeoutMs = 30000;
constexpr int kQuietMs = 600;
constexpr int kPollMs = 50;
constexpr int kOrcaModifierHeldMs = 1500;

// Something Orca is to say, and how to recognise it: what Orca says is one
// of `texts` (but for a full stop at its end), or, not `whole`, contains
// the first. Orca may say a short text and a word after it as one utterance
// or as two ("ALEX" "selected."): what it says is one utterance, or one and
// the next.
struct Utterance {
    QStringList texts;
    bool whole;
    // Said once only in its step (Once()).
    bool once = false;

    bool Matches(const QString& spoken) const {
        const QString said = WithoutFullStop(spoken);
        if (!whole) return said.contains(texts.constFirst());
        for (const QString& text : texts)
            if (said == WithoutFullStop(text)) return true;
        return false;
    }
    QString Describe() const { return texts.join(QStringLiteral("\" or \"")); }
    static QString WithoutFullStop(QString text) {
        text = text.simplified();
        if (text.endsWith(QLatin1Char('.'))) text.chop(1);
        return text;
    }
};

// An utterance that is `text`, but for a full stop at its end.
Utterance Is(const QString& text) { return {{text}, true}; }
// An utterance that is one of `texts`.
Utterance OneOf(const QStringList& texts) { return {texts, true}; }
// An utterance that contains `text`.
Utterance Has(const QString& text) { return {{text}, false}; }
// An utterance that is `text`, said once in its step and not again: a field
// that the focus enters is read once.
Utterance Once(const QString& text) { return {{text}, true, true}; }

// One step of a journey: keys typed (xdotool key names, "type:<text>", or
// "orca+<key>", a key with Orca's own modifier, Insert, held down),
// and what Orca says then, in that order.
struct Step {
    QStringList keys;
    QList<Utterance> said;
};
using Journey = QList<Step>;

// The name typed and the date picked on the way to Find.
const BirthData kBirth{"ALEX", "3", "December", "1935"};

// ------------------------------------------------------------ the words
// Everything Orca is to say, journey by journey, in the language of the
// run: Orca's own words for the kinds of control and for selected text, and
// the program's texts as it shows them, in the translation the test
// installs for itself. The keys are the ones the captions show.

// The language of the run, as Translations::Available() names it; empty
// for English.
QString Language() { return qEnvironmentVariable("ZEL_TEST_LANGUAGE"); }

// Orca's words in each language the test is run in, as Orca speaks them
// after a control's name, and after the text a field selects. The kinds of
// control are at-spi2-core's names of the roles (at-spi2-core.mo), "selected"
// Orca's own, the one of selected text (orca.mo, context "text"): Polish and
// Turkish say a selected radio button otherwise.
struct OrcaWords {
    const char* language;
    const char* button;
    const char* field;
    const char* list;
    const char* checkBox;
    const char* selected;
};
constexpr OrcaWords kOrcaWords[] = {
    {"", "push button", "text", "combo box", "check box", "selected"},
    {"de", "Druckknopf", "Text", "Kombinationsfeld", "Kontrollkästchen", "ausgewählt"},
    {"es", "botón de pulsación", "texto", "caja combinada", "casilla de verificación",
     "seleccionado"},
    {"fr", "bouton", "texte", "liste déroulante", "case à cocher", "sélectionné"},
    {"it", "pulsante", "testo", "casella combinata", "casella di spunta", "selezionato"},
    {"pl", "przycisk", "napis", "wejście z opcjami", "przycisk opcji", "zaznaczono"},
    {"pt_BR", "botão de apertar", "texto", "caixa de combinação", "caixa de seleção",
     "selecionado"},
    {"tr", "düğme", "metin", "çoklu kutu", "denetim kutusu", "seçilmiş"},
    {"ru", "нажимаемая кнопка", "текст", "выпадающий список с возможностью ввода", "кнопка-флажок",
     "выделен"},
    {"ar", "زر ضغط", "نص", "صندوق مركب", "صندوق ضبط", "منتقى"},
    // Orca's Japanese leaves "selected" untranslated.
    {"ja", "プッシュボタン", "テキスト", "コンボボックス", "チェックボックス", "selected"},
};

// Orca's words in the run's language; null when the test knows none.
const OrcaWords* Words() {
    for (const OrcaWords& words : kOrcaWords)
        if (Language() == QLatin1String(words.language)) return &words;
    return nullptr;
}
QString Said(const QString& text, const char* word) {
    return text + QLatin1Char(' ') + QString::fromUtf8(word);
}

QString Button(const QString& name) { return Said(name, Words()->button); }
QString Field(const QString& name) { return Said(name, Words()->field); }
QString List(const QString& name) { return Said(name, Words()->list); }
QString CheckBox(const QString& name) { return Said(name, Words()->checkBox); }
QString Selected(const QString& text) { return Said(text, Words()->selected); }

// A caption as the program shows it in the run's language, without the "&"
// that marks its access key, as Orca names the control.
QString Shown(const char* group, std::string_view caption) {
    return Translated(group, caption).remove(QLatin1Char('&'));
}
QString Month(const char* english) { return Translated(text_group::kMonths, english); }
// The key a caption marks, as xdotool names it ("x"; a letter beyond ASCII
// by its code, "U0441" for Cyrillic с, which xdotool finds on any layout),
// and with Alt.
QString Key(const char* group, std::string_view caption) {
    const QKeySequence key = QKeySequence::mnemonic(Translated(group, caption));
    if (key.isEmpty()) return {};
    const QString letter = QKeySequence(key[0].key()).toString().toLower();
    if (letter.size() == 1 && letter.front().unicode() > 0x7F)
        return QStringLiteral("U%1")
            .arg(letter.front().unicode(), 4, 16, QLatin1Char('0'))
            .toUpper();
    return letter;
}
QString AltKey(const char* group, std::string_view caption) {
    return QStringLiteral("alt+") + Key(group, caption);
}

QString Menu(const char* caption) { return Shown(menu_design::kTextGroup, caption); }
QString BodyText(const char* caption) { return Shown(kBodyWindowTextGroup, caption); }
QString HubButton(BodyId body) {
    for (const auto& button : hub_design::kOptionButtons)
        if (button.body == body) return Button(Shown(hub_design::kTextGroup, button.caption));
    return {};
}
QString CeresButton() { return HubButton(BodyId::Ceres); }
QString NameBox() { return Field(BodyText(kEntryNameCaptionText)); }
QString FindCaption(BodyId body) {
    return Shown(text_group::kCatalogue, GetBodyProfile(body).findCaption);
}

// The placement line, the sign and the paragraph of the Ceres reading for
// kBirth, as Orca reads them: a full stop after the sign.
QString CeresReading() {
    FindSign(BodyId::Ceres, kBirth);
    const Reading reading = ComposeReading(BodyId::Ceres, CurrentSign(BodyId::Ceres));
    return (Translated(text_group::kCatalogue, GetBodyProfile(BodyId::Ceres).placementLine) +
            QLatin1Char(' ') + Translated(text_group::kSigns, reading.signText) +
            QStringLiteral(". ") + Translated(text_group::kCatalogue, reading.descriptionText))
        .simplified();
}

// The name box and the three lists of the Ceres entry window: every way a
// list's value changes, and the keys after a typed key and after a pick
// from the open list, in more than one list; the name read whole as the
// focus comes back, and by where-am-I, without the lists' values. It ends
// on the year, kBirth entered.
Journey ListsAndFields() {
    const QString name = QString::fromStdString(kBirth.nameText);
    const QString date = List(BodyText(kEntryBirthCaptions[1].text));
    const QString month = List(BodyText(kEntryBirthCaptions[2].text));
    const QString year = List(BodyText(kEntryBirthCaptions[3].text));
    // A month typed by as many of its first letters as no other month of
    // the list starts with, in the language of the run (Turkish has Eylül
    // and Ekim).
    const auto typed = [](const char* english) {
        QStringList others;
        for (std::string_view name : kMonthNames)
            if (name != english) others << Translated(text_group::kMonths, name).toLower();
        const QString month = Month(english).toLower();
        qsizetype letters = 1;
        const auto shared = [&] {
            return std::any_of(others.cbegin(), others.cend(), [&](const QString& other) {
                return other.startsWith(month.left(letters));
            });
        };
        while (letters < month.size() && shared()) ++letters;
        return QStringLiteral("type:") + month.left(letters);
    };
    return {
        {{"Return"},
         {Is(NameBox()),
          Is(Translated(text_group::kCatalogue, GetBodyProfile(BodyId::Ceres).entryDescription))}},
        {{"type:" + name}, {}},
        {{"Tab"}, {Is(date), Is("1")}},
        {{"Down"}, {Is("2")}},
        {{"Up"}, {Is("1")}},
        {{"type:2"}, {Is("2")}},
        {{"Down"}, {Is("3")}},
        {{"Tab"}, {Is(month), Is(Month("January"))}},
        {{"Down"}, {Is(Month("February"))}},
        {{"End"}, {Is(Month("December"))}},
        {{"Home"}, {Is(Month("January"))}},
        {{"Page_Down"}, {Is(Month("February"))}},
        {{"Page_Up"}, {Is(Month("January"))}},
        {{typed("June")}, {Is(Month("June"))}},
        {{"Down"}, {Is(Month("July"))}},
        {{"alt+Down"}, {Is(Month("July"))}},
        {{"Down"}, {Is(Month("August"))}},
        {{typed("October")}, {Is(Month("October"))}},
        {{"Return"}, {Is(month), Is(Month("October"))}},
        {{"Down"}, {Is(Month("November"))}},
        {{"Down"}, {Is(Month("December"))}},
        {{"shift+Tab"}, {Is(date), Is("3")}},
        {{"shift+Tab"}, {Is(NameBox()), Once(Selected(name))}},
        {{"KP_Enter"}, {Is(NameBox()), Is(Selected(name))}},
        {{"Tab"}, {Is(date), Is("3")}},
        {{"Tab"}, {Is(month), Is(Month("December"))}},
        {{"Tab"}, {Is(year), Is("1930")}},
        {{"Down"}, {Is("1931")}},
        {{"type:1"}, {Is("1932")}},
        {{"Down"}, {Is("1933")}},
        {{"F4"}, {Is("1933")}},
        {{"Down"}, {Is("1934")}},
        {{"Down"}, {Is("1935")}},
        {{"Return"}, {Is(year), Is("1935")}},
        {{"Down"}, {Is("1936")}},
        {{"Up"}, {Is("1935")}},
    };
}

// From the year to the reading, heard as it comes and again by Tab back to
// Exit and by where-am-I; Back, and Esc onto the hub.
Journey FindBackAndClose() {
    const QString exit = Button(BodyText(kExitButtonCaption));
    const QString back = Button(BodyText(kDisplayBackCaption));
    const QString reading = CeresReading();
    return {
        {{"Tab"}, {Is(Button(FindCaption(BodyId::Ceres)))}},
        {{"Return"}, {Is(exit), Is(reading)}},
        {{"Tab"}, {Is(back)}},
        {{"Tab"}, {Is(exit), Is(reading)}},
        {{"KP_Enter"}, {Is(exit), Is(reading)}},
        {{"Tab"}, {Is(back)}},
        {{"Return"}, {Is(NameBox())}},
        {{"Escape"}, {Is(CeresButton())}},
    };
}

Journey AboutWindow() {
    return {
        {{AltKey(menu_design::kTextGroup, menu_design::kHelpMenuCaption)},
         {Is(Menu(menu_design::kOnlineHelpCaption))}},
        {{Key(menu_design::kTextGroup, menu_design::kAboutCaption)},
         {Is(Button(Shown(about_design::kTextGroup, about_design::kOkCaption)))}},
        {{"Escape"}, {Is(CeresButton())}},
    };
}

// Each menu twice, in the hub and then in the Ceres entry window: a menu
// dropped down once is not enough to show that it does every time. Esc
// closes the menu onto its name on the menu bar, and Esc again leaves the
// menu bar for the control that had the focus. Then Right and Left from
// menu to menu and onto Donate, which has none, where Esc goes back to the
// control; and Alt alone, which opens the menu bar of the window that has
// the focus.
Journey Menus() {
    using namespace menu_design;
    const QString file = Menu(kFileMenuCaption);
    const QString fileKey = AltKey(kTextGroup, kFileMenuCaption);
    const QString help = Menu(kHelpMenuCaption);
    const QString helpKey = AltKey(kTextGroup, kHelpMenuCaption);
    const QString onlineHelp = Menu(kOnlineHelpCaption);
    const QString exit = Menu(kExitItemCaption);
    const QString donate = Menu(kDonateCaption);
    const auto twice = [](const QString& firstKey, const QString& firstItem, const QString& menu,
                          const QString& secondKey, const QString& secondItem,
                          const QString& secondMenu, const QString& focus) {
        Journey steps;
        for (int round = 0; round < 2; ++round) {
            steps += {{{firstKey}, {Is(firstItem)}},  {{"Escape"}, {Is(menu)}},
                      {{"Escape"}, {Is(focus)}},      {{secondKey}, {Is(secondItem)}},
                      {{"Escape"}, {Is(secondMenu)}}, {{"Escape"}, {Is(focus)}}};
        }
        return steps;
    };
    const QString findItem = FindCaption(BodyId::Ceres);
    // Along the menu bar as it reads: leftwards where it is mirrored.
    const bool mirrored = ReadingDirection(Language()) == Qt::RightToLeft;
    const char* const next = mirrored ? "Left" : "Right";
    const char* const back = mirrored ? "Right" : "Left";
    Journey steps = twice(helpKey, onlineHelp, help, fileKey, exit, file, CeresButton());
    steps += {
        {{fileKey}, {Is(exit)}},       {{next}, {Is(onlineHelp)}},
        {{next}, {Is(donate)}},        {{back}, {Is(onlineHelp)}},
        {{next}, {Is(donate)}},        {{"Escape"}, {Is(CeresButton())}},
        {{"Return"}, {Is(NameBox())}},
    };
    steps += twice(fileKey, findItem, file, helpKey, onlineHelp, help, NameBox());
    steps += {
        {{fileKey}, {Is(findItem)}},
        {{next}, {Is(onlineHelp)}},
        {{next}, {Is(donate)}},
        {{"Escape"}, {Is(NameBox())}},
        {{"alt"}, {Is(file)}},
        {{"Down"}, {Is(findItem)}},
        {{"Escape"}, {Is(file)}},
        {{"Escape"}, {Is(NameBox())}},
        {{"Escape"}, {Is(CeresButton())}},
    };
    return steps;
}

// The Eris window's find button and Exit share their access key where their
// captions mark the same letter, as the design's English does.
bool ErisSharesItsKey() {
    return Key(text_group::kCatalogue, GetBodyProfile(BodyId::Eris).findCaption) ==
           Key(kBodyWindowTextGroup, kExitButtonCaption);
}

// From the hub's Eris button, which Tab has reached. Where the find button
// and Exit share their key, it moves between them and never closes the
// hub; where not, Exit's key closes the Eris window and not the hub.
Journey ErisExitKey() {
    const QString find = Button(FindCaption(BodyId::Eris));
    const QString exit = Button(BodyText(kExitButtonCaption));
    const QString key = AltKey(kBodyWindowTextGroup, kExitButtonCaption);
    Journey steps = {
        {{"Return"}, {Is(NameBox())}},
        {{"shift+Tab"}, {Is(exit)}},
        {{"shift+Tab"}, {Is(find)}},
    };
    if (!ErisSharesItsKey()) return steps + Journey{{{key}, {Is(HubButton(BodyId::Eris))}}};
    steps += {
        {{key}, {Is(exit)}},
        {{key}, {Is(find)}},
        {{key}, {Is(exit)}},
        {{key}, {Is(find)}},
        // The hub is still there: Esc closes the Eris window onto its button.
        {{"Escape"}, {Is(HubButton(BodyId::Eris))}},
    };
    return steps;
}

// The exit screen's prompts, one of which it shows.
QStringList ExitPrompts() {
    QStringList prompts;
    for (const char* prompt : exit_screen_design::kPrompts)
        prompts << Translated(exit_screen_design::kTextGroup, prompt);
    return prompts;
}

// Alt+E in the hub closes it, and the exit screen opens with the focus on
// Exit and its prompt, one of the design's; Tab goes through the form, and
// back the other way, the fields that were typed into are read whole.
Journey ExitScreen() {
    namespace ed = exit_screen_design;
    const auto field = [](const char* caption) { return Field(Shown(ed::kTextGroup, caption)); };
    const QString yourName = field(ed::kFields[0].placeholder);
    const QString yourAddress = field(ed::kFields[1].placeholder);
    const QString friendsName = field(ed::kFields[3].placeholder);
    const QString friendsAddress = field(ed::kFields[4].placeholder);
    const QString refer = Button(Shown(ed::kTextGroup, ed::kSubmitCaption));
    return {
        {{AltKey(hub_design::kTextGroup, hub_design::kExitCaption)},
         {Is(Button(Shown(ed::kTextGroup, ed::kCloseCaption))), OneOf(ExitPrompts())}},
        {{"Tab"}, {Has(CheckBox(Shown(ed::kTextGroup, ed::kCheckCaption)))}},
        {{"Tab"}, {Is(yourName)}},
        {{"type:Bob"}, {}},
        {{"Tab"}, {Is(refer)}},
        {{"Tab"}, {Is(yourAddress)}},
        {{"type:x@y.org"}, {}},
        {{"Tab"}, {Is(friendsAddress)}},
        {{"Tab"}, {Is(friendsName)}},
        {{"shift+Tab"}, {Is(friendsAddress)}},
        {{"shift+Tab"}, {Is(yourAddress), Once(Selected(QStringLiteral("x@y.org")))}},
        {{"shift+Tab"}, {Is(refer)}},
        {{"shift+Tab"}, {Is(yourName), Once(Selected(QStringLiteral("Bob")))}},
    };
}

}  // namespace

class ScreenReaderTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void listsAndFieldsSpeakWhatTheyHold();
    void findBackAndCloseAreHeard();
    void flatReviewFindsTheWelcomeAfterABodyWindow();
    void aboutWindowNamesItsButton();
    void menusNameWhatTheKeysReach();
    void erisExitKeyNeverClosesTheHub();
    void exitScreenSaysWhatItIs();
    void everythingWasSpokenInTheDesktopsLanguage();

private:
    // Runs the journey's steps in turn; on false, problem_ says at which
    // step and what Orca said instead.
    bool Run(const Journey& journey);
    // Waits for quiet, types `keys` and waits until Orca has said each of
    // `expected`, in that order.
    bool Step(const QStringList& keys, const QList<Utterance>& expected);
    // Waits until Orca says `utterance` after its first `from` utterances;
    // returns the index of its last utterance, or -1.
    qsizetype WaitToHear(qsizetype from, const Utterance& utterance);
    // Presses Tab until Orca names the button `control` (Button()), at most
    // `presses` times.
    bool TabTo(const QString& control, int presses);
    // Presses `key` until Orca says `line` (Has()), at most `presses` times.
    bool ReviewTo(const QString& key, const QString& line, int presses);
    bool Type(const QString& key);
    // Keeps Orca's debug file beside the test; says where, for a message.
    QString KeptDebugFile() const;

    // The program's texts in the language of the run, as the program shows
    // them.
    std::optional<Translations> translations_;
    std::unique_ptr<test::XDesktop> desktop_;
    std::unique_ptr<test::ScreenReader> reader_;
    std::unique_ptr<test::ChildHome> home_;
    std::unique_ptr<test::ChildProgram> program_;
    QString xdotool_;
    QString problem_;
    QElapsedTimer run_;
};

void ScreenReaderTest::initTestCase() {
    run_.start();
    if (!Language().isEmpty()) {
        translations_.emplace(QStringList{Language()});
        QCOMPARE(translations_->Language(), Language());
    }
    QVERIFY2(Words() != nullptr,
             qPrintable(QStringLiteral("no words of Orca's in \"%1\"").arg(Language())));
    xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool_.isEmpty()) QSKIP("needs xdotool (package xdotool)");
    desktop_ = std::make_unique<test::XDesktop>(QSize(1366, 768));
    if (!desktop_->Missing().isEmpty()) QSKIP(qPrintable(desktop_->Missing()));
    QVERIFY2(desktop_->Started(), qPrintable(desktop_->Problem()));
    reader_ = std::make_unique<test::ScreenReader>(desktop_->Display(), Language());
    if (!reader_->Missing().isEmpty()) QSKIP(qPrintable(reader_->Missing()));
    QVERIFY2(reader_->Started(), qPrintable(reader_->Problem()));
    std::printf("Orca listened after %.1f s (%d start%s)\n",
                static_cast<double>(reader_->StartMilliseconds()) / 1000.0, reader_->OrcaStarts(),
                reader_->OrcaStarts() == 1 ? "" : "s");

    home_ = std::make_unique<test::ChildHome>();
    QVERIFY(home_->IsValid());
    home_->environment = reader_->ProgramEnvironment();
    home_->environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    home_->environment.insert(QStringLiteral("DISPLAY"), desktop_->Display());
    for (const char* name : {"WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_QPA_PLATFORMTHEME"})
        home_->environment.insert(QString::fromLatin1(name), QString());
    program_ = std::make_unique<test::ChildProgram>(*home_, QStringLiteral("zelorbit"));
    QVERIFY(QTest::qWaitFor([this] { return program_->HubShown() || !program_->IsRunning(); },
                            test::AccessibilityBus::kStartTimeout));
    QVERIFY2(program_->HubShown(), "the program did not show its hub");
    // The hub opens with the focus on its first button.
    QVERIFY2(WaitToHear(0, Is(CeresButton())) >= 0,
             qPrintable(reader_->Spoken().join(QLatin1Char('|')) + KeptDebugFile()));
}

void ScreenReaderTest::cleanupTestCase() {
    program_.reset();
    reader_.reset();
    desktop_.reset();
    std::printf("The run took %.1f s\n", static_cast<double>(run_.elapsed()) / 1000.0);
}

bool ScreenReaderTest::Type(const QString& key) {
    const auto run = [this](const QStringList& arguments) {
        QProcess xdotool;
        xdotool.setProcessEnvironment(desktop_->Environment());
        xdotool.start(xdotool_, arguments);
        return xdotool.waitForFinished(kStepTimeoutMs) && xdotool.exitCode() == 0;
    };
    const QString delay = QStringLiteral("12");
    if (key.startsWith(QLatin1String("type:")))
        return run({QStringLiteral("type"), QStringLiteral("--delay"), delay, key.mid(5)});
    if (key.startsWith(QLatin1String("orca+"))) {
        // Orca looks at its modifier as it acts on the key, which may be
        // well after the key was typed: it stays down until then.
        const QString insert = QStringLiteral("Insert");
        if (!run({QStringLiteral("keydown"), insert})) return false;
        const bool typed = run({QStringLiteral("key"), QStringLiteral("--delay"), delay,
                                key.mid(5)});
        QTest::qWait(kOrcaModifierHeldMs);
        return run({QStringLiteral("keyup"), insert}) && typed;
    }
    return run({QStringLiteral("key"), QStringLiteral("--delay"), delay, key});
}

bool ScreenReaderTest::Run(const Journey& journey) {
    for (qsizetype index = 0; index < journey.size(); ++index) {
        if (!Step(journey.at(index).keys, journey.at(index).said)) {
            problem_ = QStringLiteral("step %1: %2").arg(index + 1).arg(problem_);
            return false;
        }
    }
    return true;
}

qsizetype ScreenReaderTest::WaitToHear(qsizetype from, const Utterance& utterance) {
    QElapsedTimer elapsed;
    elapsed.start();
    do {
        const QStringList spoken = reader_->Spoken();
        for (qsizetype index = from; index < spoken.size(); ++index) {
            if (utterance.Matches(spoken.at(index))) return index;
            if (index + 1 < spoken.size() &&
                utterance.Matches(Utterance::WithoutFullStop(spoken.at(index)) + QLatin1Char(' ') +
                                  spoken.at(index + 1)))
                return index + 1;
        }
        QTest::qWait(kPollMs);
    } while (elapsed.elapsed() < kStepTimeoutMs);
    return -1;
}

bool ScreenReaderTest::Step(const QStringList& keys, const QList<Utterance>& expected) {
    qsizetype from = reader_->WaitForQuiet(kQuietMs);
    const qsizetype start = from;
    for (const QString& key : keys) {
        if (key.isEmpty() || !Type(key)) {
            problem_ = QStringLiteral("xdotool could not type %1").arg(key);
            return false;
        }
    }
    for (const Utterance& utterance : expected) {
        const qsizetype at = WaitToHear(from, utterance);
        if (at < 0) {
            problem_ = QStringLiteral("after %1 Orca did not say \"%2\"; it said: \"%3\"%4")
                           .arg(keys.join(QLatin1Char(' ')), utterance.Describe(),
                                reader_->Spoken().mid(start).join(QStringLiteral("\" \"")),
                                KeptDebugFile());
            return false;
        }
        from = at + 1;
    }
    if (std::none_of(expected.cbegin(), expected.cend(), [](const Utterance& u) { return u.once; }))
        return true;
    reader_->WaitForQuiet(kQuietMs);
    const QStringList spoken = reader_->Spoken();
    for (const Utterance& utterance : expected) {
        if (!utterance.once) continue;
        int times = 0;
        for (qsizetype index = start; index < spoken.size(); ++index) {
            if (utterance.Matches(spoken.at(index))) {
                ++times;
            } else if (index + 1 < spoken.size() &&
                       utterance.Matches(Utterance::WithoutFullStop(spoken.at(index)) +
                                         QLatin1Char(' ') + spoken.at(index + 1))) {
                ++times;
                ++index;
            }
        }
        if (times != 1) {
            problem_ = QStringLiteral("after %1 Orca said \"%2\" %3 times: \"%4\"%5")
                           .arg(keys.join(QLatin1Char(' ')), utterance.Describe())
                           .arg(times)
                           .arg(spoken.mid(start).join(QStringLiteral("\" \"")), KeptDebugFile());
            return false;
        }
    }
    return true;
}

bool ScreenReaderTest::TabTo(const QString& control, int presses) {
    const Utterance name = Is(control);
    for (int press = 0; press < presses; ++press) {
        const qsizetype from = reader_->WaitForQuiet(kQuietMs);
        if (!Type(QStringLiteral("Tab"))) return false;
        const qsizetype said = WaitToHear(from, Has(QString::fromUtf8(Words()->button)));
        if (said >= 0 && name.Matches(reader_->Spoken().at(said))) return true;
    }
    problem_ = QStringLiteral("Tab never reached %1%2").arg(control, KeptDebugFile());
    return false;
}

bool ScreenReaderTest::ReviewTo(const QString& key, const QString& line, int presses) {
    const Utterance heard = Has(line);
    for (int press = 0; press < presses; ++press) {
        const qsizetype from = reader_->WaitForQuiet(kQuietMs);
        if (!Type(key)) return false;
        // Orca says something of every line it reviews.
        if (reader_->WaitFor(
                from, [](const QString&) { return true; }, kStepTimeoutMs) < 0)
            break;
        reader_->WaitForQuiet(kQuietMs);
        const QStringList spoken = reader_->Spoken();
        for (qsizetype index = from; index < spoken.size(); ++index)
            if (heard.Matches(spoken.at(index))) return true;
    }
    problem_ = QStringLiteral("%1 never reached \"%2\"; Orca said: \"%3\"%4")
                   .arg(key, line,
                        reader_->Spoken()
                            .mid(reader_->Spoken().size() - 3 * presses)
                            .join(QStringLiteral("\" \"")),
                        KeptDebugFile());
    return false;
}

QString ScreenReaderTest::KeptDebugFile() const {
    const QString run = Language().isEmpty() ? QString() : QLatin1Char('_') + Language();
    const QString path = QDir::current().absoluteFilePath(
        QStringLiteral("screen_reader_test%1-orca.log").arg(run));
    return reader_->KeepDebugFile(path) ? QStringLiteral(" (Orca's debug file: %1)").arg(path)
                                        : QString();
}

void ScreenReaderTest::listsAndFieldsSpeakWhatTheyHold() {
    QVERIFY2(Run(ListsAndFields()), qPrintable(problem_));
}

void ScreenReaderTest::findBackAndCloseAreHeard() {
    QVERIFY2(Run(FindBackAndClose()), qPrintable(problem_));
}

// The Ceres window comes again, flat review reads its first line while the
// hub's welcome panel is hidden behind it, and the window goes. From the
// Ceres button, flat review goes down the hub line by line, past
// the buttons, to the welcome and on to the coloured list of bodies, where
// Orca's click on Sedna's line opens the Sedna window; Esc closes it, and
// Tab goes back round to Ceres.
void ScreenReaderTest::flatReviewFindsTheWelcomeAfterABodyWindow() {
    namespace hd = hub_design;
    QVERIFY2(Run({{{"Return"}, {Is(NameBox())}},
                  {{"KP_Up"}, {Has(BodyText(kEntryNameCaptionText))}},
                  {{"Escape"}, {Is(CeresButton())}}}),
             qPrintable(problem_));
    const QString nextLine = QStringLiteral("KP_Page_Up");
    QVERIFY2(ReviewTo(nextLine, Shown(hd::kTextGroup, hd::kCaptions[0].text), 3 * kBodyCount),
             qPrintable(problem_));
    const QString sedna = Shown(hd::kTextGroup, hd::CaptionText(hd::kCaptions[7]));
    QCOMPARE(hd::kCaptions[7].opens, std::optional(BodyId::Sedna));
    QVERIFY2(ReviewTo(nextLine, sedna, static_cast<int>(hd::kCaptions.size())),
             qPrintable(problem_));
    QVERIFY2(Run({{{"KP_Divide"}, {Is(NameBox())}}, {{"Escape"}, {Is(HubButton(BodyId::Sedna))}}}),
             qPrintable(problem_));
    QVERIFY2(TabTo(CeresButton(), kBodyCount + 2), qPrintable(problem_));
}

void ScreenReaderTest::aboutWindowNamesItsButton() {
    QVERIFY2(Run(AboutWindow()), qPrintable(problem_));
}

void ScreenReaderTest::menusNameWhatTheKeysReach() { QVERIFY2(Run(Menus()), qPrintable(problem_)); }

void ScreenReaderTest::erisExitKeyNeverClosesTheHub() {
    const qsizetype start = reader_->Spoken().size();
    QVERIFY2(TabTo(HubButton(BodyId::Eris), kBodyCount), qPrintable(problem_));
    QVERIFY2(Run(ErisExitKey()), qPrintable(problem_));
    const QString said = reader_->Spoken().mid(start).join(QLatin1Char(' '));
    for (const QString& prompt : ExitPrompts())
        QVERIFY2(!said.contains(prompt.simplified()), "the exit screen appeared");
}

void ScreenReaderTest::exitScreenSaysWhatItIs() {
    QVERIFY2(Run(ExitScreen()), qPrintable(problem_));
    QVERIFY2(Step({AltKey(exit_screen_design::kTextGroup, exit_screen_design::kCloseCaption)}, {}),
             qPrintable(problem_));
    QVERIFY(QTest::qWaitFor([this] { return !program_->IsRunning(); }, kStepTimeoutMs));
}

// Orca asked the speech server for the voice of the desktop's language for
// every utterance, as the speech server names the language ("en", "de-de"),
// and espeak-ng had a voice of it each time: one it lacks would read the
// language's texts with the voice it spoke before.
void ScreenReaderTest::everythingWasSpokenInTheDesktopsLanguage() {
    const QString language = Language().isEmpty() ? QStringLiteral("en") : Language();
    const auto ofTheLanguage = [&](const QString& spoken) {
        return spoken.section(QLatin1Char('-'), 0, 0)
                   .compare(language.section(QLatin1Char('_'), 0, 0), Qt::CaseInsensitive) == 0;
    };
    const QStringList languages = reader_->SpeechLanguages();
    QVERIFY2(!languages.isEmpty(),
             qPrintable(QStringLiteral("Orca logged no voice's language") + KeptDebugFile()));
    for (const QString& spoken : languages) {
        QVERIFY2(ofTheLanguage(spoken),
                 qPrintable(QStringLiteral("Orca spoke in \"%1\", not in \"%2\"%3")
                                .arg(spoken, language, KeptDebugFile())));
    }
    test::ScreenReader::Voices voices = reader_->SynthesizerVoices();
    // The module logs a language it lacks each time it is asked for it.
    voices.missing.removeDuplicates();
    QVERIFY2(voices.missing.isEmpty(),
             qPrintable(QStringLiteral("espeak-ng has no voice of \"%1\"")
                            .arg(voices.missing.join(QStringLiteral("\", \"")))));
    QVERIFY2(!voices.set.isEmpty(), "espeak-ng logged no voice it set");
    for (const QString& voice : voices.set) {
        QVERIFY2(ofTheLanguage(voice),
                 qPrintable(QStringLiteral("espeak-ng spoke in \"%1\", not in \"%2\"")
                                .arg(voice, language)));
    }
}

}  // namespace zel

QTEST_MAIN(zel::ScreenReaderTest)
#include "screen_reader_test.moc"
