// The advertisement panel's page is contained: whatever a page served at the
// advertisement address does, no dialog, window, permission, download or
// desktop hand-over reaches the user. Pages come from a local server.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QWidget>

#include "tests/support/embedded_browser_module.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/tiny_http_server.h"
#include "ui/main/advertisement_view.h"

namespace orlenta {
namespace {

// The page of the panel's started browser (the module's web view).
QWebEnginePage* pageOf(const AdvertisementView& view) {
  // Searches all descendants of the view for the first web view, so this gives nullptr until the
  // panel has started its browser; every test here starts it in SetUp first.
  auto* browser = view.findChild<QWebEngineView*>();
  return browser ? browser->page() : nullptr;
}

constexpr int kLoadWaitMilliseconds = 60000;  // Chromium starts slowly on a busy machine

// Records every URL the desktop would be asked to open for a scheme.
class DesktopRecorder : public QObject {
  Q_OBJECT

 public:
  // The URL strings the desktop was asked to open, in the order asked; the navigation test expects
  // this to stay empty.
  QStringList opened;

 public slots:
  // A slot, because QDesktopServices::setUrlHandler is given the name "open" and calls it by that
  // name.
  void open(const QUrl& url) { opened << url.toString(); }
};

// Watches for any dialog or new window of the program; closes what it finds.
class WindowWatch {
 public:
  // Every window already open when the watch is made counts as known, so only later windows are
  // recorded. The 5 ms timer only fires while a test runs the event loop, as qWaitFor and qWait
  // do.
  WindowWatch() {
    for (QWidget* window : QApplication::topLevelWidgets()) known_.append(window);
    QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
    timer_.start(5);
  }
  // One entry per new window: its class name, a space, then its title.
  QStringList seen;  // class names of what appeared

  void look() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      // A hidden window is skipped and not yet made known, so it is still caught on a later look
      // once it is shown; known_ keeps a window from being counted twice.
      if (!window->isVisible() || known_.contains(window)) continue;
      known_.append(window);
      seen << QString::fromLatin1(window->metaObject()->className()) + " " + window->windowTitle();
      // A dialog is rejected so that a modal one ends as cancelled; any other window is closed.
      if (auto* dialog = qobject_cast<QDialog*>(window)) dialog->reject();
      else window->close();
    }
  }

 private:
  // QPointer turns to null when a window is deleted, so the list never holds a dangling pointer.
  QList<QPointer<QWidget>> known_;
  QTimer timer_;
};

// Before each test the panel is laid out as in the main window, its browser is started and its
// page is drawn, so every page script runs in a shown browser.
class ContainedPage : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.start());
    panel.resize(460, 80);
    view = new AdvertisementView(&panel);
    view->setGeometry(-2, -2, 500, 95);
    panel.show();
    view->start(test::embeddedBrowserMaker());
    view->showPage();  // drawn, as a judged advertisement is
  }

  // Serves `script` in a page at `path` and loads it; the page sets its title
  // to "done:" + its findings; returns the findings.
  QString findingsOf(const QString& path, const QString& script) {
    // The title "广告" makes the page an advertisement, and the script in the body runs as the page
    // loads.
    server.addPage(path, QStringLiteral("广告"), QStringLiteral("<script>%1</script>").arg(script));
    view->load(server.url(path));
    QString title;
    // Polls the title because the script reports only by setting it. mid(5) drops the 5 characters
    // of "done:"; on a timeout the last title seen goes into the result so that the failure shows
    // it.
    const bool done = QTest::qWaitFor(
        [&] {
          title = pageOf(*view)->title();
          return title.startsWith(QStringLiteral("done:"));
        },
        kLoadWaitMilliseconds);
    return done ? title.mid(5) : QStringLiteral("(no findings, title %1)").arg(title);
  }

  bool loadAndWait(const QUrl& url) {
    // The spy exists before the load, so a completion that comes quickly is not missed; the first
    // completion counts, whether it succeeded or not.
    QSignalSpy finished(view, &AdvertisementView::navigationComplete);
    view->load(url);
    return finished.wait(kLoadWaitMilliseconds);
  }

  test::TinyHttpServer server;
  QWidget panel;
  AdvertisementView* view = nullptr;
  WindowWatch watch;
};

