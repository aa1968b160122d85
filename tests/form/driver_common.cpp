// What both back ends' drivers share: the application object and a fresh
// window on Polish settings.

#include "driver.h"

#include "vcl/application.h"

namespace test {
namespace {

std::unique_ptr<vcl::TApplication> application;

calc::Separators polish()
{
    return calc::Separators(U',', U'\u00a0');
}

}  // namespace

void startApplication()
{
    prepareProcess();
    application = std::make_unique<vcl::TApplication>();
    vcl::Application->ExceptionText = &errorBoxText;
    vcl::Application->Initialize();
    vcl::Application->Title = "Wiekola";
}

void stopApplication()
{
    application.reset();
}

calc::Separators regionalSettings;

std::unique_ptr<TForm1> freshWindow()
{
    regionalSettings = polish();
    auto form = std::make_unique<TForm1>([] { return regionalSettings; });
    form->Show();
    waitUntilShown(*form);
    return form;
}

}  // namespace test
