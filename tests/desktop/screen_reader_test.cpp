// The program as a person who cannot see it hears it. Orca, Debian's screen
// reader, runs headless beside the test program on an X display of the
// test's own (screen_reader.h); the test types as a person would, with
// xdotool at the pace a test tool types, and checks what Orca says at each
// step:
//   - the lists speak their value as they get the focus and as Up, Down,
//     Page Up, Page Down, Home, End and typing change it;
//   - Find speaks the placement line, the sign and the paragraph, and Exit
//     speaks them again when it gets the focus back or on where-am-I;
//   - Back is named, and brings the focus back to the name box;
//   - a body window that closes leaves the focus on its hub button;
//   - the about window names its button, and gives the focus back as it
//     closes;
//   - Alt+F and Alt+H drop their menus down on the first press, in the hub
//     and in a body window;
//   - Alt+E in the Eris window moves between its find button and Exit, and
//     never closes the hub;
//   - the exit screen's fields are named as the focus reaches them, whether
//     they show their placeholder or not.
// The steps follow one another through one run of the program; each waits
// for Orca to fall quiet before it types.
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <memory>

#include "child_program.h"
#include "engine/catalogue.h"
#include "engine/sign_table.h"
#include "screen_reader.h"
#include "test_desktop.h"
#include "windows/kit/design_types.h"

namespace zel {

namespace {

// How long Orca may take to say what a step makes it say, on a loaded
// machine, and how long it must say nothing before a step types.
constexpr int kStepTimeoutMs = 30000;
constexpr int kQuietMs = 600;

// Something Orca is to say, and how to recognise it.
struct Utterance {
    QString text;
    bool whole;  // the utterance is the text, or else it contains it

    bool Matches(const QString& spoken) const {
        const QString said = WithoutFullStop(spoken);
        return whole ? said == WithoutFullStop(text) : said.contains(text);
    }
    static QString WithoutFullStop(QString text) {
        text = text.trimmed();
        if (text.endsWith(QLatin1Char('.'))) text.chop(1);
        return text;
    }
};

// An utterance that is `text`, but for a full stop at its end.
Utterance Is(const QString& text) { return {text, true}; }
// An utterance that contains `text`.
Utterance Has(const QString& text) { return {text, false}; }

// The name typed and the date picked on the way to Find: the lists' first
// items but for the month and the year, which the steps change.
const BirthData kBirth{"ALEX", "1", "June", "1931"};

}  // namespace

class ScreenReaderTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void listsSpeakTheirValue();
    void findSpeaksTheReading();
    void backIsNamedAndReturnsToTheNameBox();
    void closingLeavesTheFocusOnTheHubButton();
    void aboutWindowNamesItsButton();
    void menusDropDownOnTheFirstPress();
    void altEInErisMovesAndNeverClosesTheHub();
    void exitScreenFieldsAreNamed();

private:
    // Waits for quiet, types `keys` (xdotool key names, or "type:<text>")
    // and waits until Orca has said each of `expected`, in that order. On
    // false, problem_ says what Orca said instead.
    bool Step(const QStringList& keys, const QList<Utterance>& expected);
    // Presses Tab until Orca names `control`, at most `presses` times.
    bool TabTo(const QString& control, int presses);
    bool Type(const QString& key);
    // Keeps Orca's debug file beside the test; says where, for a message.
    QString KeptDebugFile() const;

    std::unique_ptr<test::XDesktop> desktop_;
    std::unique_ptr<test::ScreenReader> reader_;
    std::unique_ptr<test::ChildHome> home_;
    std::unique_ptr<test::ChildProgram> program_;
    QString xdotool_;
    QString problem_;
};

