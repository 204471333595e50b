/*
 * Runs a callback once user input has been quiet for a set time. whenInputQuiet makes an
 * InputQuietWatch parented to the context; it filters every application event, restarting an
 * elapsed timer on each input event, while a single-shot timer looks again whenever the quiet span
 * could have run out. Without an application object nothing is set up and nothing runs.
 */
#include "platform/input_quiet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

namespace orlenta {
namespace {

bool isUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: return true;
    default: return false;
  }
}

// Watches every event of the application for input; its timer looks again
// when the quiet time since the last input would be over.
class InputQuietWatch final : public QObject {
 public:
  InputQuietWatch(QObject& context, std::chrono::milliseconds quiet, std::function<void()> then)
      : QObject(&context), quiet_(quiet), then_(std::move(then)) {
    sinceInput_.start();
    QCoreApplication::instance()->installEventFilter(this);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &InputQuietWatch::check);
    timer_.start(quiet_);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (isUserInput(event->type())) sinceInput_.restart();
    return false;
  }

 private:
  void check() {
    const auto quietFor = std::chrono::milliseconds(sinceInput_.elapsed());
    if (quietFor < quiet_) {
      // Waits only for the rest of the span: with quiet 500 ms and 200 ms since the last key, the
      // timer is set for 300 ms.
      timer_.start(quiet_ - quietFor);
      return;
    }
    QCoreApplication::instance()->removeEventFilter(this);
    // The filter is removed first so no later event reaches the watch, and then is moved out so it
    // still lives while it runs after deleteLater.
    std::function<void()> then = std::move(then_);
    deleteLater();
    then();
  }

  std::chrono::milliseconds quiet_;
  std::function<void()> then_;
  QElapsedTimer sinceInput_;
  QTimer timer_;
};

}  // namespace

void whenInputQuiet(QObject& context, std::chrono::milliseconds quiet, std::function<void()> then) {
  if (!QCoreApplication::instance()) return;
  new InputQuietWatch(context, quiet, std::move(then));
}

}  // namespace orlenta
