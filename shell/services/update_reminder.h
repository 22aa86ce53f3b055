// The update reminder, run once per start before the hub appears: when the
// last reminder lies more than kReminderIntervalDays days away from today,
// in either direction, it asks whether to look for a newer version and on
// Yes opens the download page. The date of the last reminder is the one
// setting the application keeps between runs.
#pragma once

#include <QDate>
#include <QString>

namespace zel {

class MessageBoxes;
class PageLauncher;
class SettingsStore;

// The seam to the calendar.
class Today {
public:
    virtual ~Today() = default;
    virtual QDate Date() const = 0;
};

class SystemToday final : public Today {
public:
    QDate Date() const override;
};

inline constexpr int kReminderIntervalDays = 14;
// The setting that holds the date of the last reminder.
inline constexpr char kReminderDateKey[] = "Duration";

// The stored form of a date: ISO 8601, yyyy-MM-dd, the same in every locale.
QString ReminderDateText(QDate date);
// Reads a stored date: ISO 8601, or else a short date format written with a
// four-digit year: the current locale's first, then American English's and
// that of each language the program speaks, whatever the current locale.
// Anything else, two-digit years included, gives an invalid date.
QDate ParseReminderDate(const QString& text);

// First run: stores today silently. Later runs: nothing until the stored date
// lies more than kReminderIntervalDays days from today; then asks the update
// question (start_up_design.h), stores today whatever the answer and opens
// the download page on Yes. A store that cannot be read, or holds no date, ends the
// reminder without a word.
void CheckForUpdateReminder(SettingsStore& store, const Today& today, MessageBoxes& messages,
                            PageLauncher& launcher);

}  // namespace zel
