#pragma once
// 打印… (Ctrl+P), 导出 PDF… (Ctrl+E) and 导出图片… (Ctrl+Shift+E) for the
// readings a window shows: three actions on the window, and a tool button
// with them in its menu for the window's bar.
//
// Saving asks for a file (default "<date> <本卦名>.pdf" / ".png" in the
// user's Documents), adds the suffix when the name has none, asks before
// replacing a file, and writes through a temporary file beside the target
// that replaces it only when complete; a file that cannot be written is
// named in a message and nothing is left behind. Printing shows the print
// preview, whose printer paints what the PDF holds, on the printer's default
// paper (A4 when it reports none; the PDF is always A4); the preview comes
// from the printing module beside the program, loaded at the first print,
// and without it a message says that printing is not available.

#include <QIcon>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "store/texts/passage_store.h"
#include "ui/output/reading_document.h"

class QAction;
class QPagedPaintDevice;
class QToolButton;
class QWidget;

namespace orlenta {

class MessageBoxes;

class ReadingOutput : public QObject {
  Q_OBJECT

 public:
  using Sheets = std::function<std::vector<ReadingSheet>()>;
  using Script = std::function<ReaderScript()>;
  // Asks for the file to save to; an empty path cancels.
  using FileChooser =
      std::function<QString(QWidget* parent, const QString& title, const QString& suggested, const QString& filter)>;
  // Shows the printer's dialogs and paints through `paint`, on a printer set
  // to paint its full page, when the user prints.
  using PrintRunner = std::function<void(QWidget* parent, const std::function<void(QPagedPaintDevice&)>& paint)>;

  // `window` gets the three actions and owns this object; `messageBoxes`
  // must outlive it (null: the real message boxes).
  ReadingOutput(QWidget& window, std::string databasePath, MessageBoxes* messageBoxes, Sheets sheets, Script script);
  ~ReadingOutput() override;

  QAction* printAction() const { return print_; }
  QAction* pdfAction() const { return pdf_; }
  QAction* pictureAction() const { return picture_; }
  // A button for the window's bar: its menu holds the three actions. Its
  // icon is the style's save icon, read from the style's files unless the
  // caller hands in the one it keeps.
  QToolButton* makeBarButton(QWidget* parent, const QIcon& icon = {}) const;

  // False greys the actions out (nothing that could be printed is shown).
  void setAvailable(bool available);
  void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }
  void setPrintRunner(PrintRunner runner) { runPrint_ = std::move(runner); }
  // The printing module the default print runner loads (beside the program
  // unless set).
  void setPrintingModule(QString path) { printingModule_ = std::move(path); }
  void setMessageBoxes(MessageBoxes& messageBoxes) { messageBoxes_ = &messageBoxes; }
  // Notes under the passages (the reader's commentary layers, when it shows them).
  void setCommentary(CommentaryNotes commentary) { commentary_ = std::move(commentary); }

  const PassageStore& store() const { return store_; }
  ReadingDocumentOptions options() const;

  // Each returns the file written, or an empty text when nothing was.
  QString exportPdf();
  QString exportPicture();
  void print();

  // "2026-12-13 水火既济.pdf" in the user's Documents.
  QString suggestedPath(const QString& suffix) const;

 private:
  QString chooseTarget(const QString& title, const QString& suffix, const QString& filter);
  bool write(const QString& path, const std::function<bool(QIODevice&)>& writer);
  void previewAndPrint(QWidget* parent, const std::function<void(QPagedPaintDevice&)>& paint);

  QWidget& window_;
  PassageStore store_;
  std::unique_ptr<MessageBoxes> ownMessageBoxes_;
  MessageBoxes* messageBoxes_;
  Sheets sheets_;
  Script script_;
  CommentaryNotes commentary_;
  FileChooser chooseFile_;
  PrintRunner runPrint_;
  QString printingModule_;
  QAction* print_;
  QAction* pdf_;
  QAction* picture_;
};

}  // namespace orlenta
