/*
 * Keeps one list of observers for the whole program and calls a chosen change method on them.
 */
#include "Classes/state/StateObserver.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<StateObserver*>& observers() {
    static auto* list = new std::vector<StateObserver*>; // screens may outlive static destruction
    return *list;
}

bool isObserving(const StateObserver* observer) {
    return std::ranges::find(observers(), observer) != observers().end();
}

} // namespace

void StateObserver::startObservingState() {
    if (!isObserving(this))
        observers().push_back(this);
}

void StateObserver::stopObservingState() {
    std::erase(observers(), this);
}

void StateObserver::notify(void (StateObserver::*change)()) {
    const std::vector<StateObserver*> snapshot = observers(); // an observer may make another one leave
    for (StateObserver* observer : snapshot)
        if (isObserving(observer))
            (observer->*change)();
}
