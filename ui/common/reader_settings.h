#pragma once
// What the 经传 reader remembers across runs: the script, the zoom step, the
// notes shown and its place and size, and the file that keeps them. The
// program's file is <config>/orlenta/reader.ini in the user's configuration
// directory, never beside the program; whoever builds the reader hands the
// file in. QSettings writes through a temporary file that replaces the old
// one, so a crash never leaves half a file; a damaged or unreadable file is
// ignored (the defaults apply) and replaced by the next save, by rename once
// its replacement is whole. A save that fails (a full disk) leaves the file
// as it was.

#include <QRect>
#include <QString>

class QSettings;

#include <optional>
#include <utility>

#include "outline/page_script.h"

namespace orlenta {

using ReaderScript = PageScript;

// Which commentary's notes the reader shows beside the text (注: 无 / 本义 / 程传 / 本义＋程传).
enum class ReaderNotes { None, Benyi, Chengzhuan, Both };

struct ReaderSettings {
  static constexpr int kMinZoomStep = -4;
  static constexpr int kMaxZoomStep = 10;

  ReaderScript script = ReaderScript::Simplified;
  int zoomStep = 0;
  ReaderNotes notes = ReaderNotes::None;
  std::optional<QRect> geometry;  // outer frame on the screen, when the reader was placed before

  // The values of `file`, each checked; defaults for whatever is missing,
  // out of range or unreadable.
  static ReaderSettings readFrom(const QSettings& file);
  // Sets every value in `file` (geometry only when known).
  void writeTo(QSettings& file) const;
};

// The INI file the reader's settings are kept in. Only a regular file is
// read or written: a FIFO by that name would block the program.
class ReaderSettingsFile {
 public:
  // The program's file: <GenericConfigLocation>/orlenta/reader.ini.
  static QString standardPath();

  explicit ReaderSettingsFile(QString path) : path_(std::move(path)) {}
  const QString& path() const { return path_; }

  // The saved settings; the defaults when the file is missing, damaged or
  // not a regular file.
  ReaderSettings load() const;
  // False when the file cannot be written (the reader goes on regardless).
  bool save(const ReaderSettings& settings) const;

 private:
  QString path_;
};

}  // namespace orlenta
