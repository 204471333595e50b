#pragma once
// A normal start prints nothing. Qt WebEngine reports routine facts on
// standard error at every start: its context summary (the logging category
// qt.webenginecontext), that the sandbox is off (as it is for root), and that
// no OpenGL backend was found (pages are composed in software on purpose);
// and the pages' own console messages arrive in the category js. Unless the
// user has set QT_LOGGING_RULES (who then sees everything the rules let
// through), these are switched off; every other message, real warnings
// included, is written as Qt writes it.

namespace orlenta {

// Call once, before the application object is made.
void quietenRoutineLogging();

}  // namespace orlenta