void ScreenReaderTest::initTestCase() {
    xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool_.isEmpty()) QSKIP("needs xdotool (package xdotool)");
    desktop_ = std::make_unique<test::XDesktop>(QSize(1366, 768));
    if (!desktop_->Missing().isEmpty()) QSKIP(qPrintable(desktop_->Missing()));
    QVERIFY2(desktop_->Started(), qPrintable(desktop_->Problem()));
    reader_ = std::make_unique<test::ScreenReader>(desktop_->Display());
    if (!reader_->Missing().isEmpty()) QSKIP(qPrintable(reader_->Missing()));
    QVERIFY2(reader_->Started(), qPrintable(reader_->Problem()));

    home_ = std::make_unique<test::ChildHome>();
    QVERIFY(home_->IsValid());
    home_->environment = reader_->ProgramEnvironment();
    home_->environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    home_->environment.insert(QStringLiteral("DISPLAY"), desktop_->Display());
    for (const char* name : {"WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_QPA_PLATFORMTHEME"})
        home_->environment.insert(QString::fromLatin1(name), QString());
    program_ = std::make_unique<test::ChildProgram>(*home_, QStringLiteral("zelorbit"));
    QVERIFY(QTest::qWaitFor([this] { return program_->HubShown() || !program_->IsRunning(); },
                            test::ScreenReader::kStartTimeout));
    QVERIFY2(program_->HubShown(), "the program did not show its hub");
    // The hub opens with the focus on its first button.
    const Utterance first = Is(QStringLiteral("Ceres Astrology push button"));
    QVERIFY2(reader_->WaitFor(0, [&](const QString& spoken) { return first.Matches(spoken); },
                              kStepTimeoutMs) >= 0,
             qPrintable(reader_->Spoken().join(QLatin1Char('|'))));
}

void ScreenReaderTest::cleanupTestCase() {
    program_.reset();
    reader_.reset();
    desktop_.reset();
}

bool ScreenReaderTest::Type(const QString& key) {
    QProcess xdotool;
    xdotool.setProcessEnvironment(desktop_->Environment());
    if (key.startsWith(QLatin1String("type:")))
        xdotool.start(xdotool_, {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("12"),
                                 key.mid(5)});
    else
        xdotool.start(xdotool_, {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("12"), key});
    return xdotool.waitForFinished(kStepTimeoutMs) && xdotool.exitCode() == 0;
}

bool ScreenReaderTest::Step(const QStringList& keys, const QList<Utterance>& expected) {
    qsizetype from = reader_->WaitForQuiet(kQuietMs);
    const qsizetype start = from;
    for (const QString& key : keys) {
        if (!Type(key)) {
            problem_ = QStringLiteral("xdotool could not type %1").arg(key);
            return false;
        }
    }
    for (const Utterance& utterance : expected) {
        const qsizetype at = reader_->WaitFor(
            from, [&](const QString& spoken) { return utterance.Matches(spoken); }, kStepTimeoutMs);
        if (at < 0) {
            problem_ = QStringLiteral("after %1 Orca did not say \"%2\"; it said: \"%3\"%4")
                           .arg(keys.join(QLatin1Char(' ')), utterance.text,
                                reader_->Spoken().mid(start).join(QStringLiteral("\" \"")),
                                KeptDebugFile());
            return false;
        }
        from = at + 1;
    }
    return true;
}

bool ScreenReaderTest::TabTo(const QString& control, int presses) {
    for (int press = 0; press < presses; ++press) {
        const qsizetype from = reader_->WaitForQuiet(kQuietMs);
        if (!Type(QStringLiteral("Tab"))) return false;
        const Utterance name = Is(control + QStringLiteral(" push button"));
        const qsizetype said = reader_->WaitFor(
            from, [](const QString& spoken) { return spoken.contains(QLatin1String("push button")); },
            kStepTimeoutMs);
        if (said >= 0 && name.Matches(reader_->Spoken().at(said))) return true;
    }
    problem_ = QStringLiteral("Tab never reached %1%2").arg(control, KeptDebugFile());
    return false;
}

QString ScreenReaderTest::KeptDebugFile() const {
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("screen_reader_test-orca.log"));
    return reader_->KeepDebugFile(path) ? QStringLiteral(" (Orca's debug file: %1)").arg(path)
                                        : QString();
}

