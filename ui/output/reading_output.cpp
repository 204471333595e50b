/*
 * Puts three actions on a window (print, PDF and picture) and hands out bar buttons whose menus
 * hold those same actions, their texts following the script the script callback reports. Each
 * output reads the readings from the sheets callback and the script, commentary and preface from
 * their callbacks as it runs, then passes them to the page and picture code. Saving goes through
 * saveFlow_, which asks for a target and writes the bytes; printing goes through runPrint_, by
 * default previewAndPrint, which looks up the preview function in the printing module. An event
 * filter, put on whichever control of the window gains the focus, keeps those controls from
 * swallowing the actions' shortcuts.
 */
#include "ui/output/reading_output.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QToolButton>

#include "modules/printing_module.h"
#include "platform/background_library.h"
#include "platform/message_boxes.h"
#include "platform/program_directory.h"
#include "ui/output/output_labels.h"
#include "ui/output/png_file.h"
#include "ui/output/reading_pages.h"

namespace orlenta {

namespace {

const QString kTitle = QStringLiteral("导出");

// The actions' and the bar button's texts, written simplified.
constexpr const char* kPrintText = "打印…";
constexpr const char* kPdfText = "导出 PDF…";
constexpr const char* kPictureText = "导出图片…";
constexpr const char* kButtonTip = "打印、导出 PDF 或图片";
constexpr const char* kButtonName = "打印或导出";

// Replaces each forbidden character and each control character below 0x20 with an underscore, one
// for one, so the length stays the same: "2026-12-13 a/b" becomes "2026-12-13 a_b".
QString safeFileName(QString name) {
  static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
  for (QChar& c : name)
    if (forbidden.contains(c) || c.unicode() < 0x20) c = QLatin1Char('_');
  return name;
}

}  // namespace

// Fields are initialised in the header's declaration order, which this relies on: ownMessageBoxes_
// comes before messageBoxes_, so the null case can point at it, and messageBoxes_ comes before
// saveFlow_, which is handed *messageBoxes_.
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
        // The default runner; setPrintRunner replaces it.
        previewAndPrint(parent, paint);
      }),
      printingModule_(QString::fromStdString(fileInDirectory(executableDirectory(), kPrintingModule))) {
  // Each action belongs to the window, and its shortcut works anywhere in that window. The
  // connection is made on this object, so it ends when this object does.
  const auto action = [this](const QString& text, const QKeySequence& keys, auto slot) {
    auto* made = new QAction(text, &window_);
    made->setShortcut(keys);
    made->setShortcutContext(Qt::WindowShortcut);
    window_.addAction(made);
    connect(made, &QAction::triggered, this, slot);
    return made;
  };
  print_ = action(QString::fromUtf8(kPrintText), QKeySequence(Qt::CTRL | Qt::Key_P), [this] { print(); });
  pdf_ = action(QString::fromUtf8(kPdfText), QKeySequence(Qt::CTRL | Qt::Key_E), [this] { exportPdf(); });
  picture_ = action(QString::fromUtf8(kPictureText), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E),
                    [this] { exportPicture(); });
  // The window's keys work whichever of its controls has the focus.
  const auto watchFocus = [this](QWidget* focus) {
    // Only controls of this object's own window are filtered, so other windows keep their keys.
    if (focus && focus->window() == window_.window()) focus->installEventFilter(this);
  };
  // focusChanged reports only later changes, so the control that already has the focus is filtered
  // here.
  watchFocus(QApplication::focusWidget());
  connect(qApp, &QApplication::focusChanged, this, [watchFocus](QWidget*, QWidget* now) { watchFocus(now); });
  showScript();
}

bool ReadingOutput::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    // ShortcutOverride reaches the focused control before shortcuts are matched. Ignoring it and
    // returning true keeps the control from claiming the key, and the shortcut map then runs the
    // action.
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    // A disabled action leaves the key to the control, so Ctrl+E still moves a line edit's cursor
    // to the end.
    for (const QAction* own : {print_, pdf_, picture_}) {
      if (own->isEnabled() && own->shortcut() == pressed) {
        event->ignore();  // not taken by the control: the window's action runs
        return true;
      }
    }
  }
  return QObject::eventFilter(watched, event);
}

// With no script callback, everything is labelled in the simplified script.
ReaderScript ReadingOutput::script() const { return script_ ? script_() : ReaderScript::Simplified; }

void ReadingOutput::showScript() {
  const ReaderScript shown = script();
  // labelInScript is given the simplified source text and returns it in the script shown.
  print_->setText(labelInScript(kPrintText, shown));
  pdf_->setText(labelInScript(kPdfText, shown));
  picture_->setText(labelInScript(kPictureText, shown));
  for (QToolButton* button : buttons_) {
    button->setToolTip(labelInScript(kButtonTip, shown));
    button->setAccessibleName(labelInScript(kButtonName, shown));
  }
}

ReadingOutput::~ReadingOutput() = default;

