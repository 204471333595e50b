#include "platform/qt_setup.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QtGlobal>
#include <cstdio>

#include "platform/font_configuration_ahead.h"
#include "platform/preferred_platform.h"

namespace orlenta {
namespace {

constexpr char kGlIntegration[] = "QT_XCB_GL_INTEGRATION";
constexpr char kPlatform[] = "QT_QPA_PLATFORM";

// The message handler in place before the constructor (Qt's message handler
// is one for the process).
QtMessageHandler handlerBeforeConstructor = nullptr;

// Without a GL integration, the shared context the constructor asks for
// cannot be made, and Qt says so once; that is expected here, not news for
// the user. Everything else goes to the handler that was in place before.
void dropNoOpenGlNotice(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg && text.contains(QLatin1String("Cannot create platform OpenGL context"))) return;
  if (handlerBeforeConstructor) {
    handlerBeforeConstructor(type, context, text);
    return;
  }
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

}  // namespace

std::unique_ptr<QApplication> makeApplication(int& argc, char** argv) {
  // Qt WebEngine needs the shared OpenGL context, which only an attribute
  // set before the application object is made gives.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

  // Relies on Qt's xcb platform plugin reading QT_XCB_GL_INTEGRATION once,
  // when it sets up its GL integration inside the QApplication constructor;
  // "none" loads no GL integration (no OpenGL driver). Set for the
  // constructor only: programs this one starts must not inherit it. After a
  // Qt upgrade, check that the plugin still reads it only there.
  const bool withoutOpenGlDriver = !qEnvironmentVariableIsSet(kGlIntegration);
  if (withoutOpenGlDriver) {
    qputenv(kGlIntegration, "none");
    handlerBeforeConstructor = qInstallMessageHandler(dropNoOpenGlNotice);
  }
  // Also for the constructor only, like the GL integration above.
  const std::optional<std::string> platform = preferredPlatform(currentDisplayEnvironment());
  const bool platformWasSet = qEnvironmentVariableIsSet(kPlatform);  // set, but empty
  if (platform) qputenv(kPlatform, QByteArray::fromStdString(*platform));
  // Started once the environment is as the constructor needs it, and waited
  // for before it changes again: fontconfig reads the environment.
  std::future<void> fontConfiguration = loadFontConfigurationAhead();
  auto application = std::make_unique<QApplication>(argc, argv);
  if (fontConfiguration.valid()) fontConfiguration.wait();
  if (platform && platformWasSet) qputenv(kPlatform, QByteArray());
  else if (platform) qunsetenv(kPlatform);
  if (withoutOpenGlDriver) {
    qInstallMessageHandler(handlerBeforeConstructor);
    qunsetenv(kGlIntegration);
  }
  return application;
}

}  // namespace orlenta
