// Helpers shared by the window tests: opening a body's entry window the way
// the hub does, filling it in, finding designed controls by name, and the
// checks the entry and display windows' designs have in common. A check
// returns false once it has reported a failure (checks.h): run it through
// ZEL_CHECK.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMetaType>
#include <QRect>
#include <QSize>
#include <QTest>
#include <string_view>

#include "checks.h"
#include "engine/vocabulary.h"
#include "fake_host.h"
#include "windows/entry_window.h"
#include "windows/kit/design_types.h"

Q_DECLARE_METATYPE(zel::BodyId)
Q_DECLARE_METATYPE(zel::FakeHost::Frames)

namespace zel::test {

inline QString Text(std::string_view text) { return FromUtf8(text); }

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

// A designed rectangle in twips, in pixels.
inline QRect PxOf(int left, int top, int width, int height) {
    auto px = [](int twips) { return (twips + 7) / 15; };
    return {px(left), px(top), px(width), px(height)};
}

// What a designed control says: a label's or button's text, a group box's
// caption, a text box's contents.
QString ControlText(QWidget* widget);

// The columns of a controls() test, and one row: the body, the control's
// objectName, its class, its text (null: not checked) and its font (points
// 0: not checked).
void AddControlColumns();
void AddControlRow(BodyId body, const QString& name, const char* kind, const QString& text,
                   double points, bool bold, bool underline);

// The checks below read the current test row's columns themselves.

// Checks the row's control of a freshly opened body window against its
// design: kind, visibility, text, font, placement inside its container and
// window, and that a label sized to its text shows all of it.
bool CheckDesignedControl(QWidget* window);

// The columns of an identityAndSize() test: body, the window's objectName
// and its designed client size.
void AddIdentityColumns();
// Checks a body window's objectName (also as `windowName` gives it), title,
// icon and fixed size: the designed client area lies under the menu bar.
bool CheckIdentityAndSize(QWidget* window, BodyId body, QString (*windowName)(BodyId));

// The columns of a designedGeometry() test, one row, and its check.
void AddGeometryColumns();
void AddGeometryRow(BodyId body, const QString& name, QRect rect);
bool CheckGeometry(QWidget* window);

// The columns of a colours() or textColours() test: body, control, colour.
void AddColourColumns();
// Checks the row's control's text colour.
bool CheckTextColour(QWidget* window);

// Compares the colour the rendered window shows at `at` (in `control`'s
// coordinates) with `colour`: #RRGGBB, or "face" for the button face.
bool CheckPaintedColour(QWidget* window, QWidget* control, QPoint at, const QString& colour);

// The columns of a linksAndMenuItems() test, and the rows for one body: the
// banner, the body's link label and the menu items that open pages.
void AddLinkAndMenuColumns();
void AddLinkAndMenuRows(BodyId body, const QString& linkName, const QString& linkPage);

// Menu captions as shown, "-" for a separator.
QStringList MenuCaptions(const QList<QAction*>& actions);

// Checks a body window's menu bar and the captions of its File and Help
// menus.
bool CheckMenus(QWidget* window, const QStringList& fileItems, const QStringList& helpItems);

// About opens the about window over `window`; Make Money Online is there
// but can never be chosen.
bool CheckAboutAndMakeMoney(FakeHost& host, QWidget* window);

}  // namespace zel::test