TEST_F(ContainedPage, JavaScriptDialogsNeverReachTheUser) {
  // Fifty alerts in a row: if any became a dialog, the script would stall and the watch would
  // record it. String(null) gives "null", so "false,null" means confirm and prompt both came back
  // as cancelled.
  EXPECT_EQ(
      findingsOf(QStringLiteral("/dialogs"), QStringLiteral("var r=[];for(var i=0;i<50;i++)alert(i);"
                                                            "r.push(confirm('c'));r.push(String(prompt('p','d')));"
                                                            "document.title='done:'+r.join(',');")),
      QStringLiteral("false,null"))
      << "alert returns, confirm and prompt answer as cancelled";
  EXPECT_EQ(watch.seen, QStringList{});
}

// Leaving a page that asks "leave this page?" (it has had a click, so
// Chromium would ask) goes ahead without a question.
TEST_F(ContainedPage, LeavingAPageNeedsNoAnswer) {
  server.addPage(QStringLiteral("/other"), QStringLiteral("别的页面"));
  EXPECT_EQ(findingsOf(QStringLiteral("/stay"), QStringLiteral("window.onbeforeunload=function(e){e.preventDefault();"
                                                               "e.returnValue='stay';return 'stay';};"
                                                               "document.addEventListener('mousedown',function(){"
                                                               "document.title='clicked';});"
                                                               "document.title='done:armed';")),
            QStringLiteral("armed"));
  // Clicks go to the last visible descendant that takes focus, or to the first descendant when
  // none does; that widget is expected to receive the page's input.
  QWidget* surface = view->findChild<QWidget*>(QString(), Qt::FindChildrenRecursively);
  for (QWidget* child : view->findChildren<QWidget*>())
    if (child->isVisible() && child->focusPolicy() != Qt::NoFocus) surface = child;
  ASSERT_NE(surface, nullptr);
  // The click is repeated every 100 ms until the page's mousedown handler renames it, because the
  // page may not take input at first.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::qWait(100);
        return pageOf(*view)->title() == QStringLiteral("clicked");
      },
      kLoadWaitMilliseconds))
      << "the page has had a click, so Chromium asks before it is left";
  // The navigation has to complete with no question asked; a leave prompt would have appeared in
  // watch.seen.
  ASSERT_TRUE(loadAndWait(server.url(QStringLiteral("/other"))));
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return view->url() == server.url(QStringLiteral("/other")); }, kLoadWaitMilliseconds));
  EXPECT_EQ(watch.seen, QStringList{});
}

// window.open gives at most a window that is closed at once.
TEST_F(ContainedPage, NoNewWindows) {
  const int windowsBefore = QApplication::topLevelWidgets().size();
  // Each window counts as contained if window.open gave null or a window that is already closed.
  // The 500 ms timeout gives a window that was opened time to be closed before the result is read.
  EXPECT_EQ(
      findingsOf(QStringLiteral("/open"), QStringLiteral("var w=window.open('/other');"
                                                         "var v=window.open('about:blank','_blank','popup');"
                                                         "setTimeout(function(){document.title='done:'+"
                                                         "(w===null||w.closed)+','+(v===null||v.closed);},500);")),
      QStringLiteral("true,true"));
  QTest::qWait(300);
  // No top-level widget is left behind by the page's attempts to open windows.
  EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
  EXPECT_EQ(watch.seen, QStringList{});
}

TEST_F(ContainedPage, EveryPermissionRequestIsDeniedAtOnce) {
  // note() stores each result and sets the title only once all five keys have one. Geolocation
  // error code 1 is the standard permission-denied code.
  EXPECT_EQ(findingsOf(QStringLiteral("/permissions"),
                       QStringLiteral("var out={};var keys=['geo','notify','audio','video','clipboard'];"
                                      "function note(k,v){out[k]=v;if(keys.every(function(x){return x in out;}))"
                                      "document.title='done:'+keys.map(function(x){return x+'='+out[x];}).join(',');}"
                                      "navigator.geolocation.getCurrentPosition(function(){note('geo','granted');},"
                                      "function(e){note('geo',e.code==1?'denied':'error '+e.code);});"
                                      "Notification.requestPermission().then(function(p){note('notify',p);});"
                                      "navigator.mediaDevices.getUserMedia({audio:true}).then("
                                      "function(){note('audio','granted');},function(e){note('audio','refused');});"
                                      "navigator.mediaDevices.getUserMedia({video:true}).then("
                                      "function(){note('video','granted');},function(e){note('video','refused');});"
                                      "navigator.clipboard.readText().then(function(){note('clipboard','granted');},"
                                      "function(){note('clipboard','refused');});")),
            QStringLiteral("geo=denied,notify=denied,audio=refused,video=refused,clipboard=refused"));
  EXPECT_EQ(watch.seen, QStringList{});
}

