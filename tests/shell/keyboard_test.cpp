// The keyboard alone, through the real windows: every access key of every
// window does what that window offers, never what the hub behind it offers,
// once a press, also while a screen reader listens; Alt alone and the arrow
// keys go along the menu bar of the window that has the focus, onto an item
// without a menu as well, and Esc leaves it, offscreen and in a real window
// under X; Enter presses the button that has the focus; and the focus is
// never lost when a body window closes or goes back.
//
// In English, or in the language ZEL_TEST_LANGUAGE names ("de", as
// Translations::Available() names it). Each key pressed is the one the
// window shows under the caption of the menu or control it is for; in
// English that is the letter each row names, which is the design's.
#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>
#include <optional>

#include "design_oracle.h"
#include "engine/catalogue.h"
#include "engine/texts.h"
#include "running_application.h"
#include "shell/exit_screen/exit_screen.h"
#include "shell/exit_screen/exit_screen_design.h"
#include "shell/services/translations.h"
#include "test_desktop.h"
#include "windows/body_design.h"
#include "windows/kit/translated.h"

namespace oracle = zel::test::oracle;

namespace zel {

using test::FlushDeletes;
using test::RunningApplication;

namespace {

// The window whose keys a row presses. The about window is opened over the
// row's entry window, or over the hub when the row names no body.
enum class Where { Hub, Entry, Display, About, ExitScreen };

// What the key does.
enum class Effect {
    OpensMenu,         // the window's own menu named in `detail` drops down
    OpensPage,         // the page named in `detail` opens
    Nothing,           // nothing at all happens: the item is switched off, or the key
                       // is none of the window's
    ClosesHub,         // the hub goes and the exit screen appears
    ClosesBodyWindow,  // the body window closes; the hub stays
    Finds,             // the entry window's Find runs
    GoesBack,          // the display window hands back to the entry window
    MovesFocus,        // each press moves the focus on, through `detail`'s controls
    ClosesAbout,       // the about window closes; everything else stays
    EndsRun,           // the exit screen's Exit ends the run
    Submits,           // the refer-a-friend form is checked
};

// The language of the run, as Translations::Available() names it; empty
// for English.
QString Language() { return qEnvironmentVariable("ZEL_TEST_LANGUAGE"); }
bool InEnglish() { return Language().isEmpty(); }

// The messages the rows expect, in the language of the run.
QString EnterName() { return Translated(text_group::kValidation, oracle::kEnterName); }
QString ImproperAddress() {
    return Translated(exit_screen_design::kTextGroup, oracle::kProperAddress);
}

QString BodyName(BodyId body) { return FromUtf8(BodyText(body)); }

// The key a caption's "&" marks, without Alt; Qt::Key_unknown for none.
Qt::Key AccessKey(const QString& caption) {
    const QKeySequence key = QKeySequence::mnemonic(caption);
    return key.isEmpty() ? Qt::Key_unknown : key[0].key();
}

bool BelongsTo(const QObject* object, const QObject* owner) {
    for (; object != nullptr; object = object->parent()) {
        if (object == owner) return true;
    }
    return false;
}

// The access key that `window` shows under the caption of `control`: a
// menu on its menu bar, an item without a menu there, or a button, by
// object name. In the hub, the body windows in its child area are left out.
Qt::Key AccessKeyOf(const QWidget* window, const QString& control) {
    if (window == nullptr) return Qt::Key_unknown;
    const auto* childArea = window->findChild<QMdiArea*>();
    for (QObject* object : window->findChildren<QObject*>(control)) {
        const auto* owner = qobject_cast<const QWidget*>(object);
        if (owner == nullptr) owner = qobject_cast<const QWidget*>(object->parent());
        if (childArea != nullptr && owner != nullptr && childArea->isAncestorOf(owner)) continue;
        if (const auto* menu = qobject_cast<const QMenu*>(object))
            return AccessKey(menu->menuAction()->text());
        if (const auto* item = qobject_cast<const QAction*>(object)) return AccessKey(item->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(object))
            return AccessKey(button->text());
    }
    return Qt::Key_unknown;
}

// The menus on every menu bar, by their letters in English.
QString MenuOfEnglishKey(QChar letter) {
    return letter == QLatin1Char('F')   ? QStringLiteral("mnuFile")
           : letter == QLatin1Char('H') ? QStringLiteral("mnuHelp")
           : letter == QLatin1Char('D') ? QStringLiteral("mnuDonate")
                                        : QString();
}

// A row's name for its key: the English letter in English, else the
// control whose caption carries it.
QString KeyName(Qt::Key english, const QString& control) {
    return InEnglish() ? QStringLiteral("Alt+") + QChar(english)
                       : QStringLiteral("Alt+<%1>").arg(control);
}

bool WaitForFocusIn(QWidget* window) {
    return QTest::qWaitFor([window] { return window->isAncestorOf(QApplication::focusWidget()); });
}

// Presses `key` with `modifiers` as the window system does: at the window
// that has the keyboard. Qt looks for shortcuts first and then hands the key
// to whichever widget has the focus by then.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // QTest knows the text of ASCII keys alone, and stops on any other; a
    // letter's key beyond them (Cyrillic Ф) carries its small letter, as the
    // window system gives it.
    if (const auto letter = char32_t(key); letter > 0x7F && QChar::isLetter(letter)) {
        QTest::sendKeyEvent(QTest::Click, QGuiApplication::focusWindow(), key,
                            QString::fromUcs4(&letter, 1).toLower(), modifiers);
        return;
    }
    QTest::keyClick(QGuiApplication::focusWindow(), key, modifiers);
}

// Does to the keyboard what Qt's accessibility bridge does while a screen
// reader listens: every key event from the window system is taken before
// any widget sees it (Qt has asked its ShortcutOverride question by then),
// and a copy goes to the same receiver once the screen reader has let it
// pass, which is later, while further keys come in. Keys that one of Qt's
// own shortcuts takes never reach it.
class ScreenReaderKeyRelay final : public QObject {
public:
    ScreenReaderKeyRelay() { qApp->installEventFilter(this); }

