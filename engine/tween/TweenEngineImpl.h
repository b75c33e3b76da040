#pragma once

// The tween engine's records and indexes, shared by its own sources only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/TweenTrack.h"

namespace engine {

namespace tween_detail {

constexpr uint32_t kNone = 0xFFFFFFFFu;

// What a tween reads and writes.
enum class Channel : uint8_t { None, LocalPosition, Position, LocalScale, LocalEuler, Euler, Custom };
// How the value moves from start to end.
enum class Motion : uint8_t { Lerp, Track };
// A fresh tween gets no time in its first update (it was started after the clock reached that
// update's time); a running one gets the update's time.
enum class State : uint8_t { Free, Fresh, Running, Dead };

enum Flags : uint16_t {
    kIgnoreTimeScale = 1 << 0,
    kRelative = 1 << 1,
    kShortestRotation = 1 << 2,
    kFixedFrom = 1 << 3,  // the start value was given, not read
    kStarted = 1 << 4,
    kHasSubject = 1 << 5,  // the guard is the owner of the transform the tween moves
    kGuarded = 1 << 6,     // the tween dies quietly with its guard
    kCompleting = 1 << 7,  // jumping to its end: a callback asking again is ignored
    // Which callbacks are set, so neither the update nor a kill reads the empty ones.
    kHasGetter = 1 << 8,
    kHasSetter = 1 << 9,
    kHasOnUpdate = 1 << 10,
    kHasOnComplete = 1 << 11,
    kTrack = 1 << 12,        // moves along a track (a path, a punch, a shake), not straight
    kYoyo = 1 << 13,         // loops run forwards and backwards in turn
    kHasColdTarget = 1 << 14,  // a second object to die with, kept with the cold fields
    kWideSetter = 1 << 15,     // the setter captures too much for the compact array
};

// A setter that captures one pointer or handle, as nearly all do: a quarter of a cache line.
using CompactSetter = SmallFunction<void(const TweenValue&), sizeof(void*)>;

// What every update reads of one tween, in one cache line; the rest lives apart (ColdRecord,
// and the callbacks, one array per kind), so a pass over many tweens streams little memory.
struct alignas(64) Record {
    double elapsed = 0;  // seconds since the delay ended (negative while it runs)
    Ref<Object> guard;   // the transform's owner for transform tweens, else the target if any
    float duration = 0;
    int32_t loops = 1;
    uint16_t flags = 0;
    State state = State::Free;
    Channel channel = Channel::None;
    Ease ease = kDefaultEase;
    int8_t axis = -1;  // the one component written, or -1 for all of them
    uint8_t components = 0;
    TweenValue from;
    TweenValue to;
};
static_assert(sizeof(Record) == 64);

// What only starts, kills, ids and handles read.
struct ColdRecord {
    uint32_t generation = 1;
    uint32_t bucket = kNone;  // the id's bucket
    uint32_t prevInId = kNone;
    uint32_t nextInId = kNone;
    uint32_t activePos = kNone;
    uint32_t track = kNone;
    float delay = 0;
    Ref<Object> target;  // a second object to die with (kHasColdTarget)
};

// The tweens that share one id, in the order they were given it.
struct alignas(64) Bucket {
    TweenId::Kind kind = TweenId::Kind::None;
    int number = 0;
    std::string text;
    uint32_t hash = 0;
    uint32_t head = kNone;
    uint32_t tail = kNone;
    uint32_t count = 0;
};

// An id made ready for look-up: its hash, and for "<number><suffix>" ids the digits.
struct IdKey {
    explicit IdKey(const TweenId& id);
    TweenId::Kind kind;
    int number = 0;
    char digits[12] = {};
    uint32_t digitCount = 0;
    std::string_view text;
    uint32_t hash = 0;
    size_t Length() const { return digitCount + text.size(); }
    bool Matches(const Bucket& b) const;
};

// A duration or delay as given, or 0 with a log line when it is negative or not a number.
float Seconds(float seconds, const char* what);

// A place in the id index: the bucket and its hash.
struct IdSlot {
    uint32_t bucket = kNone;
    uint32_t hash = 0;
};

struct Handle {
    uint32_t index;
    uint32_t generation;
};

}  // namespace tween_detail

struct TweenEngine::Impl {
    using Record = tween_detail::Record;
    using ColdRecord = tween_detail::ColdRecord;
    static constexpr uint32_t kChunkBits = 8;
    static constexpr uint32_t kChunkSize = 1u << kChunkBits;
    struct Chunk {
        Record records[kChunkSize];
        ColdRecord cold[kChunkSize];
        tween_detail::CompactSetter setters[kChunkSize];
        TweenValueSetter wideSetters[kChunkSize];
        TweenValueGetter getters[kChunkSize];
        TweenCallback onUpdates[kChunkSize];
        TweenCallback onCompletes[kChunkSize];
    };

    Impl();
    ~Impl();

    static Impl* FromSerial(uint32_t serial);

