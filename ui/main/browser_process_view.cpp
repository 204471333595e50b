#include "ui/main/browser_process_view.h"

#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariant>
#include <QWindow>
#include <utility>

namespace orlenta {

bool canEmbedBrowserProcess() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

BrowserProcessView::BrowserProcessView(const QString& hostProgram, QWidget* parent)
    : QWidget(parent), host_(new QProcess(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The host shows its window on the display this program uses.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  host_->setProcessEnvironment(environment);
  host_->setProgram(hostProgram);
  host_->setStandardErrorFile(QProcess::nullDevice());
  connect(host_, &QProcess::readyReadStandardOutput, this, &BrowserProcessView::readHost);
  connect(host_, &QProcess::finished, this, &BrowserProcessView::hostEnded);
  connect(host_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) hostEnded();
  });
  host_->start(QIODevice::ReadWrite);  // returns at once; the host starts on its own
}

BrowserProcessView::~BrowserProcessView() {
  disconnect(host_, nullptr, this, nullptr);
  // The host's window goes with its process, not with this widget's window.
  if (embedded_) {
    embedded_->hide();
    embedded_->setParent(nullptr);
  }
  if (host_->state() != QProcess::NotRunning) {
    // Let the host end by itself; it is killed after the grace period. Its
    // process object deletes itself once the host has ended, so nothing here
    // waits for it; when the program ends first, the host's input closes
    // with it and the host ends all the same.
    host_->write(browserpipe::line("quit"));
    host_->closeWriteChannel();
    host_->setParent(nullptr);
    QProcess* const host = host_;
    connect(host, &QProcess::finished, host, &QObject::deleteLater);
    QTimer::singleShot(kEndGraceMilliseconds, host, [host] { host->kill(); });
  }
  for (auto& done : pendingScripts_) done(QVariant());
}

void BrowserProcessView::load(const QUrl& url) {
  url_ = url;
  // Written before the host has started, the line waits for it.
  host_->write(browserpipe::line("load", {browserpipe::word(url.toString(QUrl::FullyEncoded))}));
}

void BrowserProcessView::runScript(const QString& script, std::function<void(const QVariant&)> done) {
  if (host_->state() == QProcess::NotRunning) {  // the host has ended
    done(QVariant());
    return;
  }
  const QByteArray id = QByteArray::number(nextScript_++);
  pendingScripts_.insert(id, std::move(done));
  host_->write(browserpipe::line("script", {id, browserpipe::word(script)}));
}

void BrowserProcessView::setNavigationHandler(std::function<void(bool ok)> handler) {
  navigationHandler_ = std::move(handler);
}

void BrowserProcessView::readHost() {
  reader_.append(host_->readAllStandardOutput());
  QList<QByteArray> words;
  // A handler may delete this widget: stop reading then.
  QPointer<BrowserProcessView> self(this);
  while (self && reader_.next(words)) handle(words);
}

void BrowserProcessView::handle(const QList<QByteArray>& words) {
  const QByteArray& name = words.first();
  if (name == "page" && words.size() == 3) {
    url_ = QUrl(browserpipe::text(words[1]));
    title_ = browserpipe::text(words[2]);
  } else if (name == "navigated" && words.size() == 2) {
    if (navigationHandler_) navigationHandler_(words[1] == "1");
  } else if (name == "result" && (words.size() == 2 || words.size() == 3)) {
    const auto done = pendingScripts_.take(words[1]);
    if (done) done(words.size() == 3 ? QVariant(browserpipe::text(words[2])) : QVariant());
  } else if (name == "window" && words.size() == 2) {
    bool ok = false;
    const quint64 window = words[1].toULongLong(&ok);
    if (ok && window) embed(WId(window));
  }
}

void BrowserProcessView::embed(WId window) {
  if (container_) return;
  embedded_ = QWindow::fromWinId(window);
  if (!embedded_) return;
  container_ = QWidget::createWindowContainer(embedded_, this);
  layout()->addWidget(container_);
}

void BrowserProcessView::hostEnded() {
  // Scripts still waiting get no value, as from a page that went away.
  const auto pending = std::exchange(pendingScripts_, {});
  for (auto& done : pending) done(QVariant());
}

}  // namespace orlenta