    // Hands back the copies held longest, until at most `held` are left.
    void CatchUp(qsizetype held) {
        while (copies_.size() > held) {
            auto [receiver, copy] = copies_.takeFirst();
            if (receiver) QCoreApplication::sendEvent(receiver, copy.get());
        }
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!event->spontaneous() ||
            (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        copies_.append({receiver,
                        std::make_shared<QKeyEvent>(key->type(), key->key(), key->modifiers(),
                                                    key->nativeScanCode(), key->nativeVirtualKey(),
                                                    key->nativeModifiers(), key->text(),
                                                    key->isAutoRepeat(), key->count())});
        return true;
    }

private:
    QList<std::pair<QPointer<QObject>, std::shared_ptr<QKeyEvent>>> copies_;
};

// Alt and a letter as an X server reports them while a tool types, one
// after another with nothing run in between: Alt goes down, the letter goes
// down and up, Alt goes up, each with the modifiers held before it (Qt
// counts Alt's own press among them, so that a menu bar takes it for Alt).
// QTest instead runs the event loop after every key event, and reports Alt's
// press without Alt. Through the relay, each copy comes back two key events
// after its original, as they were seen to with Orca: the copy of Alt's
// press between the letter and the release of Alt.
constexpr qsizetype kCopiesBehind = 2;

void TypeKeyEvent(QEvent::Type type, int key, Qt::KeyboardModifiers held, const QString& text,
                  ScreenReaderKeyRelay* relay) {
    qt_handleKeyEvent(QGuiApplication::focusWindow(), type, key, held, text);
    if (relay != nullptr) relay->CatchUp(kCopiesBehind);
}

void TypeAccessKey(Qt::Key key, ScreenReaderKeyRelay* relay) {
    const QString text(QChar(key).toLower());
    TypeKeyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier, {}, relay);
    TypeKeyEvent(QEvent::KeyPress, key, Qt::AltModifier, text, relay);
    TypeKeyEvent(QEvent::KeyRelease, key, Qt::AltModifier, text, relay);
    TypeKeyEvent(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier, {}, relay);
}

// Types `keys`, one after another as an X server reports them: "Alt" alone,
// "Alt+<letter>", or a key with no modifier ("Down", "Right", "Escape",
// "Return"). Each key goes to whichever window has the keyboard by then:
// an open menu has it.
void TypeKeys(const QString& keys, ScreenReaderKeyRelay* relay) {
    for (const QString& key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (key == QLatin1String("Alt")) {
            TypeKeyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier, {}, relay);
            TypeKeyEvent(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier, {}, relay);
        } else if (key.startsWith(QLatin1String("Alt+"))) {
            TypeAccessKey(Qt::Key(key.at(4).unicode()), relay);
        } else {
            const int code = QKeySequence(key)[0].key();
            const QString text = code == Qt::Key_Return   ? QStringLiteral("\r")
                                 : code == Qt::Key_Escape ? QStringLiteral("\x1b")
                                                          : QString();
            TypeKeyEvent(QEvent::KeyPress, code, Qt::NoModifier, text, relay);
            TypeKeyEvent(QEvent::KeyRelease, code, Qt::NoModifier, text, relay);
        }
    }
}

