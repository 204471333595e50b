/*
 * Keeps one ReaderWindow for the whole program, created on the first open that the gate lets
 * through, and sends every open through showInReader, which shows the request and brings the
 * window to the front. Only the open that creates the window places it: the saved or default size,
 * the source view's frame and the open view frames go to placeReader, and a FrameOnScreen helper
 * pulls the window back onto the screen once the window system frames it. openForView builds its
 * request from the view and follows that view, so each hexagramShown rebuilds the request; open
 * ends following.
 */
#include "ui/view/shared_reader.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include "model/number_and_cast.h"
#include "platform/handler_gate.h"
#include "ui/reader/reader_placement.h"
#include "ui/view/view_window.h"

namespace orlenta {

namespace {

// Narrow enough to stand beside the grid of view windows on a 1920-pixel screen.
const QSize kDefaultSize(390, 720);

// The placement chose the outer frame, but the window system adds its frame
// (title bar, borders) to the client area only once it frames the shown
// window: then the client shrinks and the frame moves as far as it takes to
// lie within the screen's available area. Once, for the first framing.
class FrameOnScreen final : public QObject {
 public:
  // Parented to the window, so the helper dies with it even if the window is never framed; the
  // first try covers a window that is already framed.
  FrameOnScreen(QWidget& window, const QRect& screen) : QObject(&window), window_(window), screen_(screen) {
    window.installEventFilter(this);
    fitOnceFramed();
  }

  // Always returns false, so the window still gets every event; a frame can first appear at a
  // show, a move or a resize, so each one retries.
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) fitOnceFramed();
    return false;
  }

 private:
  void fitOnceFramed() {
    // Frame margins exist only for a visible window with a native handle.
    if (done_ || !window_.isVisible() || !window_.windowHandle()) return;
    const QMargins frame = window_.windowHandle()->frameMargins();
    if (frame.isNull()) return;  // not framed yet
    // Set, and the filter removed, before the resize and move below, whose own Resize and Move
    // events would otherwise run the fit again.
    done_ = true;
    window_.removeEventFilter(this);
    // Example: a 1280×800 area, margins 8, 31, 8, 8 and a 390×800 client give a bound of 1264×761,
    // so the client becomes 390×761 and the outer frame 406×800.
    const QSize client = window_.size().boundedTo(screen_.size().shrunkBy(frame));
    if (client != window_.size()) window_.resize(client);
    const QSize outer = client.grownBy(frame);
    const QPoint at = window_.frameGeometry().topLeft();
    // QRect::right() is left + width − 1, hence the + 1; the shrink above keeps the outer size
    // within the screen, so the upper bound never falls below the lower.
    const int left = std::clamp(at.x(), screen_.left(), screen_.right() + 1 - outer.width());
    const int top = std::clamp(at.y(), screen_.top(), screen_.bottom() + 1 - outer.height());
    if (QPoint(left, top) != at) window_.move(left, top);
    // Deferred because this may run inside the helper's own eventFilter.
    deleteLater();
  }

  QWidget& window_;
  QRect screen_;
  bool done_ = false;
};

}  // namespace

SharedReader::SharedReader(std::string databasePath, ReaderSettingsFile settingsFile, HandlerGate& gate,
                           OpenViewFrames openViewFrames)
    : store_(std::move(databasePath)),
      settingsFile_(std::move(settingsFile)),
      gate_(gate),
      openViewFrames_(std::move(openViewFrames)) {}

SharedReader::~SharedReader() {
  // Disconnected first so that no hexagramShown reaches a reader being deleted; the QPointer gives
  // null if the window is already gone.
  QObject::disconnect(followConnection_);
  delete reader_.data();
}

ReaderWindow* SharedReader::open(const ReaderRequest& request) {
  // Following ends before showing, so a later refill of a formerly followed view leaves this
  // request in place.
  follow(nullptr);
  return showInReader(request, nullptr);
}

ReaderWindow* SharedReader::openForView(ViewWindow& view) {
  // The view's frame is taken first, so that a first placement can keep clear of the window it was
  // opened from.
  const QRect source = view.frameGeometry();
  ReaderWindow* reader = showInReader(requestForView(view), &source);
  // Follows only when the reader was shown; a closed gate leaves following as it was.
  if (reader) follow(&view);
  return reader;
}

ReaderWindow* SharedReader::openAtPassage(const TextHit& hit) {
  ReaderRequest request;
  request.hexagram = hit.hexagram;
  request.book = hit.book;
  request.principal = hit.seq;
  request.marked = {hit.seq};
  return open(request);
}

