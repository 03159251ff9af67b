#pragma once

#include <functional>

/// Gold that the host credits for an offer the player completed.
namespace TapjoyCredit {

/// Pays and saves the credit, or holds it back while there is no player record to pay it into.
void receive(int amount);
/// Pays what was held back. The data manager calls this once the record is loaded.
void applyPending();
/// Tells the screens of each paid credit, so that they refresh the gold they show.
void setObserver(std::function<void(int amount)> observer);

} // namespace TapjoyCredit