// Keys as the menu bar rows give them, with a menu's key by its letter in
// English ("Alt+F Right"), as they are in the language of the run: the key
// `window` shows under that menu's title ("Alt+D Right" in German). Right and
// Left as the window runs. Empty when a menu shows no key.
QString MenuKeysOn(const QWidget* window, const QString& keys) {
    QStringList typed;
    for (const QString& key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString menu = key.startsWith(QLatin1String("Alt+")) ? MenuOfEnglishKey(key.at(4))
                                                                   : QString();
        if (menu.isEmpty()) {
            // In a language written from right to left the menu bar runs
            // that way too: the next menu is to the left of the one open.
            if (window->isRightToLeft() && key == QLatin1String("Right"))
                typed << QStringLiteral("Left");
            else if (window->isRightToLeft() && key == QLatin1String("Left"))
                typed << QStringLiteral("Right");
            else
                typed << key;
            continue;
        }
        const Qt::Key shown = AccessKeyOf(window, menu);
        if (shown == Qt::Key_unknown) return {};
        typed << QStringLiteral("Alt+") + QChar(shown);
    }
    return typed.join(QLatin1Char(' '));
}

// A menu bar row's name in the language of the run: in another language
// than English, each menu's key by the menu's name ("Alt+<mnuFile>").
QString MenuKeyNames(const char* name) {
    QString named = QString::fromLatin1(name);
    if (InEnglish()) return named;
    for (const char letter : {'F', 'H', 'D'}) {
        named.replace(QStringLiteral("Alt+") + QLatin1Char(letter),
                      QStringLiteral("Alt+<%1>").arg(MenuOfEnglishKey(QLatin1Char(letter))));
    }
    return named;
}

// The menu, or the item without a menu, that the menu bar has highlighted:
// the menu's object name, or the item's.
QString HighlightedOn(const QMenuBar* bar) {
    const QAction* item = bar != nullptr ? bar->activeAction() : nullptr;
    if (item == nullptr) return {};
    return item->menu() != nullptr ? item->menu()->objectName() : item->objectName();
}

}  // namespace

class KeyboardTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void accessKeys_data();
    void accessKeys();
    void menuBarKeys_data();
    void menuBarKeys();
    void menuBarKeysUnderX();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void closingABodyWindowFocusesItsHubButton_data();
    void closingABodyWindowFocusesItsHubButton();
    void backFocusesTheNameBox_data();
    void backFocusesTheNameBox();

private:
    // Opens the row's window and returns it, active and with its focus as it
    // opens; for the about window, the window it is to be opened over.
    QWidget* Open(Where where, std::optional<BodyId> body);
    // Opens the about window over `window`, runs `whileOpen` once it is
    // active and closes it if it is still open. False if it did not appear.
    bool WithAbout(QWidget* window, const std::function<void(QWidget*)>& whileOpen);

    std::unique_ptr<RunningApplication> run_;
    std::unique_ptr<Translations> translations_;
};

void KeyboardTest::initTestCase() {
    test::QuietOffscreenNotices();
    Application::ConfigureProcess();
    translations_ = std::make_unique<Translations>(QStringList{InEnglish() ? QStringLiteral("en")
                                                                           : Language()});
    QCOMPARE(translations_->Language(), Language());
}

void KeyboardTest::init() {
    run_ = std::make_unique<RunningApplication>();
    QVERIFY(run_->Start());
    QVERIFY(QTest::qWaitForWindowActive(run_->hub()));
}

void KeyboardTest::cleanup() {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    run_.reset();
    FlushDeletes();
}

QWidget* KeyboardTest::Open(Where where, std::optional<BodyId> body) {
    if (where == Where::ExitScreen) {
        run_->hub()->close();
        ExitScreen* screen = run_->application.ExitScreenWindow();
        return screen != nullptr && QTest::qWaitForWindowActive(screen) ? screen : nullptr;
    }
    if (!body) return run_->hub();

    run_->Control<QPushButton>(HubWindow::OptionButtonName(static_cast<int>(*body)))->click();
    QWidget* entry = run_->Entry(*body);
    if (entry == nullptr || !WaitForFocusIn(entry)) return nullptr;
    if (where != Where::Display) return entry;

    QTest::keyClicks(entry->findChild<QLineEdit*>(QStringLiteral("txtName")), "ALEX");
    entry->findChild<QPushButton*>(QStringLiteral("cmdNext"))->click();
    QWidget* display = run_->Display(*body);
    return display != nullptr && WaitForFocusIn(display) ? display : nullptr;
}

