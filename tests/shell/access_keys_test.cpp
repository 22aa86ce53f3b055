// The access keys of every window, in English and in every language the
// program speaks, as the running windows show them. A window's keys are its
// own (windows/kit/access_keys.h): a body window's menu bar and buttons
// answer while it has the focus, the hub's are never asked then, and the
// about window and the exit screen are windows of their own. So, within a
// window:
//   - the titles of its menu bar, its buttons, its framed panels' captions
//     and the captions that lead to a field have one key each; one key
//     reaches one of them, but for the pair the design itself shares: the
//     Eris entry window's find button and Exit, which Alt+E moves between;
//   - the items of each menu have one key each;
//   - a caption has a key in a language exactly where it has one in
//     English, and never two;
//   - a key is a letter or a digit, which every keyboard of that language
//     types with Alt.
// And the README's table of the keys that are other letters in other
// languages is as the windows show them.
#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>

#include "running_application.h"
#include "shell/about/about_window.h"
#include "shell/exit_screen/exit_screen.h"
#include "shell/services/page_launcher.h"
#include "shell/services/translations.h"
#include "windows/body_design.h"

namespace zel {

using test::FlushDeletes;
using test::RunningApplication;

namespace {

// The group of captions a key chooses among: "window" for the menu bar's
// titles and the window's own controls, or the object name of a menu for
// its items.
constexpr char kWindowGroup[] = "window";

// A caption the user can reach with Alt and its key, or could if it had
// one: by the group it belongs to and the object name of what it captions.
struct Caption {
    QString group;
    QString name;
    QString text;
};

// How many access keys a caption marks: each "&" before a character but
// another "&" ("&&" shows one "&").
int KeyCount(const QString& text) {
    int count = 0;
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (text.at(at) != QLatin1Char('&')) continue;
        if (text.at(at + 1) != QLatin1Char('&')) ++count;
        ++at;
    }
    return count;
}

// The key's character, upper case, as a user reads it under the caption.
QString KeyLetter(const QString& text) {
    const QKeySequence key = QKeySequence::mnemonic(text);
    return key.isEmpty() ? QString() : QString(QChar(key[0].key()));
}

bool InsideOf(const QObject* object, const QWidget* area) {
    const auto* widget = qobject_cast<const QWidget*>(object);
    return area != nullptr && widget != nullptr && area->isAncestorOf(widget);
}

void AddMenu(QList<Caption>& captions, const QMenu& menu, const QString& group) {
    int index = 0;
    for (const QAction* item : menu.actions()) {
        ++index;
        if (item->isSeparator()) continue;
        const QString name = item->menu() != nullptr ? item->menu()->objectName()
                                                     : item->objectName();
        captions.append({group, name.isEmpty() ? QStringLiteral("item %1").arg(index) : name,
                         item->text()});
        if (item->menu() != nullptr) AddMenu(captions, *item->menu(), name);
    }
}

// Every caption of `window` that a key could choose, the items of its menus
// and of the system menu of the subwindow around it included; in the hub,
// nothing of the body windows in its child area.
QList<Caption> CaptionsOf(QWidget& window) {
    QList<Caption> captions;
    const QWidget* childArea = window.findChild<QMdiArea*>();
    if (auto* bar = window.findChild<QMenuBar*>(); bar != nullptr && !InsideOf(bar, childArea)) {
        for (const QAction* title : bar->actions()) {
            const QString name = title->menu() != nullptr ? title->menu()->objectName()
                                                          : title->objectName();
            captions.append({QString::fromLatin1(kWindowGroup), name, title->text()});
            if (title->menu() != nullptr) AddMenu(captions, *title->menu(), name);
        }
    }
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // Qt's own controls: the menu bar's button for titles it has no
        // room for, which has none.
        if (InsideOf(widget, childArea) || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QString text;
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            text = button->text();
        else if (const auto* panel = qobject_cast<const QGroupBox*>(widget))
            text = panel->title();
        else if (const auto* label = qobject_cast<const QLabel*>(widget);
                 label != nullptr && label->buddy() != nullptr)
            text = label->text();
        else
            continue;
        captions.append({QString::fromLatin1(kWindowGroup), widget->objectName(), text});
    }
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget());
        frame != nullptr && frame->systemMenu() != nullptr)
        AddMenu(captions, *frame->systemMenu(), QStringLiteral("system menu"));
    return captions;
}

