#pragma once
// The program's own side services, with its advertisement page `/gg` served
// on 127.0.0.1 by this process (in the child process that runs the program).

#include <QString>
#include <QUrl>

#include <functional>

namespace orlenta {

struct ProgramSetup;

namespace test {

class TinyHttpServer;

// A setup step that gives the program those services, the page with the
// given title and body. If `served` is given, it is set to the run's server
// once the program has started it, so that the test can ask what was requested.
std::function<void(ProgramSetup&)> advertisementPage(QString title, QString body, TinyHttpServer** served = nullptr);

// A setup step that gives the program those services with `address` as its
// advertisement page, served by nobody here.
std::function<void(ProgramSetup&)> advertisementAddress(QUrl address);

}  // namespace test
}  // namespace orlenta
