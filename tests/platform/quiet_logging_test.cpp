// Routine notes of Qt WebEngine are switched off unless the user has set
// logging rules; every other message is still written. Each case runs in a
// child process, since the set-up is for the whole process.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QLoggingCategory>
#include <QtGlobal>
#include <cstdlib>

#include "platform/quiet_logging.h"

namespace orlenta {
namespace {

using ::testing::AllOf;
using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::Not;

// These are the category names the filter looks at: WebEngine's context log and the page console,
// plus one of the program's own. Using the program's own category shows that the filter goes by
// category as well as by wording.
Q_LOGGING_CATEGORY(engineContext, "qt.webenginecontext")
Q_LOGGING_CATEGORY(pageConsole, "js")
Q_LOGGING_CATEGORY(otherCategory, "orlenta.test")

[[noreturn]] void logEverythingAndExit() {
  // The filter is set up before anything is logged, so every message below passes through it. Both
  // tests send the same messages; only QT_LOGGING_RULES in the environment differs.
  quietenRoutineLogging();
  qCInfo(engineContext, "context summary");
  qCWarning(engineContext, "engine warning");
  qCWarning(pageConsole, "page console warning");
  // Routine wording in the default category is dropped when no user rules are set.
  qInfo("Sandboxing disabled by user.");
  qWarning("No suitable graphics backend found");
  qWarning("a real warning");
  qInfo("a real note");
  // The same wording as the dropped warning, but under another category, so the first test expects
  // it to stay.
  qCWarning(otherCategory, "No suitable graphics backend found");
  // EXPECT_EXIT checks for exit code 0; the death-test child never returns into the test.
  std::exit(0);
}

// The variable is cleared inside the child, so only the filter's own rules apply: the context
// category's info is dropped, but its warning stays.
TEST(QuietLogging, RoutineNotesAreOffAndRealWarningsStay) {
  EXPECT_EXIT(
      {
        unsetenv("QT_LOGGING_RULES");
        logEverythingAndExit();
      },
      ::testing::ExitedWithCode(0),
      AllOf(Not(HasSubstr("context summary")), Not(HasSubstr("page console")), Not(HasSubstr("Sandboxing disabled")),
            Not(ContainsRegex("(^|\n)No suitable graphics backend found")),
            HasSubstr("qt.webenginecontext: engine warning"), HasSubstr("a real warning"), HasSubstr("a real note"),
            HasSubstr("orlenta.test: No suitable graphics backend found")));
}

// Any rule the user sets, even one about an unrelated category, turns the filter off, so the
// routine notes appear too.
TEST(QuietLogging, TheUsersLoggingRulesSeeEverything) {
  EXPECT_EXIT(
      {
        setenv("QT_LOGGING_RULES", "orlenta.test.debug=true", 1);
        logEverythingAndExit();
      },
      ::testing::ExitedWithCode(0),
      AllOf(HasSubstr("qt.webenginecontext: context summary"), HasSubstr("js: page console warning"),
            HasSubstr("Sandboxing disabled by user."), ContainsRegex("(^|\n)No suitable graphics backend found"),
            HasSubstr("a real warning"), HasSubstr("orlenta.test: No suitable graphics backend found")));
}

}  // namespace
}  // namespace orlenta