void ScreenReaderTest::listsSpeakTheirValue() {
    QVERIFY2(Step({"Return"}, {Is("Name text")}), qPrintable(problem_));
    QVERIFY2(Step({"type:" + QString::fromStdString(kBirth.nameText)}, {}), qPrintable(problem_));
    QVERIFY2(Step({"Tab"}, {Is("Date combo box"), Is("1")}), qPrintable(problem_));
    QVERIFY2(Step({"Down"}, {Is("2")}), qPrintable(problem_));
    QVERIFY2(Step({"Up"}, {Is("1")}), qPrintable(problem_));
    QVERIFY2(Step({"Tab"}, {Is("Month combo box"), Is("January")}), qPrintable(problem_));
    QVERIFY2(Step({"Down"}, {Is("February")}), qPrintable(problem_));
    QVERIFY2(Step({"End"}, {Is("December")}), qPrintable(problem_));
    QVERIFY2(Step({"Home"}, {Is("January")}), qPrintable(problem_));
    QVERIFY2(Step({"Page_Down"}, {Is("February")}), qPrintable(problem_));
    QVERIFY2(Step({"Page_Up"}, {Is("January")}), qPrintable(problem_));
    QVERIFY2(Step({"type:j"}, {Is("June")}), qPrintable(problem_));
    QVERIFY2(Step({"Tab"}, {Is("Year combo box"), Is("1930")}), qPrintable(problem_));
    QVERIFY2(Step({"Down"}, {Is("1931")}), qPrintable(problem_));
}

void ScreenReaderTest::findSpeaksTheReading() {
    FindSign(BodyId::Ceres, kBirth);
    const Reading reading = ComposeReading(BodyId::Ceres, CurrentSign(BodyId::Ceres));
    const QString spoken = (FromUtf8(GetBodyProfile(BodyId::Ceres).placementLine) +
                            QLatin1Char(' ') + QString::fromStdString(reading.signText) +
                            QLatin1Char(' ') + QString::fromStdString(reading.descriptionText))
                               .simplified();
    QVERIFY2(Step({"Tab"}, {Is("Find My Ceres Astrology Sign push button")}), qPrintable(problem_));
    QVERIFY2(Step({"Return"}, {Is("Exit push button"), Is(spoken)}), qPrintable(problem_));
    // Heard again: by Tab back to Exit, and by where-am-I.
    QVERIFY2(Step({"Tab"}, {Is("Back push button")}), qPrintable(problem_));
    QVERIFY2(Step({"Tab"}, {Is("Exit push button"), Is(spoken)}), qPrintable(problem_));
    QVERIFY2(Step({"KP_Enter"}, {Is("Exit push button"), Is(spoken)}), qPrintable(problem_));
}

void ScreenReaderTest::backIsNamedAndReturnsToTheNameBox() {
    QVERIFY2(Step({"Tab"}, {Is("Back push button")}), qPrintable(problem_));
    QVERIFY2(Step({"Return"}, {Is("Name text")}), qPrintable(problem_));
}

void ScreenReaderTest::closingLeavesTheFocusOnTheHubButton() {
    QVERIFY2(Step({"Escape"}, {Is("Ceres Astrology push button")}), qPrintable(problem_));
}

void ScreenReaderTest::aboutWindowNamesItsButton() {
    QVERIFY2(Step({"alt+h"}, {Is("Online Help")}), qPrintable(problem_));
    QVERIFY2(Step({"a"}, {Is("OK push button")}), qPrintable(problem_));
    QVERIFY2(Step({"Escape"}, {Is("Ceres Astrology push button")}), qPrintable(problem_));
}

