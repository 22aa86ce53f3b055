// The program's translation files as the tests read them: those translators
// keep (translations/ in the sources) and those the build makes from them
// (Swiss German, in the build folder). A test that includes this header is
// given ZEL_TRANSLATIONS_DIR and ZEL_MADE_TRANSLATIONS_DIR by its
// CMakeLists.txt.
#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

namespace zel::test {

// One text of a translation file: its group, its English and its
// translation.
struct TranslationMessage {
    QString group;
    QString source;
    QString translation;
};

// The text of the element the reader stands on, to its end; a <byte
// value="xd"/> inside it is the character it names.
inline QString ElementText(QXmlStreamReader& reader) {
    QString text;
    int depth = 1;
    while (depth > 0 && !reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::Characters:
            text += reader.text();
            break;
        case QXmlStreamReader::StartElement:
            ++depth;
            if (reader.name() == QLatin1String("byte")) {
                const QString value = reader.attributes().value(QLatin1String("value")).toString();
                text += QChar(value.mid(1).toUShort(nullptr, 16));
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return text;
}

// Every message of a translation file, with its group; none, and `error`
// set, where the file cannot be read.
inline QList<TranslationMessage> ReadTranslationFile(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read ") + path;
        return {};
    }
    QList<TranslationMessage> messages;
    QXmlStreamReader reader(&file);
    QString group;
    TranslationMessage message;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) continue;
        const auto name = reader.name();
        if (name == QLatin1String("context")) {
            group.clear();
        } else if (name == QLatin1String("name") && group.isEmpty()) {
            group = ElementText(reader);
        } else if (name == QLatin1String("message")) {
            message = {group, {}, {}};
        } else if (name == QLatin1String("source")) {
            message.source = ElementText(reader);
        } else if (name == QLatin1String("translation")) {
            message.translation = ElementText(reader);
            messages.append(message);
        }
    }
    if (reader.hasError()) *error = path + QStringLiteral(": ") + reader.errorString();
    return messages;
}

// The translation file of `language`, as Translations::Available() names
// it: the translators' own, or else the one the build made.
inline QString TranslationFile(const QString& language) {
    const QString kept = QStringLiteral(ZEL_TRANSLATIONS_DIR "/zelorion_%1.ts").arg(language);
    if (QFile::exists(kept)) return kept;
    return QStringLiteral(ZEL_MADE_TRANSLATIONS_DIR "/zelorion_%1.ts").arg(language);
}

}  // namespace zel::test
