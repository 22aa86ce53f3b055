// The update reminder through its seams: the calendar, the store, the
// question and the browser. One test lets a real QMessageBox appear.
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "design_oracle.h"
#include "message_box_answerer.h"
#include "recording_seams.h"
#include "scoped_variable.h"
#include "shell/services/settings_store.h"
#include "shell/services/translations.h"
#include "shell/services/update_reminder.h"

namespace oracle = zel::test::oracle;

namespace zel {

using test::AnswerNextBox;
using test::FixedToday;
using test::MemorySettingsStore;
using test::RecordingMessageBoxes;
using test::RecordingUrlOpener;
using test::SeenBox;

namespace {

// The fixed date every test measures from. Against it, 2024-02-20 is 14 days back (9 days to 29
// February, then 5 into March) and 2024-02-19 is 15 days back. 2024-03-19 and 2024-03-20 are 14
// and 15 days ahead.
const QDate kToday(2024, 3, 5);
// The exact text the reminder must ask with. A carriage return splits its two sentences, which is
// why realMessageBoxAsksOnTwoLines counts two lines in a real box.
constexpr char kQuestion[] =
    "There maybe an update to this software available\rDo you want to check for an update?";

// One start of the application as far as the reminder is concerned.
struct Run {
    // Each start gets fresh recorders, so a count of shown boxes or opened pages belongs to that
    // start alone.
    RecordingMessageBoxes messages;
    RecordingUrlOpener opener;
    // Declared after opener, so opener is built before the launcher takes it. Pages the launcher
    // opens then land in opener.opened.
    PageLauncher launcher{opener};

    // The recorded answer is set before the check because the question is answered while
    // CheckForUpdateReminder runs. Today reaches the check only through FixedToday, so no test
    // depends on the real clock.
    void Start(SettingsStore& store, QDate today, bool answerYes = false) {
        messages.answerYes = answerYes;
        CheckForUpdateReminder(store, FixedToday(today), messages, launcher);
    }
};

}  // namespace

// Each slot ending in _data feeds the rows of the slot it is named after. The private members
// point the real settings location at a temporary directory for the whole run.
class UpdateReminderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void branches_data();
    void branches();
    void nextQuestionComesFifteenDaysLater();
    void storeFailures_data();
    void storeFailures();

    void dateSurvivesLocales_data();
    void dateSurvivesLocales();
    void shortDateOfAnyLanguageIsRead_data();
    void shortDateOfAnyLanguageIsRead();
    void parseStoredDate_data();
    void parseStoredDate();

    void realStoreKeepsTheDateScrambled();
    void realMessageBoxAsksOnTwoLines();

private:
    // Holds the configuration directory for the real-store test. Members are destroyed in reverse
    // order, so configVariable_ goes before this directory.
    QTemporaryDir configHome_;
    std::unique_ptr<test::ScopedVariable> configVariable_;
};

void UpdateReminderTest::initTestCase() {
    // A failed temporary directory stops the whole run. Otherwise XDG_CONFIG_HOME points at it, so
    // QSettings in user scope, as realStoreKeepsTheDateScrambled uses it, writes there instead of
    // into the user's configuration.
    QVERIFY(configHome_.isValid());
    configVariable_ = std::make_unique<test::ScopedVariable>("XDG_CONFIG_HOME", configHome_.path());
}

void UpdateReminderTest::cleanupTestCase() { configVariable_.reset(); }

// The default locale goes back to C after every test function. The locale tests change it per row,
// and the date is read under whatever default is set.
void UpdateReminderTest::cleanup() { QLocale::setDefault(QLocale::c()); }

// Each row gives the stored text, the user's answer, whether the question appears, the stored text
// afterwards and whether the download page opens. The question comes at a 15-day gap on either
// side of today and never at 14. A text that is no date, or no real day such as 30 February, is
// neither asked about nor overwritten.
void UpdateReminderTest::branches_data() {
    QTest::addColumn<QString>("stored");  // empty: never written
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<QString>("storedAfter");
    QTest::addColumn<bool>("opensDownloadPage");

    const QString today = QStringLiteral("2024-03-05");
    QTest::newRow("first run stores today silently") << "" << true << false << today << false;
    QTest::newRow("same day") << today << true << false << today << false;
    QTest::newRow("14 days ago, across 29 February")
        << "2024-02-20" << true << false << "2024-02-20" << false;
    QTest::newRow("14 days ahead") << "2024-03-19" << true << false << "2024-03-19" << false;
    // Both answers reset the stored date to today; only Yes opens the page.
    QTest::newRow("15 days ago, Yes") << "2024-02-19" << true << true << today << true;
    QTest::newRow("15 days ago, No") << "2024-02-19" << false << true << today << false;
    QTest::newRow("15 days ahead, Yes") << "2024-03-20" << true << true << today << true;
    QTest::newRow("15 days ahead, No") << "2024-03-20" << false << true << today << false;
    QTest::newRow("years ago") << "1999-12-31" << false << true << today << false;
    QTest::newRow("not a date is left alone") << "soon" << true << false << "soon" << false;
    QTest::newRow("impossible date is left alone")
        << "2024-02-30" << true << false << "2024-02-30" << false;
}

