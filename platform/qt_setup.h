#pragma once
// What Qt needs before the application object exists: shared OpenGL contexts
// for Qt WebEngine, and, when running as root, Chromium's sandbox switched off
// (Chromium refuses to start as root with it).

namespace orlenta {

void prepareQtBeforeApplication();

}  // namespace orlenta
