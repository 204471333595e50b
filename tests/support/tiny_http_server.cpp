/*
 * Serves canned HTTP responses from a QTcpServer on the loopback address, on the event loop of the
 * thread that owns it. Pages registered by path are kept in pages_. Each connection's bytes are
 * gathered until the blank line that ends the headers. The request path is then logged in
 * requested_, and the matching response, or a 404, is written with Connection: close. Held pages
 * send their head at once and finish from a timer.
 */
#include "tests/support/tiny_http_server.h"

#include <QTcpSocket>
#include <QTimer>

namespace orlenta::test {

TinyHttpServer::TinyHttpServer() {
  connect(&server_, &QTcpServer::newConnection, this, [this] {
    // One newConnection signal may cover several connections, so all pending ones are taken; each
    // socket deletes itself after it disconnects.
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
    }
  });
}

TinyHttpServer::~TinyHttpServer() { server_.close(); }

// Port 0 lets the system pick a free port; url reads the chosen one back from serverPort.
bool TinyHttpServer::start() { return server_.listen(QHostAddress::LocalHost, 0); }

namespace {

QByteArray pageHead(const QString& title) {
  return QStringLiteral(
             "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
             "<title>%1</title></head><body>")
      .arg(title)
      .toUtf8();
}

}  // namespace

void TinyHttpServer::addPage(const QString& path, const QString& title, const QString& body) {
  pages_.insert(
      path, Response{"text/html; charset=utf-8", {}, pageHead(title) + "<p>" + body.toUtf8() + "</p></body></html>"});
}

void TinyHttpServer::addRaw(const QString& path, const QByteArray& contentType, const QByteArray& body,
                            const QByteArray& extraHeaders) {
  pages_.insert(path, Response{contentType, extraHeaders, body});
}

void TinyHttpServer::addHeldPage(const QString& path, const QString& title, const QString& body, int holdMilliseconds) {
  pages_.insert(path, Response{"text/html; charset=utf-8",
                               {},
                               pageHead(title) + body.toUtf8(),
                               "<p>end</p></body></html>",
                               holdMilliseconds});
}

QUrl TinyHttpServer::url(const QString& path) const {
  return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
}

QUrl TinyHttpServer::refusedUrl(const QString& path) {
  QTcpServer probe;
  // The port is bound only to learn a free number, then closed, so nothing listens there
  // afterwards.
  probe.listen(QHostAddress::LocalHost, 0);
  const quint16 port = probe.serverPort();
  probe.close();
  return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path));
}

void TinyHttpServer::serve(QTcpSocket* socket) {
  // Bytes from earlier readyRead calls are kept in a property on the socket, so each connection
  // has its own buffer.
  QByteArray request = socket->property("request").toByteArray() + socket->readAll();
  socket->setProperty("request", request);
  // The request waits until the header terminator arrives; any request body is not read.
  if (!request.contains("\r\n\r\n")) return;

  socket->setProperty("request", QByteArray());
  const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
  // From "GET /a HTTP/1.1" the second word "/a" is the path; a query string stays part of it, so
  // "/a?x" does not match "/a".
  const QString path = words.size() >= 2 ? QString::fromLatin1(words[1]) : QString();
  requested_.append(path);
  const auto page = pages_.constFind(path);
  const bool found = page != pages_.constEnd();
  const Response response = found ? *page : Response{"text/plain", {}, "not found"};
  const QByteArray whole = response.body + response.heldRest;
  // Content-Length counts the body and heldRest together, so the client keeps waiting for the held
  // part; for example, a held page's 24-byte rest is included in the count.
  socket->write((found ? QByteArray("HTTP/1.1 200 OK\r\n") : QByteArray("HTTP/1.1 404 Not Found\r\n")) +
                "Content-Type: " + response.contentType + "\r\n" + response.extraHeaders +
                "Content-Length: " + QByteArray::number(whole.size()) + "\r\n" +
                "Cache-Control: no-store\r\nConnection: close\r\n\r\n" + response.body);
  if (response.holdMilliseconds <= 0) {
    socket->write(response.heldRest);
    socket->disconnectFromHost();
    return;
  }
  // flush sends the head and the first part now. The timer's context is the socket, so the rest is
  // never written to a socket that has already been deleted.
  socket->flush();
  QTimer::singleShot(response.holdMilliseconds, socket, [socket, rest = response.heldRest] {
    socket->write(rest);
    socket->disconnectFromHost();
  });
}

}  // namespace orlenta::test
