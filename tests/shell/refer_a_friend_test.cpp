// The refer-a-friend submission: which message a missing value gets, and the
// URL that carries the values to the maker's site.
#include <QUrl>
#include <QUrlQuery>
#include <QtTest>

#include "design_oracle.h"
#include "recording_seams.h"
#include "shell/exit_screen/refer_a_friend.h"

namespace oracle = zel::test::oracle;

namespace zel {

using test::RecordingMessageBoxes;
using test::RecordingUrlOpener;

namespace {

// A referral that passes every check, in field order: name, e-mail, message, friend's name,
// friend's e-mail. The message keeps its trailing "\r\n", which missingValue shows is accepted as
// a real message.
Referral Complete() {
    return {QStringLiteral("Ann Lee"), QStringLiteral("ann@example.org"),
            QStringLiteral("Your Message\r\n"), QStringLiteral("Bob"),
            QStringLiteral("bob@example.net")};
}

}  // namespace

class ReferAFriendTest : public QObject {
    Q_OBJECT

private slots:
    void trimBlanks_data();
    void trimBlanks();
    void missingValue_data();
    void missingValue();
    void normalSubmissionUrl();
    void hostileValueStaysInItsParameter_data();
    void hostileValueStaysInItsParameter();
    void urlStaysUnderEightKibibytes_data();
    void urlStaysUnderEightKibibytes();
    void valueCutAtItsByteBudget_data();
    void valueCutAtItsByteBudget();
};

// Only ordinary spaces are trimmed. Tabs, CR LF and the no-break space survive, so " \tAnn\r\n "
// becomes "\tAnn\r\n".
void ReferAFriendTest::trimBlanks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("blanks at both ends") << "  Ann Lee   "
                                         << "Ann Lee";
    QTest::newRow("blanks only") << "     "
                                 << "";
    QTest::newRow("tabs and line breaks stay") << " \tAnn\r\n "
                                               << "\tAnn\r\n";
    QTest::newRow("no-break space stays") << "\u00A0Ann "
                                          << "\u00A0Ann";
    QTest::newRow("empty") << ""
                           << "";
}

void ReferAFriendTest::trimBlanks() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(TrimBlanks(text), expected);
}

// Each row starts from a complete referral and changes some values; the
// first value in field order that is blank or its placeholder wins.
void ReferAFriendTest::missingValue_data() {
    // Fields travel as int indices and are cast back to ReferralField in missingValue.
    QTest::addColumn<QList<int>>("fields");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("message");  // empty: submitted

    // Each field is paired with the value at the same index, so both lists must be the same
    // length; missingValue reads values[i] for every i in fields.
    const auto row = [](const char* name, QList<ReferralField> fields, QStringList values,
                        const char* message) {
        QList<int> indices;
        for (const ReferralField field : fields) {
            indices << static_cast<int>(field);
        }
        QTest::newRow(name) << indices << values << QString::fromUtf8(message);
    };
    using F = ReferralField;
    row("complete", {}, {}, "");
    row("every field its placeholder",
        {F::Name, F::Email, F::Message, F::FriendName, F::FriendEmail},
        {"Your Name", "Your Email Address", "Your Message", "Friend's Name",
         "Friend's Email Address"},
        oracle::kEnterYourName);
    row("name empty", {F::Name}, {""}, oracle::kEnterYourName);
    row("name blanks only", {F::Name}, {"   "}, oracle::kEnterYourName);
    // The placeholder check runs on the trimmed value: "  Your Name " trims to "Your Name" and is
    // refused.
    row("name placeholder inside blanks", {F::Name}, {"  Your Name "}, oracle::kEnterYourName);
    // The placeholder comparison is case-sensitive, so a differently cased placeholder counts as a
    // real name.
    row("name placeholder in other case is a name", {F::Name}, {"your name"}, "");
    row("e-mail placeholder", {F::Email}, {"Your Email Address"}, oracle::kEnterYourEmail);
    row("e-mail checked before message", {F::Email, F::Message}, {"", ""}, oracle::kEnterYourEmail);
    row("message placeholder", {F::Message}, {"Your Message"}, oracle::kEnterYourMessage);
    // Trimming keeps the line break, so "Your Message\r\n" differs from the placeholder and is
    // sent.
    row("untouched message passes", {F::Message}, {"Your Message\r\n"}, "");
    row("message of a line break is no blank", {F::Message}, {"\r\n"}, "");
    row("message checked before friend's name", {F::Message, F::FriendName}, {"", ""},
        oracle::kEnterYourMessage);
    row("friend's name empty", {F::FriendName, F::FriendEmail}, {"", ""},
        oracle::kEnterFriendsName);
    row("friend's e-mail placeholder", {F::FriendEmail}, {"Friend's Email Address"},
        oracle::kEnterFriendsEmail);
}

