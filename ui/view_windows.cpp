#include "ui/view_windows.h"

#include <QCheckBox>
#include <QPushButton>

#include "model/hexagram_state.h"
#include "model/number_and_cast.h"
#include "platform/handler_gate.h"
#include "platform/open_window.h"
#include "ui/view_fill.h"
#include "ui/view_placement.h"
#include "ui/window_open_flags.h"
#include "ui_view_window.h"

namespace orlenta {

namespace {

const QString kAtRest = QStringLiteral("动爻");
const QString kSelecting = QStringLiteral("确定");

}  // namespace

ViewWindows::ViewWindows(HexagramState& hexagrams, WindowOpenFlags& flags, HandlerGate& gate,
                         TextStore& store)
    : hexagrams_(hexagrams), flags_(flags), gate_(gate), store_(store) {}

ViewWindows::~ViewWindows() {
  for (QPointer<ViewWindow>& window : windows_) {
    if (!window) continue;
    // No handler of ours may run for a window that outlives its coordinator.
    QObject::disconnect(window.data(), nullptr, nullptr, nullptr);
    delete window.data();
  }
}

void ViewWindows::chooseHexagram(std::int32_t codeNumber) {
  hexagrams_.chooseBen(codeNumber);
  if (!fill(ViewRole::Ben, hexagrams_.benCode)) return;
  // Each flag is read just before its entry runs.
  if (flags_.zong && !showZong()) return;
  if (flags_.cuo && !showCuo()) return;
  if (flags_.bian) movingLineClicked();
}

// Through the button's own handler, as the user's clicks go: the first click
// enters selection mode, the ticks are set, the second click derives the 变卦
// and refreshes the open 变综 and 变错 windows. A button already in selection
// mode takes the new ticks; without a moving line it is confirmed only when
// the 变卦 window is open, which then shows the 本卦 unchanged.
void ViewWindows::chooseMovingLines(const MovingLines& moving) {
  const QPointer<ViewWindow> ben = slot(ViewRole::Ben);
  if (!ben) return;
  const bool anyMoving = hasMovingLine(moving);
  if (ben->ui().按钮_变卦->text() == kAtRest) {
    if (!anyMoving) return;
    movingLineClicked();
  }
  for (int position = 1; position <= 6; ++position)
    ben->movingLineBox(position)->setChecked(moving[static_cast<std::size_t>(position - 1)]);
  if (anyMoving || flags_.bian) movingLineClicked();
}

ViewWindow* ViewWindows::makeWindow(ViewRole role) {
  auto* window = new ViewWindow(role, gate_);
  QObject::connect(window, &TopLevelWindow::created, window, [this, role] { created(role); });
  QObject::connect(window, &TopLevelWindow::aboutToBeDestroyed, window,
                   [this, role] { aboutToBeDestroyed(role); });
  if (role == ViewRole::Ben || role == ViewRole::Bian) {
    QObject::connect(window, &TopLevelWindow::positionChanged, window, [this, role] { parentMoved(role); });
  }
  // Button handlers, like every other handler, stay silent once the program ends.
  auto onClick = [this, window](QPushButton* button, auto handler) {
    QObject::connect(button, &QPushButton::clicked, window, [this, handler] {
      if (gate_.isOpen()) handler();
    });
  };
  Ui::ViewWindow& ui = window->ui();
  if (role == ViewRole::Ben) {
    onClick(ui.按钮_变卦, [this] { movingLineClicked(); });
    onClick(ui.按钮_综卦, [this] { showZong(); });
    onClick(ui.按钮_错卦, [this] { showCuo(); });
  } else if (role == ViewRole::Bian) {
    onClick(ui.按钮_变综, [this] { showBianZong(); });
    onClick(ui.按钮_变错, [this] { showBianCuo(); });
  }
  return window;
}

bool ViewWindows::fill(ViewRole role, const std::string& code) {
  ViewWindow* window = openWindow(slot(role), [this, role] { return makeWindow(role); });
  if (!window) return false;
  return fillViewContents(*window, captionPrefix(role), code, store_);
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
  QPushButton* button = ben->ui().按钮_变卦;
  if (button->text() == kAtRest) {
    button->setText(kSelecting);
    for (int position = 1; position <= 6; ++position) ben->movingLineBox(position)->setVisible(true);
    return;
  }
  MovingLines moving{};
  for (int position = 1; position <= 6; ++position)
    moving[static_cast<std::size_t>(position - 1)] = ben->movingLineBox(position)->isChecked();
  if (!fill(ViewRole::Bian, hexagrams_.deriveBian(moving))) return;
  if (flags_.bianZong && !showBianZong()) return;
  if (flags_.bianCuo) showBianCuo();
}

// Placement: the move comes first, then the open flag.
void ViewWindows::created(ViewRole role) {
  ViewWindow* window = slot(role);
  if (!window) return;
  const ViewWindow* ben = slot(ViewRole::Ben);
  const ViewWindow* bian = slot(ViewRole::Bian);
  switch (role) {
    case ViewRole::Ben:
      window->moveTo(window->left(), kBenTop);
      break;
    case ViewRole::Zong:
      if (ben) window->moveTo(leftBeside(ben->left()), ben->top());
      break;
    case ViewRole::Cuo:
      if (ben) window->moveTo(rightBeside(ben->left()), ben->top());
      break;
    case ViewRole::Bian:
      if (ben) window->moveTo(ben->left(), topAbove(ben->top()));
      break;
    case ViewRole::BianZong:
      if (bian) window->moveTo(leftBeside(bian->left()), bian->top());
      break;
    case ViewRole::BianCuo:
      if (bian) window->moveTo(rightBeside(bian->left()), bian->top());
      break;
  }
  openFlag(role) = true;
}

// The 本卦 window drags the 综卦 and 错卦 windows along, the 变卦 window the
// 变综 and 变错 windows. The moved windows handle no move themselves.
void ViewWindows::parentMoved(ViewRole parent) {
  const ViewWindow* window = slot(parent);
  if (!window) return;
  const bool isBen = parent == ViewRole::Ben;
  const ViewRole leftRole = isBen ? ViewRole::Zong : ViewRole::BianZong;
  const ViewRole rightRole = isBen ? ViewRole::Cuo : ViewRole::BianCuo;
  if (openFlag(leftRole)) {
    if (ViewWindow* follower = slot(leftRole)) follower->moveTo(leftBeside(window->left()), window->top());
  }
  if (openFlag(rightRole)) {
    if (ViewWindow* follower = slot(rightRole)) follower->moveTo(rightBeside(window->left()), window->top());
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
  ben->ui().按钮_变卦->setText(kAtRest);
  for (int position = 1; position <= 6; ++position) ben->movingLineBox(position)->setVisible(false);
  for (int position = 1; position <= 6; ++position) ben->movingLineBox(position)->setChecked(false);
}

bool& ViewWindows::openFlag(ViewRole role) {
  switch (role) {
    case ViewRole::Ben: return flags_.ben;
    case ViewRole::Zong: return flags_.zong;
    case ViewRole::Cuo: return flags_.cuo;
    case ViewRole::Bian: return flags_.bian;
    case ViewRole::BianZong: return flags_.bianZong;
    case ViewRole::BianCuo: break;
  }
  return flags_.bianCuo;
}

}  // namespace orlenta
