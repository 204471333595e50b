#pragma once
// A tiny HTTP server on 127.0.0.1 for the panel tests: serves small HTML
// pages with given titles on the test's own event loop; 404 for anything else.

#include <QHash>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

namespace orlenta::test {

class TinyHttpServer : public QObject {
  Q_OBJECT

 public:
  TinyHttpServer();
  ~TinyHttpServer() override;

  bool start();  // an ephemeral port on 127.0.0.1
  // Serves at `path` a page whose <title> is `title`, with `body` as its text.
  void addPage(const QString& path, const QString& title, const QString& body = QStringLiteral("x"));
  // Serves at `path` raw bytes with the given content type and extra header
  // lines (each ending in \r\n).
  void addRaw(const QString& path, const QByteArray& contentType, const QByteArray& body,
              const QByteArray& extraHeaders = {});
  // Serves at `path` a page whose head and the start of whose body (`body`)
  // come at once, while the rest of it follows only after `holdMilliseconds`:
  // the page's load lasts that long.
  void addHeldPage(const QString& path, const QString& title, const QString& body, int holdMilliseconds);
  QUrl url(const QString& path) const;
  // Paths asked for so far, in order.
  const QStringList& requested() const { return requested_; }

  // A URL on 127.0.0.1 where nothing listens: connections are refused.
  static QUrl refusedUrl(const QString& path);

 private:
  void serve(class QTcpSocket* socket);

  QTcpServer server_;
  struct Response {
    QByteArray contentType;
    QByteArray extraHeaders;
    QByteArray body;
    QByteArray heldRest = {};  // with a hold: sent after holdMilliseconds
    int holdMilliseconds = 0;
  };
  QHash<QString, Response> pages_;
  QStringList requested_;
};

}  // namespace orlenta::test
