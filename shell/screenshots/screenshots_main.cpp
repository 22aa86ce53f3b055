// zel-screenshots <folder> [--language <language>] [--compare <reference folder>]:
// renders the hub and both windows of every body to PNG files in <folder>, on
// Qt's offscreen platform with a screen of a fixed size, so that the pictures
// do not depend on the machine that makes them. They are in English, as
// designed, whatever the desktop's language; with --language, in that
// language ("de", "pt_BR"). With --compare, each picture must also
// equal, pixel for pixel, the one of the same name in the reference folder
// (the committed docs/screenshots): a change that was meant to leave the
// windows as they look fails there, and one that was meant to change them
// remakes the references.
//
// The windows are the program's own, driven the way a user drives them: an
// option button opens a body, the entry window is filled in and its find
// button pressed. Nothing leaves the process: pages are not opened, message
// boxes are counted, and the single-instance lock lives in a private folder.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>

#include "engine/vocabulary.h"
#include "shell/application.h"
#include "shell/hub/hub_window.h"
#include "shell/services/page_launcher.h"
#include "shell/services/process_end.h"
#include "shell/services/translations.h"
#include "windows/kit/design_types.h"
#include "windows/kit/message_boxes.h"

namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;

// The reading shown in every display window.
constexpr char kName[] = "Alex Morgan";
constexpr char kDay[] = "14";
constexpr char kMonth[] = "February";
constexpr char kYear[] = "1975";

class NoUrls final : public zel::UrlOpener {
public:
    void Open(const QString&) override {}
};

class CountedMessages final : public zel::MessageBoxes {
public:
    void Show(QWidget*, Icon, const QString& text) override {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
        ++count;
    }
    bool AskYesNo(QWidget* parent, const QString& text) override {
        Show(parent, Icon::Information, text);
        return false;
    }
    int count = 0;
};

class NoEnd final : public zel::ProcessEnd {
public:
    void End() override {}
};

void Settle() {
    for (int round = 0; round < 3; ++round) {
        QApplication::processEvents();
    }
}

// The number of pixels in which two pictures differ; all of them when their
// sizes differ.
qsizetype DifferingPixels(const QImage& picture, const QImage& reference) {
    if (picture.size() != reference.size()) {
        return std::max(picture.width() * picture.height(), reference.width() * reference.height());
    }
    const QImage a = picture.convertToFormat(QImage::Format_ARGB32);
    const QImage b = reference.convertToFormat(QImage::Format_ARGB32);
    qsizetype differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            differing += rowA[x] != rowB[x] ? 1 : 0;
        }
    }
    return differing;
}

// Where the pictures go, and the pictures they must equal, if any.
struct Folders {
    QDir out;
    std::optional<QDir> reference;
};

bool Save(QWidget* widget, const Folders& folders, const QString& name) {
    Settle();
    const QString file = name + QStringLiteral(".png");
    const QImage picture = widget->grab().toImage();
    const QString path = folders.out.filePath(file);
    if (!picture.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    if (!folders.reference) {
        return true;
    }
    const QString referencePath = folders.reference->filePath(file);
    const QImage reference(referencePath);
    if (reference.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(referencePath));
        return false;
    }
    const qsizetype differing = DifferingPixels(picture, reference);
    if (differing != 0) {
        std::fprintf(stderr, "%s: %lld pixels differ from %s\n", qPrintable(path),
                     static_cast<long long>(differing), qPrintable(referencePath));
    }
    return differing == 0;
}

QString FileStem(zel::BodyId body) { return zel::FromUtf8(zel::BodyText(body)).toLower(); }

// Picks the item whose text is `text` as the engine has it, in any language:
// the month list holds it as the item's data, the others show it.
void Pick(QWidget* window, const char* listName, const char* text) {
    auto* list = window->findChild<QComboBox*>(QString::fromLatin1(listName));
    const int item = list->findData(QString::fromLatin1(text));
    list->setCurrentIndex(item >= 0 ? item : list->findText(QString::fromLatin1(text)));
}

struct Arguments {
    QString folder;
    QString language;
    std::optional<QString> reference;
};

