#include "shell/services/update_reminder.h"

#include <QList>
#include <QLocale>
#include <QStringList>

#include "shell/services/page_launcher.h"
#include "shell/services/settings_store.h"
#include "shell/services/start_up_design.h"
#include "shell/services/translations.h"
#include "windows/kit/message_boxes.h"
#include "windows/kit/translated.h"

namespace zel {

namespace {

// The locale's short format with its year widened to four digits: Qt reads a
// two-digit year as 19xx, which would put every stored date a century back.
QString ShortFormatWithFullYear(const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy"))) {
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    }
    return format;
}

}  // namespace

QDate SystemToday::Date() const { return QDate::currentDate(); }

QString ReminderDateText(QDate date) { return date.toString(Qt::ISODate); }

QDate ParseReminderDate(const QString& text) {
    const QDate iso = QDate::fromString(text, Qt::ISODate);
    if (iso.isValid()) {
        return iso;
    }
    // A date kept in a short format may have been written under another
    // locale than today's: the present one is tried first, then English and
    // each language the program speaks, so that a change of language never
    // leaves a date no one can read (and the reminder silent for good).
    QList<QLocale> locales = {QLocale(), QLocale::system(),
                              QLocale(QLocale::English, QLocale::UnitedStates)};
    for (const QString& language : Translations::Available()) {
        locales.append(QLocale(language));
    }
    QStringList tried;
    for (const QLocale& locale : locales) {
        const QString format = ShortFormatWithFullYear(locale);
        if (tried.contains(format)) {
            continue;
        }
        tried.append(format);
        const QDate date = locale.toDate(text, format);
        if (date.isValid()) {
            return date;
        }
    }
    return {};
}

void CheckForUpdateReminder(SettingsStore& store, const Today& today, MessageBoxes& messages,
                            PageLauncher& launcher) {
    const QDate now = today.Date();
    const std::optional<QString> stored = store.Read(QLatin1String(kReminderDateKey));
    if (!stored || !now.isValid()) {
        return;
    }
    if (stored->isEmpty()) {
        store.Write(QLatin1String(kReminderDateKey), ReminderDateText(now));
        return;
    }
    const QDate last = ParseReminderDate(*stored);
    if (!last.isValid()) {
        return;
    }
    const qint64 days = now.daysTo(last);
    if (days >= -kReminderIntervalDays && days <= kReminderIntervalDays) {
        return;
    }
    const bool check = messages.AskYesNo(nullptr, Translated(start_up_design::kTextGroup,
                                                             start_up_design::kUpdateQuestion));
    // The answer stands even when the date cannot be stored: the user asked
    // for the page.
    store.Write(QLatin1String(kReminderDateKey), ReminderDateText(now));
    if (check) {
        launcher.OpenWebPage(WebPage::DownloadWebPage);
    }
}

}  // namespace zel
