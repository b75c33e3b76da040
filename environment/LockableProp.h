#pragma once

#include <string_view>
#include <vector>

#include "world/EnvironmentObject.h"

namespace game {

// The start-up and the lock that the flag and the object switcher share. When the prop wakes it
// checks the references it cannot work without, once; a prop missing any stays inert for good.
// A ready prop applies its starter state without animation and only then its starter lock, so a
// prop that starts locked still starts in its starter state. Before that, the setters and the
// lock only change the starter values. A locked prop refuses every change, from taps and from
// code alike.
class LockableProp : public EnvironmentObject {
public:
    bool starterLockState = false;

    bool IsLocked() const { return isLocked; }
    bool IsReady() const { return isReady; }
    void Lock();
    void Unlock();
    // The references the prop cannot work without that are not set, by field name.
    virtual std::vector<std::string_view> MissingReferences() const = 0;

    void AwakeHook() override;

protected:
    // Shows the starter state (index, object) without animation.
    virtual void ApplyStarterState() = 0;

    bool isLocked = false;
    bool isReady = false;
};

}  // namespace game
