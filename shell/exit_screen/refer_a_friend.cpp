#include "shell/exit_screen/refer_a_friend.h"

#include <QUrl>

#include "engine/validation.h"
#include "shell/exit_screen/exit_screen_design.h"
#include "shell/services/page_launcher.h"
#include "windows/kit/message_boxes.h"
#include "windows/kit/translated.h"

namespace zel {

namespace {

constexpr QChar kBlank = u' ';

constexpr int kLongestAddress = 254;
constexpr int kLongestMessage = 200;
// The most bytes one UTF-16 code unit takes in the URL: three UTF-8 bytes,
// each written as %XX.
constexpr int kUrlBytesPerUnit = 9;

// Each field's parameter in the URL and its longest value. Its placeholder
// and the message that asks for it are the exit screen's design.
struct FieldDesign {
    ReferralField field;
    const char* parameter;
    int maxLength;
};

constexpr std::array<FieldDesign, kReferralFields.size()> kFieldDesigns = {{
    {ReferralField::Name, "&taf1=", kLongestName},
    {ReferralField::Email, "&taf2=", kLongestAddress},
    {ReferralField::Message, "&taf3=", kLongestMessage},
    {ReferralField::FriendName, "&taf4=", kLongestName},
    {ReferralField::FriendEmail, "&taf5=", kLongestAddress},
}};
static_assert(exit_screen_design::kFields.size() == kFieldDesigns.size(),
              "the exit screen's design has a field for each field of the form");
constexpr char kFolderParameter[] = "&taf6=";

// What the URL holds besides the values: the page URL, the six parameter
// names and the encoded product folder URL, about 140 bytes and four times
// the site host's length (a unit test holds the configured host to it).
constexpr qsizetype kUrlBytesBesideValues = 512;
static_assert([] {
    qsizetype values = 0;
    for (const FieldDesign& design : kFieldDesigns) {
        values += qsizetype{kUrlBytesPerUnit} * design.maxLength;
    }
    return values + kUrlBytesBesideValues <= kLongestReferralUrl;
}());

constexpr const FieldDesign& Design(ReferralField field) {
    return kFieldDesigns[static_cast<std::size_t>(field)];
}

static_assert([] {
    for (std::size_t i = 0; i < kFieldDesigns.size(); ++i) {
        if (kFieldDesigns[i].field != kReferralFields[i] ||
            static_cast<std::size_t>(kReferralFields[i]) != i) {
            return false;
        }
    }
    return true;
}());

QString Encoded(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// `value` percent-encoded, cut after its last whole character that keeps it
// within `budget` bytes. A value is never longer in bytes than in code
// units, so no more than `budget` units of it are ever looked at.
QString EncodedWithin(const QString& value, qsizetype budget) {
    if (value.size() <= budget) {
        QByteArray whole = QUrl::toPercentEncoding(value);
        if (whole.size() <= budget) {
            return QString::fromLatin1(whole);
        }
    }
    QByteArray kept;
    for (qsizetype i = 0; i < value.size() && i < budget;) {
        const qsizetype units = value.at(i).isHighSurrogate() && i + 1 < value.size() &&
                                        value.at(i + 1).isLowSurrogate()
                                    ? 2
                                    : 1;
        const QByteArray character = QUrl::toPercentEncoding(value.sliced(i, units));
        if (kept.size() + character.size() > budget) {
            break;
        }
        kept += character;
        i += units;
    }
    return QString::fromLatin1(kept);
}

}  // namespace

int MaxFieldLength(ReferralField field) { return Design(field).maxLength; }

QString Placeholder(ReferralField field) {
    return Translated(exit_screen_design::kTextGroup,
                      exit_screen_design::kFields[static_cast<std::size_t>(field)].placeholder);
}

QString MissingFieldMessage(ReferralField field) {
    return Translated(exit_screen_design::kTextGroup,
                      exit_screen_design::kFields[static_cast<std::size_t>(field)].missingMessage);
}

QString TrimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == kBlank) {
        ++first;
    }
    while (last > first && text.at(last - 1) == kBlank) {
        --last;
    }
    return text.sliced(first, last - first);
}

QString& Referral::Value(ReferralField field) {
    switch (field) {
    case ReferralField::Name:
        return name;
    case ReferralField::Email:
        return email;
    case ReferralField::Message:
        return message;
    case ReferralField::FriendName:
        return friendName;
    case ReferralField::FriendEmail:
        return friendEmail;
    }
    return name;
}

const QString& Referral::Value(ReferralField field) const {
    return const_cast<Referral*>(this)->Value(field);
}

std::optional<ReferralField> FirstMissingField(const Referral& referral) {
    for (const ReferralField field : kReferralFields) {
        const QString value = TrimBlanks(referral.Value(field));
        if (value.isEmpty() || value == Placeholder(field)) {
            return field;
        }
    }
    return std::nullopt;
}

QString ReferralUrl(const Referral& referral) {
    QString url = PageUrl(WebPage::ReferAFriend);
    for (const ReferralField field : kReferralFields) {
        url += QLatin1String(Design(field).parameter) +
               EncodedWithin(referral.Value(field),
                             qsizetype{kUrlBytesPerUnit} * MaxFieldLength(field));
    }
    url += QLatin1String(kFolderParameter) + Encoded(ProductFolderUrl());
    return url;
}

bool ReferAFriend(const Referral& referral, MessageBoxes& messages, PageLauncher& launcher,
                  QWidget* parent) {
    Referral trimmed;
    for (const ReferralField field : kReferralFields) {
        trimmed.Value(field) = TrimBlanks(referral.Value(field));
    }
    if (const auto missing = FirstMissingField(trimmed)) {
        messages.Show(parent, MessageBoxes::Icon::Error, MissingFieldMessage(*missing));
        return false;
    }
    launcher.OpenUrl(ReferralUrl(trimmed));
    return true;
}

}  // namespace zel
