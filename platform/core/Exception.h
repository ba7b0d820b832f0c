// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <string>

// The one error type of the platform layer. Its message is the text the user
// sees in the application's error box (which may add a full stop).
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) { }

    const std::string& message() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};
