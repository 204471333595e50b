#include "platform/qt_setup.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QtGlobal>

namespace orlenta {

void prepareQtBeforeApplication() {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

}  // namespace orlenta
