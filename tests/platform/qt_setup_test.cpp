// The application object as the program makes it (this test program's main
// makes it the same way): the shared-context request Qt WebEngine needs, and
// nothing of the set-up left in the environment of the programs it starts.
// (Web pages composed in software: the embedded browser module's tests.)
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcessEnvironment>

namespace orlenta {
namespace {

TEST(ApplicationSetup, SharedContextRequestForTheWebEngine) {
  EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
}

// Run by ctest, which sets no GL integration of its own: the one the
// constructor was made with is gone, so an updater or a document viewer
// started later draws with OpenGL as usual.
TEST(ApplicationSetup, ProgramsStartedLaterInheritNoGlIntegrationSetting) {
  EXPECT_FALSE(qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"));
  EXPECT_FALSE(QProcessEnvironment::systemEnvironment().contains("QT_XCB_GL_INTEGRATION"));
}

}  // namespace
}  // namespace orlenta
