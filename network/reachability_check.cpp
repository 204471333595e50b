#include "modules/reachability_module.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <memory>

namespace orlenta {
namespace {

// Failures that mean no server answered.
bool meansUnreachable(QNetworkReply::NetworkError error) {
  switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:  // our own wait ran out
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:  // no route, network down
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError: return true;
    default: return false;
  }
}

bool serverAnswered(const QNetworkReply& reply) {
  return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
}

// One check: the manager, its reply and the wait, deleted together once the
// answer has been given. Owned by the context, so a context that goes takes
// the check (and its connection) with it.
class ReachabilityCheck final : public QObject {
 public:
  ReachabilityCheck(QObject& context, std::function<void(bool)> done)
      : QObject(&context), manager_(new QNetworkAccessManager(this)), done_(std::move(done)) {}

  void start(const QUrl& url, std::chrono::milliseconds wait) {
    QNetworkRequest request(url);
    // Any answer of the server itself counts; where it points is the browser's business.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply* reply = manager_->get(request);
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
      if (serverAnswered(*reply)) finish(true);
    });
    connect(reply, &QNetworkReply::finished, this,
            [this, reply] { finish(serverAnswered(*reply) || !meansUnreachable(reply->error())); });
    QTimer::singleShot(wait, this, [this] { finish(false); });
  }

 private:
  void finish(bool reachable) {
    if (!done_) return;
    const auto done = std::move(done_);
    done_ = nullptr;
    // The manager, its reply and its connection go with this object, later:
    // this may run inside one of the reply's own signals.
    deleteLater();
    done(reachable);
  }

  QNetworkAccessManager* manager_;
  std::function<void(bool)> done_;
};

}  // namespace
}  // namespace orlenta

extern "C" Q_DECL_EXPORT void orlenta_check_reachable(const QUrl& url, QObject& context, qint64 waitMilliseconds,
                                                      std::function<void(bool reachable)> done) {
  (new orlenta::ReachabilityCheck(context, std::move(done)))->start(url, std::chrono::milliseconds(waitMilliseconds));
}
