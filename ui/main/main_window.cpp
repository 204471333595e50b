#include "ui/main/main_window.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QToolTip>
#include <limits>
#include <variant>

#include "data/pictures/picture_resources.h"
#include "model/cast_question.h"
#include "model/casting.h"
#include "model/program_version.h"
#include "platform/fonts.h"
#include "platform/selection_hidden_without_focus.h"
#include "store/search/search_text.h"
#include "ui/common/connection_warning.h"
#include "ui/main/advertisement_view.h"
#include "ui/main/empty_list_notice.h"
#include "ui/main/match_list_item_delegate.h"
#include "ui/main/search_box_list_keys.h"
#include "ui/main/search_text_limit.h"
#include "ui_main_window.h"

namespace orlenta {

MainWindow::MainWindow(HandlerGate& gate, NameSearch search, MessageBoxes& messageBoxes, HexagramChoice& choice)
    : TopLevelWindow(gate),
      ui_(std::make_unique<Ui::MainWindow>()),
      search_(std::move(search)),
      messageBoxes_(messageBoxes),
      choice_(choice) {
  ui_->setupUi(this);
  setFixedOuterSize(QSize(480, 360));
  choice_.setMainWindow(*this);

  // Pixel font sizes are set here: the layout file knows point sizes only.
  ui_->编辑框1->setFont(songTiFont(14));
  ui_->列表框1->setFont(songTiFont(14));
  // Items are one font line plus one pixel high (the delegate); the layout
  // gives the list uniform item sizes, so a refill measures the first item
  // only, not every text.
  ui_->列表框1->setItemDelegate(new MatchListItemDelegate(ui_->列表框1));
  ui_->编辑框1->setMaxLength(std::numeric_limits<int>::max());  // no length limit of its own
  // A longer paste is cut at the limit, and a note under the box says so.
  auto* limit = new SearchTextLimit(ui_->编辑框1);
  ui_->编辑框1->setValidator(limit);
  connect(limit, &SearchTextLimit::cut, this, [box = ui_->编辑框1] {
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())),
                       QStringLiteral("搜索框最多 %1 字，粘贴的文字已截断。").arg(SearchTextLimit::kLongestText), box);
  });
  ui_->透明标签1->setFont(songTiFont(24, true));
  QPalette red = ui_->透明标签1->palette();
  red.setColor(QPalette::WindowText, QColor(255, 0, 0));
  ui_->透明标签1->setPalette(red);
  // Decoded at the size the box shows it, which it then draws as it is.
  ui_->图片框1->setPixmap(taijiPixmapFor(ui_->图片框1->size(), ui_->图片框1->devicePixelRatio()));

  searchBox_ = new EditBoxEvents(*ui_->编辑框1, gate);
  new SelectionHiddenWithoutFocus(*ui_->编辑框1);
  matchList_ = new ListBoxEvents(*ui_->列表框1, gate);
  new SearchBoxListKeys(*ui_->编辑框1, *ui_->列表框1, *matchList_);
  nothingFound_ = new EmptyListNotice(*ui_->列表框1);
  picture_ = new PressEvents(*ui_->图片框1, gate);

  connect(searchBox_, &EditBoxEvents::textChanged, this, &MainWindow::runNameSearch);
  connect(searchBox_, &EditBoxEvents::leftButtonPressed, this, &MainWindow::clearSearchBox);
  connect(matchList_, &ListBoxEvents::itemSelected, this, &MainWindow::copySelectedMatch);
  connect(matchList_, &ListBoxEvents::doubleClicked, this, &MainWindow::runChoice);
  // Enter in the search box or the match list picks as 确定 does.
  connect(searchBox_, &EditBoxEvents::enterPressed, this, &MainWindow::runChoice);
  connect(matchList_, &ListBoxEvents::enterPressed, this, &MainWindow::runChoice);
  connect(ui_->按钮_确定, &QPushButton::clicked, this, [this, &gate] {
    if (gate.isOpen()) runChoice();
  });
  connect(picture_, &PressEvents::leftButtonPressed, this, &MainWindow::showAbout);

  // Readings: casting and the journal open in windows of their own.
  auto request = [this, &gate](auto signal) {
    return [this, &gate, signal] {
      if (gate.isOpen()) emit(this->*signal)();
    };
  };
  connect(ui_->按钮_起卦, &QPushButton::clicked, this, request(&MainWindow::castingRequested));
  connect(ui_->按钮_记录, &QPushButton::clicked, this, request(&MainWindow::journalRequested));
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), this), &QShortcut::activated, this,
          request(&MainWindow::castingRequested));
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), this), &QShortcut::activated, this,
          request(&MainWindow::journalRequested));
  // The 太极 picture's 关于 from the keyboard too.
  connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, [this, &gate] {
    if (gate.isOpen()) showAbout();
  });

  // Run when the event loop first runs: at start, that is while the window
  // system maps the new window and before it asks for the first paint.
  QMetaObject::invokeMethod(this, &MainWindow::openFacesOfFirstFrame, Qt::QueuedConnection);
}

MainWindow::~MainWindow() = default;

QString MainWindow::promptText() { return QStringLiteral("请输入卦名，例：\"乾\"或是\"乾卦\""); }

QString MainWindow::nothingFoundText() { return QStringLiteral("没有找到"); }

