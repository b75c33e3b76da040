/*
 * Simulates a connectivity check by posting the configured state to the main thread and handing it
 * to the listeners there. Listeners, counters and the last report sit in a shared State, which the
 * posted task refers to weakly, so destroying the object cancels a pending report. Update drives
 * repeated checks by adding up elapsed time.
 */
#include "engine/services/Connectivity.h"

#include <algorithm>

#include "engine/core/MainThread.h"

namespace engine {

HeadlessConnectivity::HeadlessConnectivity() : state(std::make_shared<State>()) {}

HeadlessConnectivity::~HeadlessConnectivity() = default;

int HeadlessConnectivity::AddListener(Listener listener) {
    const int token = state->nextToken++;
    state->listeners.emplace_back(token, std::move(listener));
    return token;
}

void HeadlessConnectivity::RemoveListener(int token) {
    auto& listeners = state->listeners;
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(),
                                   [token](const auto& l) { return l.first == token; }),
                    listeners.end());
}

void HeadlessConnectivity::Refresh() {
    sinceLastCheck = 0.0;
    if (state->checkPending) return;
    state->checkPending = true;
    std::weak_ptr<State> weak = state;
    // The state is captured here, so SetState called before the report runs affects only the next
    // check.
    MainThread::Post([weak, isConnected = connected, how = reachability] {
        const auto s = weak.lock();
        if (!s) return;
        // Cleared before the listeners run, so one that calls Refresh gets a new check posted.
        s->checkPending = false;
        s->lastConnected = isConnected;
        ++s->reports;
        // Listeners may add or remove entries while being called, which would invalidate iterators
        // into the live vector.
        const auto snapshot = s->listeners;
        for (const auto& [token, listener] : snapshot) {
            if (listener) listener(isConnected, how);
        }
    });
}

void HeadlessConnectivity::SetEndless(bool value) {
    endless = value;
    sinceLastCheck = 0.0;
}

void HeadlessConnectivity::Update(double unscaledSeconds) {
    if (!endless) return;
    sinceLastCheck += unscaledSeconds;
    // Refresh restarts the count at zero and drops any excess: with an interval of 10, steps of 4
    // seconds fire at 12, and the next count starts from 0, not 2.
    if (sinceLastCheck >= endlessInterval) Refresh();
}

bool HeadlessConnectivity::IsConnected() const {
    return state->lastConnected;
}

void HeadlessConnectivity::SetState(bool isConnected, NetworkReachability how) {
    connected = isConnected;
    reachability = how;
}

int HeadlessConnectivity::ReportCount() const {
    return state->reports;
}

}  // namespace engine
