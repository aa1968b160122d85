#include "dom.h"
#include "vcl/peer.h"

#include <string>

namespace vcl {
namespace {

class DomApplicationPeer : public ApplicationPeer {
public:
    void initialize() override {}
    // The browser runs the events: the form is shown and the call returns.
    void run(FormPeer& main) override { main.show(); }
    void showErrorBox(std::string_view caption, std::string_view text, FormPeer*) override
    {
        wkDomErrorBox(std::string(caption).c_str(), std::string(text).c_str());
    }
};

}  // namespace

std::unique_ptr<ApplicationPeer> createApplicationPeer(TApplication&)
{
    return std::make_unique<DomApplicationPeer>();
}

}  // namespace vcl
