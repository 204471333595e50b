// The browser host program (orlenta-browser) driven over its pipe as the
// program drives it: it announces its window, loads a page and reports its
// address, title and the completed navigation in that order, answers scripts
// with their text (or with none), shrugs off lines it does not know, and
// ends, with its engine, when told to or when its input closes (as when the
// program dies).
#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>
#include <functional>

#include "browser_host/browser_pipe.h"
#include "tests/support/tiny_http_server.h"

namespace orlenta {
namespace {

using browserpipe::line;
using browserpipe::text;
using browserpipe::word;

constexpr int kEngineWaitMilliseconds = 60000;  // Chromium starts slowly on a busy machine
constexpr int kEndWaitMilliseconds = 20000;

class HostSession {
 public:
  HostSession() {
    QObject::connect(&process, &QProcess::readyReadStandardOutput, [this] {
      reader_.append(process.readAllStandardOutput());
      QList<QByteArray> words;
      while (reader_.next(words)) lines.append(words);
    });
    process.setProgram(QStringLiteral(ORLENTA_RUNTIME_DIR "/orlenta-browser"));
    process.start();
  }
  ~HostSession() {
    if (process.state() != QProcess::NotRunning) {
      process.kill();
      process.waitForFinished();
    }
  }

  void send(const QByteArray& bytes) { process.write(bytes); }

  // Waits for a line named `name` after the first `from` lines; its index, or -1.
  qsizetype waitFor(const QByteArray& name, qsizetype from = 0) {
    qsizetype found = -1;
    const bool seenOrEnded = QTest::qWaitFor(
        [&] {
          for (qsizetype i = from; i < lines.size() && found < 0; ++i)
            if (lines[i].first() == name) found = i;
          return found >= 0 || process.state() == QProcess::NotRunning;
        },
        kEngineWaitMilliseconds);
    return seenOrEnded ? found : -1;
  }

  QProcess process;
  QList<QList<QByteArray>> lines;

 private:
  browserpipe::LineReader reader_;
};

class BrowserHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.start());
    server.addPage(QStringLiteral("/gg"), QStringLiteral("广告"));
  }
  test::TinyHttpServer server;
};

TEST_F(BrowserHostTest, LoadsAPageAndReportsItsAddressTitleAndScripts) {
  HostSession host;
  const qsizetype window = host.waitFor("window");
  ASSERT_GE(window, 0) << "no window announced";
  EXPECT_NE(host.lines[window].value(1).toULongLong(), 0u);

  const QUrl page = server.url(QStringLiteral("/gg"));
  host.send(line("bogus", {"1"}) + line("script") + line("load", {word(page.toString())}));
  const qsizetype navigated = host.waitFor("navigated");
  ASSERT_GE(navigated, 0) << "no navigation completed";
  EXPECT_EQ(host.lines[navigated].value(1), "1");
  // The page as it was at the navigation's end comes just before it.
  ASSERT_GE(navigated, 1);
  const QList<QByteArray>& before = host.lines[navigated - 1];
  ASSERT_EQ(before.value(0), "page");
  EXPECT_EQ(text(before.value(1)), page.toString());
  EXPECT_EQ(text(before.value(2)), QStringLiteral("广告"));

  host.send(line("script", {"7", word(QStringLiteral("document.title"))}) +
            line("script", {"8", word(QStringLiteral("1 + 1"))}));
  const qsizetype first = host.waitFor("result", navigated);
  ASSERT_GE(first, 0);
  const qsizetype second = host.waitFor("result", first + 1);
  ASSERT_GE(second, 0);
  EXPECT_EQ(host.lines[first], (QList<QByteArray>{"result", "7", word(QStringLiteral("广告"))}));
  EXPECT_EQ(host.lines[second], (QList<QByteArray>{"result", "8"}));  // not a text
  EXPECT_EQ(host.process.state(), QProcess::Running);
}

// The page is the panel's contained page (the module's own): it cannot leave
// the web for a local file.
TEST_F(BrowserHostTest, KeepsThePanelsPageContained) {
  HostSession host;
  host.send(line("load", {word(server.url(QStringLiteral("/gg")).toString())}));
  const qsizetype navigated = host.waitFor("navigated");
  ASSERT_GE(navigated, 0);
  host.send(line("script", {"1", word(QStringLiteral("location.href = 'file:///etc/hostname'; 'asked'"))}));
  ASSERT_GE(host.waitFor("result", navigated), 0);
  QTest::qWait(500);  // time for a navigation that should not happen
  const qsizetype before = host.lines.size();
  host.send(line("script", {"2", word(QStringLiteral("location.protocol"))}));
  const qsizetype protocol = host.waitFor("result", before);
  ASSERT_GE(protocol, 0);
  EXPECT_EQ(host.lines[protocol], (QList<QByteArray>{"result", "2", word(QStringLiteral("http:"))}));
}

// Told to quit, or its input closed (the program let go of it or died).
TEST_F(BrowserHostTest, EndsWhenToldOrWhenItsInputCloses) {
  const std::function<void(HostSession&)> endings[] = {
      [](HostSession& host) { host.send(line("quit")); },
      [](HostSession& host) { host.process.closeWriteChannel(); },
  };
  for (const auto& end : endings) {
    HostSession host;
    host.send(line("load", {word(server.url(QStringLiteral("/gg")).toString())}));
    ASSERT_GE(host.waitFor("navigated"), 0);
    end(host);
    ASSERT_TRUE(host.process.waitForFinished(kEndWaitMilliseconds));
    EXPECT_EQ(host.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(host.process.exitCode(), 0);
  }
}

}  // namespace
}  // namespace orlenta
