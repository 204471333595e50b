#pragma once
// The browser host's side of the line protocol (browser_pipe.h): drives the
// embedded browser's view that the module made, as a top-level window of this
// process, by the program's requests on `input`, and tells the program about
// the view on `output`. The end of the input, or "quit", ends the event loop.

#include <QList>
#include <QObject>
#include <QSocketNotifier>

#include "browser_host/browser_pipe.h"

class QWidget;

namespace orlenta {

class EmbeddedBrowser;

class BrowserHost final : public QObject {
  Q_OBJECT

 public:
  // `view` is an EmbeddedBrowser (modules/embedded_browser.h) and must outlive
  // this object; `input` and `output` are open file descriptors.
  BrowserHost(QWidget& view, int input, int output);

  // Tells the program which native window shows the page.
  void announceWindow();

 private:
  void readInput();
  void handle(const QList<QByteArray>& words);
  Q_SLOT void sendPage();
  void send(const QByteArray& line);
  void end();

  QWidget& view_;
  EmbeddedBrowser& browser_;
  int input_;
  int output_;
  QSocketNotifier inputReady_;
  browserpipe::LineReader reader_;
};

}  // namespace orlenta