void ReferAFriendTest::missingValue() {
    QFETCH(QList<int>, fields);
    QFETCH(QStringList, values);
    QFETCH(QString, message);

    Referral referral = Complete();
    for (qsizetype i = 0; i < fields.size(); ++i) {
        referral.Value(static_cast<ReferralField>(fields[i])) = values[i];
    }
    RecordingMessageBoxes messages;
    RecordingUrlOpener opener;
    PageLauncher launcher(opener);

    // A refusal must show exactly one Error box and open nothing. A submission must open exactly
    // one URL and show no box.
    const bool submitted = ReferAFriend(referral, messages, launcher);

    QCOMPARE(submitted, message.isEmpty());
    QCOMPARE(opener.opened.size(), message.isEmpty() ? 1 : 0);
    QCOMPARE(messages.Texts(), message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty()) {
        QCOMPARE(messages.shown.front().icon, MessageBoxes::Icon::Error);
    }
}

void ReferAFriendTest::normalSubmissionUrl() {
    Referral referral = Complete();
    // The blanks are trimmed before the URL is built, so taf1 is expected as "Ann%20Lee".
    referral.name = QStringLiteral("  Ann Lee ");  // blanks go before the URL is built
    RecordingMessageBoxes messages;
    RecordingUrlOpener opener;
    PageLauncher launcher(opener);
    QVERIFY(ReferAFriend(referral, messages, launcher));

    const QString page = PageUrl(WebPage::ReferAFriend);
    QVERIFY(page.endsWith(QLatin1String("/zelorbit/ssd.php?page=zelms-refer-a-friend")));
    // The host is read from the folder URL so that the expected taf6 value can be rebuilt without
    // the macro.
    const QString host = QUrl(ProductFolderUrl()).host();
    QVERIFY(!host.isEmpty());
    // Spaces become %20 rather than '+', '@' becomes %40 and CR LF becomes %0D%0A. taf6 is the
    // whole folder URL with ':' and '/' escaped too.
    QCOMPARE(opener.opened, QStringList{page +
                                        "&taf1=Ann%20Lee&taf2=ann%40example.org"
                                        "&taf3=Your%20Message%0D%0A&taf4=Bob&taf5=bob%40example.net"
                                        "&taf6=http%3A%2F%2F" +
                                        host + "%2Fzelorbit%2F"});
}

// Whatever a user types, the browser gets one parameter per value, in the
// designed order, and the site decodes exactly what was typed.
void ReferAFriendTest::hostileValueStaysInItsParameter_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("encoded");  // empty: not pinned down

    QTest::newRow("forged parameter") << "A&taf2=x"
                                      << "A%26taf2%3Dx";
    QTest::newRow("blanks inside") << "Ann  Lee"
                                   << "Ann%20%20Lee";
    QTest::newRow("plus is no blank") << "a+b"
                                      << "a%2Bb";
    // The typed "%25" is plain text, so its '%' is itself escaped, which gives "%2525".
    QTest::newRow("percent sign") << "100%25 sure"
                                  << "100%2525%20sure";
    QTest::newRow("fragment mark") << "x#y"
                                   << "x%23y";
    QTest::newRow("question mark and slash") << "?a/b"
                                             << "%3Fa%2Fb";
    QTest::newRow("Latin-1 letter as UTF-8") << "Zo\u00EB"
                                             << "Zo%C3%AB";
    // As a German name box writes a name in capitals.
    QTest::newRow("capital sharp s as UTF-8") << "J\u00DCRGEN WEI\u1E9E"
                                              << "J%C3%9CRGEN%20WEI%E1%BA%9E";
    // An empty expected encoding leaves the escaping open; only the decoded round trip is checked.
    QTest::newRow("beyond Latin-1 arrives intact") << "\u6771\u4EAC \u20AC"
                                                   << "";
    QTest::newRow("line breaks and tab") << "a\r\nb\tc"
                                         << "a%0D%0Ab%09c";
}

