#include "application.h"

#include "format_settings.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace vcl {
namespace {

// The number of characters in UTF-8 `text`, and the byte where character `n` starts.
size_t characters(std::string_view text)
{
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

size_t byteOfCharacter(std::string_view text, size_t n)
{
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if ((text[i] & 0xC0) != 0x80 && seen++ == n)
            return i;
    return text.size();
}

// A box holds a few thousand characters and takes seconds to lay out a
// million: a longer message (a long entry text quoted) is cut in its middle.
std::string shortenedForBox(std::string text)
{
    constexpr size_t kShown = 2000, kHead = 1800, kTail = 100;
    const size_t count = characters(text);
    if (count <= kShown)
        return text;
    return text.substr(0, byteOfCharacter(text, kHead)) + " … (razem " + std::to_string(count) + " znaków) … "
        + text.substr(byteOfCharacter(text, count - kTail));
}

}  // namespace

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
    const std::string text = shortenedForBox(calc::errorDisplayText(error.Message()));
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