QToolButton* ReadingOutput::makeBarButton(QWidget* parent, const QIcon& icon) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QStringLiteral("outputButton"));
  // An icon only: the reader's bar has room for little more at its narrowest.
  button->setIcon(icon.isNull() ? button->style()->standardIcon(QStyle::SP_DialogSaveButton) : icon);
  button->setAutoRaise(true);
  button->setToolTip(labelInScript(kButtonTip, script()));
  // A screen reader needs a name where the eye has the icon; Tab reaches it
  // (and Space opens its menu), a click leaves the focus where it was.
  button->setAccessibleName(labelInScript(kButtonName, script()));
  button->setFocusPolicy(Qt::TabFocus);
  button->setPopupMode(QToolButton::InstantPopup);
  auto* menu = new QMenu(button);
  menu->addAction(print_);
  menu->addAction(pdf_);
  menu->addAction(picture_);
  button->setMenu(menu);
  // The script may have changed where this object is not told (the journal
  // follows the reader's saved script): the menu reads it as it opens.
  connect(menu, &QMenu::aboutToShow, this, [this] { showScript(); });
  buttons_.push_back(button);
  // Drops a destroyed button so that showScript never touches it.
  connect(button, &QObject::destroyed, this, [this, button] { std::erase(buttons_, button); });
  // setAvailable switches all three actions together, so print_'s state stands for them all.
  connect(print_, &QAction::changed, button, [button, this] { button->setEnabled(print_->isEnabled()); });
  return button;
}

void ReadingOutput::setAvailable(bool available) {
  for (QAction* action : {print_, pdf_, picture_}) action->setEnabled(available);
}

ReadingDocumentOptions ReadingOutput::options() const {
  ReadingDocumentOptions options;
  options.script = script();
  options.commentary = commentary_;
  // The preface is read anew at each output, so it reflects the chart as it is then.
  if (preface_) options.preface = preface_();
  return options;
}

QString ReadingOutput::suggestedPath(const QString& suffix) const {
  // Worked example: if the first sheet's castAt starts with "2026-12-13" and its 本卦 is 水火既济, the
  // result is "2026-12-13 水火既济.pdf". When castAt is shorter than 10 characters, today's ISO date
  // is used instead; with no sheets, only the date is used.
  const std::vector<ReadingSheet> sheets = sheets_();
  QString date = QDate::currentDate().toString(Qt::ISODate);
  QString name;
  if (!sheets.empty()) {
    const ReadingSheet& first = sheets.front();
    if (first.castAt.size() >= 10) date = QString::fromStdString(first.castAt.substr(0, 10));
    const HexagramPassages ben = store_.hexagram(benHexagramOf(first, store_));
    name = QString::fromStdString(script() == ReaderScript::Traditional ? ben.name.traditional : ben.name.simplified);
  }
  // With no name, the file is named by the date alone.
  const QString file = safeFileName(name.isEmpty() ? date : date + QLatin1Char(' ') + name);
  return QDir(defaultSaveFolder()).filePath(file + QLatin1Char('.') + suffix);
}

QString ReadingOutput::chooseTarget(const QString& title, const SaveFileType& type) {
  // An empty path means no file was chosen, and the callers then write nothing.
  return saveFlow_.chooseTarget(&window_, {title, suggestedPath(type.suffix), {type}}).path;
}

QString ReadingOutput::exportPdf() {
  // The methods are public, so a direct call while the actions are greyed out does nothing.
  if (!pdf_->isEnabled()) return {};
  const std::vector<ReadingSheet> sheets = sheets_();
  if (sheets.empty()) return {};
  const QString path =
      chooseTarget(labelInScript("导出 PDF", script()), {QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf")});
  if (path.isEmpty()) return {};
  const ReadingDocumentOptions options = this->options();
  // The PDF's title is the file name without its last suffix: "a.b.pdf" gives "a.b".
  const QString title = QFileInfo(path).completeBaseName();
  const bool written =
      saveFlow_.write(path, [&](QIODevice& out) { return writeReadingPdf(out, store_, sheets, options, title); });
  return written ? path : QString();
}

QString ReadingOutput::exportPicture() {
  if (!picture_->isEnabled()) return {};
  const std::vector<ReadingSheet> sheets = sheets_();
  if (sheets.empty()) return {};
  // Painted and written a band at a time: many readings make a picture far
  // too long to hold whole. One taller than image viewers open is refused
  // before a file is asked for.
  const ReadingPicture picture(store_, sheets, options());
  if (picture.size().height() > kPngMostRows) {
    messageBoxes_->show(QStringLiteral("无法导出图片：%1 条记录的图片高 %2 像素，超过图片查看程序能打开的 %3 "
                                       "像素。请少选几条记录，或导出 PDF。")
                            .arg(sheets.size())
                            .arg(picture.size().height())
                            .arg(kPngMostRows),
                        kTitle, MessageStyle::Exclamation);
    return {};
  }
  const QString path =
      chooseTarget(labelInScript("导出图片", script()), {QStringLiteral("PNG (*.png)"), QStringLiteral("png")});
  if (path.isEmpty()) return {};
  // The PNG records the density that a newly made QImage carries by default.
  const int dotsPerMeter = QImage(1, 1, QImage::Format_RGB32).dotsPerMeterX();
  const bool written = saveFlow_.write(path, [&](QIODevice& out) {
    return writePng(
        picture.size(), dotsPerMeter, [&picture](QImage& band, int top) { picture.paint(band, top); }, out);
  });
  return written ? path : QString();
}

void ReadingOutput::print() {
  if (!print_->isEnabled()) return;
  const std::vector<ReadingSheet> sheets = sheets_();
  if (sheets.empty()) return;
  const ReadingDocumentOptions options = this->options();
  // The painting lambda refers to the local sheets and options, so the runner must paint before it
  // returns.
  runPrint_(&window_, [&](QPagedPaintDevice& printer) { paintReadingPages(printer, store_, sheets, options); });
}

void ReadingOutput::previewAndPrint(QWidget* parent, const std::function<void(QPagedPaintDevice&)>& paint) {
  // The preview function is looked up by name in the module; the result is null when the module or
  // its symbol cannot be found.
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
