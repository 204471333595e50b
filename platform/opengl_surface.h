#pragma once
// A web view composes its pages with OpenGL, which needs its top-level
// window's native surface to be an OpenGL one. Qt chooses that surface when it
// creates the window, from the widgets it holds then; a view whose OpenGL
// child only appears later makes Qt destroy the native window and create it
// again (it flashes, its window id changes, input that reached the first one
// is lost).

class QWidget;

namespace orlenta {

// Puts a hidden OpenGL widget into `container`, so that its top-level window,
// created after this, gets the OpenGL surface at once. Does nothing where the
// application has no working shared OpenGL context (web views then draw
// without OpenGL, and so does the window).
void prepareOpenGlSurface(QWidget& container);

}  // namespace orlenta
