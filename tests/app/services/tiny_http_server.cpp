/*
 * Serves fixed pages over HTTP/1.1 from a QTcpServer on the loopback address. addPage fills a
 * table from path to page bytes. Each accepted socket is read on readyRead until its header ends,
 * is answered once from that table, and is then closed. Everything runs on the owning thread's
 * event loop, and start must succeed before url gives a usable port.
 */
#include "tests/app/services/tiny_http_server.h"

#include <QTcpSocket>

namespace orlenta::test {

TinyHttpServer::TinyHttpServer() {
  connect(&server_, &QTcpServer::newConnection, this, [this] {
    // One newConnection signal can stand for several connections, so every pending one is drained;
    // each socket deletes itself once it disconnects.
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
    }
  });
}

TinyHttpServer::~TinyHttpServer() { server_.close(); }

bool TinyHttpServer::start() { return server_.listen(QHostAddress::LocalHost, 0); }

void TinyHttpServer::addPage(const QString& path, const QString& title, const QString& body) {
  pages_.insert(path, QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                                     "<title>%1</title></head><body><p>%2</p></body></html>")
                          .arg(title, body)
                          .toUtf8());
}

QUrl TinyHttpServer::url(const QString& path) const {
  return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
}

QUrl TinyHttpServer::refusedUrl(const QString& path) {
  QTcpServer probe;
  // Port 0 lets the system pick a free port; closing the probe frees it again, so nothing listens
  // there unless another process takes it meanwhile.
  probe.listen(QHostAddress::LocalHost, 0);
  const quint16 port = probe.serverPort();
  probe.close();
  return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path));
}

void TinyHttpServer::serve(QTcpSocket* socket) {
  // Bytes from earlier readyRead calls are kept on the socket as a dynamic property, so a request
  // that arrives in pieces is joined before it is parsed.
  QByteArray request = socket->property("request").toByteArray() + socket->readAll();
  socket->setProperty("request", request);
  if (!request.contains("\r\n\r\n")) return;

  // Only the request line is parsed: for "GET /gg HTTP/1.1" the second word "/gg" is the key, a
  // query string stays part of that key, and headers are ignored.
  const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
  const QString path = words.size() >= 2 ? QString::fromLatin1(words[1]) : QString();
  const auto page = pages_.constFind(path);
  const bool found = page != pages_.constEnd();
  const QByteArray body = found ? *page : QByteArray("not found");
  socket->write((found ? QByteArray("HTTP/1.1 200 OK\r\n") : QByteArray("HTTP/1.1 404 Not Found\r\n")) +
                "Content-Type: " + (found ? "text/html; charset=utf-8" : "text/plain") + "\r\n" +
                "Content-Length: " + QByteArray::number(body.size()) + "\r\n" +
                "Cache-Control: no-store\r\nConnection: close\r\n\r\n" + body);
  // Together with Connection: close, this makes each socket carry exactly one request.
  socket->disconnectFromHost();
}

}  // namespace orlenta::test
