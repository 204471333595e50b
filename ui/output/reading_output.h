#pragma once
// 打印… (Ctrl+P), 导出 PDF… (Ctrl+E) and 导出图片… (Ctrl+Shift+E) for the
// readings a window shows: three actions on the window, and a tool button
// with them in its menu for the window's bar.
//
// Saving goes through the save flow (ui/common/save_flow.h), suggesting
// "<date> <本卦名>.pdf" / ".png" in the user's documents folder (the home
// folder when there is none). Printing shows the print preview, whose
// printer paints what the PDF holds, on the printer's default paper (A4 when
// it reports none; the PDF is always A4); the preview comes from the
// printing module beside the program, loaded at the first print, and
// without it a message says that printing is not available. The actions'
// texts, the dialogs' titles and every label of the output follow the
// script the window shows.

#include <QIcon>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "store/texts/passage_store.h"
#include "ui/common/save_flow.h"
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
  QToolButton* makeBarButton(QWidget* parent, const QIcon& icon = {});

  // The actions' and the bar buttons' texts in the script shown; the window
  // calls it when its script changes (the menu also reads it as it opens).
  void showScript();

  // False greys the actions out (nothing that could be printed is shown).
  void setAvailable(bool available);
  void setFileChooser(SaveFileChooser chooser) { saveFlow_.setChooser(std::move(chooser)); }
  void setPrintRunner(PrintRunner runner) { runPrint_ = std::move(runner); }
  // The printing module the default print runner loads (beside the program
  // unless set).
  void setPrintingModule(QString path) { printingModule_ = std::move(path); }
  void setMessageBoxes(MessageBoxes& messageBoxes) {
    messageBoxes_ = &messageBoxes;
    saveFlow_.setMessageBoxes(messageBoxes);
  }
  // Notes under the passages (the reader's commentary layers, when it shows them).
  void setCommentary(CommentaryNotes commentary) { commentary_ = std::move(commentary); }
  // Lines set before the readings (the chart window's chart), read at each output.
  void setPreface(std::function<QStringList()> preface) { preface_ = std::move(preface); }

  const PassageStore& store() const { return store_; }
  ReadingDocumentOptions options() const;

  // Each returns the file written, or an empty text when nothing was.
  QString exportPdf();
  QString exportPicture();
  void print();

  // "2026-12-13 水火既济.pdf" in the folder files are saved to by default.
  QString suggestedPath(const QString& suffix) const;

 protected:
  // Keeps a control with the focus (a line edit takes Ctrl+E as end-of-line)
  // from taking the window's keys for itself.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ReaderScript script() const;
  QString chooseTarget(const QString& title, const SaveFileType& type);
  void previewAndPrint(QWidget* parent, const std::function<void(QPagedPaintDevice&)>& paint);

  QWidget& window_;
  PassageStore store_;
  std::unique_ptr<MessageBoxes> ownMessageBoxes_;
  MessageBoxes* messageBoxes_;
  Sheets sheets_;
  Script script_;
  CommentaryNotes commentary_;
  std::function<QStringList()> preface_;
  SaveFlow saveFlow_;
  PrintRunner runPrint_;
  QString printingModule_;
  QAction* print_;
  QAction* pdf_;
  QAction* picture_;
  std::vector<QToolButton*> buttons_;
};

}  // namespace orlenta
