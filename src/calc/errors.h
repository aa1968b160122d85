#pragma once
// The error family the calculation raises. Failures are exceptions, never codes;
// the message is UTF-8 text shown to the user (after the full-stop rule).

#include <stdexcept>
#include <string>
#include <string_view>

namespace calc {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const noexcept { return message_; }

private:
    std::string message_;
};

// A text that is not a number; the message quotes the whole text as given.
class EConvertError : public Exception {
public:
    using Exception::Exception;
    static EConvertError notAFloat(std::string_view text);
};

// A value beyond the single range (or the working range) on a store.
class EOverflow : public Exception {
public:
    EOverflow() : Exception("Floating point overflow") {}
};

// A tax beyond the signed 64-bit integer range.
class EInvalidOp : public Exception {
public:
    EInvalidOp() : Exception("Invalid floating point operation") {}
};

// The error display's text: a full stop is appended when the message is not
// empty and its last byte sorts after '.' (code 46).
std::string errorDisplayText(std::string_view message);

}  // namespace calc
