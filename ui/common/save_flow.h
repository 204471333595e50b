#pragma once
// Saving a file the user names, the same for every window: the save dialog
// (a title, a suggested path, the file types it offers), the chosen type's
// suffix added to a name typed without one, a question before an existing
// file is replaced (mayWriteTo), and the writing through a temporary file
// beside the target that replaces it only when complete. A file that cannot
// be written is named in a message with the system's reason, and nothing is
// left behind.

#include <QList>
#include <QString>

#include <functional>

class QFileDialog;
class QIODevice;
class QWidget;

namespace orlenta {

class MessageBoxes;

// A type the user can save as: its filter in the dialog and its suffix.
struct SaveFileType {
  QString filter;  // "PDF (*.pdf)"
  QString suffix;  // "pdf"
};

// What the save dialog is asked: its title, the file it suggests (folder and
// name) and the types it offers, the first one chosen at first.
struct SaveRequest {
  QString title;
  QString suggestedPath;
  QList<SaveFileType> types;
};

// The user's answer: the path (empty: cancelled) and the filter of the type
// chosen (empty: the first).
struct SaveChoice {
  QString path;
  QString filter = {};
};

// Asks the user for the file; the real one is the save dialog, tests answer
// in its place.
using SaveFileChooser = std::function<SaveChoice(QWidget* parent, const SaveRequest& request)>;

// The file to write and the index of its type in the request's types.
struct SaveTarget {
  QString path;
  int type = 0;
};

// The save dialog set up for `request`. It never asks about replacing: the
// flow asks once the suffix is on the name (a native dialog may ask about a
// name that is then not the one written). The suffix it adds follows the
// type chosen in it.
void prepareSaveDialog(QFileDialog& dialog, const SaveRequest& request);
SaveChoice chooseWithSaveDialog(QWidget* parent, const SaveRequest& request);

// The file a choice writes: a name with a type's suffix is of that type; a
// name without one gets the chosen type's; a name with another suffix is
// kept, written as the first type.
SaveTarget saveTargetOf(const SaveChoice& choice, const QList<SaveFileType>& types);

// The folder a saved file is suggested in: the user's documents folder, or
// the home folder when there is none (on a fresh account it may not exist).
QString defaultSaveFolder();

class SaveFlow {
 public:
  using Writer = std::function<bool(QIODevice& out)>;

  // `messageBoxes` must outlive the flow; `messageTitle` titles its questions
  // and messages.
  SaveFlow(MessageBoxes& messageBoxes, QString messageTitle);

  void setChooser(SaveFileChooser chooser) { choose_ = std::move(chooser); }
  void setMessageBoxes(MessageBoxes& messageBoxes) { messageBoxes_ = &messageBoxes; }

  // Asks for the file and whether to replace it; an empty path when nothing
  // is to be written.
  SaveTarget chooseTarget(QWidget* parent, const SaveRequest& request) const;
  // Writes `path` through `writer`; false (with a message naming the file
  // and the reason) when the writer or the file fails, the target then as
  // it was.
  bool write(const QString& path, const Writer& writer) const;

 private:
  MessageBoxes* messageBoxes_;
  QString messageTitle_;
  SaveFileChooser choose_;
};

}  // namespace orlenta
