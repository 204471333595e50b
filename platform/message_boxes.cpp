#include "platform/message_boxes.h"

#include <QMessageBox>

namespace orlenta {

void QtMessageBoxes::show(const QString& text, const QString& title, MessageStyle style) {
  QMessageBox::Icon icon = QMessageBox::Information;
  if (style == MessageStyle::Exclamation) icon = QMessageBox::Warning;
  if (style == MessageStyle::Error) icon = QMessageBox::Critical;
  QMessageBox box(icon, title, text, QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace orlenta