void KeyboardTest::accessKeys_data() {
    QTest::addColumn<Where>("where");
    QTest::addColumn<int>("body");         // a BodyId, or -1 for none
    QTest::addColumn<int>("key");          // in English
    QTest::addColumn<QString>("control");  // whose caption shows the key
    QTest::addColumn<int>("presses");
    QTest::addColumn<Effect>("effect");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("from");  // the control focused first; empty: as the window opens
    QTest::addColumn<bool>("relayed");  // typed through ScreenReaderKeyRelay

    const QString donate = PageUrl(WebPage::Donate);
    // A key by its letter in English and the menu or control whose caption
    // shows it.
    struct Key {
        Qt::Key english;
        QString control;
    };
    const auto row = [](const QString& name, Where where, std::optional<BodyId> body,
                        const Key& key, Effect effect, const QString& detail = {}, int presses = 1,
                        const QString& from = {}) {
        for (const bool relayed : {false, true}) {
            QTest::newRow(qPrintable(name + QLatin1Char('/') + KeyName(key.english, key.control) +
                                     (relayed ? QStringLiteral(" with a screen reader")
                                              : QString())))
                << where << (body ? static_cast<int>(*body) : -1) << int(key.english) << key.control
                << presses << effect << detail << from << relayed;
        }
    };
    // The menus every window with a menu bar has, with "Make Money Online",
    // which is there but switched off for good.
    const auto menuBarRows = [&](const QString& name, Where where, std::optional<BodyId> body) {
        const char* makeMoney = where == Where::Hub ? menu_design::kHubMakeMoneyName
                                                    : menu_design::kBodyMakeMoneyName;
        row(name, where, body, {Qt::Key_F, "mnuFile"}, Effect::OpensMenu, "mnuFile");
        row(name, where, body, {Qt::Key_H, "mnuHelp"}, Effect::OpensMenu, "mnuHelp");
        row(name, where, body, {Qt::Key_D, "mnuDonate"}, Effect::OpensPage, donate);
        row(name, where, body, {Qt::Key_O, makeMoney}, Effect::Nothing);
    };
    const Key hubExit{Qt::Key_E, "cmdMdiExit"};
    const Key bodyExit{Qt::Key_E, "cmdExit"};

    menuBarRows(QStringLiteral("hub"), Where::Hub, std::nullopt);
    row(QStringLiteral("hub"), Where::Hub, std::nullopt, hubExit, Effect::ClosesHub);

    for (BodyId body : kAllBodies) {
        const QString entry = BodyName(body) + QStringLiteral(" entry");
        menuBarRows(entry, Where::Entry, body);
        const std::string_view findCaption = GetBodyProfile(body).findCaption;
        const Key find{AccessKey(FromUtf8(findCaption)), "cmdNext"};
        if (AccessKey(Translated(text_group::kCatalogue, findCaption)) ==
            AccessKey(Translated(kBodyWindowTextGroup, kExitButtonCaption))) {
            // The find button and Exit share the key within the window itself:
            // each press moves the focus to the next of the two.
            row(entry, Where::Entry, body, bodyExit, Effect::MovesFocus,
                QStringLiteral("cmdNext cmdExit cmdNext"), 3);
        } else {
            row(entry, Where::Entry, body, find, Effect::Finds);
            row(entry, Where::Entry, body, bodyExit, Effect::ClosesBodyWindow);
        }

        if (body == BodyId::Juno) {
            // The month list would take a typed J to pick June.
            row(entry + QStringLiteral(" from the month list"), Where::Entry, body, find,
                Effect::Finds, {}, 1, QStringLiteral("cboMonth"));
        }

        const QString display = BodyName(body) + QStringLiteral(" display");
        menuBarRows(display, Where::Display, body);
        row(display, Where::Display, body, bodyExit, Effect::ClosesBodyWindow);
        row(display, Where::Display, body, {Qt::Key_B, "cmdBack"}, Effect::GoesBack);
    }

    // The about window has OK; the Exit of the window behind it is no key
    // of the about window's.
    const QString aboutOverEntry = QStringLiteral("about over the Ceres entry");
    row(aboutOverEntry, Where::About, BodyId::Ceres, {Qt::Key_O, "cmdOK"}, Effect::ClosesAbout);
    row(aboutOverEntry, Where::About, BodyId::Ceres, bodyExit, Effect::Nothing);
    row(QStringLiteral("about over the hub"), Where::About, std::nullopt, hubExit, Effect::Nothing);

    const QString exitScreen = QStringLiteral("exit screen");
    row(exitScreen, Where::ExitScreen, std::nullopt, {Qt::Key_X, "cmdClose"}, Effect::EndsRun);
    row(exitScreen, Where::ExitScreen, std::nullopt, {Qt::Key_N, "cmdSubmit"}, Effect::Submits);
}

bool KeyboardTest::WithAbout(QWidget* window, const std::function<void(QWidget*)>& whileOpen) {
    bool appeared = false;
    QTimer::singleShot(0, [&] {
        QPointer<QWidget> about = QApplication::activeModalWidget();
        appeared = about != nullptr &&
                   QTest::qWaitFor([&] { return QApplication::activeWindow() == about; });
        if (appeared) whileOpen(about);
        if (about) about->close();
    });
    window->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
    return appeared;
}