TEST_F(ContainedPage, DownloadsAreRefused) {
  test::TemporaryDirectory downloads;
  // The download path points at an empty temporary directory, so any file that does get saved
  // shows up in the emptiness check below.
  QWebEngineProfile* profile = pageOf(*view)->profile();
  profile->setDownloadPath(QString::fromStdString(downloads.path().string()));
  // QPointer, because a refused request may be deleted before the check runs.
  QList<QPointer<QWebEngineDownloadRequest>> requests;
  QObject::connect(profile, &QWebEngineProfile::downloadRequested, &panel,
                   [&](QWebEngineDownloadRequest* request) { requests.append(request); });
  // The attachment header makes the browser treat the response as a download instead of showing
  // it.
  server.addRaw(QStringLiteral("/file.bin"), "application/octet-stream", QByteArray(4096, 'x'),
                "Content-Disposition: attachment; filename=\"file.bin\"\r\n");
  server.addPage(QStringLiteral("/after"), QStringLiteral("之后"));
  EXPECT_EQ(
      findingsOf(QStringLiteral("/download"), QStringLiteral("location.href='/file.bin';document.title='done:asked';")),
      QStringLiteral("asked"));
  // The server has to see the request for the file, so the download really was attempted and the
  // later checks are not trivially met.
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.requested().contains("/file.bin"); }, kLoadWaitMilliseconds));
  ASSERT_TRUE(loadAndWait(server.url(QStringLiteral("/after"))));
  QTest::qWait(500);
  // A request that has already been deleted is skipped; any request that still exists must not
  // have completed.
  for (const auto& request : requests) {
    if (request) {
      EXPECT_NE(request->state(), QWebEngineDownloadRequest::DownloadCompleted);
    }
  }
  EXPECT_TRUE(
      QDir(QString::fromStdString(downloads.path().string())).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
  EXPECT_EQ(watch.seen, QStringList{});
}

// Only http and https pages open in the panel (not even about:blank once a
// page has loaded); nothing is handed to the desktop, whether the page or the
// program asks.
TEST_F(ContainedPage, NavigationGoesToHttpAndHttpsOnly) {
  DesktopRecorder desktop;
  // With a handler on each of these schemes, any hand-over to the desktop is recorded by the
  // recorder instead of reaching the user.
  const QStringList schemes{"mailto", "tel", "orlenta-test", "file", "ftp", "data"};
  for (const QString& scheme : schemes) QDesktopServices::setUrlHandler(scheme, &desktop, "open");
  server.addPage(QStringLiteral("/start"), QStringLiteral("广告"));
  server.addPage(QStringLiteral("/next"), QStringLiteral("下一页"));
  ASSERT_TRUE(loadAndWait(server.url(QStringLiteral("/start"))));

  const QStringList refused{
      "mailto:someone@orlenta.example",     "tel:+861012345678", "orlenta-test:open", "file:///etc/hostname",
      "data:text/html,<title>data</title>", "about:blank"};
  // Each target is tried twice, once by the page's script and once by the program's own load; both
  // times the view must stay on /start.
  for (const QString& target : refused) {
    SCOPED_TRACE(target.toStdString());
    pageOf(*view)->runJavaScript(QStringLiteral("location.href='%1';").arg(target));
    QTest::qWait(300);
    view->load(QUrl(target));
    QTest::qWait(300);
    EXPECT_EQ(view->url(), server.url(QStringLiteral("/start")));
  }
  // The title is still the start page's, so no data or about:blank page has replaced it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return pageOf(*view)->title() == QStringLiteral("广告"); }, kLoadWaitMilliseconds))
      << "the panel shows the page";
  // A script navigation to http still works, so the refusals above depend on the scheme, not on
  // how the navigation was started.
  pageOf(*view)->runJavaScript(
      QStringLiteral("location.href='%1';").arg(server.url(QStringLiteral("/next")).toString()));
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return pageOf(*view)->title() == QStringLiteral("下一页"); }, kLoadWaitMilliseconds))
      << "an http link still opens";
  QTest::qWait(300);
  EXPECT_EQ(desktop.opened, QStringList{});
  // Each handler is removed here because it points at the recorder, which is destroyed when this
  // test ends.
  for (const QString& scheme : schemes) QDesktopServices::unsetUrlHandler(scheme);
  EXPECT_EQ(watch.seen, QStringList{});
}

}  // namespace
}  // namespace orlenta

#include "contained_page_test.moc"
