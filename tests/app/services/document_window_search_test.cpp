// The order in which DocumentAccess looks for the browser's document window
// (the web view) below a widget: each child widget, in QObject child order,
// before its own descendants, and all of those before the child's next
// sibling; separate windows parented to a widget are not part of its tree.
// What it looks for is an embedded browser's view, whatever else it is.
#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>
#include <memory>
#include <set>
#include <string>

#include "app/document_access.h"
#include "modules/embedded_browser.h"

namespace orlenta {
namespace {

// A widget that is an embedded browser, without a web engine behind it.
class BrowserLikeView final : public QWidget, public EmbeddedBrowser {
  Q_OBJECT
  Q_INTERFACES(orlenta::EmbeddedBrowser)

 public:
  using QWidget::QWidget;
  void load(const QUrl&) override {}
  QUrl url() const override { return {}; }
  QString title() const override { return {}; }
  void runScript(const QString&, std::function<void(const QVariant&)>) override {}
  void setNavigationHandler(std::function<void(bool)>) override {}
};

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
// Every node named in `views` is a browser's view, every other a plain widget.
class Tree {
 public:
  explicit Tree(std::set<std::string> views) : views_(std::move(views)) {
    root_ = std::make_unique<QWidget>();
    QWidget* a = add(root_.get(), "a");
    add(add(a, "a1"), "a1x");
    add(a, "a2");
    new QTimer(root_.get());
    QWidget* window = add(root_.get(), "window");
    window->setWindowFlag(Qt::Window);
    add(window, "w1");
    add(add(root_.get(), "b"), "b1");
  }

  QWidget* root() const { return root_.get(); }
  QWidget* node(const char* name) const { return root_->findChild<QWidget*>(QString::fromLatin1(name)); }

 private:
  QWidget* add(QWidget* parent, const char* name) {
    QWidget* widget = views_.count(name) ? new BrowserLikeView(parent) : new QWidget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
  }

  std::set<std::string> views_;
  std::unique_ptr<QWidget> root_;
};

struct SearchCase {
  std::set<std::string> views;
  const char* from;   // where the search starts; nullptr for the root
  const char* found;  // the view found; nullptr for none
};

TEST(DocumentWindowSearch, FindsTheFirstViewDepthFirst) {
  const SearchCase cases[] = {
      {{"b", "a2"}, nullptr, "a2"},     // an earlier child's descendant before a later child
      {{"b1", "a1x"}, nullptr, "a1x"},  // the deepest descendant of the first child first
      {{"b1", "b"}, nullptr, "b"},      // a child before its own descendants
      {{"a1x", "a2"}, nullptr, "a1x"},  // all of a1's descendants before its sibling a2
      {{"a", "a1"}, nullptr, "a"},     {{"b1"}, nullptr, "b1"},
      {{"w1"}, nullptr, nullptr},  // inside a separate window: not searched
      {{"window"}, nullptr, nullptr},  {{}, nullptr, nullptr},
      {{"a1x"}, "a1x", nullptr},  // the search starts below the given widget
      {{"a1x", "a2"}, "a1", "a1x"},    {{"a"}, "a", nullptr},
  };
  for (const SearchCase& c : cases) {
    std::string views;
    for (const std::string& view : c.views) views += view + " ";
    SCOPED_TRACE("views: " + views + "from: " + (c.from ? c.from : "root"));
    const Tree tree(c.views);
    QWidget* start = c.from ? tree.node(c.from) : tree.root();
    ASSERT_NE(start, nullptr);
    DocumentAccess document;
    EXPECT_EQ(document.findDocumentWindow(start), c.found ? tree.node(c.found) : nullptr);
  }
  EXPECT_EQ(DocumentAccess().findDocumentWindow(nullptr), nullptr);
}

}  // namespace
}  // namespace orlenta

#include "document_window_search_test.moc"
