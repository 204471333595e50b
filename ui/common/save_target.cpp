/*
 * Decides, from the file system alone, whether the save flow may write a chosen path, asking only
 * when a file already exists.
 */
#include "ui/common/save_target.h"

#include <QDir>
#include <QFileInfo>

#include "platform/message_boxes.h"

namespace orlenta {

bool mayWriteTo(const QString& path, MessageBoxes& messageBoxes, const QString& title) {
  const QFileInfo target(path);
  if (!target.exists()) return true;
  // A folder can never be replaced, so no question is asked.
  if (target.isDir()) {
    messageBoxes.show(QStringLiteral("无法写入文件：%1\n这是一个文件夹。").arg(QDir::toNativeSeparators(path)), title,
                      MessageStyle::Exclamation);
    return false;
  }
  return messageBoxes.ask(QStringLiteral("文件已存在：%1\n要替换它吗？").arg(QDir::toNativeSeparators(path)), title);
}

}  // namespace orlenta
