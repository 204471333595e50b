#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/selection_hidden_without_focus.h"

namespace orlenta {
namespace {

// Whether a selection would be drawn differently from plain text.
bool selectionShows(const QLineEdit& box) {
  const QPalette& palette = box.palette();
  return palette.color(QPalette::Active, QPalette::Highlight) != palette.color(QPalette::Active, QPalette::Base) ||
         palette.color(QPalette::Active, QPalette::HighlightedText) != palette.color(QPalette::Active, QPalette::Text);
}

void activate(QWidget& window) {
  window.activateWindow();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Qt itself drops the selection when the focus moves within the window; when
// another window becomes active it keeps the selection, which then must not show.
TEST(SelectionHiddenWithoutFocus, HiddenWhileAnotherWindowIsActiveAndShownAgainAfter) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* box = new QLineEdit(QStringLiteral("请输入"), &window);
  layout->addWidget(box);
  new SelectionHiddenWithoutFocus(*box);
  window.show();
  QWidget otherWindow;
  otherWindow.show();

  activate(window);
  box->setFocus();
  box->selectAll();
  QApplication::processEvents();
  ASSERT_TRUE(box->hasFocus());
  EXPECT_TRUE(selectionShows(*box));

  activate(otherWindow);
  EXPECT_FALSE(selectionShows(*box));
  EXPECT_EQ(box->selectedText(), QStringLiteral("请输入")) << "hidden, not removed";

  activate(window);
  EXPECT_TRUE(selectionShows(*box));
  EXPECT_EQ(box->selectedText(), QStringLiteral("请输入"));
}

}  // namespace
}  // namespace orlenta
