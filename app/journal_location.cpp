#include "app/journal_location.h"

#include <QDir>
#include <QStandardPaths>

namespace orlenta {

std::string journalFilePath() {
  const QString directory = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  if (directory.isEmpty()) return {};
  // A directory that cannot be made shows as a journal that cannot be written.
  QDir().mkpath(directory);
  return QDir(directory).filePath(QStringLiteral("journal.db")).toStdString();
}

}  // namespace orlenta
