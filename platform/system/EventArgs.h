#pragma once
// Base class of event data, and the two general-purpose argument classes of
// the component model.

namespace System {

class EventArgs {
public:
    EventArgs() = default;
    virtual ~EventArgs() = default;
    // An instance without data, for events that carry none. EventArgs has no
    // state, so the shared instance can be passed where EventArgs& is taken.
    static EventArgs Empty;
};

inline EventArgs EventArgs::Empty{};

}  // namespace System

namespace System::ComponentModel {

// Event data with a Cancel flag that a handler sets to stop the operation.
class CancelEventArgs : public System::EventArgs {
public:
    CancelEventArgs() = default;
    explicit CancelEventArgs(bool cancel) : cancel_(cancel) {}
    bool GetCancel() const noexcept { return cancel_; }
    void SetCancel(bool value) noexcept { cancel_ = value; }

private:
    bool cancel_ = false;
};

// Event data with a Handled flag that a handler sets to stop further processing.
class HandledEventArgs : public System::EventArgs {
public:
    HandledEventArgs() = default;
    explicit HandledEventArgs(bool defaultHandledValue) : handled_(defaultHandledValue) {}
    bool GetHandled() const noexcept { return handled_; }
    void SetHandled(bool value) noexcept { handled_ = value; }

private:
    bool handled_ = false;
};

}  // namespace System::ComponentModel