QString MainWindow::aboutText() {
  return QStringLiteral("Orlenta ") + QString::fromUtf8(programVersion()) +
         QStringLiteral(
             "\n\n"
             "卦辞、象辞与爻辞及经传全文（简体、繁体）为公有领域的《周易》原文，"
             "取自 philosophia-antiqua 汇编的十三经本（MIT 许可，© 2025 vivo）。\n\n"
             "经传阅读器中的注：朱熹《周易本义》、程颐《伊川易传》，文渊阁四库全书本，"
             "取自京都大学人文科学研究所 Kanseki Repository（漢籍リポジトリ），CC BY-SA 4.0；"
             "经整理（字形规范、割注错行修复、与经传对齐、简体转换）的注文数据同以 CC BY-SA 4.0 发布。");
}

void MainWindow::setUpSearchControls() {
  ui_->列表框1->hide();
  // What the prompt finds is no answer to the user: no 没有找到 for it.
  writingPrompt_ = true;
  searchBox_->writeText(promptText());
  writingPrompt_ = false;
  ui_->编辑框1->setFocus();
  ui_->编辑框1->selectAll();
}

AdvertisementView& MainWindow::advertisementView() const { return *ui_->超文本浏览框1; }

void MainWindow::runNameSearch() {
  const std::string text = ui_->编辑框1->text().toStdString();
  // The list is hidden for the empty box and the search placeholder (a NUL
  // shows as nothing in the box).
  showSearchResult(search_(text), matchListVisibleFor(withoutNulCharacters(text)));
}

void MainWindow::showSearchResult(const NameSearchResult& result, bool listVisible) {
  ui_->列表框1->setVisible(listVisible);
  matchList_->clearItems();
  listed_.clear();
  const bool nothingFound =
      listVisible && result.matches.empty() && !result.connectionFailed && !result.typeError && !writingPrompt_;
  nothingFound_->setText(nothingFound ? nothingFoundText() : QString());
  if (result.connectionFailed) {
    showConnectionWarning(messageBoxes_);
    return;
  }
  listed_ = result.matches;
  for (const Match& match : listed_) {
    matchList_->appendItem(QString::fromStdString(match.name), match.codeNumber);
    // A hit's item shows part of its passage: the tooltip shows all of it.
    if (!match.wholeText.empty())
      ui_->列表框1->item(ui_->列表框1->count() - 1)->setToolTip(QString::fromStdString(match.wholeText));
  }
  // The first match is selected, unless the run stopped at a type error.
  matchList_->selectIndex(listed_.empty() || result.typeError ? -1 : 0);
}

void MainWindow::clearSearchBox() { searchBox_->writeText(QString()); }

void MainWindow::copySelectedMatch() {
  const int selected = matchList_->selectedIndex();
  // None when the user took the selection away (Ctrl+click).
  if (selected < 0 || static_cast<std::size_t>(selected) >= listed_.size()) return;
  const Match clicked = listed_[static_cast<std::size_t>(selected)];
  // A hit's text is no search text: the list stays as it is.
  if (std::holds_alternative<TextHit>(clicked.choice)) return;
  searchBox_->writeText(matchList_->itemText(selected));
  // The box now holds the item's text, not what the user typed: the cast
  // listed again keeps the question typed before the click.
  const auto* typed = std::get_if<ChosenCast>(&clicked.choice);
  if (!typed || listed_.size() != 1) return;
  auto* listed = std::get_if<ChosenCast>(&listed_.front().choice);
  if (listed && listed->cast.hexagram == typed->cast.hexagram) listed->question = typed->question;
}

void MainWindow::runChoice() {
  const std::optional<Choice> chosen = chooseSelectedMatch();
  if (!chosen) return;
  if (const auto* cast = std::get_if<ChosenCast>(&*chosen)) emit castChosen(*cast);
}

std::optional<Choice> MainWindow::chooseSelectedMatch() {
  // With no selection (an empty list, say) there is nothing to open.
  const int selected = matchList_->selectedIndex();
  if (selected < 0 || static_cast<std::size_t>(selected) >= listed_.size()) return std::nullopt;
  const Choice chosen = listed_[static_cast<std::size_t>(selected)].choice;  // the choice may refill the list
  openChoice(chosen);
  return chosen;
}

void MainWindow::openChoice(const Choice& chosen) {
  // A hexagram opens in the view windows beside the main window, moved to the corner.
  if (hexagramCodeOf(chosen)) {
    ui_->列表框1->hide();
    moveTo(0, 0);
  }
  choice_.choose(chosen);
}

std::optional<ChosenCast> MainWindow::openCast(const CastReading& cast) {
  // The box shows the cast as typed; the search it runs lists the cast with
  // the names the view windows will show, and selects it.
  searchBox_->writeText(QString::fromStdString(castSearchText(cast.cast.digits(), cast.question)));
  const int selected = matchList_->selectedIndex();
  if (selected < 0 || static_cast<std::size_t>(selected) >= listed_.size()) return std::nullopt;
  const auto* listed = std::get_if<ChosenCast>(&listed_[static_cast<std::size_t>(selected)].choice);
  if (!listed || !sameLines(listed->cast, cast.cast)) return std::nullopt;
  ChosenCast chosen = *listed;
  chosen.question = castQuestionOf(cast.question);
  openChoice(chosen);
  return chosen;
}

// The faces that only the first paint would open (the banner's bold 宋体, the
// Chinese of the buttons' labels), each a large font file: opened now, by
// laying out the controls' texts, the paint finds them ready.
void MainWindow::openFacesOfFirstFrame() {
  const QLabel* banner = ui_->透明标签1;
  QFontMetrics(banner->font()).horizontalAdvance(banner->text());
  for (const QPushButton* button : {ui_->按钮_确定, ui_->按钮_起卦, ui_->按钮_记录}) {
    QFontMetrics(button->font()).horizontalAdvance(button->text());
  }
}

void MainWindow::showAbout() { messageBoxes_.show(aboutText(), QStringLiteral("关于："), MessageStyle::Information); }

}  // namespace orlenta
