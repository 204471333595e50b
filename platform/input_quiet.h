#pragma once
// Work that holds the user-interface thread for a moment (starting a web
// engine) waits until the user's input has been quiet for a while, so that
// keys typed meanwhile echo at once; it runs from the event loop, never
// while an input event is being handled.

#include <chrono>
#include <functional>

class QObject;

namespace orlenta {

// Runs `then` once, when no key, input-method, mouse-button, wheel or touch
// event has reached the application for `quiet` (counted from this call).
// Nothing runs when `context` is gone first.
void whenInputQuiet(QObject& context, std::chrono::milliseconds quiet, std::function<void()> then);

}  // namespace orlenta