QString Describe(const Caption& caption) {
    return QStringLiteral("%1 \"%2\"").arg(caption.name, caption.text);
}

// A window of the running program, as the user opens it.
class OpenWindow {
public:
    OpenWindow(const QString& which, BodyId body) {
        if (!run_.Start()) return;
        if (which == QLatin1String("hub")) {
            window_ = run_.hub();
        } else if (which == QLatin1String("entry") || which == QLatin1String("display")) {
            run_.Control<QPushButton>(HubWindow::OptionButtonName(static_cast<int>(body)))->click();
            window_ = run_.Entry(body);
            if (window_ != nullptr && which == QLatin1String("display")) {
                window_->findChild<QLineEdit*>(QStringLiteral("txtName"))
                    ->setText(QStringLiteral("ANNA"));
                window_->findChild<QPushButton*>(QStringLiteral("cmdNext"))->click();
                window_ = run_.Display(body);
            }
        } else if (which == QLatin1String("about")) {
            about_ = std::make_unique<AboutWindow>(aboutPages_);
            about_->show();
            window_ = about_.get();
        } else if (which == QLatin1String("exit screen")) {
            run_.hub()->close();
            window_ = run_.application.ExitScreenWindow();
        }
    }
    ~OpenWindow() {
        about_.reset();
        FlushDeletes();
    }
    OpenWindow(const OpenWindow&) = delete;
    OpenWindow& operator=(const OpenWindow&) = delete;

    QWidget* window() const { return window_; }

private:
    RunningApplication run_;
    test::RecordingUrlOpener aboutUrls_;
    PageLauncher aboutPages_{aboutUrls_};
    std::unique_ptr<AboutWindow> about_;
    QWidget* window_ = nullptr;
};

// The captions of the window in `language` ("" for English).
QList<Caption> CaptionsIn(const QString& language, const QString& which, BodyId body) {
    const Translations translations(language.isEmpty() ? QStringList{QStringLiteral("en")}
                                                       : QStringList{language});
    if (translations.Language() != language) return {};
    const OpenWindow open(which, body);
    return open.window() != nullptr ? CaptionsOf(*open.window()) : QList<Caption>();
}

// Every two captions of one group that share a key, but for the pair the
// design shares.
QStringList Clashes(const QList<Caption>& captions, const QString& which, BodyId body) {
    const bool erisEntry = which == QLatin1String("entry") && body == BodyId::Eris;
    const auto designShares = [erisEntry](const Caption& one, const Caption& other) {
        const QStringList pair = {one.name, other.name};
        return erisEntry && one.group == QLatin1String(kWindowGroup) &&
               pair.contains(QString::fromLatin1(kEntryFindButtonName)) &&
               pair.contains(QString::fromLatin1(kExitButtonName));
    };
    QStringList clashes;
    for (qsizetype one = 0; one < captions.size(); ++one) {
        for (qsizetype other = one + 1; other < captions.size(); ++other) {
            const Caption& a = captions.at(one);
            const Caption& b = captions.at(other);
            if (a.group != b.group || KeyLetter(a.text).isEmpty() ||
                KeyLetter(a.text) != KeyLetter(b.text) || designShares(a, b))
                continue;
            clashes << QStringLiteral("Alt+%1 in %2: %3 and %4")
                           .arg(KeyLetter(a.text), a.group, Describe(a), Describe(b));
        }
    }
    return clashes;
}

}  // namespace

class AccessKeysTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void keysAreDistinctInEveryWindow_data();
    void keysAreDistinctInEveryWindow();
    void readmeTableShowsEveryLanguagesKeys();

private:
    // The captions of a window in a language, as a row first asks for them.
    const QList<Caption>& Captions(const QString& language, const QString& window, BodyId body);
    // The README's table of the keys in each language, as the windows show
    // them.
    QString KeyTable();

    std::map<QString, QList<Caption>> captions_;
};

