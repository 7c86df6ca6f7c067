// Exception classes of the run-time library.
//
// They are header-only and keep default visibility, so that an exception thrown inside the
// function library is caught by its exact class in the program: the two binaries then agree on
// the type by its mangled name.
#pragma once

#include <exception>
#include <string>
#include <utility>

#define QUORVEL_VISIBLE __attribute__((visibility("default")))

class QUORVEL_VISIBLE Exception : public std::exception {
public:
    explicit Exception(std::string Msg) : Message(std::move(Msg)) {}
    const char* what() const noexcept override { return Message.c_str(); }

    std::string Message;
};

// Text that is not a number, an integer or a date.
class QUORVEL_VISIBLE EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Line list index out of range.
class QUORVEL_VISIBLE EStringListError : public Exception {
public:
    using Exception::Exception;
};

// File that cannot be created, written or read.
class QUORVEL_VISIBLE EFCreateError : public Exception {
public:
    using Exception::Exception;
};

// File that cannot be opened or read.
class QUORVEL_VISIBLE EFOpenError : public Exception {
public:
    using Exception::Exception;
};

// Floating-point faults; the base mirrors the run-time library's math error family.
class QUORVEL_VISIBLE EMathError : public Exception {
public:
    using Exception::Exception;
};

class QUORVEL_VISIBLE EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class QUORVEL_VISIBLE EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class QUORVEL_VISIBLE EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

// Integer faults.
class QUORVEL_VISIBLE EIntError : public Exception {
public:
    using Exception::Exception;
};

class QUORVEL_VISIBLE EDivByZero : public EIntError {
public:
    EDivByZero() : EIntError("Division by zero") {}
};
