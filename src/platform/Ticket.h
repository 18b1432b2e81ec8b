#pragma once

#include <memory>

namespace tw {

/// Keeps a device callback wanted: once its ticket is dropped or cancelled, the callback is never called again.
class [[nodiscard]] Ticket {
public:
    /// The device's half of a ticket; it expires when the callback is no longer wanted.
    using Stub = std::weak_ptr<const void>;

    static Ticket issue() {
        Ticket ticket;
        ticket.token_ = std::make_shared<const bool>();
        return ticket;
    }

    Ticket() = default;
    Ticket(Ticket&&) = default;
    Ticket& operator=(Ticket&&) = default;

    Stub stub() const { return token_; }
    void cancel() { token_.reset(); }
    explicit operator bool() const { return token_ != nullptr; }

private:
    std::shared_ptr<const void> token_;
};

} // namespace tw