    Chunk& ChunkOf(uint32_t i) const { return *chunks[i >> kChunkBits]; }
    static uint32_t Slot(uint32_t i) { return i & (kChunkSize - 1); }
    Record& R(uint32_t i) { return ChunkOf(i).records[Slot(i)]; }
    const Record& R(uint32_t i) const { return ChunkOf(i).records[Slot(i)]; }
    ColdRecord& K(uint32_t i) { return ChunkOf(i).cold[Slot(i)]; }
    const ColdRecord& K(uint32_t i) const { return ChunkOf(i).cold[Slot(i)]; }
    tween_detail::CompactSetter& Setter(uint32_t i) { return ChunkOf(i).setters[Slot(i)]; }
    TweenValueSetter& WideSetter(uint32_t i) { return ChunkOf(i).wideSetters[Slot(i)]; }
    // Takes the setter out of the record, wherever it is kept.
    TweenValueSetter TakeSetter(uint32_t i);
    TweenValueGetter& Getter(uint32_t i) { return ChunkOf(i).getters[Slot(i)]; }
    TweenCallback& OnUpdateOf(uint32_t i) { return ChunkOf(i).onUpdates[Slot(i)]; }
    TweenCallback& OnCompleteOf(uint32_t i) { return ChunkOf(i).onCompletes[Slot(i)]; }
    uint32_t RecordCount() const { return static_cast<uint32_t>(chunks.size()) * kChunkSize; }

    // A new record at the end of the update order: fresh when the clock has already reached the
    // next update's time, else running.
    uint32_t Create(tween_detail::Channel channel, tween_detail::Motion motion, float duration);
    Tween HandleOf(uint32_t index) { return {serial, index, K(index).generation}; }
    // The live record a handle names, or null.
    Record* Resolve(uint32_t index, uint32_t generation);
    tween_detail::Track& NewTrack(uint32_t index);
    // Whether the tween has not ended (records are not reused while tween code runs).
    static bool Live(const Record& r) {
        return r.state == tween_detail::State::Fresh || r.state == tween_detail::State::Running;
    }
    void SetDelay(uint32_t index, float seconds);
    void SetTarget(uint32_t index, const Object* target);

    void SetId(uint32_t index, const TweenId& id);
    void Update(float deltaTime, float unscaledDeltaTime);
    int Kill(const TweenId& id, bool complete);
    void KillAll(bool complete);
    void KillOne(uint32_t index, bool complete);
    bool IsTweening(const TweenId& id) const;
    void Reserve(uint32_t records);
    void Grow(uint32_t records);

    // The steps of one tween.
    void Step(uint32_t index, Record& r);
    void CompleteNow(uint32_t index);
    void Finish(uint32_t index, Record& r);
    void End(uint32_t index);
    bool Alive(uint32_t index, const Record& r, Transform*& transform) const;
    bool Begin(uint32_t index, Record& r, Transform* transform);
    bool Apply(uint32_t index, Record& r, Transform* transform, float eased);
    TweenValue Read(uint32_t index, Record& r, Transform* transform);
    void Write(uint32_t index, Record& r, Transform* transform, const TweenValue& value);
    // Callbacks of a record, set together with the flag that says they are there.
    void SetSetter(uint32_t index, TweenValueSetter&& setter);
    void SetGetter(uint32_t index, TweenValueGetter&& getter);
    void SetOnUpdate(uint32_t index, TweenCallback&& callback);
    void SetOnComplete(uint32_t index, TweenCallback&& callback);

    // Records are freed at once unless tween code is running, which may still use them.
    void Release(uint32_t index);
    void FreeNow(uint32_t index);
    void EnterBusy() { busy++; }
    void LeaveBusy();
    void Compact();
    void CompactIfSparse();

    // Ids.
    uint32_t FindBucket(const tween_detail::IdKey& key) const;
    uint32_t NewBucket(const tween_detail::IdKey& key);
    void Unlink(uint32_t index);
    void IndexInsert(uint32_t bucket);
    void IndexErase(uint32_t bucket);
    void Rehash(size_t size);

    uint32_t serial = 0;
    std::vector<std::unique_ptr<Chunk>> chunks;
    std::vector<uint32_t> freeRecords;
    std::vector<uint32_t> active;  // update order; kNone where a tween has been freed
    uint32_t holes = 0;
    int live = 0;
    uint32_t capacity = 0;
    bool warnedGrowth = false;

    std::vector<tween_detail::Bucket> buckets;
    std::vector<uint32_t> freeBuckets;
    std::vector<tween_detail::IdSlot> idSlots;  // open addressing, linear probing
    uint32_t idSlotsUsed = 0;

    std::vector<tween_detail::Track> tracks;
    std::vector<uint32_t> freeTracks;
    uint64_t nextSeed = 1;

    std::vector<tween_detail::Handle> scratch;
    std::vector<uint32_t> deferred;
    int busy = 0;
    bool updating = false;
    bool clockAhead = false;  // between BeginFrame and the update that follows it
};

}  // namespace engine
