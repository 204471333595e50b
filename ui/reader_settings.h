#pragma once
// What the 经传 reader remembers across runs: the script, the zoom step, the
// notes shown and its place and size. Kept with QSettings in the user's configuration
// directory (<config>/orlenta/reader.ini), never beside the program. QSettings
// writes through a temporary file that replaces the old one, so a crash never
// leaves half a file; a damaged or unreadable file is ignored (the defaults
// apply) and replaced by the next save.

#include <QRect>
#include <QString>

#include <optional>

namespace orlenta {

enum class ReaderScript { Simplified, Traditional };

// Which commentary's notes the reader shows beside the text (注: 无 / 本义 / 程传 / 本义＋程传).
enum class ReaderNotes { None, Benyi, Chengzhuan, Both };

struct ReaderSettings {
  static constexpr int kMinZoomStep = -4;
  static constexpr int kMaxZoomStep = 10;

  ReaderScript script = ReaderScript::Simplified;
  int zoomStep = 0;
  ReaderNotes notes = ReaderNotes::None;
  std::optional<QRect> geometry;  // outer frame on the screen, when the reader was placed before

  // The file: <GenericConfigLocation>/orlenta/reader.ini.
  static QString filePath();
  // The saved settings, each value checked; defaults for whatever is missing,
  // out of range or unreadable.
  static ReaderSettings load();
  // False when the file cannot be written (the reader goes on regardless).
  bool save() const;
};

}  // namespace orlenta