void ReferAFriendTest::hostileValueStaysInItsParameter() {
    QFETCH(QString, value);
    QFETCH(QString, encoded);

    const QString page = PageUrl(WebPage::ReferAFriend);
    // Each value is tried in every field in turn, and every other field keeps its complete value.
    for (const ReferralField field : kReferralFields) {
        Referral referral = Complete();
        referral.Value(field) = value;
        const QString url = ReferralUrl(referral);

        QVERIFY(url.startsWith(page + "&taf1="));
        // Every character must lie between '!' and '~'. Raw blanks, control characters and
        // non-ASCII text must all have been escaped.
        for (const QChar c : url) {
            QVERIFY2(c.unicode() > 32 && c.unicode() < 127, qPrintable(url));
        }
        // Name is taf1, so a field's parameter number is its index plus one. Because items[0] is
        // "page", the same number indexes its decoded value.
        const int parameter = static_cast<int>(field) + 1;
        if (!encoded.isEmpty()) {
            // The trailing '&' demands that the expected encoding is the whole parameter value.
            // This works because taf6 always follows the five fields.
            QVERIFY2(url.contains(QStringLiteral("&taf%1=%2&").arg(parameter).arg(encoded)),
                     qPrintable(url));
        }
        // StrictMode parsing rejects malformed percent escapes, so a bad encoding fails the decode
        // checks below.
        const QUrlQuery query(QUrl(url, QUrl::StrictMode));
        const QList<QPair<QString, QString>> items = query.queryItems(QUrl::FullyDecoded);
        QStringList names;
        for (const auto& item : items) {
            names << item.first;
        }
        // Exactly seven names in this order. For example, an unescaped "A&taf2=x" would add an
        // extra taf2 item and fail here.
        QCOMPARE(names, QStringList({"page", "taf1", "taf2", "taf3", "taf4", "taf5", "taf6"}));
        QCOMPARE(items[parameter].second, value);
        QCOMPARE(items[6].second, ProductFolderUrl());
    }
}

// Whatever the values, the URL stays under 8 KiB, as the desktop gets it
// too: a value that fits its field is sent whole, a longer one is cut after
// a whole character. Each row puts its value into every field at once.
void ReferAFriendTest::urlStaysUnderEightKibibytes_data() {
    QTest::addColumn<QString>("unit");  // repeated to make the values
    QTest::addColumn<int>("length");    // in code units; 0: each field's limit

    const QString cjk = QStringLiteral("\u65E5");  // three UTF-8 bytes: 9 in the URL
    QTest::newRow("15,000 CJK characters") << cjk << 15000;
    QTest::newRow("CJK to every field's limit") << cjk << 0;
    QTest::newRow("a mebibyte of CJK") << cjk << 1024 * 1024;
    QTest::newRow("emoji, two units each") << QStringLiteral("\U0001F600") << 20000;
    QTest::newRow("signs that are all escaped") << QStringLiteral("%&#") << 20000;
    QTest::newRow("lone surrogates") << QString(QChar(0xD800)) << 20000;
    QTest::newRow("line breaks") << QStringLiteral("\r\n") << 20000;
    QTest::newRow("letters") << QStringLiteral("a") << 100000;
}

void ReferAFriendTest::urlStaysUnderEightKibibytes() {
    QFETCH(QString, unit);
    QFETCH(int, length);
    // 8 * 1024 - 1 = 8191 characters, the largest size still under 8 KiB.
    constexpr qsizetype kUnderEightKibibytes = 8 * 1024 - 1;
    Referral referral;
    for (const ReferralField field : kReferralFields) {
        // A row length of 0 fills each field exactly to its own MaxFieldLength.
        const qsizetype units = length > 0 ? length : MaxFieldLength(field);
        // The unit is repeated once more than needed, then cut to the length in code units. For
        // example, "%&#" with 20000 gives 6667 repeats, 20001 units, cut to 20000.
        referral.Value(field) = unit.repeated(units / unit.size() + 1).left(units);
    }

    const QString url = ReferralUrl(referral);
    QVERIFY2(url.size() <= kUnderEightKibibytes, qPrintable(QString::number(url.size())));
    QVERIFY(url.size() <= kLongestReferralUrl);
    // The URL is parsed tolerantly and encoded again, so the size the desktop gets must also fit,
    // not only the string built here.
    const QUrl desktopUrl(url, QUrl::TolerantMode);
    QVERIFY(desktopUrl.toEncoded().size() <= kUnderEightKibibytes);

    const QList<QPair<QString, QString>> items = QUrlQuery(desktopUrl)
                                                     .queryItems(QUrl::FullyDecoded);
    QCOMPARE(items.size(), 7);
    for (const ReferralField field : kReferralFields) {
        const QString& value = referral.Value(field);
        const QString sent = items[static_cast<int>(field) + 1].second;
        // Three cases. A valid value within its limit arrives whole. A longer valid one arrives as
        // a non-empty prefix. A value with lone surrogates is invalid UTF-16 and is checked only
        // for the item count and taf6.
        if (value.size() <= MaxFieldLength(field) && value.isValidUtf16()) {
            QCOMPARE(sent, value);
        } else if (value.isValidUtf16()) {
            QVERIFY(!sent.isEmpty());
            QVERIFY(value.startsWith(sent));
            // A high surrogate at the end would mean the cut split a character of two code units.
            QVERIFY(!sent.back().isHighSurrogate());
        }
    }
    QCOMPARE(items[6].second, ProductFolderUrl());
}

