#pragma once
// The main window: the search box 编辑框1 with its match list 列表框1 (Down,
// Up, PageDown and PageUp in the box move the list's selection; a full-text
// item cut off shows its whole passage as its tooltip), the OK button, the banner, the Taiji picture that opens the
// About box, and the advertisement panel 外形框1 with its web view 超文本浏览框1.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "journal/cast_reading.h"
#include "platform/edit_box_events.h"
#include "platform/list_box_events.h"
#include "platform/message_boxes.h"
#include "platform/press_events.h"
#include "platform/top_level_window.h"
#include "store/name_search_result.h"
#include "ui/common/hexagram_choice.h"

namespace orlenta {
class EmptyListNotice;
}

namespace Ui {
class MainWindow;
}

namespace orlenta {

class AdvertisementView;

// One run of the name search for a search text (the store's search).
using NameSearch = std::function<NameSearchResult(const std::string& searchText)>;

class MainWindow : public TopLevelWindow {
  Q_OBJECT

 public:
  MainWindow(HandlerGate& gate, NameSearch search, MessageBoxes& messageBoxes, HexagramChoice& choice);
  ~MainWindow() override;

  // Created step, search part: hide the match list, write the prompt (which
  // runs the first search), focus the search box and select all of it.
  void setUpSearchControls();

  // The advertisement panel's view 超文本浏览框1; it shows its white ground
  // until the program starts it.
  AdvertisementView& advertisementView() const;

  static QString promptText();
  static QString aboutText();
  // Painted in the empty match list when nothing matches a text the user wrote.
  static QString nothingFoundText();

  // Opens a cast handed over whole (from the casting window or the journal):
  // the search box shows its search text ("789678 问：明年如何") and the match
  // list what that text lists, as if typed; the cast listed opens with the
  // question asked, kept as the journal keeps it (castQuestionOf). What it
  // opened, or nothing (the database cannot list the cast). Unlike the
  // user's choice it raises no castChosen: the caller saves what it opened.
  std::optional<ChosenCast> openCast(const CastReading& cast);
  // Where the window's choices go.
  HexagramChoice& hexagramChoice() const { return choice_; }

 signals:
  // The 起卦 button or Ctrl+N; the 记录 button or Ctrl+H.
  void castingRequested();
  void journalRequested();
  // The user chose a cast typed in the box (Enter, 确定 or a double-click):
  // the cast with the question typed after it before the choice; opened, not
  // yet saved.
  void castChosen(const orlenta::ChosenCast& cast);

 private:
  void runNameSearch();
  void showSearchResult(const NameSearchResult& result, bool listVisible);
  void clearSearchBox();
  void copySelectedMatch();
  void runChoice();
  std::optional<Choice> chooseSelectedMatch();
  void openChoice(const Choice& chosen);
  void showAbout();
  void openFacesOfFirstFrame();

  std::unique_ptr<Ui::MainWindow> ui_;
  NameSearch search_;
  MessageBoxes& messageBoxes_;
  HexagramChoice& choice_;
  EditBoxEvents* searchBox_;
  ListBoxEvents* matchList_;
  PressEvents* picture_;
  // The matches the list shows, item by item.
  std::vector<Match> listed_;
  EmptyListNotice* nothingFound_;
  bool writingPrompt_ = false;
};

}  // namespace orlenta
