#include "ui/view/view_windows.h"

#include <QDateTime>
#include <QFileInfo>

#include <variant>

#include "model/hexagram_state.h"
#include "model/number_and_cast.h"
#include "platform/handler_gate.h"
#include "platform/open_window.h"
#include "store/text_store.h"
#include "store/texts/passage_store.h"
#include "ui/common/connection_warning.h"
#include "ui/view/text_hit_choice.h"
#include "ui/view/view_fill.h"
#include "ui/view/view_placement.h"
#include "ui/view/window_open_flags.h"

namespace orlenta {

namespace {

void moveBeside(ViewWindow& window, Side side, const ViewWindow& parent) {
  const WindowCorner corner = cornerBeside(side, {parent.left(), parent.top()});
  window.moveTo(corner.left, corner.top);
}

}  // namespace

ViewWindows::ViewWindows(HexagramState& hexagrams, WindowOpenFlags& flags, HandlerGate& gate, TextStore& store,
                         MessageBoxes& messageBoxes, ReaderSettingsFile readerSettings)
    : hexagrams_(hexagrams),
      flags_(flags),
      gate_(gate),
      store_(store),
      messageBoxes_(messageBoxes),
      shown_(hexagrams),
      readerSettings_(readerSettings),
      sharedReader_(store.databasePath(), std::move(readerSettings), gate, [this] {
        std::vector<QRect> frames;
        for (const QPointer<ViewWindow>& window : windows_)
          if (window && window->isVisible()) frames.push_back(window->frameGeometry());
        if (mainWindow_ && mainWindow_->isVisible()) frames.push_back(mainWindow_->frameGeometry());
        return frames;
      }) {
  sharedReader_.setCastOfView([this](const ViewWindow& view) { return castOnScreen(view); });
}

std::optional<CastReading> ViewWindows::castOnScreen(const ViewWindow& view) const {
  if (view.role() != ViewRole::Ben && view.role() != ViewRole::Bian) return std::nullopt;
  const ViewWindow* ben = window(ViewRole::Ben);
  const ViewWindow* bian = window(ViewRole::Bian);
  if (!ben) return std::nullopt;
  const MovingLines moving = ben->movingLines();
  // The 变卦 window must still show these lines' change of this 本卦.
  if (bian && ben->isSelectingMovingLines() && hasMovingLine(moving) &&
      bian->shownCode() == changedCode(lineListFromCode(ben->shownCode()), moving)) {
    const std::optional<CoinCast> ticked = coinCastOf(ben->shownCode(), moving);
    if (!ticked) return std::nullopt;
    if (cast_ && sameLines(cast_->cast, *ticked)) return cast_;
    // Lines ticked by hand: a cast of its own, with nothing asked.
    return CastReading{*ticked, {}};
  }
  // A cast whose lines all rest is the 本卦 alone: shown as the cast.
  if (view.role() == ViewRole::Ben && cast_ && !hasMovingLine(cast_->cast.moving()) &&
      cast_->cast.benCode() == ben->shownCode())
    return cast_;
  return std::nullopt;
}

ViewWindows::~ViewWindows() {
  for (QPointer<ViewWindow>& window : windows_) {
    if (!window) continue;
    // No handler of ours may run for a window that outlives its coordinator.
    QObject::disconnect(window.data(), nullptr, nullptr, nullptr);
    delete window.data();
  }
  delete chart_.data();
}

void ViewWindows::choose(const Choice& choice) {
  // A cast is printed with its question, and with its time once the journal
  // keeps it; any other choice leaves the reader no cast to print.
  const auto* cast = std::get_if<ChosenCast>(&choice);
  cast_.reset();
  if (cast) {
    castReadingKnown(CastReading{cast->cast, cast->question});
    chooseHexagram(cast->codeNumber);
    chooseMovingLines(cast->cast.moving());
    // The 本卦 window was refilled before its lines were ticked: a reader
    // following it shows the cast's reading now, as the 经传 button would.
    sharedReader_.showFollowedAgain();
    // The cast is read from its 本卦: that window ends active (Ctrl+J opens
    // the reader on it), not the derived window refreshed last.
    if (ViewWindow* ben = window(ViewRole::Ben); ben != nullptr && choiceShown_) bringForward(*ben);
  } else if (const auto* hit = std::get_if<TextHit>(&choice)) {
    if (hit->codeNumber) {
      chooseHexagram(*hit->codeNumber);
      showTextPage(textPageOf(*hit));
    }
    if (hit->noteId != 0) sharedReader_.openAtNote(*hit);
    else if (hitOpensReader(*hit)) sharedReader_.openAtPassage(*hit);
  } else {
    chooseHexagram(std::get<ChosenHexagram>(choice).codeNumber);
  }
}

void ViewWindows::castReadingKnown(const CastReading& cast) {
  cast_ = cast;
  sharedReader_.castReadingKnown(cast);
}

void ViewWindows::chooseHexagram(std::int32_t codeNumber) {
  hexagrams_.chooseBen(codeNumber);
  choiceShown_ = fill(ViewRole::Ben, hexagrams_.benCode);
  if (!choiceShown_) return;
  // Each flag is read just before its entry runs.
  if (flags_.zong && !showZong()) return;
  if (flags_.cuo && !showCuo()) return;
  if (flags_.bian) movingLineClicked();
}

// Through the button's own handler, as the user's clicks go: the first click
// enters selection mode, the ticks are set, the second click derives the 变卦
// and refreshes the open 变综 and 变错 windows. A button already in selection
// mode takes the new ticks. A cast without a moving line has no 变卦: an open
// 变卦 window is closed as the user closes it, which returns the button to rest.
void ViewWindows::chooseMovingLines(const MovingLines& moving) {
  const QPointer<ViewWindow> ben = slot(ViewRole::Ben);
  // The lines belong to the chosen hexagram, not to one its window still shows.
  if (!ben || !choiceShown_) return;
  if (!hasMovingLine(moving)) {
    if (ViewWindow* bian = window(ViewRole::Bian)) bian->close();
    if (ben->isSelectingMovingLines()) ben->setMovingLines(moving);
    return;
  }
  if (!ben->isSelectingMovingLines()) movingLineClicked();
  ben->setMovingLines(moving);
  movingLineClicked();
}

void ViewWindows::showTextPage(int page) {
  // Only the page of the hexagram just chosen, never one an older window shows.
  if (ViewWindow* ben = window(ViewRole::Ben); ben != nullptr && choiceShown_) ben->showPage(page);
}

ViewWindow* ViewWindows::makeWindow(ViewRole role) {
  auto* window = new ViewWindow(role, gate_);
  QObject::connect(window, &TopLevelWindow::created, window, [this, role] { created(role); });
  QObject::connect(window, &TopLevelWindow::aboutToBeDestroyed, window, [this, role] { aboutToBeDestroyed(role); });
  if (hasFollowers(role)) {
    QObject::connect(window, &TopLevelWindow::positionChanged, window, [this, role] { parentMoved(role); });
  }
  // Button handlers, like every other handler, stay silent once the program ends.
  auto onClick = [this, window](void (ViewWindow::*clicked)(), auto handler) {
    QObject::connect(window, clicked, window, [this, handler] {
      if (gate_.isOpen()) handler();
    });
  };
  // A window raises only the clicks of the buttons its role has.
  onClick(&ViewWindow::movingLineButtonClicked, [this] { movingLineClicked(); });
  onClick(&ViewWindow::zongButtonClicked, [this] { showZong(); });
  onClick(&ViewWindow::cuoButtonClicked, [this] { showCuo(); });
  onClick(&ViewWindow::bianZongButtonClicked, [this] { showBianZong(); });
  onClick(&ViewWindow::bianCuoButtonClicked, [this] { showBianCuo(); });
  onClick(&ViewWindow::readerRequested, [this, window] { sharedReader_.openForView(*window); });
  onClick(&ViewWindow::chartRequested, [this] { openChart(); });
  return window;
}

bool ViewWindows::fill(ViewRole role, const std::string& code) {
  const ViewLookups found = lookUpViewTexts(store_, code);
  if (found.unreadable()) {
    // The windows keep what they show; the codes go back with them, so the
    // next derivation starts from what is on screen.
    hexagrams_ = shown_;
    showConnectionWarning(messageBoxes_);
    return false;
  }
  ViewWindow* window = openWindow(slot(role), [this, role] { return makeWindow(role); });
  if (!window) return false;
  if (!fillViewContents(*window, captionPrefix(role), code, found)) return false;
  shown_ = hexagrams_;
  window->setShownCode(code);
  return true;
}

bool ViewWindows::showZong() { return fill(ViewRole::Zong, hexagrams_.deriveZong()); }

bool ViewWindows::showCuo() { return fill(ViewRole::Cuo, hexagrams_.deriveCuo()); }

bool ViewWindows::showBianZong() { return fill(ViewRole::BianZong, hexagrams_.deriveBianZong()); }

bool ViewWindows::showBianCuo() { return fill(ViewRole::BianCuo, hexagrams_.deriveBianCuo()); }

// 按钮_变卦: at rest it only enters selection mode; in selection mode it reads
// the ticks, derives the 变卦 into its window and refreshes the open 变综 and
// 变错 windows.
void ViewWindows::movingLineClicked() {
  const QPointer<ViewWindow> ben = slot(ViewRole::Ben);
  if (!ben) return;
  if (!ben->isSelectingMovingLines()) {
    ben->enterMovingLineSelection();
    return;
  }
  if (!fill(ViewRole::Bian, hexagrams_.deriveBian(ben->movingLines()))) return;
  if (flags_.bianZong && !showBianZong()) return;
  if (flags_.bianCuo) showBianCuo();
}

// Placement: the move comes first, then the open flag. A window whose parent
// is not open stays where it was made.
void ViewWindows::created(ViewRole role) {
  ViewWindow* window = slot(role);
  if (!window) return;
  const ViewPlace& place = viewPlace(role);
  if (const ViewWindow* parent = slot(place.parent)) moveBeside(*window, place.side, *parent);
  openFlag(role) = true;
}

// The 本卦 window drags the 综卦 and 错卦 windows along, the 变卦 window the
// 变综 and 变错 windows. The moved windows handle no move themselves.
void ViewWindows::parentMoved(ViewRole parent) {
  const ViewWindow* window = slot(parent);
  if (!window) return;
  for (const ViewPlace& place : kViewPlaces) {
    if (place.parent != parent || !followsParent(place.side) || !openFlag(place.role)) continue;
    if (ViewWindow* follower = slot(place.role)) moveBeside(*follower, place.side, *window);
  }
}

void ViewWindows::aboutToBeDestroyed(ViewRole role) {
  if (role == ViewRole::Bian && flags_.ben) resetMovingLineButton();
  openFlag(role) = false;
  // The window is deleted later by the event loop; from now on it no longer
  // counts as open, so the next fill makes a new one.
  slot(role) = nullptr;
}

void ViewWindows::resetMovingLineButton() {
  ViewWindow* ben = slot(ViewRole::Ben);
  if (!ben) return;
  ben->leaveMovingLineSelection();
}

bool& ViewWindows::openFlag(ViewRole role) { return flags_.*viewPlace(role).openFlag; }

}  // namespace orlenta

