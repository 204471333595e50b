// The advertisement panel on a real Qt WebEngine browser, with pages from a
// local server: the first completed navigation decides, by the title "广告".
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <ostream>
#include <vector>

#include "app/advertisement_decision.h"
#include "app/document_access.h"
#include "app/program_startup_services.h"
#include "app/program_state.h"
#include "modules/embedded_browser.h"
#include "tests/support/embedded_browser_module.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/tiny_http_server.h"
#include "ui/main/advertisement_view.h"

namespace orlenta {
namespace {

constexpr int kLoadWaitMilliseconds = 60000;  // generous: Chromium starts slowly on a busy machine

const QString kAdvertisementTitle = QStringLiteral("广告");

// The panel's started browser; nullptr before the start and after release.
EmbeddedBrowser* browserOf(const AdvertisementView& view) { return qobject_cast<EmbeddedBrowser*>(view.browserView()); }

class AdvertisementPanelFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(directory.isValid());
    ASSERT_TRUE(server.start());
    server.addPage(QStringLiteral("/gg"), kAdvertisementTitle, QStringLiteral("今日广告"));
    server.addPage(QStringLiteral("/longer"), QStringLiteral("广告牌"));
    server.addPage(QStringLiteral("/blank"), kAdvertisementTitle + QChar(0x00A0));
    server.addPage(QStringLiteral("/other"), QStringLiteral("别的页面"));
    server.addPage(QStringLiteral("/untitled"), QString());
    // The panel 外形框1 with the view 超文本浏览框1 inside, as in the main
    // window, on the window's white ground.
    panel.resize(460, 80);
    QPalette white = panel.palette();
    white.setColor(QPalette::Window, Qt::white);
    panel.setPalette(white);
    panel.setAutoFillBackground(true);
    view = new AdvertisementView(&panel);
    view->setGeometry(-2, -2, 500, 95);
    panel.show();
  }

  // The created step's part: update.ini, counter 1, then the workers.
  void startServicesWith(const QUrl& advertisementUrl,
                         const std::string& browserModule = test::embeddedBrowserModulePath()) {
    services = std::make_unique<ProgramStartupServices>(directory.path(), state, *view, advertisementUrl,
                                                        "http://u.example/update/", browserModule);
    services->setAdvertisementDecidedObserver([this](bool visible) { decisions.push_back(visible); });
    services->writeUpdateSettings();
    state.browserEventCounter = 1;
    services->startWorkers();
  }

  bool waitForNotifications(int counter) {
    return QTest::qWaitFor([&] { return state.browserEventCounter >= counter; }, kLoadWaitMilliseconds);
  }

  bool waitForDecision() {
    return QTest::qWaitFor([&] { return !decisions.empty(); }, kLoadWaitMilliseconds);
  }

  // Navigates as a user following a link would and waits until it completed
  // (the panel is started first if it is not yet).
  bool browseTo(const QUrl& url) {
    view->start(test::embeddedBrowserMaker());
    QSignalSpy finished(view, &AdvertisementView::navigationComplete);
    view->load(url);
    return QTest::qWaitFor(
        [&] {
          for (const QList<QVariant>& arguments : finished)
            if (arguments.value(0).toBool() && view->url() == url) return true;
          return false;
        },
        kLoadWaitMilliseconds);
  }

  ProgramState state;
  test::TemporaryDirectory directory;  // the program directory: no update.exe in it
  test::TinyHttpServer server;
  QWidget panel;
  AdvertisementView* view = nullptr;
  std::unique_ptr<ProgramStartupServices> services;
  std::vector<bool> decisions;  // what the panel decided, in order
};

struct FirstPage {
  const char* what;
  const char* path;  // served page, or nullptr for a refused connection
  bool staysVisible;
  const char* laterPath;  // a page the user opens afterwards
};

void PrintTo(const FirstPage& page, std::ostream* out) { *out << page.what; }

class FirstNavigation : public AdvertisementPanelFixture, public ::testing::WithParamInterface<FirstPage> {};

