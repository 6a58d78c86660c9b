#pragma once
#include <QString>
#include <stdexcept>

// A failure that ends the command it occurs in. The program's general
// handler shows its message in a modal error box and the program goes on.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const noexcept { return message_; }

private:
    QString message_;
};
