#include "ui/output/reading_output.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QStyle>
#include <QToolButton>

#include "platform/background_library.h"
#include "platform/message_boxes.h"
#include "platform/program_directory.h"
#include "printing/printing_module.h"
#include "ui/output/png_file.h"
#include "ui/output/reading_pages.h"

namespace orlenta {

namespace {

const QString kTitle = QStringLiteral("导出");

QString safeFileName(QString name) {
  static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
  for (QChar& c : name)
    if (forbidden.contains(c) || c.unicode() < 0x20) c = QLatin1Char('_');
  return name;
}

}  // namespace

ReadingOutput::ReadingOutput(QWidget& window, std::string databasePath, MessageBoxes* messageBoxes, Sheets sheets,
                             Script script)
    : QObject(&window),
      window_(window),
      store_(std::move(databasePath)),
      ownMessageBoxes_(messageBoxes ? nullptr : std::make_unique<QtMessageBoxes>()),
      messageBoxes_(messageBoxes ? messageBoxes : ownMessageBoxes_.get()),
      sheets_(std::move(sheets)),
      script_(std::move(script)),
      saveFlow_(*messageBoxes_, kTitle),
      runPrint_([this](QWidget* parent, const std::function<void(QPagedPaintDevice&)>& paint) {
        previewAndPrint(parent, paint);
      }),
      printingModule_(QString::fromStdString(fileInDirectory(executableDirectory(), kPrintingModule))) {
  const auto action = [this](const QString& text, const QKeySequence& keys, auto slot) {
    auto* made = new QAction(text, &window_);
    made->setShortcut(keys);
    made->setShortcutContext(Qt::WindowShortcut);
    window_.addAction(made);
    connect(made, &QAction::triggered, this, slot);
    return made;
  };
  print_ = action(QStringLiteral("打印…"), QKeySequence(Qt::CTRL | Qt::Key_P), [this] { print(); });
  pdf_ = action(QStringLiteral("导出 PDF…"), QKeySequence(Qt::CTRL | Qt::Key_E), [this] { exportPdf(); });
  picture_ =
      action(QStringLiteral("导出图片…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), [this] { exportPicture(); });
}

ReadingOutput::~ReadingOutput() = default;

QToolButton* ReadingOutput::makeBarButton(QWidget* parent, const QIcon& icon) const {
  auto* button = new QToolButton(parent);
  button->setObjectName(QStringLiteral("outputButton"));
  // An icon only: the reader's bar has room for little more at its narrowest.
  button->setIcon(icon.isNull() ? button->style()->standardIcon(QStyle::SP_DialogSaveButton) : icon);
  button->setAutoRaise(true);
  button->setToolTip(QStringLiteral("打印、导出 PDF 或图片"));
  // A screen reader needs a name where the eye has the icon; Tab reaches it
  // (and Space opens its menu), a click leaves the focus where it was.
  button->setAccessibleName(QStringLiteral("打印或导出"));
  button->setFocusPolicy(Qt::TabFocus);
  button->setPopupMode(QToolButton::InstantPopup);
  auto* menu = new QMenu(button);
  menu->addAction(print_);
  menu->addAction(pdf_);
  menu->addAction(picture_);
  button->setMenu(menu);
  connect(print_, &QAction::changed, button, [button, this] { button->setEnabled(print_->isEnabled()); });
  return button;
}

void ReadingOutput::setAvailable(bool available) {
  for (QAction* action : {print_, pdf_, picture_}) action->setEnabled(available);
}

ReadingDocumentOptions ReadingOutput::options() const {
  ReadingDocumentOptions options;
  options.script = script_ ? script_() : ReaderScript::Simplified;
  options.commentary = commentary_;
  return options;
}

QString ReadingOutput::suggestedPath(const QString& suffix) const {
  const std::vector<ReadingSheet> sheets = sheets_();
  QString date = QDate::currentDate().toString(Qt::ISODate);
  QString name;
  if (!sheets.empty()) {
    const ReadingSheet& first = sheets.front();
    if (first.castAt.size() >= 10) date = QString::fromStdString(first.castAt.substr(0, 10));
    const HexagramPassages ben = store_.hexagram(benHexagramOf(first, store_));
    name = QString::fromStdString(options().script == ReaderScript::Traditional ? ben.name.traditional
                                                                                : ben.name.simplified);
  }
  const QString file = safeFileName(name.isEmpty() ? date : date + QLatin1Char(' ') + name);
  return QDir(defaultSaveFolder()).filePath(file + QLatin1Char('.') + suffix);
}

QString ReadingOutput::chooseTarget(const QString& title, const SaveFileType& type) {
  return saveFlow_.chooseTarget(&window_, {title, suggestedPath(type.suffix), {type}}).path;
}

QString ReadingOutput::exportPdf() {
  if (!pdf_->isEnabled()) return {};
  const std::vector<ReadingSheet> sheets = sheets_();
  if (sheets.empty()) return {};
  const QString path = chooseTarget(QStringLiteral("导出 PDF"), {QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf")});
  if (path.isEmpty()) return {};
  const ReadingDocumentOptions options = this->options();
  const QString title = QFileInfo(path).completeBaseName();
  const bool written =
      saveFlow_.write(path, [&](QIODevice& out) { return writeReadingPdf(out, store_, sheets, options, title); });
  return written ? path : QString();
}

QString ReadingOutput::exportPicture() {
  if (!picture_->isEnabled()) return {};
  const std::vector<ReadingSheet> sheets = sheets_();
  if (sheets.empty()) return {};
  const QString path = chooseTarget(QStringLiteral("导出图片"), {QStringLiteral("PNG (*.png)"), QStringLiteral("png")});
  if (path.isEmpty()) return {};
  const QImage picture = readingPicture(store_, sheets, options());
  const bool written = saveFlow_.write(path, [&](QIODevice& out) { return writePng(picture, out); });
  return written ? path : QString();
}

void ReadingOutput::print() {
  if (!print_->isEnabled()) return;
  const std::vector<ReadingSheet> sheets = sheets_();
  if (sheets.empty()) return;
  const ReadingDocumentOptions options = this->options();
  runPrint_(&window_, [&](QPagedPaintDevice& printer) { paintReadingPages(printer, store_, sheets, options); });
}

void ReadingOutput::previewAndPrint(QWidget* parent, const std::function<void(QPagedPaintDevice&)>& paint) {
  const auto run =
      reinterpret_cast<PreviewAndPrintFunction>(loadLibraryFunction(printingModule_, kPreviewAndPrintSymbol));
  if (!run) {
    messageBoxes_->show(QStringLiteral("无法打印：找不到打印模块 %1。").arg(printingModule_), QStringLiteral("打印"),
                        MessageStyle::Exclamation);
    return;
  }
  run(
      parent, [](const QPageSize& printerPaper) { return readingPageLayout(printerPaper); }, paint);
}

}  // namespace orlenta
