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

// Passes the writer's bytes on to the file, keeping the system's reason when
// a write fails. A disk that fills in the middle of a write takes part of it
// and the file reports no error; what is left is written again, and that
// write fails with the reason (no space left on the device).
class ReasonKeepingWriter final : public QIODevice {
 public:
  explicit ReasonKeepingWriter(QFileDevice& file) : file_(file) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

  // Empty while every write went through.
  const QString& reason() const { return reason_; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 length) override {
    qint64 done = 0;
    while (done < length && reason_.isEmpty()) {
      const qint64 written = file_.write(data + done, length - done);
      if (written > 0) done += written;
      else reason_ = file_.error() != QFileDevice::NoError ? file_.errorString() : QStringLiteral("写入失败");
    }
    return done == length ? length : -1;
  }

 private:
  QFileDevice& file_;
  QString reason_;
};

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
  // Unbuffered: each write reaches the system at once, and a failure is told
  // by the write that fails (the file forgets it by the time it is closed).
  QSaveFile file(path);
  bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  QString reason = file.errorString();
  if (written) {
    ReasonKeepingWriter out(file);
    written = writer(out) && out.reason().isEmpty();
    if (!written) {
      reason = !out.reason().isEmpty()                ? out.reason()
               : file.error() != QFileDevice::NoError ? file.errorString()
                                                      : QStringLiteral("内容无法生成");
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