void UpdateReminderTest::branches() {
    QFETCH(QString, stored);
    QFETCH(bool, answerYes);
    QFETCH(bool, asks);
    QFETCH(QString, storedAfter);
    QFETCH(bool, opensDownloadPage);

    MemorySettingsStore store;
    // An empty row value leaves the key absent rather than storing an empty string; that is how
    // the first-run row is built.
    if (!stored.isEmpty()) {
        store.values[QStringLiteral("Duration")] = stored;
    }
    Run run;
    run.Start(store, kToday, answerYes);

    QCOMPARE(run.messages.shown.size(), asks ? 1 : 0);
    if (asks) {
        const RecordingMessageBoxes::Shown& box = run.messages.shown.front();
        QVERIFY(box.question);
        QCOMPARE(box.icon, MessageBoxes::Icon::Information);
        QCOMPARE(box.text, QLatin1String(kQuestion));
    }
    // Compared even when nothing should change, which proves an unreadable text is not rewritten.
    QCOMPARE(store.values.value(QStringLiteral("Duration")), storedAfter);
    // Exactly one key afterwards: the check writes no key but Duration, and on a first run creates
    // it.
    QCOMPARE(store.values.size(), 1);
    // The page is opened once for a Yes, through the launcher, at the address PageUrl gives for
    // the download page.
    QCOMPARE(run.opener.opened,
             opensDownloadPage ? QStringList{PageUrl(WebPage::DownloadWebPage)} : QStringList{});
}

void UpdateReminderTest::nextQuestionComesFifteenDaysLater() {
    MemorySettingsStore store;
    // A long-overdue date, so the first start of each pass asks.
    store.values[QStringLiteral("Duration")] = QStringLiteral("2023-01-01");
    // Each answer is tried in turn, showing that Yes and No both restart the count from the day of
    // asking.
    for (const bool answerYes : {true, false}) {
        Run asked;
        asked.Start(store, kToday, answerYes);
        QCOMPARE(asked.messages.shown.size(), 1);

        Run quiet;
        // 14 days after the date the first start stored, one day short of the gap that asks.
        quiet.Start(store, kToday.addDays(14), answerYes);
        QCOMPARE(quiet.messages.shown.size(), 0);

        Run again;
        again.Start(store, kToday.addDays(15), answerYes);
        QCOMPARE(again.messages.shown.size(), 1);
        // Puts the overdue date back, so the second pass starts from the same state as the first.
        store.values[QStringLiteral("Duration")] = QStringLiteral("2023-01-01");
    }
}

// The store is made unwritable in every row, and readable decides whether it can be read at all.
// An unreadable store leads to no question and no write. An unwritable one still lets a due
// question and a Yes through.
void UpdateReminderTest::storeFailures_data() {
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("opensDownloadPage");

    QTest::newRow("unreadable store") << false << "2020-01-01" << true << false << false;
    QTest::newRow("unwritable store, first run") << true << "" << true << false << false;
    // The user's Yes still opens the page; only the date is lost.
    QTest::newRow("unwritable store, due, Yes") << true << "2020-01-01" << true << true << true;
    QTest::newRow("unwritable store, due, No") << true << "2020-01-01" << false << true << false;
}

void UpdateReminderTest::storeFailures() {
    QFETCH(bool, readable);
    QFETCH(QString, stored);
    QFETCH(bool, answerYes);
    QFETCH(bool, asks);
    QFETCH(bool, opensDownloadPage);

    MemorySettingsStore store;
    if (!stored.isEmpty()) {
        store.values[QStringLiteral("Duration")] = stored;
    }
    store.readable = readable;
    // Since nothing can be written in any row, the stored value must come out unchanged.
    store.writable = false;
    Run run;
    run.Start(store, kToday, answerYes);

    QCOMPARE(run.messages.shown.size(), asks ? 1 : 0);
    QCOMPARE(run.opener.opened.size(), opensDownloadPage ? 1 : 0);
    // Unchanged in every row. On the first-run row the key stays absent, and value() gives an
    // empty string equal to the empty row value.
    QCOMPARE(store.values.value(QStringLiteral("Duration")), stored);
    if (!readable) {
        // Only the unreadable store must see no write attempt at all; the unwritable rows may try
        // and fail.
        QCOMPARE(store.writes, 0);
    }
}

