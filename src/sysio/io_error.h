#pragma once
// Failures of the tool's own input and output, told apart from calculation
// errors: they end the run with their own exit status.

#include <stdexcept>
#include <string>

namespace cli {

// Reading the input failed; `error` is the errno value (0 when unknown).
class InputError : public std::runtime_error {
public:
    explicit InputError(int error) : std::runtime_error("input error"), error_(error) {}
    int error() const { return error_; }

private:
    int error_;
};

// Writing an output failed; EPIPE means the reader has gone away.
class OutputError : public std::runtime_error {
public:
    explicit OutputError(int error) : std::runtime_error("output error"), error_(error) {}
    int error() const { return error_; }

private:
    int error_;
};

// A short Polish description of an errno value, with the value itself.
std::string systemErrorText(int error);

}  // namespace cli
