// The order in which the document window is looked for below a widget.
#include <gtest/gtest.h>

#include <QStringList>
#include <QTimer>
#include <QWebEngineView>
#include <QWidget>

#include "app/document_access.h"
#include "app/widget_search.h"

namespace orlenta {
namespace {

// root
// ├─ a
// │  ├─ a1
// │  │  └─ a1x
// │  └─ a2
// ├─ (QTimer, not a widget)
// ├─ (separate window)
// │  └─ w1
// └─ b
//    └─ b1
class WidgetTree : public ::testing::Test {
 protected:
  // QObject keeps children in creation order, so building them in the order the drawing shows
  // gives the order the search walks.
  WidgetTree() {
    QWidget* a = add(&root, "a");
    add(add(a, "a1"), "a1x");
    add(a, "a2");
    // A timer child sits between the widgets, so the search has to pass over QObjects that are not
    // widgets.
    new QTimer(&root);
    QWidget* window = add(&root, "window");
    // Qt::Window makes this child a top-level window even though it stays a QObject child of root;
    // neither it nor w1 may be searched.
    window->setWindowFlag(Qt::Window);
    add(window, "w1");
    add(add(&root, "b"), "b1");
  }

  // Each widget is owned by its parent, so destroying root frees the whole tree.
  static QWidget* add(QWidget* parent, const char* name) {
    auto* widget = new QWidget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
  }

  QWidget root;
};

TEST_F(WidgetTree, VisitsEachChildBeforeItsDescendantsAndThoseBeforeTheNextSibling) {
  QStringList visited;
  EXPECT_EQ(findWidgetDepthFirst(root,
                                 [&](const QWidget& widget) {
                                   visited << widget.objectName();
                                   return false;
                                 }),
            nullptr);
  // The root itself is never passed to the predicate, and window and w1 never appear.
  EXPECT_EQ(visited, (QStringList{"a", "a1", "a1x", "a2", "b", "b1"}));
}

TEST_F(WidgetTree, ReturnsTheFirstMatchInThatOrder) {
  const auto named = [](std::initializer_list<const char*> names) {
    return [names](const QWidget& widget) {
      for (const char* name : names)
        if (widget.objectName() == QLatin1String(name)) return true;
      return false;
    };
  };
  EXPECT_EQ(findWidgetDepthFirst(root, named({"b", "a2"}))->objectName(), "a2");
  EXPECT_EQ(findWidgetDepthFirst(root, named({"b1", "a1x"}))->objectName(), "a1x");
  EXPECT_EQ(findWidgetDepthFirst(root, named({"b1", "b"}))->objectName(), "b");
  EXPECT_EQ(findWidgetDepthFirst(root, named({"w1"})), nullptr);
  // The start widget is never tested itself, so starting at a leaf finds nothing.
  EXPECT_EQ(findWidgetDepthFirst(*root.findChild<QWidget*>("a1x"), named({"a1x"})), nullptr)
      << "the search starts below the given widget";
}

TEST(DocumentWindowSearch, FindsTheDeeperViewOfTheEarlierChild) {
  QWidget root;
  auto* first = new QWidget(&root);
  // deepView lies two levels down under the first child, and laterView is a direct but later
  // child; depth-first order must reach deepView first.
  auto* deepView = new QWebEngineView(new QWidget(first));
  auto* laterView = new QWebEngineView(&root);
  DocumentAccess document;
  EXPECT_EQ(document.findDocumentWindow(&root), deepView);
  EXPECT_EQ(document.findDocumentWindow(first), deepView);
  // A view with nothing below it finds nothing, because it is not tested against itself.
  EXPECT_EQ(document.findDocumentWindow(laterView), nullptr);
  EXPECT_EQ(document.findDocumentWindow(nullptr), nullptr);
}

}  // namespace
}  // namespace orlenta
