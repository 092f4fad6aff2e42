#pragma once

#include <QObject>
#include <functional>
#include <optional>

namespace a320 {

/// Passwords in the system keychain, one entry per account. Without a keychain none is kept.
/// Jobs are asynchronous and run in the order they were asked for.
class CredentialStorage {
public:
    using Reader = std::function<void(const std::optional<QString>& password)>;

    /// Answers later, unless `owner` has gone by then: with an empty text when the keychain has no
    /// such entry, and with nothing when there is no keychain to ask.
    void read(const QString& account, const QObject& owner, Reader reader);
    void write(const QString& account, const QString& password);
    void remove(const QString& account);
};

} // namespace a320
