// The seam for modal message boxes. Every box carries the application title
// as its caption. The real implementation uses QMessageBox; tests record the
// texts and choose the answers.
#pragma once

#include <QString>

class QWidget;

namespace zel {

class MessageBoxes {
public:
    enum class Icon { Information, Error };

    virtual ~MessageBoxes() = default;
    // A modal box with one OK button.
    virtual void Show(QWidget* parent, Icon icon, const QString& text) = 0;
    // A modal Yes/No question with the information icon; true for Yes.
    virtual bool AskYesNo(QWidget* parent, const QString& text) = 0;
};

class QtMessageBoxes final : public MessageBoxes {
public:
    void Show(QWidget* parent, Icon icon, const QString& text) override;
    bool AskYesNo(QWidget* parent, const QString& text) override;
};

}  // namespace zel
