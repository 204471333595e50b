#pragma once
// The application object, made the way the program needs Qt:
// - Qt WebEngine asks for shared OpenGL contexts before the application
//   exists; when running as root, Chromium's sandbox is switched off
//   (Chromium refuses to start as root with it).
// - Web pages are composed in software (the embedded browser module sets
//   that before it makes its view, webengine/): a view composed this way
//   paints into its window like any widget, so the main window keeps the
//   plain surface it is created with.
// - Nothing then draws with OpenGL, so on X the OpenGL driver is not loaded:
//   Qt would load it in the application object's constructor only to make
//   the shared context, and that took a third of the time to the first frame.
//   A user's own QT_XCB_GL_INTEGRATION is left as it is.
// - Where an X display is there, X is preferred even on a Wayland desktop
//   (see preferred_platform.h); a user's own QT_QPA_PLATFORM stands.
// - The font configuration is read meanwhile (font_configuration_ahead.h).

#include <QApplication>
#include <memory>

namespace orlenta {

std::unique_ptr<QApplication> makeApplication(int& argc, char** argv);

}  // namespace orlenta