// The date is written in one locale and read in another, as happens when the
// user changes the language between two starts.
void UpdateReminderTest::dateSurvivesLocales_data() {
    QTest::addColumn<QString>("writtenIn");
    QTest::addColumn<QString>("readIn");

    // Every ordered pair of these four locales is a row, 16 in all, including each locale with
    // itself.
    const QStringList locales = {"en_US", "de_DE", "en_GB", "ja_JP"};
    for (const QString& written : locales) {
        for (const QString& read : locales) {
            QTest::addRow("%s then %s", qPrintable(written), qPrintable(read)) << written << read;
        }
    }
}

void UpdateReminderTest::dateSurvivesLocales() {
    QFETCH(QString, writtenIn);
    QFETCH(QString, readIn);

    MemorySettingsStore store;
    QLocale::setDefault(QLocale(writtenIn));
    Run first;
    first.Start(store, kToday);
    // The stored form is ISO whatever the writer's locale, so any reader can take it back.
    QCOMPARE(store.values.value(QStringLiteral("Duration")), QStringLiteral("2024-03-05"));

    QLocale::setDefault(QLocale(readIn));
    Run quiet;
    // Exactly the interval after the stored day, nothing is asked; one day later the question
    // comes.
    quiet.Start(store, kToday.addDays(kReminderIntervalDays));
    QCOMPARE(quiet.messages.shown.size(), 0);
    Run due;
    due.Start(store, kToday.addDays(kReminderIntervalDays + 1));
    QCOMPARE(due.messages.shown.size(), 1);
}

// A date kept in a short format (as older versions wrote it) in one of the
// program's languages is read under any locale: the reminder asks again
// once it is due, instead of never again.
void UpdateReminderTest::shortDateOfAnyLanguageIsRead_data() {
    QTest::addColumn<QString>("writtenIn");
    QTest::addColumn<QString>("readIn");

    // en_US plus the locale name of each available translation. The check below fails setup when
    // no translation is there to pair with.
    QStringList languages = {"en_US"};
    for (const QString& language : Translations::Available()) {
        languages.append(QLocale(language).name());
    }
    QVERIFY(languages.size() > 1);
    for (const QString& written : languages) {
        // Readers also include ko_KR and the C locale, which are never writers. Pairs of a locale
        // with itself are skipped.
        for (const QString& read : languages + QStringList{"ko_KR", "C"}) {
            if (written != read) {
                QTest::addRow("%s then %s", qPrintable(written), qPrintable(read))
                    << written << read;
            }
        }
    }
}

void UpdateReminderTest::shortDateOfAnyLanguageIsRead() {
    QFETCH(QString, writtenIn);
    QFETCH(QString, readIn);

    // The 25th: no format can take it for a month.
    const QDate stored(2024, 1, 25);
    const QLocale writer(writtenIn);
    QString format = writer.dateFormat(QLocale::ShortFormat);
    // The writer's short format is widened to a four-digit year: a format with yy gets yyyy.
    // parseStoredDate shows that a two-digit year is read as no date.
    if (!format.contains(QLatin1String("yyyy"))) {
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    }
    MemorySettingsStore store;
    // The date is kept in the writer's own short format, with day, month and year in that
    // language's order and separators.
    store.values[QStringLiteral("Duration")] = writer.toString(stored, format);

    QLocale::setDefault(QLocale(readIn));
    Run quiet;
    // Counted from the stored 25 January, not from kToday.
    quiet.Start(store, stored.addDays(kReminderIntervalDays));
    QCOMPARE(quiet.messages.shown.size(), 0);
    Run due;
    due.Start(store, stored.addDays(kReminderIntervalDays + 1));
    QCOMPARE(due.messages.shown.size(), 1);
}

