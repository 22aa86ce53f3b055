/*
 * Checks the five referral fields in a fixed order and, when all are filled, opens one URL
 * carrying them. Each field's placeholder, message and query parameter come from a table indexed
 * by its enum value. ReferAFriend trims the values, checks them with FirstMissingField, then
 * builds and opens the URL.
 */
#include "refer_a_friend.h"

#include <QUrl>

#include "message_boxes.h"
#include "page_launcher.h"

namespace zel {

namespace {

constexpr QChar kBlank = u' ';

struct FieldDesign {
    ReferralField field;
    const char* placeholder;
    const char* missingMessage;
    const char* parameter;
};

constexpr std::array<FieldDesign, kReferralFields.size()> kFieldDesigns = {{
    {ReferralField::Name, "Your Name", "Please Enter Your Name", "&taf1="},
    {ReferralField::Email, "Your Email Address", "Please Enter Your Email", "&taf2="},
    {ReferralField::Message, "Your Message", "Please Enter Your Message", "&taf3="},
    {ReferralField::FriendName, "Friend's Name", "Please Enter Your Friend's Name", "&taf4="},
    {ReferralField::FriendEmail, "Friend's Email Address", "Please Enter Your Friend's Email",
     "&taf5="},
}};
constexpr char kFolderParameter[] = "&taf6=";

constexpr const FieldDesign& Design(ReferralField field) {
    return kFieldDesigns[static_cast<std::size_t>(field)];
}

// Ties the table to the enum: row i must describe kReferralFields[i], whose value must be i, or
// the build fails, so Design never returns another field's row.
static_assert([] {
    for (std::size_t i = 0; i < kFieldDesigns.size(); ++i) {
        if (kFieldDesigns[i].field != kReferralFields[i] ||
            static_cast<std::size_t>(kReferralFields[i]) != i) {
            return false;
        }
    }
    return true;
}());

// Percent-encodes the value's UTF-8 bytes: "A&B=1" becomes "A%26B%3D1".
QString Encoded(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

}  // namespace

QString Placeholder(ReferralField field) { return QString::fromUtf8(Design(field).placeholder); }

QString MissingFieldMessage(ReferralField field) {
    return QString::fromUtf8(Design(field).missingMessage);
}

// Only character 32 counts: "  ab \t " gives "ab \t", and a text of blanks alone gives an empty
// string.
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
    case ReferralField::Name: return name;
    case ReferralField::Email: return email;
    case ReferralField::Message: return message;
    case ReferralField::FriendName: return friendName;
    case ReferralField::FriendEmail: return friendEmail;
    }
    // Reached only for a value outside the five enumerators.
    return name;
}

const QString& Referral::Value(ReferralField field) const {
    // The cast lets the const overload reuse the switch; nothing is written through it.
    return const_cast<Referral*>(this)->Value(field);
}

std::optional<ReferralField> FirstMissingField(const Referral& referral) {
    for (const ReferralField field : kReferralFields) {
        const QString value = TrimBlanks(referral.Value(field));
        // A Name of exactly "Your Name", even with blanks around it, counts as missing, like a
        // blank one.
        if (value.isEmpty() || value == Placeholder(field)) {
            return field;
        }
    }
    return std::nullopt;
}

QString ReferralUrl(const Referral& referral) {
    QString url = PageUrl(WebPage::ReferAFriend);
    for (const ReferralField field : kReferralFields) {
        // Each parameter starts with "&" because the page URL already holds "?page="; a name "Jo"
        // adds "&taf1=Jo".
        url += QLatin1String(Design(field).parameter) + Encoded(referral.Value(field));
    }
    url += QLatin1String(kFolderParameter) + Encoded(ProductFolderUrl());
    return url;
}

bool ReferAFriend(const Referral& referral, MessageBoxes& messages, PageLauncher& launcher,
                  QWidget* parent) {
    // Checks and sends a trimmed copy, leaving the caller's referral as it was.
    Referral trimmed;
    for (const ReferralField field : kReferralFields) {
        trimmed.Value(field) = TrimBlanks(referral.Value(field));
    }
    if (const auto missing = FirstMissingField(trimmed)) {
        messages.Show(parent, MessageBoxes::Icon::Error, MissingFieldMessage(*missing));
        return false;
    }
    // True means the URL was handed on; PageLauncher ignores an opener that fails.
    launcher.OpenUrl(ReferralUrl(trimmed));
    return true;
}

}  // namespace zel
