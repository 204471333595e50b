// The embedded browser module, loaded by its path as the program loads it:
// it makes a web view under a given widget that loads pages, reports their
// titles and completed navigations and runs scripts; pages are composed in
// software; deleting the view ends its renderer process.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QQuickWindow>
#include <QTest>
#include <QWidget>
#include <memory>
#include <optional>

#include "modules/embedded_browser.h"
#include "tests/support/embedded_browser_module.h"
#include "tests/support/tiny_http_server.h"

namespace orlenta {
namespace {

constexpr int kLoadWaitMilliseconds = 60000;  // Chromium starts slowly on a busy machine

// The browser's helper processes below this one, at any depth (renderers
// are started by the engine's own helper processes, not by this one).
int helperProcesses() {
  QHash<qint64, qint64> parents;
  QHash<qint64, bool> helper;
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    bool number = false;
    const qint64 pid = entry.toLongLong(&number);
    if (!number) continue;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!stat.open(QIODevice::ReadOnly) || !cmdline.open(QIODevice::ReadOnly)) continue;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 2 || fields[0] == "Z") continue;
    parents[pid] = fields[1].toLongLong();
    helper[pid] = cmdline.readAll().split('\0').value(0).endsWith("QtWebEngineProcess");
  }
  int count = 0;
  for (auto it = parents.cbegin(); it != parents.cend(); ++it) {
    if (!helper.value(it.key())) continue;
    for (qint64 up = it.value(); up > 1; up = parents.value(up, 0))
      if (up == QCoreApplication::applicationPid()) {
        ++count;
        break;
      }
  }
  return count;
}

class EmbeddedBrowserModule : public ::testing::Test {
 protected:
  void SetUp() override {
    make = test::embeddedBrowserMaker();
    ASSERT_NE(make, nullptr) << "module " << kEmbeddedBrowserModule << " or its function";
    ASSERT_TRUE(server.start());
    server.addPage(QStringLiteral("/gg"), QStringLiteral("广告"), QStringLiteral("<p>ad</p>"));
    window.resize(480, 160);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  MakeEmbeddedBrowser make = nullptr;
  test::TinyHttpServer server;
  QWidget window;
};

TEST_F(EmbeddedBrowserModule, LoadsAPageReportsItAndRunsScripts) {
  QPointer<QWidget> view = make(&window);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->parentWidget(), &window);
  auto* browser = qobject_cast<EmbeddedBrowser*>(view.data());
  ASSERT_NE(browser, nullptr) << "the view is the browser";
  EXPECT_EQ(QQuickWindow::sceneGraphBackend(), QStringLiteral("software")) << "pages are composed in software";

  QList<bool> navigations;
  browser->setNavigationHandler([&](bool ok) { navigations.append(ok); });
  const QUrl page = server.url(QStringLiteral("/gg"));
  browser->load(page);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !navigations.isEmpty(); }, kLoadWaitMilliseconds));
  EXPECT_EQ(navigations, QList<bool>{true});
  EXPECT_EQ(browser->url(), page);
  EXPECT_EQ(browser->title(), QStringLiteral("广告"));

  std::optional<QVariant> result;
  browser->runScript(QStringLiteral("document.title + '|' + document.body.innerText"),
                     [&](const QVariant& value) { result = value; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
  EXPECT_EQ(result->toString(), QStringLiteral("广告|ad"));

  browser->load(test::TinyHttpServer::refusedUrl(QStringLiteral("/gg")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return navigations.size() == 2; }, kLoadWaitMilliseconds));
  EXPECT_FALSE(navigations.last()) << "a failed load is a completed navigation too";
}

TEST_F(EmbeddedBrowserModule, DeletingTheViewEndsItsRenderer) {
  QPointer<QWidget> view = make(&window);
  auto* browser = qobject_cast<EmbeddedBrowser*>(view.data());
  ASSERT_NE(browser, nullptr);
  // The engine itself (started by the first view) keeps helpers of its own.
  const int engineHelpers = helperProcesses();
  bool loaded = false;
  browser->setNavigationHandler([&](bool) { loaded = true; });
  browser->load(server.url(QStringLiteral("/gg")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return loaded; }, kLoadWaitMilliseconds));
  ASSERT_TRUE(QTest::qWaitFor([&] { return helperProcesses() > engineHelpers; }, 10000))
      << "the page has a renderer process";

  std::optional<QVariant> pending;
  browser->runScript(QStringLiteral("new Promise(() => {})"),  // never answers
                     [&](const QVariant& value) { pending = value; });
  delete view.data();
  EXPECT_TRUE(QTest::qWaitFor([&] { return helperProcesses() == engineHelpers; }, 20000))
      << "helper processes: " << helperProcesses() << ", the engine's own: " << engineHelpers;
  EXPECT_TRUE(QTest::qWaitFor([&] { return pending.has_value(); }, 5000))
      << "a script the page never answered is told so";
  EXPECT_FALSE(pending.value_or(QVariant(1)).isValid());
}

}  // namespace
}  // namespace orlenta
