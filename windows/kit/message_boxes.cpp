#include "windows/kit/message_boxes.h"

#include <QMessageBox>

#include "windows/kit/app_identity.h"

namespace zel {

void QtMessageBoxes::Show(QWidget* parent, Icon icon, const QString& text) {
    QMessageBox box(icon == Icon::Error ? QMessageBox::Critical : QMessageBox::Information,
                    QString::fromUtf8(kApplicationTitle), text, QMessageBox::Ok, parent);
    box.exec();
}

bool QtMessageBoxes::AskYesNo(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Information, QString::fromUtf8(kApplicationTitle), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace zel
