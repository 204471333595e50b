#pragma once
// The way of casting last used, kept for the casting window's next opening
// in an INI file of the user's configuration directory. Only a regular file
// is read or written; with no path nothing is kept.

#include <QString>
#include <optional>

#include "model/casting.h"

namespace orlenta {

class CastingWayFile {
 public:
  // <GenericConfigLocation>/orlenta/casting.ini beside the reader's settings file.
  static QString besideReaderSettings(const QString& readerSettingsPath);

  explicit CastingWayFile(QString path = {}) : path_(std::move(path)) {}

  // The way saved; nothing when none is, or the file cannot be read.
  std::optional<CastingMethod> load() const;
  // False when the file cannot be written (casting goes on regardless).
  bool save(CastingMethod method) const;

 private:
  QString path_;
};

}  // namespace orlenta
