// The test doubles for the shell's seams, one per seam: they record what the
// code under test asked for and give the answers the test chose.
#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

#include "recording_message_boxes.h"
#include "shell/services/page_launcher.h"
#include "shell/services/process_end.h"
#include "shell/services/settings_store.h"
#include "shell/services/update_reminder.h"

namespace zel::test {

class RecordingProcessEnd final : public ProcessEnd {
public:
    void End() override { ++ends; }
    int ends = 0;
};

class RecordingUrlOpener final : public UrlOpener {
public:
    void Open(const QString& url) override {
        opened << url;
        if (fails) throw std::runtime_error("no browser on this desktop");
    }
    QStringList opened;
    // Throws once the URL is recorded, as an opener might on a desktop
    // without a browser.
    bool fails = false;
};

class FixedToday final : public Today {
public:
    explicit FixedToday(QDate date) : date_(date) {}
    QDate Date() const override { return date_; }

private:
    QDate date_;
};

// Keys and values in clear, in memory; can be made to fail.
class MemorySettingsStore final : public SettingsStore {
public:
    std::optional<QString> Read(const QString& key) override {
        ++reads;
        if (!readable) {
            return std::nullopt;
        }
        return values.value(key);
    }
    bool Write(const QString& key, const QString& value) override {
        ++writes;
        if (!writable) {
            return false;
        }
        values[key] = value;
        return true;
    }

    QMap<QString, QString> values;
    bool readable = true;
    bool writable = true;
    int reads = 0;
    int writes = 0;
};

}  // namespace zel::test
