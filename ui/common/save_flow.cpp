#include "ui/common/save_flow.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "platform/message_boxes.h"
#include "ui/common/save_target.h"

namespace orlenta {

namespace {

int typeWithFilter(const QList<SaveFileType>& types, const QString& filter) {
  for (int i = 0; i < types.size(); ++i)
    if (types[i].filter == filter) return i;
  return 0;
}

int typeWithSuffix(const QList<SaveFileType>& types, const QString& suffix) {
  for (int i = 0; i < types.size(); ++i)
    if (types[i].suffix.compare(suffix, Qt::CaseInsensitive) == 0) return i;
  return 0;
}

}  // namespace

void prepareSaveDialog(QFileDialog& dialog, const SaveRequest& request) {
  dialog.setWindowTitle(request.title);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  QStringList filters;
  for (const SaveFileType& type : request.types) filters << type.filter;
  dialog.setNameFilters(filters);
  const QFileInfo suggested(request.suggestedPath);
  dialog.setDirectory(suggested.absolutePath());
  dialog.selectFile(suggested.fileName());
  if (!request.types.isEmpty()) dialog.setDefaultSuffix(request.types.constFirst().suffix);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  const QList<SaveFileType> types = request.types;
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, types](const QString& filter) {
    if (!types.isEmpty()) dialog.setDefaultSuffix(types[typeWithFilter(types, filter)].suffix);
  });
}

SaveChoice chooseWithSaveDialog(QWidget* parent, const SaveRequest& request) {
  QFileDialog dialog(parent);
  prepareSaveDialog(dialog, request);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return {dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
}

SaveTarget saveTargetOf(const SaveChoice& choice, const QList<SaveFileType>& types) {
  SaveTarget target{choice.path, 0};
  if (choice.path.isEmpty() || types.isEmpty()) return target;
  const QString suffix = QFileInfo(choice.path).suffix();
  if (suffix.isEmpty()) {
    target.type = typeWithFilter(types, choice.filter);
    target.path += QLatin1Char('.') + types[target.type].suffix;
  } else {
    target.type = typeWithSuffix(types, suffix);
  }
  return target;
}

QString defaultSaveFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

SaveFlow::SaveFlow(MessageBoxes& messageBoxes, QString messageTitle)
    : messageBoxes_(&messageBoxes), messageTitle_(std::move(messageTitle)), choose_(chooseWithSaveDialog) {}

SaveTarget SaveFlow::chooseTarget(QWidget* parent, const SaveRequest& request) const {
  const SaveTarget target = saveTargetOf(choose_(parent, request), request.types);
  if (target.path.isEmpty() || !mayWriteTo(target.path, *messageBoxes_, messageTitle_)) return {};
  return target;
}

bool SaveFlow::write(const QString& path, const Writer& writer) const {
  // Written beside the target and renamed over it: an existing file is
  // replaced whole or not at all.
  QSaveFile file(path);
  bool written = file.open(QIODevice::WriteOnly);
  QString reason = file.errorString();
  if (written) {
    written = writer(file);
    if (!written) {
      reason = file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("内容无法生成");
      file.cancelWriting();
    } else {
      written = file.commit();
      reason = file.errorString();
    }
  }
  if (!written) {
    messageBoxes_->show(QStringLiteral("无法写入文件：%1\n%2").arg(QDir::toNativeSeparators(path), reason),
                        messageTitle_, MessageStyle::Exclamation);
  }
  return written;
}

}  // namespace orlenta
