#pragma once
// The six hexagram view windows as one whole: the 本卦 fill that the main
// window's choice starts, the buttons that open the derived windows, where
// each window is placed when it is created, how derived windows follow their
// parent, and the refresh chains after a new choice and after a new 变卦.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <QPointer>

#include "model/hexagram_state.h"
#include "ui/chart/chart_window.h"
#include "ui/common/hexagram_choice.h"
#include "ui/view/shared_reader.h"
#include "ui/view/view_role.h"
#include "ui/view/view_window.h"

namespace orlenta {

class HandlerGate;
class MessageBoxes;
class TextStore;
struct WindowOpenFlags;

class ViewWindows final : public HexagramChoice {
 public:
  // messageBoxes shows the warning when a fill cannot read the database; the
  // reader keeps its settings in readerSettings.
  ViewWindows(HexagramState& hexagrams, WindowOpenFlags& flags, HandlerGate& gate, TextStore& store,
              MessageBoxes& messageBoxes, ReaderSettingsFile readerSettings);
  // Closes nothing through the user's path: open windows are simply deleted.
  ~ViewWindows() override;
  ViewWindows(const ViewWindows&) = delete;
  ViewWindows& operator=(const ViewWindows&) = delete;

  // Opens what the user chose in the main window: the hexagram; for a cast
  // its moving lines too (a reader that follows the 本卦 or 变卦 window then
  // shows the cast's reading); for a full-text hit the passage's page, and
  // the reader at a commentary's or a book's passage. After a cast the 本卦
  // window is the active one.
  void choose(const Choice& choice) override;
  // The chosen cast as it now stands (saved, say): the reader prints it so.
  void castReadingKnown(const CastReading& cast) override;
  // The reader avoids the main window as it avoids the view windows.
  void setMainWindow(const QWidget& window) override { mainWindow_ = &window; }
  // The cast last chosen, as the view windows know it; nothing after any other choice.
  const std::optional<CastReading>& castReading() const { return cast_; }

  // The 本卦 fill, then the refresh of the open 综卦, 错卦 and 变卦 windows.
  void chooseHexagram(std::int32_t codeNumber);

  // What the user does by hand on the 本卦 window's 按钮_变卦 for a cast:
  // into selection mode, tick exactly the moving positions, confirm. With no
  // moving line there is no 变卦: its open window is closed (the button
  // returns to rest), and a button at rest stays at rest.
  void chooseMovingLines(const MovingLines& moving);

  // The page of the open 本卦 window; nothing without one.
  void showTextPage(int page);

  // The open window of a role, or null.
  ViewWindow* window(ViewRole role) const { return slot(role).data(); }

  // 装卦 (Ctrl+G in the 本卦 window): the 六爻 chart of the cast it shows, at
  // the cast's moment as the journal keeps it (the present moment before it
  // is saved), or of its hexagram at rest at the present moment.
  ChartWindow* openChart();
  // The open chart window, or null.
  ChartWindow* chartWindow() const { return chart_.data(); }

  // The one 经传 reader, opened by every view window's 经传 button and Ctrl+J.
  SharedReader* sharedReader() { return &sharedReader_; }

 private:
  // The cast a view window shows, for the reader: the 本卦 and 变卦 windows
  // while the 变卦 shows the lines ticked on the 本卦 (the chosen cast when
  // they are its lines, else those lines alone), or the 本卦 window showing
  // a chosen cast none of whose lines moves.
  std::optional<CastReading> castOnScreen(const ViewWindow& view) const;
  QPointer<ViewWindow>& slot(ViewRole role) { return windows_[static_cast<std::size_t>(role)]; }
  const QPointer<ViewWindow>& slot(ViewRole role) const { return windows_[static_cast<std::size_t>(role)]; }

  ViewWindow* makeWindow(ViewRole role);
  // Opens (or brings forward) the window of the role and fills it with the
  // code. False when it stopped: a type error, or a database that cannot be
  // read (the warning shown, every window and code left as it was).
  bool fill(ViewRole role, const std::string& code);

  // Button entries; each returns false when its fill stopped at a type error.
  bool showZong();
  bool showCuo();
  void movingLineClicked();
  bool showBianZong();
  bool showBianCuo();

  // Window events.
  void created(ViewRole role);
  void parentMoved(ViewRole parent);
  void aboutToBeDestroyed(ViewRole role);
  void resetMovingLineButton();
  bool& openFlag(ViewRole role);

  HexagramState& hexagrams_;
  WindowOpenFlags& flags_;
  HandlerGate& gate_;
  TextStore& store_;
  MessageBoxes& messageBoxes_;
  // The codes as of the last complete fill: what the windows show.
  HexagramState shown_;
  // Whether the 本卦 window shows the last chosen hexagram.
  bool choiceShown_ = false;
  // The cast last chosen.
  std::optional<CastReading> cast_;
  std::array<QPointer<ViewWindow>, 6> windows_;
  QPointer<const QWidget> mainWindow_;
  // The reader's settings (its 简/繁 starts the chart's); the chart's own
  // settings sit beside them.
  ReaderSettingsFile readerSettings_;
  QPointer<ChartWindow> chart_;
  SharedReader sharedReader_;
};

}  // namespace orlenta
