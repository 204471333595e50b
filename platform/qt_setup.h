#pragma once
// What Qt needs before the application object exists: shared OpenGL contexts
// for Qt WebEngine, and, when running as root, Chromium's sandbox switched off
// (Chromium refuses to start as root with it).
// The shared context is made in the application object's constructor, where
// loading the OpenGL driver takes most of its time. It stays there: Qt
// WebEngine makes one at that point in any case when linked, and the main
// window's first frame is composed with OpenGL (see opengl_surface.h), so the
// driver is needed before the first paint either way.

namespace orlenta {

void prepareQtBeforeApplication();

}  // namespace orlenta