ReaderWindow* SharedReader::openAtNote(const TextHit& hit) {
  ReaderRequest request;
  request.hexagram = hit.hexagram;
  request.book = hit.book;
  request.markedNote = hit.noteId;
  return open(request);
}

ReaderWindow* SharedReader::openBook(const std::string& book, int paragraph) {
  ReaderRequest request = ReaderRequest::forBook(book);
  if (paragraph > 0) {
    const BookPassages found = store_.book(book);
    for (const Passage& passage : found.paragraphs) {
      // The loop does not stop at a match, so the last paragraph at that position is marked; with
      // no match the book opens with nothing marked.
      if (passage.position != paragraph) continue;
      request.principal = passage.seq;
      request.marked = {passage.seq};
    }
  }
  return open(request);
}

ReaderRequest SharedReader::requestForView(const ViewWindow& view) const {
  ReaderRequest request;
  if (const auto name = store_.hexagramOfCode(view.shownCode())) request.hexagram = name->hexagram;
  else request.book.clear();  // an unknown hexagram: the reader says it cannot read it
  // Without a known hexagram there are no lines or cast to mark.
  if (request.hexagram == 0) return request;
  request.markedLine = view.currentLinePosition();
  request.headingLine = nuclearHeading(store_, view.shownCode());
  // With no CastOfView set, no view shows a cast.
  const std::optional<CastReading> cast = castOfView_ ? castOfView_(view) : std::nullopt;
  if (!cast) return request;
  request.cast = cast;
  // A cast whose lines all rest is the 本卦 alone: no marks, but printed as the cast.
  if (!hasMovingLine(cast->cast.moving())) return request;
  // The other hexagram is the one the view does not show: the 本卦 for a 变卦 view, otherwise the 变卦.
  const bool showsBian = view.role() == ViewRole::Bian;
  const std::string otherCode = showsBian ? cast->cast.benCode() : cast->cast.bianCode();
  const auto other = store_.hexagramOfCode(otherCode);
  markCastReading(request, CastOnScreen{cast->cast.benCode(), cast->cast.moving()}, showsBian,
                  store_.hexagram(request.hexagram).passages, other ? other->simplified : std::string(),
                  other ? other->traditional : std::string());
  return request;
}

ReaderWindow* SharedReader::showInReader(const ReaderRequest& request, const QRect* source) {
  // Once the gate is closed, nothing is created or shown.
  if (!gate_.isOpen()) return nullptr;
  const bool fresh = !reader_;
  if (fresh) {
    if (outputIcon_.isNull()) outputIcon_ = QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton);
    // Made without a parent: this object owns it and deletes it in its destructor.
    reader_ = new ReaderWindow(store_, settingsFile_, nullptr, outputIcon_);
  }
  ReaderWindow* reader = reader_;
  // The request is shown before the first placement, which then sets size and place.
  reader->showRequest(request);
  if (fresh) {
    const ReaderSettings saved = settingsFile_.load();
    QScreen* screen = QGuiApplication::primaryScreen();
    ReaderPlacementInput input;
    // Without a primary screen the placement works on a 1280×800 area at the origin.
    input.screen = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
    input.preferredSize = saved.geometry ? saved.geometry->size() : kDefaultSize;
    if (saved.geometry) input.savedPlace = saved.geometry->topLeft();
    if (source) input.source = *source;
    input.viewWindows = openViewFrames_();
    const QRect frame = placeReader(input);
    reader->resize(frame.size());
    reader->move(frame.topLeft());
    // Owned by the reader, it deletes itself after its one fit.
    new FrameOnScreen(*reader, input.screen);
  }
  // A minimized reader is restored; every open, new or reused, raises and activates it.
  if (reader->isMinimized()) reader->showNormal();
  reader->show();
  reader->raise();
  reader->activateWindow();
  return reader;
}

void SharedReader::castReadingKnown(const CastReading& cast) {
  // Nothing happens while no reader is open.
  if (reader_) reader_->setCastReading(cast);
}

ViewWindow* SharedReader::followed() const { return followed_.data(); }

void SharedReader::follow(ViewWindow* view) {
  // The previous view's connection is dropped before another is made, so at most one view drives
  // the reader.
  QObject::disconnect(followConnection_);
  followed_ = view;
  // The reader drops the connection if the view is destroyed, and followed_ becomes null.
  if (view) followConnection_ = connect(view, &ViewWindow::hexagramShown, this, [this] { showFollowedAgain(); });
}

void SharedReader::showFollowedAgain() {
  // Returns when the program has begun to end, when no reader is open or when the followed view is
  // gone.
  if (!gate_.isOpen() || !reader_ || !followed_) return;
  ReaderRequest request = requestForView(*followed_);
  reader_->showRequest(request);
}

}  // namespace orlenta
