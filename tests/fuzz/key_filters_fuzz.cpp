// Feeds arbitrary typing, composing and pasting to the name box of an entry
// window and to the refer-a-friend form's fields, and checks what must hold
// for any input:
//   - the name box takes only what the name filter lets through (capitals
//     and blanks), typed, composed or pasted, and never holds more than its
//     limit; in a translated program (Turkish, for its own capitals) it
//     holds only what the filter takes again as it is (composed), and
//     never more than its limit of letters as a reader counts them;
//   - the address fields never take a typed or composed blank, and hold at
//     most 254 characters; the name fields 64, the message 200;
//   - one key press, one composed text or one paste shows at most one
//     message.
// Text pasted into the form is not filtered (it reaches the fields as it
// is), only bounded.
//
// Input layout: a series of steps, each a byte that picks the field (bits
// 0-2) and the way in (bits 3-5), then a text read as UTF-16 code units
// (native byte order, lone surrogates included), its length in units from
// the next byte.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/validation.h"
#include "shell/exit_screen/exit_screen.h"
#include "shell/services/page_launcher.h"
#include "windows/entry_window.h"
#include "windows/kit/message_boxes.h"
#include "windows/kit/program_language.h"
#include "windows/name_filter.h"
#include "windows/window_host.h"

namespace zel {
namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

class CountedMessageBoxes final : public MessageBoxes {
public:
    void Show(QWidget*, Icon, const QString&) override { ++shown; }
    bool AskYesNo(QWidget*, const QString&) override {
        ++shown;
        return false;
    }
    int shown = 0;
};

class NoUrls final : public UrlOpener {
public:
    void Open(const QString&) override {}
};

class Host final : public WindowHost {
public:
    explicit Host(MessageBoxes& messages) : messages_(messages) {}
    void SetHomePanelVisible(bool) override {}
    void HideExitScreen() override {}
    void ShowAbout(QWidget*) override {}
    void OpenWebPage(WebPage) override {}
    void ShowBodyWindow(QWidget* window) override { window->deleteLater(); }
    MessageBoxes& Messages() override { return messages_; }

private:
    MessageBoxes& messages_;
};

enum class Way { Key, Composed, Paste, Backspace, SelectAll, Count };

struct Fixture {
    CountedMessageBoxes messages;
    NoUrls urls;
    PageLauncher launcher{urls};
    Host host{messages};
    std::unique_ptr<EntryWindow> entry;
    std::unique_ptr<EntryWindow> turkishEntry;
    std::unique_ptr<ExitScreen> exitScreen;
    // The name box, the form's five fields, then the name box of a Turkish
    // program.
    QList<QWidget*> fields;
    QList<int> limits;
};

Fixture* fixture = nullptr;

constexpr char kTurkish[] = "tr";
constexpr qsizetype kTurkishNameBox = 6;

QString Text(QWidget* field) {
    if (auto* edit = qobject_cast<QPlainTextEdit*>(field)) return edit->toPlainText();
    return static_cast<QLineEdit*>(field)->text();
}

bool OnlyNameCharacters(const QString& text) {
    for (const QChar c : text) {
        if (!((c >= u'A' && c <= u'Z') || c == u' ')) return false;
    }
    return true;
}

}  // namespace
}  // namespace zel

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    using namespace zel;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    new QApplication(qtArgc, *argv);
    (void)argc;
    fixture = new Fixture;
    fixture->entry = std::make_unique<EntryWindow>(BodyId::Ceres, fixture->host);
    fixture->exitScreen = std::make_unique<ExitScreen>(fixture->launcher, fixture->messages,
                                                       std::function<void()>(), 0);
    fixture->fields << fixture->entry->findChild<QLineEdit*>(QStringLiteral("txtName"));
    fixture->limits << kLongestName;
    for (const char* name :
         {"txtName", "txtEmail", "txtMessage", "txtFriendName", "txtFriendEmail"}) {
        fixture->fields << fixture->exitScreen->findChild<QWidget*>(QLatin1String(name));
    }
    fixture->limits << kLongestName << 254 << 200 << kLongestName << 254;
    // The program's language is read as the window is made.
    SetProgramLanguage(QString::fromLatin1(kTurkish));
    fixture->turkishEntry = std::make_unique<EntryWindow>(BodyId::Vesta, fixture->host);
    SetProgramLanguage(QString());
    fixture->fields << fixture->turkishEntry->findChild<QLineEdit*>(QStringLiteral("txtName"));
    fixture->limits << kLongestName;
    for (QWidget* field : fixture->fields) Require(field != nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zel;
    Fixture& f = *fixture;
    // Emptied with their undo histories, which would otherwise grow from one
    // input to the next.
    for (QWidget* field : f.fields) {
        if (auto* edit = qobject_cast<QPlainTextEdit*>(field)) {
            edit->setPlainText(QString());
        } else {
            static_cast<QLineEdit*>(field)->setText(QString());
        }
    }
    QList<bool> pasted(f.fields.size(), false);

    std::size_t pos = 0;
    while (pos + 2 <= size) {
        const std::uint8_t step = data[pos++];
        const auto index = static_cast<qsizetype>((step & 7) % f.fields.size());
        const auto way = static_cast<Way>(((step >> 3) & 7) % static_cast<int>(Way::Count));
        const std::uint8_t wanted = data[pos++];
        const std::size_t units = std::min<std::size_t>(wanted, (size - pos) / 2);
        QString text(static_cast<qsizetype>(units), Qt::Uninitialized);
        for (std::size_t i = 0; i < units; ++i) {
            char16_t unit = 0;
            std::memcpy(&unit, data + pos + 2 * i, sizeof unit);
            text[static_cast<qsizetype>(i)] = QChar(unit);
        }
        pos += 2 * units;

        QWidget* field = f.fields[index];
        const int shownBefore = f.messages.shown;
        switch (way) {
        case Way::Key: {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
            QApplication::sendEvent(field, &press);
            break;
        }
        case Way::Composed: {
            QInputMethodEvent event;
            event.setCommitString(text);
            QApplication::sendEvent(field, &event);
            break;
        }
        case Way::Paste:
            QGuiApplication::clipboard()->setText(text);
            if (auto* edit = qobject_cast<QPlainTextEdit*>(field)) {
                edit->paste();
            } else {
                static_cast<QLineEdit*>(field)->paste();
            }
            pasted[index] = true;
            break;
        case Way::Backspace: {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            QApplication::sendEvent(field, &press);
            break;
        }
        case Way::SelectAll: {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
            QApplication::sendEvent(field, &press);
            break;
        }
        case Way::Count:
            break;
        }
        // What the name filter let through of a paste goes in from the event
        // loop.
        QCoreApplication::sendPostedEvents();
        Require(f.messages.shown - shownBefore <= 1);

        const QString now = Text(field);
        if (index == kTurkishNameBox) {
            Require(LettersIn(now) <= f.limits[index]);
            // Text put in beside the box's own is filtered alone, so the two
            // may compose further where they meet (Korean jamo into a
            // syllable), and nothing else.
            Require(FilterName(now, QString::fromLatin1(kTurkish)).accepted ==
                    now.normalized(QString::NormalizationForm_C));
            continue;
        }
        Require(now.size() <= f.limits[index]);
        if (index == 0) Require(OnlyNameCharacters(now));
        if (pasted[index]) continue;
        if (index == 2 || index == 5) Require(!now.contains(u' '));
    }
    return 0;
}
