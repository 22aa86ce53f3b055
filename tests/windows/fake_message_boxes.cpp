/*
 * Records each shown box and each asked question in public lists instead of displaying them, so
 * tests can check them afterwards.
 */
#include "fake_message_boxes.h"

namespace zel {

void FakeMessageBoxes::Show(QWidget* parent, Icon icon, const QString& text) {
    boxes.append({parent, icon, text});
}

bool FakeMessageBoxes::AskYesNo(QWidget*, const QString& text) {
    questions.append(text);
    // The parent is ignored, and every question gets the same preset answer, false unless a test
    // sets it.
    return answer;
}

QStringList FakeMessageBoxes::Texts() const {
    QStringList texts;
    // Texts come back in the order the boxes were shown.
    for (const Box& box : boxes) texts.append(box.text);
    return texts;
}

}  // namespace zel
