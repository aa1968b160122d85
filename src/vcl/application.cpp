#include "application.h"

#include "format_settings.h"

namespace vcl {

TApplication* Application = nullptr;

TApplication::TApplication() : peer_(createApplicationPeer(*this))
{
    Application = this;
}

TApplication::~TApplication()
{
    forms_.clear();
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize()
{
    ReadFormatSettings();
    peer_->initialize();
}

void TApplication::Run()
{
    if (TForm* main = MainForm())
        peer_->run(main->peer());
}

void TApplication::ShowException(const calc::Exception& error)
{
    const std::string text = calc::errorDisplayText(error.Message());
    TForm* main = MainForm();
    peer_->showErrorBox(Title, text, main ? &main->peer() : nullptr);
}

void TApplication::ShowException(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const calc::Exception& e) {
        ShowException(e);
    } catch (...) {
        // Not one of ours: shown as an error without a message.
        ShowException(calc::Exception(std::string()));
    }
}

void ShowHandlerError(const std::exception_ptr& error)
{
    if (Application)
        Application->ShowException(error);
}

}  // namespace vcl
