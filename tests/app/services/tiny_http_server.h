#pragma once
// A tiny HTTP server on 127.0.0.1 for the panel tests: serves small HTML
// pages with given titles on the test's own event loop; 404 for anything else.

#include <QHash>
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
  QUrl url(const QString& path) const;

  // A URL on 127.0.0.1 where nothing listens: connections are refused.
  static QUrl refusedUrl(const QString& path);

 private:
  void serve(class QTcpSocket* socket);

  QTcpServer server_;
  QHash<QString, QByteArray> pages_;
};

}  // namespace orlenta::test