void AccessKeysTest::initTestCase() {
    test::QuietOffscreenNotices();
    Application::ConfigureProcess();
}

void AccessKeysTest::cleanup() { FlushDeletes(); }

void AccessKeysTest::keysAreDistinctInEveryWindow_data() {
    QTest::addColumn<QString>("language");  // as Translations::Available() names it; "" English
    QTest::addColumn<QString>("window");    // "hub", "entry", "display", "about", "exit screen"
    QTest::addColumn<BodyId>("body");

    QStringList languages = Translations::Available();
    languages.prepend(QString());
    for (const QString& language : languages) {
        const QString prefix = (language.isEmpty() ? QStringLiteral("en") : language) +
                               QLatin1Char('/');
        QTest::newRow(qPrintable(prefix + QStringLiteral("hub")))
            << language << QStringLiteral("hub") << BodyId::Ceres;
        for (const BodyId body : kAllBodies) {
            const QString name = prefix + FromUtf8(BodyText(body));
            QTest::newRow(qPrintable(name + QStringLiteral(" entry")))
                << language << QStringLiteral("entry") << body;
            QTest::newRow(qPrintable(name + QStringLiteral(" display")))
                << language << QStringLiteral("display") << body;
        }
        QTest::newRow(qPrintable(prefix + QStringLiteral("about")))
            << language << QStringLiteral("about") << BodyId::Ceres;
        QTest::newRow(qPrintable(prefix + QStringLiteral("exit screen")))
            << language << QStringLiteral("exit screen") << BodyId::Ceres;
    }
}

void AccessKeysTest::keysAreDistinctInEveryWindow() {
    QFETCH(QString, language);
    QFETCH(QString, window);
    QFETCH(BodyId, body);

    const QList<Caption>& english = Captions({}, window, body);
    QVERIFY2(!english.isEmpty(), "the window did not open in English");
    const QList<Caption>& captions = Captions(language, window, body);
    QVERIFY2(!captions.isEmpty(), "the window did not open in this language");

    // Each caption as in English: the same captions, and a key where English
    // has one, one at most, a letter or a digit.
    QCOMPARE(captions.size(), english.size());
    for (qsizetype index = 0; index < captions.size(); ++index) {
        const Caption& caption = captions.at(index);
        QCOMPARE(caption.name, english.at(index).name);
        QVERIFY2(KeyCount(caption.text) <= 1,
                 qPrintable(Describe(caption) + QStringLiteral(" has more than one key")));
        QVERIFY2(KeyCount(caption.text) == KeyCount(english.at(index).text),
                 qPrintable(QStringLiteral("%1 has %2 key(s); in English %3")
                                .arg(Describe(caption))
                                .arg(KeyCount(caption.text))
                                .arg(Describe(english.at(index)))));
        const QString key = KeyLetter(caption.text);
        QVERIFY2(key.isEmpty() || key.front().isLetterOrNumber(),
                 qPrintable(Describe(caption) + QStringLiteral(": its key is no letter or digit")));
    }

    const QStringList clashes = Clashes(captions, window, body);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral("; "))));
}

const QList<Caption>& AccessKeysTest::Captions(const QString& language, const QString& window,
                                               BodyId body) {
    const QString key = QStringList{language, window, FromUtf8(BodyText(body))}.join(u'/');
    if (captions_.count(key) == 0) captions_[key] = CaptionsIn(language, window, body);
    return captions_.at(key);
}

