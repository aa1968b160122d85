#include "errors.h"

namespace calc {

EConvertError EConvertError::notAFloat(std::string_view text)
{
    std::string message;
    message.reserve(text.size() + 40);
    message += '\'';
    message += text;
    message += "' is not a valid floating point value";
    return EConvertError(std::move(message));
}

std::string errorDisplayText(std::string_view message)
{
    std::string shown;
    shown.reserve(message.size() + 1);  // the full stop must not double a long message's memory
    shown = message;
    if (!shown.empty() && static_cast<unsigned char>(shown.back()) > '.')
        shown += '.';
    return shown;
}

}  // namespace calc
