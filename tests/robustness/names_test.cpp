// Names out of the ordinary in the entry window of the real hub: a mebibyte
// pasted, set or typed into txtName, and characters beyond Latin-1.
//
// Oversized names: the name box holds at most its 64 letters however much
// arrives (a paste cut to them goes in from the event loop, as a change of
// its own), so Find works on a bounded name whatever the size of the paste; the mebibyte rows
// finish well inside the test's ctest TIMEOUT. The typed paths filter every character once
// (linear), and however many characters they refuse, they show one message.
//
// Characters beyond Latin-1: set into the box they reach validation, which
// only asks for a name that is not empty, and the reading appears; typed, the
// name filter refuses them with its message.
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "bounded_waits.h"
#include "design_oracle.h"
#include "running_application.h"
#include "windows/body_design.h"

namespace oracle = zel::test::oracle;

namespace zel {

using test::RunningApplication;

namespace {

constexpr qsizetype kMebibyte = 1024 * 1024;
// The most the name box keeps of any name.
constexpr int kNameBoxLimit = 64;

// How the text reaches the name box.
enum class Entry {
    SetText,          // the program or an accessibility tool sets it
    ClipboardPaste,   // Paste from the box's context menu
    OneKeyEvent,      // a key press that carries the whole text
    KeyPerCharacter,  // one key press per character (code point)
    InputMethod,      // committed by an input method
};

// `count` letters, A to Z over and over.
QString Letters(qsizetype count) {
    QString text(count, Qt::Uninitialized);
    for (qsizetype i = 0; i < count; ++i) {
        text[i] = QLatin1Char(static_cast<char>('A' + i % 26));
    }
    return text;
}

void SendKey(QWidget* box, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(box, &press);
    QApplication::sendEvent(box, &release);
}

void Enter(QLineEdit* box, Entry entry, const QString& text) {
    switch (entry) {
    case Entry::SetText:
        box->setText(text);
        break;
    case Entry::ClipboardPaste:
        QGuiApplication::clipboard()->setText(text);
        box->paste();
        break;
    case Entry::OneKeyEvent:
        SendKey(box, text);
        break;
    case Entry::KeyPerCharacter:
        for (const char32_t code : text.toUcs4()) {
            SendKey(box, QString::fromUcs4(&code, 1));
        }
        break;
    case Entry::InputMethod: {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(box, &event);
        break;
    }
    }
}

}  // namespace

class NamesTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void oversizedName_data();
    void oversizedName();
    void nameBeyondLatin1ReachesValidation_data();
    void nameBeyondLatin1ReachesValidation();
    void typedCharactersBeyondLatin1AreRefused_data();
    void typedCharactersBeyondLatin1AreRefused();

private:
    QLineEdit* NameBox() const;
    // Presses Find; the reading's display window, or null.
    QWidget* Find() const;

    std::unique_ptr<RunningApplication> run_;
    QWidget* entry_ = nullptr;
};

void NamesTest::initTestCase() {
    test::QuietOffscreenNotices();
    Application::ConfigureProcess();
}

void NamesTest::init() {
    run_ = std::make_unique<RunningApplication>();
    QVERIFY(run_->Start());
    run_->Control<QPushButton>(HubWindow::OptionButtonName(static_cast<int>(BodyId::Ceres)))
        ->click();
    entry_ = run_->Entry(BodyId::Ceres);
    QVERIFY(entry_ != nullptr);
    QVERIFY(NameBox() != nullptr);
    QVERIFY(NameBox()->text().isEmpty());
}

void NamesTest::cleanup() {
    run_.reset();
    test::FlushDeletes();
}

QLineEdit* NamesTest::NameBox() const {
    return entry_->findChild<QLineEdit*>(QStringLiteral("txtName"));
}

QWidget* NamesTest::Find() const {
    entry_->findChild<QPushButton*>(QStringLiteral("cmdNext"))->click();
    return run_->Display(BodyId::Ceres);
}