std::optional<Arguments> ParseArguments(int argc, char* argv[]) {
    if (argc < 2 || argv[1][0] == '-') return std::nullopt;
    Arguments arguments{QString::fromLocal8Bit(argv[1]), {}, std::nullopt};
    for (int i = 2; i < argc; i += 2) {
        if (i + 1 >= argc) return std::nullopt;
        const QString value = QString::fromLocal8Bit(argv[i + 1]);
        if (std::strcmp(argv[i], "--language") == 0)
            arguments.language = value;
        else if (std::strcmp(argv[i], "--compare") == 0)
            arguments.reference = value;
        else
            return std::nullopt;
    }
    return arguments;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::optional<Arguments> arguments = ParseArguments(argc, argv);
    if (!arguments) {
        std::fprintf(stderr,
                     "usage: zel-screenshots <folder> [--language <language>] "
                     "[--compare <reference folder>]\n");
        return 2;
    }
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        return 1;
    }
    const QString screenFile = scratch.filePath(QStringLiteral("screen.json"));
    {
        QFile file(screenFile);
        if (!file.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(screenFile));
            return 1;
        }
        file.write(
            QStringLiteral(R"({"screens": [{"name": "docs", "x": 0, "y": 0, "width": %1, )"
                           R"("height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                .arg(kScreenWidth)
                .arg(kScreenHeight)
                .toUtf8());
    }
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screenFile).toUtf8());
    qputenv("XDG_RUNTIME_DIR", scratch.path().toUtf8());

    QApplication qtApplication(argc, argv);
    zel::Application::ConfigureProcess();
    const zel::Translations translations(arguments->language.isEmpty()
                                             ? QStringList()
                                             : QStringList{arguments->language});
    if (translations.Language() != arguments->language) {
        std::fprintf(stderr, "the program does not speak %s\n", qPrintable(arguments->language));
        return 2;
    }
    Folders folder{QDir(arguments->folder), std::nullopt};
    if (arguments->reference) {
        folder.reference = QDir(*arguments->reference);
    }
    if (!folder.out.exists() && !QDir().mkpath(folder.out.path())) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(arguments->folder));
        return 1;
    }

    NoUrls urls;
    CountedMessages messages;
    NoEnd end;
    zel::Application application({urls, messages, end});
    application.StartApplication();
    zel::HubWindow* hub = application.Hub();
    if (hub == nullptr) {
        std::fprintf(stderr, "the hub did not open\n");
        return 1;
    }
    bool saved = Save(hub, folder, QStringLiteral("hub"));

    // Saves a body window's frame as <body>-<kind>.png; false when the window
    // did not open.
    const auto saveBodyWindow = [&](QWidget* window, zel::BodyId body, const char* kind) {
        const QString name = FileStem(body) + QLatin1Char('-') + QLatin1String(kind);
        if (window == nullptr) {
            std::fprintf(stderr, "no %s window for %s\n", kind, qPrintable(FileStem(body)));
            return false;
        }
        saved &= Save(window->parentWidget(), folder, name);
        return true;
    };
    for (const zel::BodyId body : zel::kAllBodies) {
        hub->findChild<QPushButton*>(zel::HubWindow::OptionButtonName(static_cast<int>(body)))
            ->click();
        Settle();
        QWidget* entry = hub->FindEntryWindow(body);
        if (!saveBodyWindow(entry, body, "entry")) {
            return 1;
        }

        entry->findChild<QLineEdit*>(QStringLiteral("txtName"))
            ->setText(QString::fromLatin1(kName));
        Pick(entry, "cboDate", kDay);
        Pick(entry, "cboMonth", kMonth);
        Pick(entry, "cboYear", kYear);
        entry->findChild<QPushButton*>(QStringLiteral("cmdNext"))->click();
        Settle();
        if (!saveBodyWindow(hub->FindDisplayWindow(body), body, "display")) {
            return 1;
        }
        if (body == zel::BodyId::Ceres) {
            saved &= Save(hub, folder, QStringLiteral("hub-reading"));
        }
    }
    return saved && messages.count == 0 ? 0 : 1;
}
