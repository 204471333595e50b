#include "platform/quiet_logging.h"

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstring>

namespace orlenta {
namespace {

// Qt WebEngine writes these in Qt's default category, where real warnings
// live too, so they are known by their exact text.
const char* const kRoutineNotices[] = {
    "Sandboxing disabled by user.",
    "No suitable graphics backend found",
};

// The handler before this one (Qt's message handler is one for the process).
QtMessageHandler earlierHandler = nullptr;

bool isRoutineNotice(const QMessageLogContext& context, const QString& text) {
  if (context.category && std::strcmp(context.category, "default") != 0) return false;
  const QString line = text.trimmed();
  for (const char* notice : kRoutineNotices)
    if (line == QLatin1String(notice)) return true;
  return false;
}

void withoutRoutineNotices(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if ((type == QtInfoMsg || type == QtWarningMsg) && isRoutineNotice(context, text)) return;
  if (earlierHandler) {
    earlierHandler(type, context, text);
    return;
  }
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

}  // namespace

void quietenRoutineLogging() {
  if (qEnvironmentVariableIsSet("QT_LOGGING_RULES")) return;
  QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false\njs=false"));
  earlierHandler = qInstallMessageHandler(withoutRoutineNotices);
}

}  // namespace orlenta