void NamesTest::oversizedName_data() {
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QStringList>("messages");

    const QString mebibyte = Letters(kMebibyte);
    const QString kept = mebibyte.left(kNameBoxLimit);
    QTest::newRow("a mebibyte set") << Entry::SetText << mebibyte << kept << QStringList{};
    QTest::newRow("a mebibyte pasted from the clipboard")
        << Entry::ClipboardPaste << mebibyte << kept << QStringList{};
    QTest::newRow("four mebibytes pasted from the clipboard")
        << Entry::ClipboardPaste << Letters(4 * kMebibyte) << kept << QStringList{};
    QTest::newRow("a mebibyte in one key press")
        << Entry::OneKeyEvent << mebibyte.toLower() << kept << QStringList{};
    QTest::newRow("a mebibyte from the input method")
        << Entry::InputMethod << mebibyte.toLower() << kept << QStringList{};
    // A mebibyte of refused characters and a name to look up: one message.
    QTest::newRow("a mebibyte of digits in one key press, then a name")
        << Entry::OneKeyEvent << QString(kMebibyte, QLatin1Char('7')) + QStringLiteral("ann")
        << "ANN" << QStringList{oracle::kOnlyLetters};
    QTest::newRow("a mebibyte of digits from the input method, then a name")
        << Entry::InputMethod << QString(kMebibyte, QLatin1Char('7')) + QStringLiteral("ann")
        << "ANN" << QStringList{oracle::kOnlyLetters};
}

void NamesTest::oversizedName() {
    QFETCH(Entry, entry);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QFETCH(QStringList, messages);

    QLineEdit* box = NameBox();
    Enter(box, entry, text);
    ZEL_TRY_COMPARE(box->text().size(), kept.size());
    QCOMPARE(box->text(), kept);
    QCOMPARE(run_->messages.Texts(), messages);

    QWidget* display = Find();
    QVERIFY(display != nullptr);
    QVERIFY(display->isVisible());
    QCOMPARE(run_->messages.Texts(), messages);
    QCOMPARE(run_->processEnd.ends, 0);
}

void NamesTest::nameBeyondLatin1ReachesValidation_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("letters, emoji and CJK") << QStringLiteral("Zoë 😀 名前");
    QTest::newRow("an emoji alone") << QStringLiteral("😀");
    QTest::newRow("CJK") << QStringLiteral("名前");
    QTest::newRow("right to left") << QStringLiteral("שלום");
    QTest::newRow("combining accent") << QStringLiteral("Zoe\u0308");
    QTest::newRow("lone surrogate") << QString(QChar(0xD83D));
    QTest::newRow("zero-width joiner sequence") << QStringLiteral("👩‍👩‍👧");
}

void NamesTest::nameBeyondLatin1ReachesValidation() {
    QFETCH(QString, name);
    NameBox()->setText(name);
    QCOMPARE(NameBox()->text(), name);

    QWidget* display = Find();
    QVERIFY(display != nullptr);
    QVERIFY(display->isVisible());
    QVERIFY(!entry_->isVisible());
    QVERIFY(run_->messages.shown.isEmpty());
}

void NamesTest::typedCharactersBeyondLatin1AreRefused_data() {
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("messages");

    const QString mixed = QStringLiteral("Zoë 😀 名前");
    QTest::newRow("an emoji key") << Entry::OneKeyEvent << QStringLiteral("😀") << "" << 1;
    QTest::newRow("a CJK key") << Entry::OneKeyEvent << QStringLiteral("名") << "" << 1;
    QTest::newRow("letters, emoji and CJK, a key each")
        << Entry::KeyPerCharacter << mixed << "ZO  " << 4;
    QTest::newRow("letters, emoji and CJK in one key press")
        << Entry::OneKeyEvent << mixed << "ZO  " << 1;
    QTest::newRow("letters, emoji and CJK from the input method")
        << Entry::InputMethod << mixed << "ZO  " << 1;
}

void NamesTest::typedCharactersBeyondLatin1AreRefused() {
    QFETCH(Entry, entry);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QFETCH(int, messages);

    Enter(NameBox(), entry, text);
    QCOMPARE(NameBox()->text(), kept);
    QCOMPARE(run_->messages.Texts(),
             QStringList(messages, QString::fromLatin1(oracle::kOnlyLetters)));
    QVERIFY(entry_->isVisible());
}

}  // namespace zel

QTEST_MAIN(zel::NamesTest)
#include "names_test.moc"