// A value longer than its field is cut to the field's bytes in the URL: 9
// for each code unit the field takes (64 for a name, 254 for an address,
// 200 for the message), cut after the last whole character that fits. The
// rows end at the budget exactly, and one byte past it, with characters of
// several bytes at the edge: a letter of three UTF-8 bytes (9 in the URL)
// and an emoji of four (12), which is cut whole or kept whole.
void ReferAFriendTest::valueCutAtItsByteBudget_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("sent");

    const QString cjk = QStringLiteral("\u65E5");        // 9 bytes in the URL
    const QString emoji = QStringLiteral("\U0001F600");  // 12 bytes in the URL
    const QList<std::pair<ReferralField, int>> fields = {
        {ReferralField::Name, 64},         {ReferralField::Email, 254},
        {ReferralField::Message, 200},     {ReferralField::FriendName, 64},
        {ReferralField::FriendEmail, 254},
    };
    for (const auto& [field, units] : fields) {
        // The byte budget is 9 per code unit: 576 for a name, 2286 for an address, 1800 for the
        // message.
        const int budget = 9 * units;
        const auto letters = [](int count) { return QString(count, QLatin1Char('a')); };
        const auto row = [field](int units, const char* name, const QString& value,
                                 const QString& sent) {
            QTest::addRow("taf%d (%d units), %s", int(field) + 1, units, name)
                << int(field) << value << sent;
        };
        // Each 'a' takes one byte in the URL. For a name, 567 letters plus a 9-byte letter make
        // exactly 576, so all of it is sent.
        row(units, "letters to the budget, then a wide letter that fills it",
            letters(budget - 9) + cjk, letters(budget - 9) + cjk);
        // budget - 8 letters plus 9 bytes is one byte over, so the wide letter is dropped whole
        // and the letters stay.
        row(units, "a wide letter one byte past the budget", letters(budget - 8) + cjk,
            letters(budget - 8));
        row(units, "a wide letter that fills the budget, and one more letter",
            letters(budget - 9) + cjk + QLatin1Char('b'), letters(budget - 9) + cjk);
        // For a name, 577 letters are cut to 576.
        row(units, "letters one past the budget", letters(budget + 1), letters(budget));
        row(units, "an emoji that fills the budget, and one more letter",
            letters(budget - 12) + emoji + QLatin1Char('b'), letters(budget - 12) + emoji);
        // budget - 11 letters plus the 12-byte emoji is one byte over. The whole emoji is dropped,
        // never one of its two code units.
        row(units, "an emoji one byte past the budget", letters(budget - 11) + emoji,
            letters(budget - 11));
    }
}

void ReferAFriendTest::valueCutAtItsByteBudget() {
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(QString, sent);
    Referral referral = Complete();
    referral.Value(static_cast<ReferralField>(field)) = value;

    // A strict parse that is valid shows that the cut never leaves a broken percent escape.
    const QUrl url(ReferralUrl(referral), QUrl::StrictMode);
    QVERIFY(url.isValid());
    const QList<QPair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    QCOMPARE(items.size(), 7);
    // items[0] is "page", so field index plus one finds the field's value.
    QCOMPARE(items[field + 1].second, sent);
}

}  // namespace zel

// No widget is built here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(zel::ReferAFriendTest)
#include "refer_a_friend_test.moc"
