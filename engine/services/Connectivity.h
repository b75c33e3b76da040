#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

// Whether the device is online. Each check reports on a later frame, on the main thread, to every
// listener; in endless mode it also checks again on its own every interval.
class IConnectivity {
public:
    using Listener = std::function<void(bool isConnected, NetworkReachability reachability)>;

    virtual ~IConnectivity() = default;

    // Returns a token for RemoveListener. A report goes to the listeners present when it starts,
    // including any removed while it runs.
    virtual int AddListener(Listener listener) = 0;
    virtual void RemoveListener(int token) = 0;
    // Checks now; the report comes on the next frame. Asking again before it came changes nothing.
    virtual void Refresh() = 0;
    virtual void SetEndless(bool endless) = 0;
    virtual bool IsEndless() const = 0;
    // Time passing on the real clock, for endless mode.
    virtual void Update(double unscaledSeconds) = 0;
    // The last report (false before any).
    virtual bool IsConnected() const = 0;
};

// Reports whatever state it is given (connected over the local network by default).
class HeadlessConnectivity final : public IConnectivity {
public:
    HeadlessConnectivity();
    ~HeadlessConnectivity() override;

    int AddListener(Listener listener) override;
    void RemoveListener(int token) override;
    void Refresh() override;
    void SetEndless(bool endless) override;
    bool IsEndless() const override { return endless; }
    void Update(double unscaledSeconds) override;
    bool IsConnected() const override;

    // What the checks started from now on find.
    void SetState(bool connected, NetworkReachability reachability);
    void SetEndlessInterval(double seconds) { endlessInterval = seconds; }
    int ReportCount() const;

private:
    // Lives as long as a report still posted to the main thread needs it.
    struct State {
        std::vector<std::pair<int, Listener>> listeners;
        int nextToken = 1;
        bool checkPending = false;
        bool lastConnected = false;
        int reports = 0;
    };

    std::shared_ptr<State> state;
    bool connected = true;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool endless = true;
    double endlessInterval = 10.0;
    double sinceLastCheck = 0.0;
};

}  // namespace engine