void UpdateReminderTest::parseStoredDate_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected");

    // Rows cover ISO text in any locale and four-digit short forms of several languages. Two-digit
    // years, unreal days and text in no language's format give a null QDate. 05/03/2024 reads as 5
    // March in fr_FR but 3 May in en_US.
    const QDate march5(2024, 3, 5);
    QTest::newRow("ISO in en_US") << "en_US"
                                  << "2024-03-05" << march5;
    QTest::newRow("ISO in de_DE") << "de_DE"
                                  << "2024-03-05" << march5;
    QTest::newRow("en_US short, four-digit year") << "en_US"
                                                  << "3/5/2024" << march5;
    QTest::newRow("de_DE short, four-digit year") << "de_DE"
                                                  << "05.03.2024" << march5;
    QTest::newRow("en_GB short") << "en_GB"
                                 << "05/03/2024" << march5;
    QTest::newRow("ja_JP short") << "ja_JP"
                                 << "2024/03/05" << march5;
    QTest::newRow("en_US short, two-digit year") << "en_US"
                                                 << "3/5/24" << QDate();
    QTest::newRow("de_DE short, two-digit year") << "de_DE"
                                                 << "05.03.24" << QDate();
    QTest::newRow("American short date in de_DE") << "de_DE"
                                                  << "3/5/2024" << march5;
    QTest::newRow("German short date in en_US") << "en_US"
                                                << "05.03.2024" << march5;
    QTest::newRow("German short date in ja_JP") << "ja_JP"
                                                << "05.03.2024" << march5;
    // Where two formats read a text differently, the present locale's wins.
    QTest::newRow("day first in fr_FR") << "fr_FR"
                                        << "05/03/2024" << march5;
    QTest::newRow("month first in en_US") << "en_US"
                                          << "05/03/2024" << QDate(2024, 5, 3);
    QTest::newRow("no language's format") << "de_DE"
                                          << "5th of March 2024" << QDate();
    QTest::newRow("empty") << "en_US"
                           << "" << QDate();
    QTest::newRow("no such day") << "en_US"
                                 << "2023-02-29" << QDate();
}

void UpdateReminderTest::parseStoredDate() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QDate, expected);

    QLocale::setDefault(QLocale(locale));
    // ParseReminderDate reads under the default locale set just above; cleanup restores C
    // afterwards.
    QCOMPARE(ParseReminderDate(text), expected);
}

void UpdateReminderTest::realStoreKeepsTheDateScrambled() {
    // A date left in clear under the clear key name is not the reminder's:
    // the first run goes ahead and stores today.
    {
        // QSettings in user scope with INI format lands under the temporary XDG_CONFIG_HOME. The
        // block ends the object, so the value is written out before the store reads.
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("ZelOrbit"),
                           QStringLiteral("ZelOrbit"));
        settings.setValue(QStringLiteral("Settings/Duration"), QStringLiteral("2000-01-01"));
    }
    IniSettingsStore store;
    Run first;
    first.Start(store, kToday);
    // No question, so the clear 2000-01-01 was not taken as the stored date; the first run stored
    // 5 March instead.
    QCOMPARE(first.messages.shown.size(), 0);
    // A second IniSettingsStore reads the date back as plain text.
    QCOMPARE(IniSettingsStore().Read(QStringLiteral("Duration")),
             std::optional<QString>(QStringLiteral("2024-03-05")));

    Run due;
    // kToday plus 15 is 20 March. The question is asked once, and the Yes moves the stored date to
    // that day.
    due.Start(store, kToday.addDays(15), true);
    QCOMPARE(due.messages.Texts(), QStringList{QLatin1String(kQuestion)});
    QCOMPARE(IniSettingsStore().Read(QStringLiteral("Duration")),
             std::optional<QString>(QStringLiteral("2024-03-20")));
}

void UpdateReminderTest::realMessageBoxAsksOnTwoLines() {
    MemorySettingsStore store;
    store.values[QStringLiteral("Duration")] = QStringLiteral("2024-01-01");
    RecordingUrlOpener opener;
    PageLauncher launcher(opener);
    QtMessageBoxes messages;

    SeenBox seen;
    // The answer is arranged before the call: the real box is modal and would block
    // CheckForUpdateReminder until a button is pressed. What the box showed is then read from
    // seen.
    AnswerNextBox(seen, QStringLiteral("Yes"));
    CheckForUpdateReminder(store, FixedToday(kToday), messages, launcher);

    QVERIFY(seen.seen);
    QVERIFY(seen.buttons.contains(QStringLiteral("Yes")));
    QCOMPARE(seen.title, QString::fromUtf8(oracle::kApplicationTitle));
    QCOMPARE(seen.text, QLatin1String(kQuestion));
    QCOMPARE(seen.icon, int(QMessageBox::Information));
    // Two lines, because kQuestion's carriage return splits it.
    QCOMPARE(seen.lines, 2);
    QCOMPARE(opener.opened, QStringList{PageUrl(WebPage::DownloadWebPage)});
    // 2024-01-01 is well over 15 days before kToday, so the check asks, and the Yes stores 5
    // March.
    QCOMPARE(store.values.value(QStringLiteral("Duration")), QStringLiteral("2024-03-05"));
}

}  // namespace zel

QTEST_MAIN(zel::UpdateReminderTest)
#include "update_reminder_test.moc"
