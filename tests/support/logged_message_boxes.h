// Message boxes for process-level tests, where no one can press a button in
// a child process: each box is appended to a text file as one line
// ("information: <text>", "error: <text>" or "question: <text>") and answered
// at once with OK or No. The test program uses it when the environment
// variable ZEL_TEST_MESSAGE_LOG names such a file.
#pragma once

#include <QString>

#include "message_boxes.h"

namespace zel::test {

class LoggedMessageBoxes final : public MessageBoxes {
public:
    explicit LoggedMessageBoxes(QString logPath) : logPath_(std::move(logPath)) {}

    void Show(QWidget* parent, Icon icon, const QString& text) override;
    bool AskYesNo(QWidget* parent, const QString& text) override;

private:
    void Append(const QString& line) const;

    QString logPath_;
};

}  // namespace zel::test
