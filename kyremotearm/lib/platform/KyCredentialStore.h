#pragma once

#include <QString>
#include <functional>
#include <memory>

// Where remembered passwords live: the operating system's credential store, never a file.
// Reads answer later; without a store they answer with an empty password and writes are dropped.
class KyCredentialStore
{
public:
    virtual ~KyCredentialStore() = default;
    using Answer = std::function<void(const QString &password)>;
    virtual void read(const QString &account, Answer answer) = 0;
    virtual void write(const QString &account, const QString &password) = 0;
    virtual void remove(const QString &account) = 0;

    // The system's store (through the keychain library) under this module's service name.
    static std::unique_ptr<KyCredentialStore> system();
    // Kept in memory only: for tests, and where no store exists.
    static std::unique_ptr<KyCredentialStore> memory();
};
