#include "logged_message_boxes.h"

#include <QFile>

namespace zel::test {

void LoggedMessageBoxes::Show(QWidget*, Icon icon, const QString& text) {
    Append((icon == Icon::Error ? QStringLiteral("error: ") : QStringLiteral("information: ")) + text);
}

bool LoggedMessageBoxes::AskYesNo(QWidget*, const QString& text) {
    Append(QStringLiteral("question: ") + text);
    return false;
}

void LoggedMessageBoxes::Append(const QString& line) const {
    // One line per box: line breaks inside a text are written as \r and \n.
    QString escaped = line;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('\r'), QStringLiteral("\\r"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    QFile file(logPath_);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        file.write(escaped.toUtf8() + '\n');
    }
}

}  // namespace zel::test