void KeyboardTest::accessKeys() {
    QFETCH(Where, where);
    QFETCH(int, body);
    QFETCH(int, key);
    QFETCH(QString, control);
    QFETCH(int, presses);
    QFETCH(Effect, effect);
    QFETCH(QString, detail);
    QFETCH(QString, from);
    QFETCH(bool, relayed);

    QPointer<QWidget> window = Open(where, body >= 0 ? std::optional(static_cast<BodyId>(body))
                                                     : std::nullopt);
    QVERIFY(window);
    if (!from.isEmpty()) {
        window->findChild<QWidget*>(from)->setFocus();
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), from);
    }
    QPointer<HubWindow> hub = run_->hub();
    const int bodyWindows = hub ? run_->BodyWindowCount() : 0;
    run_->urls.opened.clear();
    run_->messages.shown.clear();
    std::optional<ScreenReaderKeyRelay> relay;
    if (relayed) relay.emplace();
    // The key the window shows, which in English is the row's.
    Qt::Key pressed = AccessKeyOf(window, control);
    const auto pressAccessKey = [&] {
        if (relayed)
            TypeAccessKey(pressed, &*relay);
        else
            Press(pressed, Qt::AltModifier);
    };

    if (where == Where::About) {
        // The about window is modal: its keys are pressed while it runs. Its
        // own caption shows the key, or that of the window behind it.
        bool stillOpen = false;
        QVERIFY(WithAbout(window, [&](QWidget* about) {
            if (const Qt::Key own = AccessKeyOf(about, control); own != Qt::Key_unknown)
                pressed = own;
            if (pressed == Qt::Key_unknown) return;
            pressAccessKey();
            if (relayed) relay->CatchUp(0);
            QTest::qWait(300);  // longer than a button's animated click
            stillOpen = about->isVisible();
        }));
        QVERIFY2(pressed != Qt::Key_unknown, qPrintable(control + QStringLiteral(" shows no key")));
        if (InEnglish()) QCOMPARE(int(pressed), key);
        QCOMPARE(stillOpen, effect != Effect::ClosesAbout);
        QVERIFY(window && window->isVisible());
        QVERIFY(hub && hub->isVisible());
        QCOMPARE(run_->BodyWindowCount(), bodyWindows);
        QVERIFY(run_->urls.opened.isEmpty());
        QVERIFY(run_->messages.shown.isEmpty());
        return;
    }

    QVERIFY2(pressed != Qt::Key_unknown, qPrintable(control + QStringLiteral(" shows no key")));
    if (InEnglish()) QCOMPARE(int(pressed), key);

    // Through the relay the presses go in before their copies have all come
    // back: the focus has moved through the whole path once they have.
    const QStringList focusPath = detail.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int press = 0; press < presses; ++press) {
        pressAccessKey();
        if (effect == Effect::MovesFocus && !relayed) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus != nullptr && window->isAncestorOf(focus));
            QCOMPARE(focus->objectName(), focusPath.at(press));
        }
    }
    if (relayed) relay->CatchUp(0);

    switch (effect) {
    case Effect::OpensMenu: {
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        QCOMPARE(menu->objectName(), detail);
        QVERIFY2(BelongsTo(menu, window), "the hub's menu dropped down");
        menu->close();
        break;
    }
    case Effect::OpensPage:
        QTRY_COMPARE(run_->urls.opened, QStringList{detail});
        break;
    case Effect::Nothing:
    case Effect::MovesFocus:
        QTest::qWait(300);  // longer than a button's animated click
        if (effect == Effect::MovesFocus && relayed) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus != nullptr && window->isAncestorOf(focus));
            QCOMPARE(focus->objectName(), focusPath.last());
        }
        QVERIFY(QApplication::activePopupWidget() == nullptr);
        QVERIFY(run_->urls.opened.isEmpty());
        QVERIFY(run_->messages.shown.isEmpty());
        QVERIFY(window && window->isVisible());
        QVERIFY(hub && hub->isVisible());
        QCOMPARE(run_->BodyWindowCount(), bodyWindows);
        break;
    case Effect::ClosesHub:
        QTRY_VERIFY(hub.isNull());
        QVERIFY(run_->application.ExitScreenWindow() != nullptr);
        QVERIFY(run_->application.ExitScreenWindow()->isVisible());
        break;
    case Effect::ClosesBodyWindow:
        QTRY_VERIFY(window.isNull());
        QVERIFY(hub && hub->isVisible());
        QVERIFY(hub->IsHomePanelVisible());
        QCOMPARE(run_->processEnd.ends, 0);
        break;
    case Effect::Finds:
        QTRY_COMPARE(run_->messages.Texts(), QStringList{EnterName()});
        QVERIFY(window && window->isVisible());
        // The key did nothing else: the picks are as the window opened.
        QCOMPARE(window->findChild<QComboBox*>(QStringLiteral("cboMonth"))->currentIndex(), 0);
        break;
    case Effect::GoesBack:
        QTRY_VERIFY(window.isNull());
        QVERIFY(run_->Entry(static_cast<BodyId>(body)) != nullptr);
        QVERIFY(run_->Entry(static_cast<BodyId>(body))->isVisible());
        QVERIFY(hub && !hub->IsHomePanelVisible());
        break;
    case Effect::ClosesAbout:
        break;  // the about window's rows are checked above
    case Effect::EndsRun:
        QTRY_COMPARE(run_->processEnd.ends, 1);
        break;
    case Effect::Submits:
        QTRY_COMPARE(run_->messages.Texts(), QStringList{ImproperAddress()});
        QCOMPARE(run_->processEnd.ends, 0);
        break;
    }
}

