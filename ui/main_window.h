#pragma once
// The main window: the search box 编辑框1 with its match list 列表框1, the OK
// button, the banner, the Taiji picture that opens the About box, and the
// advertisement panel 外形框1 with its web view 超文本浏览框1.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/edit_box_events.h"
#include "platform/list_box_events.h"
#include "platform/message_boxes.h"
#include "platform/press_events.h"
#include "platform/top_level_window.h"
#include "store/name_search_result.h"
#include "ui/hexagram_choice.h"
#include "ui/text_hit_choice.h"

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
  MainWindow(HandlerGate& gate, NameSearch search, MessageBoxes& messageBoxes,
             HexagramChoice& choice);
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

  // Writes the text into the search box (which runs the search, as typing
  // does) and runs the choice on what it lists, as 确定 would.
  void lookUp(const QString& text);

 signals:
  // The 起卦 button or Ctrl+N; the 记录 button or Ctrl+H.
  void castingRequested();
  void journalRequested();
  // The choice routine opened a cast: the search box's text and the chosen
  // match's text ("789678 水火既济之泽雷随").
  void castChosen(const QString& searchText, const QString& itemText);

 private:
  void runNameSearch();
  void showSearchResult(const NameSearchResult& result);
  void clearSearchBox();
  void copySelectedMatch();
  void runChoice();
  void chooseTextHit(const TextHit& hit);
  void showAbout();

  std::unique_ptr<Ui::MainWindow> ui_;
  NameSearch search_;
  MessageBoxes& messageBoxes_;
  HexagramChoice& choice_;
  EditBoxEvents* searchBox_;
  ListBoxEvents* matchList_;
  PressEvents* picture_;
  // The moving lines of the cast that the match list shows, if it shows one.
  std::optional<MovingLines> listedCast_;
  // The hits of the full-text look-up that the match list shows, item by item.
  std::vector<TextHit> listedHits_;
  EmptyListNotice* nothingFound_;
  bool writingPrompt_ = false;
};

}  // namespace orlenta
