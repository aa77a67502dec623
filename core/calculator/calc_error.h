#pragma once

#include <exception>
#include <string>

namespace nuklidor {

// Every failure of a command is raised as one of these and shown by the
// window's error display; nothing in the core handles them locally.
class CalcError : public std::exception {
public:
    explicit CalcError(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    // The whole message: a box text may hold a NUL that what() would cut.
    const std::string& Message() const noexcept { return message_; }

private:
    std::string message_;
};

// A box text that is not a number.
class ConversionError : public CalcError {
public:
    using CalcError::CalcError;
};

// A result that does not fit a double when it is stored.
class OverflowError : public CalcError {
public:
    OverflowError() : CalcError("Floating point overflow") {}
};

// An invalid operation (not-a-number); the calculator's own arithmetic cannot
// produce one, but a store never lets one through.
class InvalidOperationError : public CalcError {
public:
    InvalidOperationError() : CalcError("Invalid floating point operation") {}
};

} // namespace nuklidor
