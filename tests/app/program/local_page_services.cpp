/*
 * Builds setup steps that set ProgramSetup::makeStartupServices, so the program creates its
 * start-up services through them. advertisementPage's factory builds LocalPageServices, which
 * starts a TinyHttpServer in this process, serves one page at /gg and wraps the program's own
 * ProgramStartupServices aimed at that page, forwarding both calls to it. advertisementAddress's
 * factory builds those services for a given address directly.
 */
#include "tests/app/program/local_page_services.h"

#include <memory>

#include "app/program_startup_services.h"
#include "app/start_routine.h"
#include "tests/app/program/program_run.h"
#include "tests/support/tiny_http_server.h"

namespace orlenta::test {
namespace {

class LocalPageServices final : public StartupServices {
 public:
  LocalPageServices(ProgramContext& context, AdvertisementView& view, const QString& title, const QString& body,
                    TinyHttpServer** served) {
    // require ends the process with code 3 if the server cannot listen, before any page or URL
    // exists.
    require(server_.start(), "local server listens");
    server_.addPage(QStringLiteral("/gg"), title, body);
    // The caller's pointer gets the address of a member, so it is valid only while this object
    // lives.
    if (served) *served = &server_;
    services_ = std::make_unique<ProgramStartupServices>(context.programDirectory, context.state, view,
                                                         server_.url(QStringLiteral("/gg")), "http://u.example/update/",
                                                         context.browserModule);
  }
  void writeUpdateSettings() override { services_->writeUpdateSettings(); }
  void startWorkers() override { services_->startWorkers(); }

 private:
  // Declared before services_, so it is destroyed after them and outlives the services that were
  // given its URL.
  TinyHttpServer server_;
  std::unique_ptr<ProgramStartupServices> services_;
};

}  // namespace

std::function<void(ProgramSetup&)> advertisementPage(QString title, QString body, TinyHttpServer** served) {
  return [title, body, served](ProgramSetup& setup) {
    setup.makeStartupServices = [title, body, served](ProgramContext& context, AdvertisementView& view) {
      return std::make_unique<LocalPageServices>(context, view, title, body, served);
    };
  };
}

std::function<void(ProgramSetup&)> advertisementAddress(QUrl address) {
  return [address](ProgramSetup& setup) {
    setup.makeStartupServices = [address](ProgramContext& context, AdvertisementView& view) {
      return std::make_unique<ProgramStartupServices>(context.programDirectory, context.state, view, address,
                                                      "http://u.example/update/", context.browserModule);
    };
  };
}

}  // namespace orlenta::test
