// The test double for the message-box seam: records every box instead of
// showing it and answers each question with the answer the test chose.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

#include "windows/kit/message_boxes.h"

namespace zel::test {

class RecordingMessageBoxes final : public MessageBoxes {
public:
    struct Shown {
        QPointer<QWidget> parent;
        Icon icon;
        QString text;
        bool question;
    };

    void Show(QWidget* parent, Icon icon, const QString& text) override {
        Record({parent, icon, text, false});
    }
    bool AskYesNo(QWidget* parent, const QString& text) override {
        Record({parent, Icon::Information, text, true});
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
    // Runs while a box is "open" (the last of `shown`), to look at the rest
    // of the program then.
    std::function<void()> onShow;

private:
    void Record(const Shown& box) {
        shown.push_back(box);
        if (onShow) {
            onShow();
        }
    }
};

}  // namespace zel::test