void KeyboardTest::menuBarKeys_data() {
    QTest::addColumn<Where>("where");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("menu");         // the menu that is open afterwards, if any
    QTest::addColumn<QString>("highlighted");  // else the bar's highlighted item, if any
    QTest::addColumn<QString>("page");         // the page opened, if any
    QTest::addColumn<bool>("relayed");         // typed through ScreenReaderKeyRelay

    const QString donate = PageUrl(WebPage::Donate);
    struct Case {
        const char* name;
        const char* keys;
        const char* menu;
        const char* highlighted;
        bool opensDonate;
    };
    const Case cases[] = {
        {"Alt alone highlights File", "Alt", "", "mnuFile", false},
        {"Alt alone, Down drops File down", "Alt Down", "mnuFile", "", false},
        {"Alt alone, Right, Down drops Help down", "Alt Right Down", "mnuHelp", "", false},
        {"Alt alone, Esc leaves the bar", "Alt Escape", "", "", false},
        {"Alt+F, Right drops Help down", "Alt+F Right", "mnuHelp", "", false},
        {"Alt+H, Right highlights Donate", "Alt+H Right", "", "mnuDonate", false},
        {"Alt+H, Right, Left drops Help down", "Alt+H Right Left", "mnuHelp", "", false},
        {"Alt+H, Right, Esc leaves the bar", "Alt+H Right Escape", "", "", false},
        {"Alt+H, Right, Return chooses Donate", "Alt+H Right Return", "", "", true},
        {"Alt+F, Esc, Esc leaves the bar", "Alt+F Escape Escape", "", "", false},
        // Access keys while the bar has the keyboard do what they do elsewhere.
        {"Alt alone, Alt+D chooses Donate", "Alt Alt+D", "", "mnuFile", true},
        {"Alt+F, Esc, Alt+H drops Help down", "Alt+F Escape Alt+H", "mnuHelp", "", false},
        {"Alt+F, Esc, Alt+H, Esc, Esc leaves the bar", "Alt+F Escape Alt+H Escape Escape", "", "",
         false},
    };
    for (const Where where : {Where::Hub, Where::Entry}) {
        for (const Case& c : cases) {
            for (const bool relayed : {false, true}) {
                const char* window = where == Where::Hub ? "hub/" : "Ceres entry/";
                const char* reader = relayed ? " with a screen reader" : "";
                QTest::newRow(qPrintable(QString::fromLatin1(window) + MenuKeyNames(c.name) +
                                         QString::fromLatin1(reader)))
                    << where << QString::fromLatin1(c.keys) << QString::fromLatin1(c.menu)
                    << QString::fromLatin1(c.highlighted) << (c.opensDonate ? donate : QString())
                    << relayed;
            }
        }
    }
}

// Alt alone and the arrow keys on the menu bar of the window that has the
// focus, as Qt's own menu bars answer them: the bar has the keyboard until
// Esc, or a choice, gives it back to the control that had it; an item
// without a menu is highlighted like the others, and chosen with Return.
// The hub's menu bar, behind a body window, never hears a key.
void KeyboardTest::menuBarKeys() {
    QFETCH(Where, where);
    QFETCH(QString, keys);
    QFETCH(QString, menu);
    QFETCH(QString, highlighted);
    QFETCH(QString, page);
    QFETCH(bool, relayed);

    QPointer<QWidget> window = Open(where, where == Where::Hub ? std::nullopt
                                                               : std::optional(BodyId::Ceres));
    QVERIFY(window);
    QPointer<QWidget> focus = QApplication::focusWidget();
    QVERIFY(focus && window->isAncestorOf(focus));
    auto* bar = qobject_cast<QMenuBar*>(window->findChild<QMenuBar*>());
    QVERIFY(bar != nullptr);
    QMenuBar* hubBar = run_->hub()->menuBar();
    run_->urls.opened.clear();

    const QString typed = MenuKeysOn(window, keys);
    QVERIFY2(!typed.isEmpty(), "a menu shows no key");
    if (InEnglish()) QCOMPARE(typed, keys);

    std::optional<ScreenReaderKeyRelay> relay;
    if (relayed) relay.emplace();
    TypeKeys(typed, relayed ? &*relay : nullptr);
    if (relayed) relay->CatchUp(0);

    if (!menu.isEmpty()) {
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        QCOMPARE(QApplication::activePopupWidget()->objectName(), menu);
        QVERIFY2(BelongsTo(QApplication::activePopupWidget(), window),
                 "the hub's menu dropped down");
        QApplication::activePopupWidget()->close();
    } else {
        QTest::qWait(150);  // longer than the bar takes to let go of a chosen item
        const QWidget* open = QApplication::activePopupWidget();
        QVERIFY2(open == nullptr, qPrintable(open != nullptr ? open->objectName() : QString()));
        QCOMPARE(HighlightedOn(bar), highlighted);
        // With an item highlighted, the bar has the keyboard; without, the
        // control that had it has it back. (The hub's, as the window system
        // may not have handed the keyboard back to the hub yet after a menu:
        // offscreen, it never does.)
        QTRY_COMPARE(run_->hub()->focusWidget(), highlighted.isEmpty() ? focus.data() : bar);
    }
    QCOMPARE(run_->urls.opened, page.isEmpty() ? QStringList() : QStringList{page});
    if (hubBar != bar) {
        QCOMPARE(HighlightedOn(hubBar), QString());
        QVERIFY(!hubBar->hasFocus());
    }
    QVERIFY(window && window->isVisible());
}

