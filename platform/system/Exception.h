/*
 * Defines a hierarchy rooted in std::exception, so one handler for std::exception, Exception or
 * SystemException takes a whole group. Constructors hand a message down to Exception, which stores
 * it and uses it as the initial what() text; classes that carry a parameter or object name then
 * replace that text through SetWhat and leave Message() alone. Handlers for derived types have to
 * come before those for their bases, for instance ObjectDisposedException before
 * InvalidOperationException.
 */
#pragma once
// Platform-style exceptions of namespace System. Each keeps its message apart
// from the parameter name, as the platform's own exceptions do; what() gives
// the combined text for diagnostics.
#include <stdexcept>
#include <string>

namespace System {

class Exception : public std::exception {
public:
    Exception() : Exception("Exception of type 'System.Exception' was thrown.") {}
    explicit Exception(std::string message) : message_(std::move(message)), what_(message_) {}
    const std::string& Message() const noexcept { return message_; }
    // The pointer belongs to what_ and stays valid only until the exception is destroyed or
    // SetWhat replaces the text.
    const char* what() const noexcept override { return what_.c_str(); }

protected:
    void SetWhat(std::string text) { what_ = std::move(text); }

private:
    // Must stay declared before what_: members are initialized in declaration order, and what_
    // copies message_ after the parameter has been moved from.
    std::string message_;
    std::string what_;
};

class SystemException : public Exception {
public:
    using Exception::Exception;
};

class ArgumentException : public SystemException {
public:
    ArgumentException() : ArgumentException("Value does not fall within the expected range.") {}
    explicit ArgumentException(std::string message) : SystemException(std::move(message)) {}
    ArgumentException(std::string message, std::string paramName)
        : SystemException(std::move(message)), paramName_(std::move(paramName)) {
        // Reads the member because the parameter was moved from. With message "Bad size." and name
        // "width", Message() stays "Bad size." while what() gives "Bad size. (Parameter 'width')".
        // An empty name leaves what() equal to the message.
        if (!paramName_.empty()) SetWhat(Message() + " (Parameter '" + paramName_ + "')");
    }
    const std::string& ParamName() const noexcept { return paramName_; }

private:
    std::string paramName_;
};

class ArgumentNullException : public ArgumentException {
public:
    // A single string here is the parameter name, whereas in ArgumentException it is the message.
    explicit ArgumentNullException(std::string paramName)
        : ArgumentException("Value cannot be null.", std::move(paramName)) {}
    ArgumentNullException(std::string paramName, std::string message)
        : ArgumentException(std::move(message), std::move(paramName)) {}
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    ArgumentOutOfRangeException()
        : ArgumentException("Specified argument was out of the range of valid values.") {}
    explicit ArgumentOutOfRangeException(std::string paramName)
        : ArgumentException("Specified argument was out of the range of valid values.", std::move(paramName)) {}
    // Same argument order as the platform: parameter name first, then message.
    ArgumentOutOfRangeException(std::string paramName, std::string message)
        : ArgumentException(std::move(message), std::move(paramName)) {}
};

class InvalidOperationException : public SystemException {
public:
    // Declared by hand because inheriting constructors does not bring in a base's default
    // constructor; without it the default text would be the one from Exception().
    InvalidOperationException() : SystemException("Operation is not valid due to the current state of the object.") {}
    using SystemException::SystemException;
};

class InvalidCastException : public SystemException {
public:
    InvalidCastException() : SystemException("Specified cast is not valid.") {}
    using SystemException::SystemException;
};

class NotSupportedException : public SystemException {
public:
    NotSupportedException() : SystemException("Specified method is not supported.") {}
    using SystemException::SystemException;
};

class ObjectDisposedException : public InvalidOperationException {
public:
    explicit ObjectDisposedException(std::string objectName)
        : InvalidOperationException("Cannot access a disposed object."), objectName_(std::move(objectName)) {
        // With "Panel", what() reads "Cannot access a disposed object. Object name: 'Panel'."
        if (!objectName_.empty()) SetWhat(Message() + " Object name: '" + objectName_ + "'.");
    }
    const std::string& ObjectName() const noexcept { return objectName_; }

private:
    std::string objectName_;
};

// Unrelated to std::bad_alloc, so a handler for that type does not catch it.
class OutOfMemoryException : public SystemException {
public:
    OutOfMemoryException() : SystemException("Out of memory.") {}
    using SystemException::SystemException;
};

class FormatException : public SystemException {
public:
    FormatException() : SystemException("One of the identified items was in an invalid format.") {}
    using SystemException::SystemException;
};

class OverflowException : public SystemException {
public:
    OverflowException() : SystemException("Arithmetic operation resulted in an overflow.") {}
    using SystemException::SystemException;
};

class NullReferenceException : public SystemException {
public:
    NullReferenceException() : SystemException("Object reference not set to an instance of an object.") {}
    using SystemException::SystemException;
};

class IOException : public SystemException {
public:
    IOException() : SystemException("I/O error occurred.") {}
    using SystemException::SystemException;
};

class FileNotFoundException : public IOException {
public:
    // The base is initialized before fileName_, so the message is built from fileName before the
    // move takes its contents.
    explicit FileNotFoundException(std::string fileName)
        : IOException("Could not find file '" + fileName + "'."), fileName_(std::move(fileName)) {}
    const std::string& FileName() const noexcept { return fileName_; }

private:
    std::string fileName_;
};

struct Environment {
    static constexpr const char* NewLine = "\n";
};

}  // namespace System
