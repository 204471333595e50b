#include "ui/readings/casting_way_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "files/regular_file.h"
#include "model/cast_origin.h"

namespace orlenta {

namespace {

const QString kWay = QStringLiteral("casting/way");

constexpr CastingMethod kWays[] = {CastingMethod::ThreeCoins, CastingMethod::HeadsEntered, CastingMethod::Yarrow,
                                   CastingMethod::PlumTime, CastingMethod::PlumNumbers};

// A FIFO by that name would block the program at its first read or write.
bool isUsable(const QString& path) {
  return !path.isEmpty() && isRegularFileOrAbsent(QFile::encodeName(path).toStdString());
}

}  // namespace

QString CastingWayFile::besideReaderSettings(const QString& readerSettingsPath) {
  return QFileInfo(readerSettingsPath).dir().filePath(QStringLiteral("casting.ini"));
}

std::optional<CastingMethod> CastingWayFile::load() const {
  if (!isUsable(path_) || !QFileInfo(path_).isFile()) return std::nullopt;
  const QSettings file(path_, QSettings::IniFormat);
  // The way by the name the journal gives it: the file reads as it is meant.
  const std::string name = file.value(kWay).toString().toStdString();
  for (const CastingMethod way : kWays)
    if (castingWayName(way) == name) return way;
  return std::nullopt;
}

bool CastingWayFile::save(CastingMethod method) const {
  if (!isUsable(path_) || !QDir().mkpath(QFileInfo(path_).absolutePath())) return false;
  QSettings file(path_, QSettings::IniFormat);
  file.setValue(kWay, QString::fromStdString(castingWayName(method)));
  file.sync();
  return file.status() == QSettings::NoError;
}

}  // namespace orlenta
