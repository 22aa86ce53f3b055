// Test doubles for the shell's seams: they record what the code under test
// asked for and give the answers the test chose.
#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "message_boxes.h"
#include "page_launcher.h"
#include "settings_store.h"
#include "update_reminder.h"

namespace zel::test {

class RecordingMessageBoxes final : public MessageBoxes {
public:
    struct Shown {
        Icon icon;
        QString text;
        bool question;
    };

    void Show(QWidget*, Icon icon, const QString& text) override {
        shown.push_back({icon, text, false});
        if (onShow) {
            onShow();
        }
    }
    bool AskYesNo(QWidget*, const QString& text) override {
        shown.push_back({Icon::Information, text, true});
        if (onShow) {
            onShow();
        }
        return answerYes;
    }

    QStringList Texts() const {
        QStringList texts;
        for (const Shown& box : shown) {
            texts << box.text;
        }
        return texts;
    }

    bool answerYes = false;
    QList<Shown> shown;
    // Runs while a box is "open", to look at the rest of the program then.
    std::function<void()> onShow;
};

class RecordingUrlOpener final : public UrlOpener {
public:
    void Open(const QString& url) override { opened << url; }
    QStringList opened;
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