QString AccessKeysTest::KeyTable() {
    QStringList languages = Translations::Available();
    languages.prepend(QString());
    // Each row: what the key reaches, where, and its key in each language.
    struct Row {
        QString control;
        QStringList where;
        QStringList keys;
    };
    QList<Row> rows;
    const auto add = [&](const QString& window, BodyId body, const QString& where) {
        const QList<Caption>& english = Captions({}, window, body);
        for (qsizetype index = 0; index < english.size(); ++index) {
            const Caption& caption = english.at(index);
            if (KeyCount(caption.text) == 0 || caption.group == QLatin1String("system menu"))
                continue;
            QString control = QString(caption.text).remove(u'&');
            const bool item = caption.group != QLatin1String(kWindowGroup);
            if (item) {
                for (const Caption& title : english)
                    if (title.group == QLatin1String(kWindowGroup) && title.name == caption.group)
                        control = QString(title.text).remove(u'&') + QStringLiteral(" > ") +
                                  control;
            }
            QStringList keys;
            for (const QString& language : languages) {
                const QList<Caption>& shown = Captions(language, window, body);
                const QString letter = index < shown.size() ? KeyLetter(shown.at(index).text)
                                                            : QStringLiteral("?");
                keys << (item ? letter : QStringLiteral("Alt+") + letter);
            }
            // A key that is the same letter in every language is left out.
            if (keys.count(keys.constFirst()) == keys.size()) continue;
            auto same = std::find_if(rows.begin(), rows.end(), [&](const Row& row) {
                return row.control == control && row.keys == keys;
            });
            if (same == rows.end())
                rows.append({control, {where}, keys});
            else if (!same->where.contains(where))
                same->where << where;
        }
    };
    add(QStringLiteral("hub"), BodyId::Ceres, QStringLiteral("hub"));
    for (const BodyId body : kAllBodies) {
        add(QStringLiteral("entry"), body, QStringLiteral("entry windows"));
        add(QStringLiteral("display"), body, QStringLiteral("reading windows"));
    }
    add(QStringLiteral("about"), BodyId::Ceres, QStringLiteral("about window"));
    add(QStringLiteral("exit screen"), BodyId::Ceres, QStringLiteral("exit screen"));

    // A language of a region that has the keys of its language in every
    // row (Swiss German, made from German) shares that language's column:
    // "de, de_CH". Where one key of it differs, it has a column of its own.
    QStringList columns;
    for (const QString& language : languages)
        columns << (language.isEmpty() ? QStringLiteral("en") : language);
    for (qsizetype column = languages.size() - 1; column > 0; --column) {
        const QString& language = languages.at(column);
        const qsizetype region = language.indexOf(u'_');
        const qsizetype own = region > 0 ? languages.indexOf(language.left(region)) : -1;
        if (own < 0 || !std::all_of(rows.begin(), rows.end(), [&](const Row& row) {
                return row.keys.at(column) == row.keys.at(own);
            }))
            continue;
        columns[own] += QStringLiteral(", ") + language;
        columns.removeAt(column);
        for (Row& row : rows) row.keys.removeAt(column);
    }

    QStringList lines;
    QStringList header = {QStringLiteral("What"), QStringLiteral("Where")};
    header << columns;
    lines << QStringLiteral("| ") + header.join(QStringLiteral(" | ")) + QStringLiteral(" |");
    lines << QStringLiteral("|") + QStringList(header.size(), QStringLiteral("---")).join(u'|') +
                 QStringLiteral("|");
    for (const Row& row : rows)
        lines << QStringLiteral("| %1 | %2 | %3 |")
                     .arg(row.control, row.where.join(QStringLiteral(", ")),
                          row.keys.join(QStringLiteral(" | ")));
    return lines.join(u'\n') + u'\n';
}

// The README's keyboard section names the English keys, and shows in a table
// each key that is another letter in another language, as the windows show
// them: the table drifts from the translations only with this test failing.
void AccessKeysTest::readmeTableShowsEveryLanguagesKeys() {
    QFile readme(QStringLiteral(ZEL_SOURCE_ROOT "/README.md"));
    QVERIFY2(readme.open(QIODevice::ReadOnly | QIODevice::Text), "cannot read README.md");
    const QString text = QString::fromUtf8(readme.readAll());
    const QString table = KeyTable();
    // A failure's message would be cut short: the table goes out whole.
    if (!text.contains(table)) std::fputs(qPrintable(table), stdout);
    QVERIFY2(text.contains(table),
             "README.md has not the table of the keys in each language as the windows show "
             "them: it should be the one printed above");
}

}  // namespace zel

QTEST_MAIN(zel::AccessKeysTest)
#include "access_keys_test.moc"
