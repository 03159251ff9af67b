#pragma once

/// For a screen that shows something which the rules change behind its back. It observes while it is on screen.
class StateObserver {
public:
    /// The daily refill has raised the number of daggers.
    virtual void onDaggersRecharged() {}
    /// An invitation was counted, and perhaps paid for.
    virtual void onInviteCountChanged() {}

    void startObservingState();
    void stopObservingState();

    /// Calls one of the operations above on every observer.
    static void notify(void (StateObserver::*change)());

protected:
    virtual ~StateObserver() { stopObservingState(); }
};