// Each menu twice, in the hub and then in the Ceres entry window: a menu
// dropped down once is not enough to show that it does every time.
// Esc closes the menu onto its name on the menu bar, and Esc again leaves
// the menu bar for the control that had the focus.
void ScreenReaderTest::menusDropDownOnTheFirstPress() {
    const auto dropDown = [this](const char* key, const char* firstItem, const char* menu,
                                 const char* focus) {
        return Step({key}, {Is(firstItem)}) && Step({"Escape"}, {Is(menu)}) &&
               Step({"Escape"}, {Is(focus)});
    };
    for (int round = 0; round < 2; ++round) {
        QVERIFY2(dropDown("alt+h", "Online Help", "Help", "Ceres Astrology push button"),
                 qPrintable(problem_));
        QVERIFY2(dropDown("alt+f", "Exit", "File", "Ceres Astrology push button"),
                 qPrintable(problem_));
    }
    QVERIFY2(Step({"Return"}, {Is("Name text")}), qPrintable(problem_));
    for (int round = 0; round < 2; ++round) {
        QVERIFY2(dropDown("alt+f", "Find My Ceres Astrology Sign", "File", "Name text"),
                 qPrintable(problem_));
        QVERIFY2(dropDown("alt+h", "Online Help", "Help", "Name text"), qPrintable(problem_));
    }
    QVERIFY2(Step({"Escape"}, {Is("Ceres Astrology push button")}), qPrintable(problem_));
}

void ScreenReaderTest::altEInErisMovesAndNeverClosesTheHub() {
    const qsizetype start = reader_->Spoken().size();
    QVERIFY2(TabTo(QStringLiteral("Eris Astrology"), kBodyCount), qPrintable(problem_));
    QVERIFY2(Step({"Return"}, {Is("Name text")}), qPrintable(problem_));
    QVERIFY2(Step({"shift+Tab"}, {Is("Exit push button")}), qPrintable(problem_));
    QVERIFY2(Step({"shift+Tab"}, {Is("Get My Eris Astrology Sign push button")}), qPrintable(problem_));
    for (int round = 0; round < 2; ++round) {
        QVERIFY2(Step({"alt+e"}, {Is("Exit push button")}), qPrintable(problem_));
        QVERIFY2(Step({"alt+e"}, {Is("Get My Eris Astrology Sign push button")}),
                 qPrintable(problem_));
    }
    // The hub is still there: Esc closes the Eris window onto its button.
    QVERIFY2(Step({"Escape"}, {Is("Eris Astrology push button")}), qPrintable(problem_));
    const QStringList said = reader_->Spoken().mid(start);
    QVERIFY2(!said.join(QLatin1Char(' ')).contains(QLatin1String("Refer A Friend")),
             "the exit screen appeared");
}

// Alt+E closes the hub, and the exit screen opens with the focus on Exit.
void ScreenReaderTest::exitScreenFieldsAreNamed() {
    QVERIFY2(Step({"alt+e"}, {Is("Exit push button")}), qPrintable(problem_));
    QVERIFY2(Step({"Tab"}, {Has("Click Here To Visit Starloom Now check box")}), qPrintable(problem_));
    QVERIFY2(Step({"Tab"}, {Is("Your Name text")}), qPrintable(problem_));
    QVERIFY2(Step({"type:Bob"}, {}), qPrintable(problem_));
    QVERIFY2(Step({"Tab"}, {Is("Refer A Friend Now push button")}), qPrintable(problem_));
    QVERIFY2(Step({"Tab"}, {Is("Your Email Address text")}), qPrintable(problem_));
    QVERIFY2(Step({"Tab"}, {Is("Friend's Email Address text")}), qPrintable(problem_));
    QVERIFY2(Step({"Tab"}, {Is("Friend's Name text")}), qPrintable(problem_));
    // Back the other way, to a field that holds a name instead of its
    // placeholder.
    QVERIFY2(Step({"shift+Tab"}, {Is("Friend's Email Address text")}), qPrintable(problem_));
    QVERIFY2(Step({"shift+Tab"}, {Is("Your Email Address text")}), qPrintable(problem_));
    QVERIFY2(Step({"shift+Tab"}, {Is("Refer A Friend Now push button")}), qPrintable(problem_));
    QVERIFY2(Step({"shift+Tab"}, {Is("Your Name text")}), qPrintable(problem_));
    QVERIFY2(Step({"alt+x"}, {}), qPrintable(problem_));
    QVERIFY(QTest::qWaitFor([this] { return !program_->IsRunning(); }, kStepTimeoutMs));
}

}  // namespace zel

QTEST_MAIN(zel::ScreenReaderTest)
#include "screen_reader_test.moc"
