// The refer-a-friend submission: the user's and a friend's name and address
// go to the maker's site as query parameters of one URL, opened in the
// browser. Nothing is sent by the program itself and nothing is stored.
#pragma once

#include <QString>

#include <array>
#include <optional>

class QWidget;

namespace zel {

class MessageBoxes;
class PageLauncher;

// The five form fields, in the order they are checked and sent.
enum class ReferralField { Name, Email, Message, FriendName, FriendEmail };

inline constexpr std::array kReferralFields = {
    ReferralField::Name,       ReferralField::Email,       ReferralField::Message,
    ReferralField::FriendName, ReferralField::FriendEmail,
};

// The text a field shows while it holds nothing of the user's.
QString Placeholder(ReferralField field);
// The message shown when a field is submitted empty or as its placeholder.
QString MissingFieldMessage(ReferralField field);

// The text without leading and trailing blanks (character 32); tabs and line
// breaks stay.
QString TrimBlanks(const QString& text);

struct Referral {
    QString name;
    QString email;
    QString message;
    QString friendName;
    QString friendEmail;

    const QString& Value(ReferralField field) const;
    QString& Value(ReferralField field);
};

// The first field, in checking order, that is blank or still its placeholder.
std::optional<ReferralField> FirstMissingField(const Referral& referral);

// The page URL of "zelms-refer-a-friend" followed by "&taf1=" to "&taf6=":
// the five values in field order, then the product folder URL. Every value
// is percent-encoded as UTF-8, so no value can end its parameter early or
// add one of its own.
QString ReferralUrl(const Referral& referral);

// Checks the values (blanks trimmed) in field order; the first missing one
// gets its message over `parent` and stops the submission. Otherwise opens
// the referral URL. True when the URL was handed to the browser.
bool ReferAFriend(const Referral& referral, MessageBoxes& messages, PageLauncher& launcher,
                  QWidget* parent = nullptr);

}  // namespace zel
