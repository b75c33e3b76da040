#pragma once

// A removable kind's removal announcements: its extension points On<Kind>Remove and
// On<Kind>Recycle, each followed by its event of `events` (OnRemove, OnRecycle), and whether
// anybody takes a removed object over.
#define GAME_CHARACTER_REMOVAL_EVENTS(Kind, events) \
    void Kind::RaiseRemove() {                      \
        On##Kind##Remove();                         \
        events.OnRemove.Raise(*this);               \
    }                                               \
    bool Kind::HasRecycleListeners() {              \
        return events.HasOnRecycleListeners();      \
    }                                               \
    void Kind::RaiseRecycle() {                     \
        On##Kind##Recycle();                        \
        events.OnRecycle.Raise(*this);              \
    }
