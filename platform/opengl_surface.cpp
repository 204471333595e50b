#include "platform/opengl_surface.h"

#include <QOpenGLContext>
#include <QOpenGLWidget>

namespace orlenta {

void prepareOpenGlSurface(QWidget& container) {
  const QOpenGLContext* shared = QOpenGLContext::globalShareContext();
  if (!shared || !shared->isValid()) return;
  auto* placeholder = new QOpenGLWidget(&container);
  placeholder->setObjectName(QStringLiteral("openGlSurface"));
  placeholder->setGeometry(0, 0, 1, 1);
  placeholder->hide();  // never shown, so it never makes a context of its own
}

}  // namespace orlenta
