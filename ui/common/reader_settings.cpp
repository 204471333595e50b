#include "ui/common/reader_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cstdio>
#include <cstdlib>

#include "files/regular_file.h"

namespace orlenta {

namespace {

const QString kScript = QStringLiteral("reader/script");
const QString kZoom = QStringLiteral("reader/zoom");
const QString kNotes = QStringLiteral("reader/notes");
const QString kGeometry = QStringLiteral("reader/geometry");

// Only a regular file is read or written: a FIFO by that name would block the
// program at its first read or write.
bool isUsable(const QString& path) { return isRegularFileOrAbsent(QFile::encodeName(path).toStdString()); }

// Damaged or unreadable, or holding a save that failed earlier in this run
// (QSettings keeps a file's unsaved changes for the next instance on it).
bool fileIsUnusable(const QString& path) {
  if (!QFileInfo::exists(path)) return false;
  const QSettings probe(path, QSettings::IniFormat);
  return probe.status() != QSettings::NoError;
}

// Writes the settings to a new file beside `path` and renames it over
// `path`: until the new file is whole, the old one keeps its bytes.
bool replaceFile(const QString& path, const ReaderSettings& settings) {
  QTemporaryFile fresh(path + QStringLiteral(".XXXXXX"));
  if (!fresh.open()) return false;
  fresh.close();
  {
    QSettings file(fresh.fileName(), QSettings::IniFormat);
    settings.writeTo(file);
    file.sync();
    if (file.status() != QSettings::NoError) return false;
  }
  if (std::rename(QFile::encodeName(fresh.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
    return false;
  fresh.setAutoRemove(false);
  return true;
}

}  // namespace

QString ReaderSettingsFile::standardPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/orlenta/reader.ini");
}

ReaderSettings ReaderSettings::readFrom(const QSettings& file) {
  ReaderSettings settings;
  const QString script = file.value(kScript).toString();
  if (script == QStringLiteral("traditional")) settings.script = ReaderScript::Traditional;

  const QString notes = file.value(kNotes).toString();
  if (notes == QStringLiteral("benyi")) settings.notes = ReaderNotes::Benyi;
  else if (notes == QStringLiteral("chengzhuan")) settings.notes = ReaderNotes::Chengzhuan;
  else if (notes == QStringLiteral("both")) settings.notes = ReaderNotes::Both;

  bool isNumber = false;
  const int zoom = file.value(kZoom).toString().toInt(&isNumber);
  if (isNumber && zoom >= kMinZoomStep && zoom <= kMaxZoomStep) settings.zoomStep = zoom;

  const QStringList parts = file.value(kGeometry).toString().split(QLatin1Char(','));
  if (parts.size() == 4) {
    int numbers[4] = {};
    bool allNumbers = true;
    for (int i = 0; i < 4 && allNumbers; ++i) numbers[i] = parts[i].trimmed().toInt(&allNumbers);
    if (allNumbers && numbers[2] >= 200 && numbers[3] >= 200 && numbers[2] <= 20000 && numbers[3] <= 20000 &&
        std::abs(numbers[0]) <= 100000 && std::abs(numbers[1]) <= 100000)
      settings.geometry = QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
  }
  return settings;
}

void ReaderSettings::writeTo(QSettings& file) const {
  file.setValue(kScript,
                script == ReaderScript::Traditional ? QStringLiteral("traditional") : QStringLiteral("simplified"));
  file.setValue(kZoom, QString::number(zoomStep));
  file.setValue(kNotes, notes == ReaderNotes::Benyi        ? QStringLiteral("benyi")
                        : notes == ReaderNotes::Chengzhuan ? QStringLiteral("chengzhuan")
                        : notes == ReaderNotes::Both       ? QStringLiteral("both")
                                                           : QStringLiteral("none"));
  if (geometry) {
    file.setValue(kGeometry, QStringLiteral("%1,%2,%3,%4")
                                 .arg(geometry->x())
                                 .arg(geometry->y())
                                 .arg(geometry->width())
                                 .arg(geometry->height()));
  }
}

ReaderSettings ReaderSettingsFile::load() const {
  if (!QFileInfo(path_).isFile() || !isUsable(path_) || fileIsUnusable(path_)) return {};
  return ReaderSettings::readFrom(QSettings(path_, QSettings::IniFormat));
}

bool ReaderSettingsFile::save(const ReaderSettings& settings) const {
  if (path_.isEmpty() || !QDir().mkpath(QFileInfo(path_).absolutePath()) || !isUsable(path_)) return false;
  // QSettings writes no file it cannot read: such a file is replaced whole,
  // and only once its replacement is written (a full disk leaves it as it is).
  if (fileIsUnusable(path_)) return replaceFile(path_, settings);
  QSettings file(path_, QSettings::IniFormat);
  settings.writeTo(file);
  file.sync();
  return file.status() == QSettings::NoError;
}

}  // namespace orlenta