TEST_P(FirstNavigation, DecidesVisibilityOnceForTheWholeRun) {
  const FirstPage& page = GetParam();
  const QUrl url =
      page.path ? server.url(QString::fromLatin1(page.path)) : test::TinyHttpServer::refusedUrl(QStringLiteral("/gg"));
  startServicesWith(url);
  // Start-up does not wait for the page: nothing has happened yet.
  EXPECT_EQ(state.browserEventCounter, 1);
  EXPECT_FALSE(view->isHidden());
  EXPECT_TRUE(test::fileExists(directory.file("update.ini")));

  ASSERT_TRUE(waitForNotifications(2)) << page.what;
  ASSERT_TRUE(waitForDecision()) << page.what;
  EXPECT_EQ(decisions, std::vector<bool>{page.staysVisible}) << page.what;
  EXPECT_EQ(view->isHidden(), !page.staysVisible) << page.what;
  EXPECT_EQ(view->isPageShown(), page.staysVisible) << page.what;
  EXPECT_TRUE(panel.isVisible());

  const QUrl later = server.url(QString::fromLatin1(page.laterPath));
  if (page.staysVisible) {
    ASSERT_TRUE(browseTo(later));
    EXPECT_GE(state.browserEventCounter, 3);
  } else {
    // Hidden for the rest of the run: the browser, its page and profile are
    // let go (with them the page's helper process), and nothing loads again.
    EXPECT_TRUE(view->isReleased());
    EXPECT_EQ(view->browserView(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->findChildren<QWidget*>().isEmpty(); }, 5000))
        << "the browser's view is deleted";
    view->start(test::embeddedBrowserMaker());
    view->load(later);
    QTest::qWait(500);
    EXPECT_FALSE(view->isStarted()) << "a released panel does not start again";
    EXPECT_EQ(state.browserEventCounter, 2);
  }
  EXPECT_EQ(view->isHidden(), !page.staysVisible) << "later navigations change nothing";
  EXPECT_EQ(view->isPageShown(), page.staysVisible);
  EXPECT_EQ(decisions.size(), 1u) << "decided once";
}

INSTANTIATE_TEST_SUITE_P(Pages, FirstNavigation,
                         ::testing::Values(FirstPage{"the advertisement title", "/gg", true, "/other"},
                                           FirstPage{"longer title", "/longer", false, "/gg"},
                                           FirstPage{"title with a trailing no-break space", "/blank", false, "/gg"},
                                           FirstPage{"page without a title", "/untitled", false, "/gg"},
                                           FirstPage{"refused connection", nullptr, false, "/gg"}));

// The title test starts inside loadFinished: the new page's title must be
// there. The title the browser reports is trimmed, U+00A0 included.
TEST_F(AdvertisementPanelFixture, TitleIsTheNewPagesWhenLoadFinishes) {
  QStringList titlesAtFinish;
  QObject::connect(view, &AdvertisementView::navigationComplete, view, [&](bool) {
    DocumentAccess document;
    document.attach(view);
    titlesAtFinish << document.readProperty(QStringLiteral("title"));
  });
  ASSERT_TRUE(browseTo(server.url(QStringLiteral("/longer"))));
  ASSERT_TRUE(browseTo(server.url(QStringLiteral("/gg"))));
  ASSERT_TRUE(browseTo(server.url(QStringLiteral("/other"))));
  ASSERT_TRUE(browseTo(server.url(QStringLiteral("/blank"))));
  EXPECT_EQ(titlesAtFinish, (QStringList{QStringLiteral("广告牌"), kAdvertisementTitle, QStringLiteral("别的页面"),
                                         kAdvertisementTitle}));
}

// The document's own title, read by script, keeps blanks at its ends; the
// title test goes by it, also when started inside loadFinished.
TEST_F(AdvertisementPanelFixture, TitleTestGoesByTheDocumentsUntrimmedTitle) {
  std::vector<bool> outcomes;
  QObject::connect(view, &AdvertisementView::navigationComplete, view,
                   [&](bool) { testAdvertisementTitle(*view, [&](bool matches) { outcomes.push_back(matches); }); });
  ASSERT_TRUE(browseTo(server.url(QStringLiteral("/blank"))));
  ASSERT_TRUE(QTest::qWaitFor([&] { return outcomes.size() == 1; }, kLoadWaitMilliseconds));
  ASSERT_TRUE(browseTo(server.url(QStringLiteral("/gg"))));
  ASSERT_TRUE(QTest::qWaitFor([&] { return outcomes.size() == 2; }, kLoadWaitMilliseconds));
  EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));

  DocumentAccess document;
  ASSERT_TRUE(document.attach(view));
  ASSERT_TRUE(browseTo(server.url(QStringLiteral("/blank"))));
  QString title = QStringLiteral("unread");
  document.readPropertyLater(QStringLiteral("title"), view, [&](const QString& text) { title = text; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return title != QStringLiteral("unread"); }, kLoadWaitMilliseconds));
  EXPECT_EQ(title, kAdvertisementTitle + QChar(0x00A0));
}

