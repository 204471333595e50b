#include "platform/first_frame.h"

#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace orlenta {
namespace {

// Watches the window's paint events; at the first one it queues `then`,
// which so runs after the frame has been flushed, and goes away.
class FirstFrameWatch final : public QObject {
 public:
  FirstFrameWatch(QWidget& window, std::function<void()> then) : QObject(&window), then_(std::move(then)) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !queued_) {
      queued_ = true;
      QMetaObject::invokeMethod(
          watched,
          [then = std::move(then_)] {
            if (then) then();
          },
          Qt::QueuedConnection);
      deleteLater();
    }
    return false;
  }

 private:
  std::function<void()> then_;
  bool queued_ = false;
};

}  // namespace

void afterFirstFrame(QWidget& window, std::function<void()> then) { new FirstFrameWatch(window, std::move(then)); }

}  // namespace orlenta
