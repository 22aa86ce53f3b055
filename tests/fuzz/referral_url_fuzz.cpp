// Feeds arbitrary form values to the refer-a-friend submission and checks
// what must hold for any input: the URL is the refer-a-friend page followed
// by exactly the parameters taf1 to taf6, in order; every value is ASCII
// without a character that could end its parameter or the query ('&', '#',
// blank, '+' read as a blank by the site), with every '%' starting an escape;
// each value decodes back to its field (the product folder URL for taf6), or,
// when it is longer than its field takes, to a front part of it. The URL, and
// what the desktop is handed for it, stay within kLongestReferralUrl. A
// submission either opens that URL with the blank-trimmed values or shows the
// message of the first missing field, never both.
//
// Input layout (FuzzedDataProvider): the last byte picks how texts are read,
// as UTF-8 (bit 0 clear) or as raw UTF-16 code units (native byte order,
// lone surrogates included); the byte before it replaces, bit by bit, fields
// with their placeholder between blanks; from the front, five texts, each
// ended by a backslash and another character ("\\" is a literal backslash).
#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "shell/exit_screen/refer_a_friend.h"
#include "shell/services/page_launcher.h"
#include "windows/kit/message_boxes.h"

namespace zel {
namespace {

constexpr std::size_t kParameterCount = kReferralFields.size() + 1;

void Require(bool condition) {
    if (!condition) std::abort();
}

class RecordingMessageBoxes final : public MessageBoxes {
public:
    void Show(QWidget*, Icon icon, const QString& text) override {
        ++shown;
        lastIcon = icon;
        lastText = text;
    }
    bool AskYesNo(QWidget*, const QString&) override {
        ++asked;
        return false;
    }

    int shown = 0;
    int asked = 0;
    Icon lastIcon = Icon::Information;
    QString lastText;
};

class RecordingUrlOpener final : public UrlOpener {
public:
    void Open(const QString& url) override {
        ++opened;
        lastUrl = url;
    }

    int opened = 0;
    QString lastUrl;
};

QString TextFrom(const std::string& bytes, bool utf16) {
    if (!utf16) return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QString text(static_cast<qsizetype>(bytes.size() / 2), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t unit = 0;
        std::memcpy(&unit, bytes.data() + 2 * i, sizeof unit);
        text[i] = QChar(unit);
    }
    return text;
}

// Blanks (character 32 only) off both ends.
QString WithoutBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text.at(first).unicode() == 32) ++first;
    while (end > first && text.at(end - 1).unicode() == 32) --end;
    return text.mid(first, end - first);
}

bool IsHexDigit(QChar c) {
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'F') || (u >= 'a' && u <= 'f');
}

void RequireSafeValue(const QString& value) {
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t u = value.at(i).unicode();
        Require(u > 32 && u < 127);
        Require(u != '&' && u != '#' && u != '+');
        if (u == '%')
            Require(i + 2 < value.size() && IsHexDigit(value.at(i + 1)) &&
                    IsHexDigit(value.at(i + 2)));
    }
}

// UTF-8 read back with every character kept: QString::fromUtf8 would drop a
// leading byte order mark, which is part of the value here.
QString FromUtf8KeepingMarks(const QByteArray& bytes) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

// What a value can come back as: itself when it is proper UTF-16, otherwise
// what its UTF-8 form reads back as (a lone surrogate has no UTF-8 form).
QString Decodable(const QString& value) {
    return value.isValidUtf16() ? value : FromUtf8KeepingMarks(value.toUtf8());
}

// The value a parameter carries: `value` itself when it fits its field, else
// a front part of it, cut after a whole character.
bool CarriesValue(const QString& carried, const QString& value, qsizetype maxLength) {
    const QString whole = Decodable(value);
    if (value.size() <= maxLength) return carried == whole;
    return whole.startsWith(carried) && (carried.isEmpty() || !carried.back().isHighSurrogate());
}

void RequireUrlCarries(const QString& url, const std::array<QString, kParameterCount>& values) {
    const QString prefix = QStringLiteral("http://" ZEL_SITE_HOST
                                          "/zelorbit/ssd.php?page=zelms-refer-a-friend");
    Require(url.size() <= kLongestReferralUrl);
    // What the browser gets: the encoded form of the desktop's URL.
    const QByteArray handedOver = DesktopUrl(url).toEncoded();
    Require(handedOver.size() <= kLongestReferralUrl);
    Require(QString::fromLatin1(handedOver) == url);
    Require(url.startsWith(prefix));
    const QStringList parameters = url.sliced(prefix.size()).split(u'&');
    // The text after the prefix starts with '&', so the first piece is empty.
    Require(parameters.size() == static_cast<qsizetype>(kParameterCount) + 1);
    Require(parameters.front().isEmpty());
    for (std::size_t i = 0; i < kParameterCount; ++i) {
        const QString& parameter = parameters.at(static_cast<qsizetype>(i) + 1);
        const QString name = QStringLiteral("taf%1=").arg(i + 1);
        Require(parameter.startsWith(name));
        const QString value = parameter.sliced(name.size());
        RequireSafeValue(value);
        const QString carried = FromUtf8KeepingMarks(
            QByteArray::fromPercentEncoding(value.toLatin1()));
        if (i < kReferralFields.size()) {
            Require(CarriesValue(carried, values[i], MaxFieldLength(kReferralFields[i])));
        } else {
            Require(carried == values[i]);
        }
    }
}

}  // namespace
}  // namespace zel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zel;
    FuzzedDataProvider input(data, size);
    const bool utf16 = (input.ConsumeIntegral<std::uint8_t>() & 1) != 0;
    const auto placeholders = input.ConsumeIntegral<std::uint8_t>();
    Referral referral;
    for (std::size_t i = 0; i < kReferralFields.size(); ++i) {
        const ReferralField field = kReferralFields[i];
        referral.Value(field) = TextFrom(input.ConsumeRandomLengthString(4096), utf16);
        if ((placeholders >> i) & 1)
            referral.Value(field) = QStringLiteral(" ") + Placeholder(field) + QStringLiteral("  ");
    }

    // The URL builder alone sends the values exactly as given.
    std::array<QString, kParameterCount> values;
    for (std::size_t i = 0; i < kReferralFields.size(); ++i)
        values[i] = referral.Value(kReferralFields[i]);
    values.back() = ProductFolderUrl();
    RequireUrlCarries(ReferralUrl(referral), values);

    // The submission trims blanks, and stops at the first missing field.
    std::optional<ReferralField> missing;
    for (std::size_t i = 0; i < kReferralFields.size(); ++i) {
        const ReferralField field = kReferralFields[i];
        values[i] = WithoutBlanks(referral.Value(field));
        Require(TrimBlanks(referral.Value(field)) == values[i]);
        if (!missing && (values[i].isEmpty() || values[i] == Placeholder(field))) missing = field;
    }
    Require(FirstMissingField(referral) == missing);

    RecordingMessageBoxes messages;
    RecordingUrlOpener opener;
    PageLauncher launcher(opener);
    const bool submitted = ReferAFriend(referral, messages, launcher);
    Require(messages.asked == 0);
    if (missing) {
        Require(!submitted && opener.opened == 0 && messages.shown == 1);
        Require(messages.lastIcon == MessageBoxes::Icon::Error);
        Require(messages.lastText == MissingFieldMessage(*missing));
    } else {
        Require(submitted && opener.opened == 1 && messages.shown == 0);
        RequireUrlCarries(opener.lastUrl, values);
    }
    return 0;
}
