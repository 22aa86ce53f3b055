// Helpers shared by the window tests: opening a body's entry window the way
// the hub does, filling it in, and finding designed controls by name.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMetaType>
#include <QTest>
#include <string_view>

#include "entry_window.h"
#include "fake_host.h"
#include "vocabulary.h"

Q_DECLARE_METATYPE(zel::BodyId)
Q_DECLARE_METATYPE(zel::FakeHost::Frames)

namespace zel::test {

inline QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QString BodyName(BodyId body) { return Text(BodyText(body)); }

inline const char* FramesName(FakeHost::Frames frames) {
    return frames == FakeHost::Frames::Mdi ? "mdi" : "top-level";
}

// "Ceres/txtName" and the like, for _data() rows.
inline QByteArray Row(const QString& first, const QString& second) {
    return (first + QLatin1Char('/') + second).toUtf8();
}

template <typename T = QWidget>
T* Child(QWidget* window, const char* name) {
    return window->findChild<T*>(QString::fromLatin1(name));
}

// The one widget of that objectName in the application, or null.
inline QWidget* FindWidget(const QString& name) {
    QWidget* found = nullptr;
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->objectName() == name) {
            if (found) return nullptr;
            found = widget;
        }
    return found;
}

// The frame the window sits in: its subwindow under MDI, else itself.
inline QWidget* Frame(QWidget* window) {
    if (auto* subWindow = qobject_cast<QMdiSubWindow*>(window->parentWidget())) return subWindow;
    return window;
}

// Opens a new entry window as the hub does and waits until it is active.
inline EntryWindow* OpenEntry(FakeHost& host, BodyId body) {
    auto* entry = new EntryWindow(body, host);
    host.ShowBodyWindow(entry);
    if (!QTest::qWaitForWindowActive(entry->window())) return nullptr;
    host.calls.clear();
    return entry;
}

// Picks an item of a pick-only list as a user would.
inline bool Pick(QComboBox* list, const QString& text) {
    const int index = list->findText(text, Qt::MatchExactly);
    if (index < 0) return false;
    list->setCurrentIndex(index);
    return true;
}

inline bool FillIn(QWidget* entry, const QString& name, const QString& day, const QString& month,
                   const QString& year) {
    auto* txtName = Child<QLineEdit>(entry, "txtName");
    txtName->setFocus();
    QTest::keyClicks(txtName, name);
    return Pick(Child<QComboBox>(entry, "cboDate"), day) &&
           Pick(Child<QComboBox>(entry, "cboMonth"), month) &&
           Pick(Child<QComboBox>(entry, "cboYear"), year);
}

// Sends one key press and release to whatever has the focus, as typing does.
inline void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    if (target) QTest::keyClick(target, key, modifiers);
}

}  // namespace zel::test

namespace zel::test {

// What a real modal box showed before `answer` closed it.
struct SeenBox {
    bool seen = false;
    QString title;
    QString text;
    int icon = 0;  // QMessageBox::Icon
    QStringList buttons;
};

// Arranges for the next modal QMessageBox to be read and closed by pressing
// the button with text `answer` (or Esc when `answer` is empty). Call it
// before the call that opens the box; check the result after that call
// returns.
void AnswerNextBox(SeenBox& seen, const QString& answer);

}  // namespace zel::test
