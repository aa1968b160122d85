#pragma once
// Failures of the tool's own input and output, told apart from calculation
// errors: they end the run with their own exit status.

#include <stdexcept>
#include <string>

namespace sysio {

// A failure of the system's input or output; `error` is the errno value (0
// when unknown).
class IoError : public std::runtime_error {
public:
    IoError(const char* what, int error) : std::runtime_error(what), error_(error) {}
    int error() const { return error_; }

private:
    int error_;
};

// Reading the input failed.
class ReadError : public IoError {
public:
    explicit ReadError(int error) : IoError("input error", error) {}
};

// Writing an output failed; EPIPE means the reader has gone away.
class OutputError : public IoError {
public:
    explicit OutputError(int error) : IoError("output error", error) {}
};

// A short Polish description of an errno value, with the value itself.
std::string systemErrorText(int error);

}  // namespace sysio
