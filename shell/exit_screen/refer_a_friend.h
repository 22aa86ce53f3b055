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

// The longest text each field takes, in UTF-16 code units:
//   the two names       kLongestName (64), as every name box of the program;
//   the two addresses   254, the longest address mail can be delivered to
//                       (a path of 256 characters, less its angle brackets);
//   the message         200, a line or two: the field is never seen.
// A code unit takes at most 9 bytes in the URL (a character of three UTF-8
// bytes, each percent-encoded), so five full fields take at most 7,524 bytes,
// and the whole URL stays within kLongestReferralUrl.
int MaxFieldLength(ReferralField field);

// The longest URL a referral makes, in bytes: under 8 KiB, the longest
// request line that many web servers accept, and far below what a command
// line can carry to the browser.
inline constexpr qsizetype kLongestReferralUrl = 8 * 1024 - 1;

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
// add one of its own. A value is sent whole when it fits its field (every
// value the form gives does: a line break of the message, sent as CR LF,
// takes 6 bytes for its one character); a longer one is cut, at a
// character's end, to the 9 bytes per character its field allows. The URL
// is never longer than kLongestReferralUrl.
QString ReferralUrl(const Referral& referral);

// Checks the values (blanks trimmed) in field order; the first missing one
// gets its message over `parent` and stops the submission. Otherwise opens
// the referral URL. True when the URL was handed to the browser.
bool ReferAFriend(const Referral& referral, MessageBoxes& messages, PageLauncher& launcher,
                  QWidget* parent = nullptr);

}  // namespace zel
