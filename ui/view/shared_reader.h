#pragma once
// The one 经传 reader window that every feature shares, and its owner. The
// hexagram view windows, the main window and other features reach the reader
// only through this object:
//
//   SharedReader& reader = ...;  // ViewWindows::sharedReader()
//   reader.openForView(viewWindow);           // the 经传 button / Ctrl+J of a view window
//   reader.open(ReaderRequest::forHexagram(5));
//   reader.openAtPassage(hit);                // the passage marked and scrolled into view
//   reader.openBook("系辞上", 3);             // a book, its paragraph 3 marked and in view
//   ReaderRequest request = ReaderRequest::forHexagram(n);
//   request.marked = {...}; request.principal = seq;   // several marked, one principal
//   request.note = {"…", "…"};                  // a sentence above the passages
//   request.headingLine = {"互卦：…", "互卦：…"}; // a line under the heading
//   reader.open(request);
//
// There is at most one reader: each open reuses it (keeping its script, zoom,
// place and size), shows the request and brings the window to the front. The
// first open in a run places it where it covers the fewest view windows. A
// reader opened from a view window follows it: when that window is refilled
// the reader shows its new hexagram (the current line page marked again);
// when it closes, the reader stays. Opening by any other way ends following.

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "store/search/text_hit.h"
#include "store/texts/passage_store.h"
#include "ui/common/cast_reading_marks.h"
#include "ui/common/reader_request.h"
#include "ui/reader/reader_window.h"

namespace orlenta {

class HandlerGate;
class ViewWindow;

class SharedReader : public QObject {
  Q_OBJECT

 public:
  // The outer frames of the windows open now that the reader keeps clear of:
  // the view windows and the main window.
  using OpenViewFrames = std::function<std::vector<QRect>()>;

  // The cast a view window shows (ViewWindows owns it): for the 本卦 and 变卦
  // windows while the 变卦 shows the 本卦's ticked moving lines, or for the
  // 本卦 window of a chosen cast none of whose lines moves; nothing otherwise.
  using CastOfView = std::function<std::optional<CastReading>(const ViewWindow&)>;

  // The reader keeps its script, zoom, notes and place in `settingsFile`.
  SharedReader(std::string databasePath, ReaderSettingsFile settingsFile, HandlerGate& gate,
               OpenViewFrames openViewFrames);
  // A reader opened from (or following) a view window that shows a cast marks
  // the passages the cast asks to read.
  void setCastOfView(CastOfView castOfView) { castOfView_ = std::move(castOfView); }
  // Deletes the reader.
  ~SharedReader() override;
  SharedReader(const SharedReader&) = delete;
  SharedReader& operator=(const SharedReader&) = delete;

  // Each returns the reader, shown and active; null once the program has begun to end.
  ReaderWindow* open(const ReaderRequest& request);
  // The view window's hexagram; a line page that is current marks that line.
  ReaderWindow* openForView(ViewWindow& view);
  // The hexagram or book holding the hit's passage, that passage principal.
  ReaderWindow* openAtPassage(const TextHit& hit);
  // The page of the hit's passage with the hit's note (table notes) shown and marked.
  ReaderWindow* openAtNote(const TextHit& hit);
  // A book (one of PassageStore::bookNames()), paragraph 1.. marked; 0 marks none.
  ReaderWindow* openBook(const std::string& book, int paragraph = 0);

  // The cast just chosen as it now stands (its question, and once the
  // journal keeps it its time, way and lunar date): the open reader, if it
  // shows a cast of the same lines, prints it so.
  void castReadingKnown(const CastReading& cast);

  // A reader that follows a view window shows its page again, as the
  // window's 经传 button would open it (after a cast's lines were ticked).
  void showFollowedAgain();

  // The open reader, or null.
  ReaderWindow* window() const { return reader_.data(); }
  // The view window the reader follows, or null.
  ViewWindow* followed() const;
  const PassageStore& store() const { return store_; }

 private:
  ReaderWindow* showInReader(const ReaderRequest& request, const QRect* source);
  ReaderRequest requestForView(const ViewWindow& view) const;
  void follow(ViewWindow* view);

  PassageStore store_;
  ReaderSettingsFile settingsFile_;
  HandlerGate& gate_;
  OpenViewFrames openViewFrames_;
  CastOfView castOfView_;
  QPointer<ReaderWindow> reader_;
  // The reader's output icon, read from the style's files once rather than at every open.
  QIcon outputIcon_;
  QPointer<ViewWindow> followed_;
  QMetaObject::Connection followConnection_;
};

}  // namespace orlenta