// The same in a real window, where the window manager gives the keyboard to
// the window the keys go to, and menus are windows of their own.
void KeyboardTest::menuBarKeysUnderX() {
    // The copy runs an application of its own, which would find this one's
    // single-instance lock.
    run_.reset();
    FlushDeletes();
    ZEL_CHECK(test::CheckCopyUnderX({QStringLiteral("menuBarKeys")}));
}

void KeyboardTest::enterPressesTheFocusedButton_data() {
    QTest::addColumn<Where>("where");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");

    const auto row = [](const char* window, Where where, const QString& button,
                        Qt::Key key = Qt::Key_Return) {
        QTest::newRow(qPrintable(QString::fromLatin1(window) + QLatin1Char('/') + button +
                                 (key == Qt::Key_Enter ? QStringLiteral(" (keypad)") : QString())))
            << where << button << int(key);
    };
    for (int index = 0; index < kBodyCount; ++index) {
        row("hub", Where::Hub, HubWindow::OptionButtonName(index));
    }
    row("hub", Where::Hub, QStringLiteral("cmdMdiExit"));
    row("hub", Where::Hub, QStringLiteral("cmdMdiExit"), Qt::Key_Enter);
    row("entry", Where::Entry, QStringLiteral("cmdNext"));
    row("entry", Where::Entry, QStringLiteral("cmdExit"));
    row("display", Where::Display, QStringLiteral("cmdBack"));
    row("display", Where::Display, QStringLiteral("cmdExit"));
    row("about", Where::About, QStringLiteral("cmdOK"));
    row("exit screen", Where::ExitScreen, QStringLiteral("cmdClose"));
    row("exit screen", Where::ExitScreen, QStringLiteral("cmdClose"), Qt::Key_Enter);
    row("exit screen", Where::ExitScreen, QStringLiteral("cmdSubmit"));
}

void KeyboardTest::enterPressesTheFocusedButton() {
    QFETCH(Where, where);
    QFETCH(QString, button);
    QFETCH(int, key);
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier
                                                                 : Qt::NoModifier;

    QWidget* window = Open(where, where == Where::Hub || where == Where::About
                                      ? std::nullopt
                                      : std::optional(BodyId::Ceres));
    QVERIFY(window);
    if (where == Where::About) {
        int clicks = -1;
        QVERIFY(WithAbout(window, [&](QWidget* about) {
            auto* ok = about->findChild<QAbstractButton*>(button);
            QSignalSpy clicked(ok, &QAbstractButton::clicked);
            ok->setFocus();
            Press(Qt::Key(key), modifiers);
            clicks = int(clicked.count());
        }));
        QCOMPARE(clicks, 1);
        return;
    }

    auto* target = window->findChild<QAbstractButton*>(button);
    QVERIFY(target != nullptr);
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);
    QSignalSpy clicked(target, &QAbstractButton::clicked);
    Press(Qt::Key(key), modifiers);
    QCOMPARE(clicked.count(), 1);
}

void KeyboardTest::closingABodyWindowFocusesItsHubButton_data() {
    QTest::addColumn<Where>("where");
    QTest::addColumn<BodyId>("body");
    QTest::addColumn<QString>("way");  // "Exit", "Esc", "Alt+E", "close box" or "File > Exit"

    const QStringList ways = {"Exit", "Esc", "Alt+E", "close box", "File > Exit"};
    int next = 0;
    for (const Where where : {Where::Entry, Where::Display}) {
        for (const QString& way : ways) {
            // Each row another body; in the Eris entry window Alt+E is the
            // find button's too, and closes nothing.
            BodyId body = kAllBodies[static_cast<std::size_t>(next++ % kBodyCount)];
            if (body == BodyId::Eris && where == Where::Entry && way == QLatin1String("Alt+E"))
                body = BodyId::Juno;
            QTest::newRow(qPrintable(BodyName(body) +
                                     (where == Where::Entry ? QStringLiteral(" entry/")
                                                            : QStringLiteral(" display/")) +
                                     way))
                << where << body << way;
        }
    }
}

