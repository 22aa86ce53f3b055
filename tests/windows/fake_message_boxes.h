// Message boxes for window tests: records every box instead of showing it,
// and answers questions with a preset answer.
#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "message_boxes.h"

namespace zel {

class FakeMessageBoxes final : public MessageBoxes {
public:
    struct Box {
        QPointer<QWidget> parent;
        Icon icon;
        QString text;
    };

    void Show(QWidget* parent, Icon icon, const QString& text) override;
    bool AskYesNo(QWidget* parent, const QString& text) override;

    QStringList Texts() const;

    QList<Box> boxes;
    QStringList questions;
    bool answer = false;
};

}  // namespace zel
