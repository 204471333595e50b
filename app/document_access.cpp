#include "app/document_access.h"

#include <QEventLoop>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include "modules/embedded_browser.h"

namespace orlenta {
namespace {

constexpr int kScriptWaitMilliseconds = 1000;

// Runs `script` in the page and waits for its text result in a local event
// loop, at most kScriptWaitMilliseconds. A result that arrives later finds
// only the shared record, never this function's stack.
QString scriptText(QWidget& view, EmbeddedBrowser& browser, const QString& script) {
  struct Pending {
    QString text;
    bool done = false;
    QEventLoop* loop = nullptr;
  };
  auto pending = std::make_shared<Pending>();
  browser.runScript(script, [pending](const QVariant& result) {
    if (result.typeId() == QMetaType::QString) pending->text = result.toString();
    pending->done = true;
    if (pending->loop) pending->loop->quit();
  });
  if (!pending->done) {
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&view, &QObject::destroyed, &loop, &QEventLoop::quit);
    pending->loop = &loop;
    timeout.start(kScriptWaitMilliseconds);
    loop.exec();
    pending->loop = nullptr;
  }
  return pending->done ? pending->text : QString();
}

// Runs `script` and hands its text result to `done`, or the empty text when
// none has come after kScriptWaitMilliseconds; whichever comes first wins.
void scriptTextLater(EmbeddedBrowser& browser, const QString& script, QObject* context,
                     std::function<void(const QString&)> done) {
  struct Pending {
    std::function<void(const QString&)> done;
    QPointer<QObject> context;
    void finish(const QString& text) {
      if (!done) return;
      auto call = std::move(done);
      done = nullptr;
      if (context) call(text);
    }
  };
  auto pending = std::make_shared<Pending>(Pending{std::move(done), context});
  browser.runScript(script, [pending](const QVariant& result) {
    pending->finish(result.typeId() == QMetaType::QString ? result.toString() : QString());
  });
  QTimer::singleShot(kScriptWaitMilliseconds, context, [pending] { pending->finish(QString()); });
}

// A JavaScript string literal for any text: every UTF-16 unit escaped.
QString scriptLiteral(const QString& text) {
  QString literal = QStringLiteral("'");
  for (const QChar unit : text) literal += QStringLiteral("\\u%1").arg(unit.unicode(), 4, 16, QLatin1Char('0'));
  return literal + QLatin1Char('\'');
}

// Reads a text property of `object` ("document" or "document.documentElement").
QString propertyScript(const QString& object, const QString& property) {
  return QStringLiteral(
             "(function(){var o=%1;var v=o?o[%2]:undefined;"
             "return typeof v==='string'?v:'';})()")
      .arg(object, scriptLiteral(property));
}

QString scriptOwner(const QString& name) {
  return name == QLatin1String("outerHTML") || name == QLatin1String("innerText")
             ? QStringLiteral("document.documentElement")
             : QStringLiteral("document");
}

// The first widget below `parent` that is an embedded browser's view, depth-first: each child
// widget in QObject child order is tested before its own descendants, and all
// of those come before the child's next sibling. Separate windows parented to
// a widget are not part of its tree.
QWidget* firstWebViewBelow(const QWidget& parent) {
  for (QObject* object : parent.children()) {
    auto* child = qobject_cast<QWidget*>(object);
    if (!child || child->isWindow()) continue;
    if (qobject_cast<EmbeddedBrowser*>(child)) return child;
    if (QWidget* below = firstWebViewBelow(*child)) return below;
  }
  return nullptr;
}

}  // namespace

DocumentAccess::~DocumentAccess() = default;

std::unique_ptr<DocumentAccess> DocumentAccess::clone() const {
  return std::unique_ptr<DocumentAccess>(new DocumentAccess(*this));
}

bool DocumentAccess::attach(QWidget* window) {
  if (!window) return false;
  return loadFromWindow(window);
}

bool DocumentAccess::loadFromWindow(QWidget* window) {
  if (!window) return false;
  QWidget* view = qobject_cast<EmbeddedBrowser*>(window) ? window : findDocumentWindow(window);
  if (!view) return false;
  document_ = view;
  return !document_.isNull();
}

QWidget* DocumentAccess::findDocumentWindow(QWidget* parent) const {
  return parent ? firstWebViewBelow(*parent) : nullptr;
}

EmbeddedBrowser* DocumentAccess::browser() const { return qobject_cast<EmbeddedBrowser*>(document_.data()); }

QString DocumentAccess::readProperty(const QString& name) const {
  EmbeddedBrowser* const document = browser();
  if (!document) return {};
  if (name == QLatin1String("outerHTML") || name == QLatin1String("innerText"))
    return scriptText(*document_, *document, propertyScript(scriptOwner(name), name));
  // The title as the browser reports it, at once: a script's answer could not
  // arrive while a notification of the browser (loadFinished) is being
  // handled, which is where the title is needed.
  if (name == QLatin1String("title")) return document->title();
  return scriptText(*document_, *document, propertyScript(QStringLiteral("document"), name));
}

void DocumentAccess::readPropertyLater(const QString& name, QObject* context,
                                       std::function<void(const QString&)> done) const {
  if (!context || !done) return;
  EmbeddedBrowser* const document = browser();
  if (!document) {
    done(QString());
    return;
  }
  scriptTextLater(*document, propertyScript(scriptOwner(name), name), context, std::move(done));
}

}  // namespace orlenta
