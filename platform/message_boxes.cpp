/*
 * Shows message and yes/no boxes through QMessageBox with no parent and application modality, each
 * blocking in exec until closed.
 */
#include "platform/message_boxes.h"

#include <QMessageBox>

namespace orlenta {

void QtMessageBoxes::show(const QString& text, const QString& title, MessageStyle style) {
  QMessageBox::Icon icon = QMessageBox::Information;
  // Any style other than Exclamation or Error, Information included, gets the information icon.
  if (style == MessageStyle::Exclamation) icon = QMessageBox::Warning;
  if (style == MessageStyle::Error) icon = QMessageBox::Critical;
  QMessageBox box(icon, title, text, QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

bool QtMessageBoxes::ask(const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No);
  box.setDefaultButton(QMessageBox::No);
  box.setWindowModality(Qt::ApplicationModal);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace orlenta
