/*
 * Connects the pipe protocol to the embedded browser view. When input is readable, the socket
 * notifier calls readInput. readInput feeds the bytes to the LineReader and hands each whole line
 * to handle, which turns "load" and "script" into browser calls. Page changes, navigations and
 * script results go back through send. The end of input, "quit" or a failed write all reach end,
 * which stops reading and quits the event loop.
 */
#include "browser_host/browser_host.h"

#include <errno.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include "modules/embedded_browser.h"

namespace orlenta {

BrowserHost::BrowserHost(QWidget& view, int input, int output)
    : view_(view),
      browser_(*qobject_cast<EmbeddedBrowser*>(&view)),
      input_(input),
      output_(output),
      inputReady_(input, QSocketNotifier::Read) {
  connect(&inputReady_, &QSocketNotifier::activated, this, &BrowserHost::readInput);
  // The view is a QWebEngineView; its signals are reached by name, so this
  // program does not link the engine.
  connect(&view, SIGNAL(titleChanged(QString)), this, SLOT(sendPage()));
  connect(&view, SIGNAL(urlChanged(QUrl)), this, SLOT(sendPage()));
  // The page line goes out before "navigated", so the program already holds the new address and
  // title when it learns that the navigation completed.
  browser_.setNavigationHandler([this](bool ok) {
    sendPage();
    send(browserpipe::line("navigated", {ok ? "1" : "0"}));
  });
}

void BrowserHost::announceWindow() { send(browserpipe::line("window", {QByteArray::number(quint64(view_.winId()))})); }

void BrowserHost::readInput() {
  char buffer[65536];
  const ssize_t count = ::read(input_, buffer, sizeof buffer);
  // Nothing could be read this time, but the input is still open; the notifier fires again when
  // bytes arrive.
  if (count < 0 && (errno == EINTR || errno == EAGAIN)) return;
  if (count <= 0) {  // the program has ended or let go of this host
    end();
    return;
  }
  reader_.append(QByteArray(buffer, count));
  QList<QByteArray> words;
  while (reader_.next(words)) handle(words);
}

void BrowserHost::handle(const QList<QByteArray>& words) {
  // Splitting any line gives at least one word, so first() has one. An unknown name, or a known
  // one with the wrong count of words, is ignored.
  const QByteArray& name = words.first();
  if (name == "load" && words.size() == 2) {
    browser_.load(QUrl(browserpipe::text(words[1])));
  } else if (name == "script" && words.size() == 3) {
    const QByteArray id = words[1];
    // The result may come after this host is gone; the QPointer then reads null and the answer is
    // dropped. The id goes back unchanged, so the program can match the answer to its request.
    browser_.runScript(browserpipe::text(words[2]), [self = QPointer<BrowserHost>(this), id](const QVariant& result) {
      if (!self) return;
      // A result that is no string (a number, nothing) is answered with the id alone.
      if (result.typeId() == QMetaType::QString)
        self->send(browserpipe::line("result", {id, browserpipe::word(result.toString())}));
      else self->send(browserpipe::line("result", {id}));
    });
  } else if (name == "quit") {
    end();
  }
}

void BrowserHost::sendPage() {
  send(browserpipe::line(
      "page", {browserpipe::word(browser_.url().toString(QUrl::FullyEncoded)), browserpipe::word(browser_.title())}));
}

void BrowserHost::send(const QByteArray& line) {
  qsizetype written = 0;
  while (written < line.size()) {
    // A write may take only part of the line; the loop goes on from where it stopped until every
    // byte is out.
    const ssize_t count = ::write(output_, line.constData() + written, line.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {  // nobody reads any more
      end();
      return;
    }
    written += count;
  }
}

void BrowserHost::end() {
  // quit() takes effect only once control returns to the event loop, so the notifier is switched
  // off here to keep readInput from running again meanwhile.
  inputReady_.setEnabled(false);
  QCoreApplication::quit();
}

}  // namespace orlenta