namespace orlenta {

ChartWindow* ViewWindows::openChart() {
  ViewWindow* ben = window(ViewRole::Ben);
  if (!ben) return nullptr;
  const std::optional<Hexagram> shown = hexagramFromCode(ben->shownCode());
  if (!shown) return nullptr;

  // The cast on screen; a chosen cast whose 变卦 window has closed is still its own.
  std::optional<CastReading> cast = castOnScreen(*ben);
  if (!cast && cast_ && choiceShown_ && cast_->cast.benCode() == ben->shownCode()) cast = cast_;
  ChartRequest request;
  request.cast = cast ? cast->cast.hexagram : *shown;
  request.reading = cast;
  request.moment = QDateTime::currentDateTime();
  if (cast && !cast->castAt.empty()) {
    const QDateTime castAt = QDateTime::fromString(QString::fromStdString(cast->castAt), "yyyy-MM-dd HH:mm:ss");
    if (castAt.isValid()) request.moment = castAt;
  }

  // Both names of both hexagrams; without the table of traditional names the
  // 本卦 window's own name serves for both scripts.
  const PassageStore names(store_.databasePath());
  auto namesOf = [&names, ben](const Hexagram& hexagram) -> std::pair<std::string, std::string> {
    if (const std::optional<HexagramName> found = names.hexagramOfCode(codeOf(hexagram)))
      return {found->simplified, found->traditional};
    const std::string title = ben->windowTitle().mid(captionPrefix(ViewRole::Ben).size()).toStdString();
    return {title, title};
  };
  const auto [benSimplified, benTraditional] = namesOf(request.cast.atRest());
  const auto [bianSimplified, bianTraditional] = namesOf(request.cast.changed());
  request.simplified = {benSimplified, bianSimplified};
  request.traditional = {benTraditional, bianTraditional};

  const QString settingsPath = QFileInfo(readerSettings_.path()).absolutePath() + "/chart.ini";
  const PageScript script = readerSettings_.load().script;
  ChartWindow* chart = openWindow(chart_, [this, &settingsPath, script] {
    return new ChartWindow(gate_, settingsPath, script, store_.databasePath());
  });
  if (chart) chart->showChart(request);
  return chart;
}

}  // namespace orlenta
