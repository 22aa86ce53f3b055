// The exit screen `frmExitScreen`: the window the application shows once the
// hub has closed. It asks the user to visit the maker's forum, advertises the
// maker's other programs and carries a small refer-a-friend form. Closing it,
// in any way, runs the exit action it was given, which ends the application.
//
// It is a top-level window kept above all others, created once per run
// (possibly hidden, long before the hub closes) and never reused.
#pragma once

#include <QWidget>

#include <array>
#include <functional>

#include "shell/exit_screen/refer_a_friend.h"

class QCheckBox;
class QInputMethodEvent;
class QKeyEvent;
class QPlainTextEdit;

namespace zel {

class MessageBoxes;
class PageLauncher;

class ExitScreen final : public QWidget {
    Q_OBJECT

public:
    // How many texts `Label2` can show.
    static constexpr int kPromptCount = 4;
    // A uniformly drawn index into the `Label2` texts.
    static int RandomPromptIndex();

    // `exitAction` runs once, when the window closes; `promptIndex`, from 0 to
    // kPromptCount - 1, picks the text of `Label2`.
    ExitScreen(PageLauncher& launcher, MessageBoxes& messages, std::function<void()> exitAction,
               int promptIndex = RandomPromptIndex());

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* Field(ReferralField field) const;
    QString FieldText(ReferralField field) const;
    void SetFieldText(ReferralField field, const QString& text);
    bool IsField(const QObject* object, ReferralField* field) const;
    void OnFocusIn(ReferralField field);
    void OnFocusOut(ReferralField field);
    bool RefuseBlanks(ReferralField field, const QKeyEvent& event);
    void RefuseBlanks(ReferralField field, QInputMethodEvent& event);
    static bool IsAddress(ReferralField field);
    void ShowBlankRefused(ReferralField field);
    void OnCheckClicked();
    void Submit();

    PageLauncher& launcher_;
    MessageBoxes& messages_;
    std::function<void()> exitAction_;
    bool exitActionRun_ = false;

    std::array<QWidget*, kReferralFields.size()> fields_{};
    QPlainTextEdit* message_ = nullptr;
    QCheckBox* visitCheck_ = nullptr;
};

}  // namespace zel
