// The events a screen reader hears while a cast builds up and starts again.
// Qt hands events on only while its AT-SPI bridge is on, so these run with
// the bridge (bridge_test_main.cpp), not offscreen.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>

#include <utility>
#include <vector>

#include "ui/accessibility/figure_accessible.h"
#include "ui/readings/cast_figure.h"

namespace orlenta::test {
namespace {

using Heard = std::vector<std::pair<QAccessible::Event, int>>;

// The update handler is a plain function: it writes where the test points it.
Heard* heardEvents = nullptr;
void hear(QAccessibleEvent* event) {
  if (heardEvents && qobject_cast<CastFigure*>(event->object()))
    heardEvents->emplace_back(event->type(), event->child());
}

TEST(CastFigureEvents, EachLineIsToldAsItIsMadeAndEachThatGoesBeforeItGoes) {
  installAccessibleInterfaces();
  CastFigure figure;
  figure.show();
  QAccessible::queryAccessibleInterface(&figure);
  Heard heard;
  heardEvents = &heard;
  const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(&hear);

  figure.setLines({7});
  figure.setLines({7, 9});
  figure.setLines({7, 9});  // nothing new: nothing told
  figure.setLines({});

  QAccessible::installUpdateHandler(previous);
  heardEvents = nullptr;
  const Heard expected = {
      {QAccessible::ObjectCreated, 0},       {QAccessible::DescriptionChanged, -1}, {QAccessible::ObjectCreated, 1},
      {QAccessible::DescriptionChanged, -1}, {QAccessible::ObjectDestroyed, 1},     {QAccessible::ObjectDestroyed, 0},
      {QAccessible::DescriptionChanged, -1},
  };
  EXPECT_EQ(heard, expected);
}

}  // namespace
}  // namespace orlenta::test
