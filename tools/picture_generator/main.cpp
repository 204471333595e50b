// Writes the program's pictures (yang.jpg, yin.jpg, taiji.jpg) and their
// variants for screens of twice the pixel density (yang@2x.jpg, yin@2x.jpg,
// taiji@2x.jpg) into the directory given as the only argument. Runs without
// a display.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include <utility>

#include "tools/picture_generator/jpeg_file.h"
#include "tools/picture_generator/line_pictures.h"
#include "tools/picture_generator/taiji_picture.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QTextStream err(stderr);
  const QStringList args = QGuiApplication::arguments();
  if (args.size() != 2) {
    err << "usage: picture_generator <output directory>\n";
    return 2;
  }
  const QDir outDir(args.at(1));
  if (!outDir.exists() && !QDir().mkpath(outDir.path())) {
    err << "cannot create " << outDir.path() << "\n";
    return 1;
  }

  const std::pair<const char*, QImage> pictures[] = {
      {"yang.jpg", orlenta::drawYangPicture()},   {"yin.jpg", orlenta::drawYinPicture()},
      {"taiji.jpg", orlenta::drawTaijiPicture()}, {"yang@2x.jpg", orlenta::drawYangPicture(2)},
      {"yin@2x.jpg", orlenta::drawYinPicture(2)}, {"taiji@2x.jpg", orlenta::drawTaijiPicture(2)},
  };
  for (const auto& [name, image] : pictures) {
    const QString path = outDir.filePath(QString::fromLatin1(name));
    QString error;
    if (!orlenta::writeJpegFile(image, path, &error)) {
      err << "cannot write " << path << ": " << error << "\n";
      return 1;
    }
  }
  return 0;
}