TEST_F(AdvertisementPanelFixture, SecondNotificationForTheSamePageChangesNothing) {
  startServicesWith(server.url(QStringLiteral("/longer")));
  ASSERT_TRUE(waitForNotifications(2));
  ASSERT_TRUE(waitForDecision());
  ASSERT_TRUE(view->isHidden());
  emit view->navigationComplete(true);  // as a frame of the same page would report
  EXPECT_EQ(state.browserEventCounter, 3);
  QCoreApplication::processEvents();
  EXPECT_TRUE(view->isHidden());
  EXPECT_EQ(decisions.size(), 1u);
}

// The panel starts its browser once its window has shown a frame: the
// worker's request waits for that, the white ground stays until the page is
// judged, then the panel decides as always.
TEST_F(AdvertisementPanelFixture, RequestWaitsForThePanelToStartAfterTheFirstFrame) {
  panel.hide();
  startServicesWith(server.url(QStringLiteral("/gg")));
  QTest::qWait(300);
  EXPECT_FALSE(view->isStarted()) << "no frame of the window yet";
  EXPECT_EQ(view->browserView(), nullptr);
  EXPECT_EQ(state.browserEventCounter, 1) << "nothing loaded before the start";
  EXPECT_FALSE(view->isHidden());

  panel.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return view->isStarted(); }, kLoadWaitMilliseconds));
  ASSERT_TRUE(waitForNotifications(2));
  ASSERT_TRUE(waitForDecision());
  EXPECT_EQ(decisions, std::vector<bool>{true});
  EXPECT_EQ(view->url(), server.url(QStringLiteral("/gg")));
  EXPECT_FALSE(view->isHidden());
  EXPECT_TRUE(view->isPageShown());
}

// The reachability module beside the browser module asks first, and a
// refused address never starts the browser; without that module the browser
// starts and its failed navigation decides, as before there was a check.
class RefusedAddress : public AdvertisementPanelFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(RefusedAddress, StartsTheBrowserOnlyWithoutTheReachabilityModule) {
  const bool reachabilityModuleBeside = GetParam();
  std::string module = test::embeddedBrowserModulePath();
  if (!reachabilityModuleBeside) {
    // The browser module alone, in a directory of its own.
    const std::filesystem::path alone = directory.path() / "alone";
    std::filesystem::create_directories(alone);
    std::filesystem::copy_file(module, alone / kEmbeddedBrowserModule);
    module = (alone / kEmbeddedBrowserModule).string();
  }
  startServicesWith(test::TinyHttpServer::refusedUrl(QStringLiteral("/gg")), module);
  bool started = false;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        started = started || view->isStarted();
        return !decisions.empty();
      },
      kLoadWaitMilliseconds));
  EXPECT_EQ(decisions, std::vector<bool>{false});
  EXPECT_TRUE(view->isHidden());
  EXPECT_EQ(started, !reachabilityModuleBeside);
}

INSTANTIATE_TEST_SUITE_P(Modules, RefusedAddress, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "ReachabilityModuleBeside" : "BrowserModuleAlone";
                         });

TEST_F(AdvertisementPanelFixture, NoStartOnceTheProgramIsEnding) {
  startServicesWith(server.url(QStringLiteral("/gg")));
  state.handlers.beginEnding();
  QTest::qWait(500);
  EXPECT_FALSE(view->isStarted());
}

// The colour the panel shows at its centre, as the window draws it.
QColor shownAtCentre(QWidget& panel, AdvertisementView& view) {
  const QImage image = panel.grab().toImage();
  return image.pixelColor(view.geometry().center());
}