// However a body window closes, the focus goes to the hub's button of that
// body: the keyboard carries on where the user started the body.
void KeyboardTest::closingABodyWindowFocusesItsHubButton() {
    QFETCH(Where, where);
    QFETCH(BodyId, body);
    QFETCH(QString, way);

    QPointer<QWidget> window = Open(where, body);
    QVERIFY(window);
    if (way == QLatin1String("Exit")) {
        QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("cmdExit")), Qt::LeftButton);
    } else if (way == QLatin1String("Esc")) {
        Press(Qt::Key_Escape, Qt::NoModifier);
    } else if (way == QLatin1String("Alt+E")) {
        const Qt::Key exitKey = AccessKeyOf(window, QStringLiteral("cmdExit"));
        if (InEnglish()) QCOMPARE(exitKey, Qt::Key_E);
        Press(exitKey, Qt::AltModifier);
    } else if (way == QLatin1String("close box")) {
        window->parentWidget()->close();
    } else {
        window->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
    }
    QTRY_VERIFY(window.isNull());
    QTRY_COMPARE(QApplication::focusWidget(),
                 run_->Control(HubWindow::OptionButtonName(static_cast<int>(body))));
}

void KeyboardTest::backFocusesTheNameBox_data() {
    QTest::addColumn<QString>(
        "find");  // how the find button is pressed: "Enter", "Space" or "click"
    QTest::addColumn<QString>("back");  // "Enter", "Space", "Alt+B", "File > Back" or "click"
    QTest::newRow("Find by Enter, Back by Enter") << "Enter"
                                                  << "Enter";
    QTest::newRow("Find by Space, Back by Space") << "Space"
                                                  << "Space";
    QTest::newRow("Find by Enter, Back by Alt+B") << "Enter"
                                                  << "Alt+B";
    QTest::newRow("Find by click, Back by File > Back") << "click"
                                                        << "File > Back";
    QTest::newRow("Find by Enter, Back by click") << "Enter"
                                                  << "click";
}

// After Back the focus is in the name box, however Find and Back were
// pressed; on the buttons a stray Enter would close the window and throw
// the entries away.
void KeyboardTest::backFocusesTheNameBox() {
    QFETCH(QString, find);
    QFETCH(QString, back);
    Qt::Key backKey = Qt::Key_unknown;  // Back's, as the display window shows it
    const auto press = [&backKey](QWidget* button, const QString& how) {
        if (how == QLatin1String("click")) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
        button->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), button);
        if (how == QLatin1String("Alt+B"))
            Press(backKey, Qt::AltModifier);
        else
            Press(how == QLatin1String("Space") ? Qt::Key_Space : Qt::Key_Return, Qt::NoModifier);
    };

    QWidget* entry = Open(Where::Entry, BodyId::Sedna);
    QVERIFY(entry);
    QTest::keyClicks(entry->findChild<QLineEdit*>(QStringLiteral("txtName")), "ALEX");
    press(entry->findChild<QWidget*>(QStringLiteral("cmdNext")), find);
    QPointer<QWidget> display;
    QTRY_VERIFY((display = run_->Display(BodyId::Sedna)) != nullptr && WaitForFocusIn(display));
    backKey = AccessKeyOf(display, QStringLiteral("cmdBack"));
    QVERIFY(backKey != Qt::Key_unknown);
    if (InEnglish()) QCOMPARE(backKey, Qt::Key_B);

    QList<QPointer<QWidget>> focused;
    const QObject listening;
    QObject::connect(qApp, &QApplication::focusChanged, &listening,
                     [&focused](QWidget*, QWidget* now) { focused << now; });
    if (back == QLatin1String("File > Back"))
        display->findChild<QAction*>(QStringLiteral("mnuFileBack"))->trigger();
    else
        press(display->findChild<QWidget*>(QStringLiteral("cmdBack")), back);
    QTRY_VERIFY(display.isNull());
    QTRY_COMPARE(QApplication::focusWidget(),
                 entry->findChild<QWidget*>(QStringLiteral("txtName")));
    QCOMPARE(entry->findChild<QLineEdit*>(QStringLiteral("txtName"))->text(),
             QStringLiteral("ALEX"));
    // Straight there: the focus did not stop in the hub on the way, where a
    // screen reader would have named a control the user never chose.
    const auto* childArea = run_->hub()->findChild<QMdiArea*>();
    for (const QPointer<QWidget>& widget : focused) {
        if (widget.isNull()) continue;
        QVERIFY2(childArea->isAncestorOf(widget),
                 qPrintable(widget->objectName() + QStringLiteral(" had the focus on the way")));
    }
}

}  // namespace zel

QTEST_MAIN(zel::KeyboardTest)
#include "keyboard_test.moc"