// Until the title test has found the advertisement, the panel shows its white
// ground only: a page with another title is never drawn, not even while its
// load is held open for seconds; the advertisement is drawn once judged.
TEST_F(AdvertisementPanelFixture, OnlyTheJudgedAdvertisementIsEverDrawn) {
  const QColor colour(0xc0, 0x20, 0x40);
  const QString colouredBody =
      QStringLiteral("<div style=\"position:fixed;inset:0;background:%1\"></div>").arg(colour.name());
  server.addHeldPage(QStringLiteral("/held-other"), QStringLiteral("别的页面"), colouredBody, 3000);
  server.addHeldPage(QStringLiteral("/held-ad"), kAdvertisementTitle, colouredBody, 3000);

  struct Case {
    const char* path;
    bool advertisement;
  };
  for (const Case& c : {Case{"/held-other", false}, Case{"/held-ad", true}}) {
    SCOPED_TRACE(c.path);
    decisions.clear();
    services.reset();
    state.browserEventCounter = 0;
    delete view;
    view = new AdvertisementView(&panel);
    view->setGeometry(-2, -2, 500, 95);
    view->show();
    QList<QColor> shownBeforeTheDecision;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
      if (decisions.empty()) shownBeforeTheDecision.append(shownAtCentre(panel, *view));
    });
    sampler.start(20);
    startServicesWith(server.url(QString::fromLatin1(c.path)));
    ASSERT_TRUE(waitForDecision());
    sampler.stop();
    EXPECT_EQ(decisions, std::vector<bool>{c.advertisement});
    ASSERT_GT(shownBeforeTheDecision.size(), 50) << "sampled through the held load";
    for (const QColor& shown : shownBeforeTheDecision) ASSERT_EQ(shown, QColor(Qt::white));
    if (c.advertisement) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return shownAtCentre(panel, *view) == colour; }, kLoadWaitMilliseconds))
          << "the advertisement is drawn once judged";
    } else {
      EXPECT_TRUE(view->isHidden());
      EXPECT_EQ(shownAtCentre(panel, *view), QColor(Qt::white));
    }
  }
}

TEST_F(AdvertisementPanelFixture, DocumentAccessReadsTheShownDocument) {
  ASSERT_TRUE(browseTo(server.url(QStringLiteral("/gg"))));

  DocumentAccess document;
  EXPECT_TRUE(document.attach(&panel)) << "the view is found below the panel";
  EXPECT_EQ(document.readProperty(QStringLiteral("title")), kAdvertisementTitle);
  EXPECT_EQ(document.readProperty(QStringLiteral("innerText")), QStringLiteral("今日广告"));
  EXPECT_TRUE(document.readProperty(QStringLiteral("outerHTML")).contains(QStringLiteral("<title>广告</title>")));
  EXPECT_EQ(document.readProperty(QStringLiteral("URL")), server.url(QStringLiteral("/gg")).toString());
  EXPECT_EQ(document.readProperty(QStringLiteral("noSuchProperty")), QString());

  const std::unique_ptr<DocumentAccess> copy = document.clone();
  EXPECT_EQ(copy->readProperty(QStringLiteral("title")), kAdvertisementTitle);

  DocumentAccess empty;
  EXPECT_FALSE(empty.attach(nullptr));
  AdvertisementView unstarted;
  EXPECT_FALSE(empty.attach(&unstarted)) << "no browser before the start";
  QWidget noView;
  EXPECT_FALSE(empty.attach(&noView));
  EXPECT_EQ(empty.readProperty(QStringLiteral("title")), QString());
  EXPECT_EQ(empty.readProperty(QStringLiteral("innerText")), QString());
}

TEST_F(AdvertisementPanelFixture, ScriptReadGivesUpOnABusyPageAndSurvivesTheLateAnswer) {
  ASSERT_TRUE(browseTo(server.url(QStringLiteral("/gg"))));
  DocumentAccess document;
  ASSERT_TRUE(document.attach(view));

  // Keep the page's thread busy for longer than the read may wait.
  browserOf(*view)->runScript(QStringLiteral("(function(){var t=Date.now();while(Date.now()-t<5000){}})()"),
                              [](const QVariant&) {});
  EXPECT_EQ(document.readProperty(QStringLiteral("innerText")), QString());
  // The read that does not wait gives up the same way, with one answer only.
  QStringList laterAnswers;
  document.readPropertyLater(QStringLiteral("title"), view, [&](const QString& text) { laterAnswers << text; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return !laterAnswers.isEmpty(); }, kLoadWaitMilliseconds));
  EXPECT_EQ(laterAnswers, QStringList{QString()});

  // The late answer of the abandoned read arrives before this one.
  bool answered = false;
  browserOf(*view)->runScript(QStringLiteral("1"), [&](const QVariant&) { answered = true; });
  EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, kLoadWaitMilliseconds));
  EXPECT_EQ(document.readProperty(QStringLiteral("innerText")), QStringLiteral("今日广告"));
  EXPECT_EQ(laterAnswers, QStringList{QString()}) << "the late answer is not delivered again";
}

}  // namespace
}  // namespace orlenta
