#include "engine/tween/TweenEngine.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/tween/TweenEngineImpl.h"

namespace engine {

using namespace tween_detail;

namespace {

constexpr uint32_t kDefaultCapacity = 200;

// The live engines, so a handle kept by game code finds its engine (or none) by number.
std::vector<TweenEngine::Impl*>& LiveEngines() {
    static std::vector<TweenEngine::Impl*> engines;
    return engines;
}
uint32_t nextSerial = 1;

uint32_t Mix(uint32_t h) {
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

uint32_t Fnv(uint32_t h, std::string_view s) {
    for (char c : s) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return h;
}

uint32_t NextPowerOfTwo(uint32_t n) {
    uint32_t p = 16;
    while (p < n) p <<= 1;
    return p;
}

}  // namespace

// ---- ids ----

tween_detail::IdKey::IdKey(const TweenId& id) : kind(id.kind), number(id.number), text(id.text) {
    if (kind == TweenId::Kind::Int) {
        hash = Mix(static_cast<uint32_t>(number) ^ 0x51ED270Bu);
        return;
    }
    if (id.numberPrefix) {
        // Digits of the number written backwards, then reversed: no allocation.
        uint32_t magnitude = number < 0 ? 0u - static_cast<uint32_t>(number) : static_cast<uint32_t>(number);
        char tmp[12];
        uint32_t n = 0;
        do {
            tmp[n++] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude > 0);
        if (number < 0) tmp[n++] = '-';
        for (uint32_t i = 0; i < n; i++) digits[i] = tmp[n - 1 - i];
        digitCount = n;
    }
    hash = Mix(Fnv(Fnv(2166136261u, std::string_view(digits, digitCount)), text));
}

bool tween_detail::IdKey::Matches(const Bucket& b) const {
    if (b.kind != kind || b.hash != hash) return false;
    if (kind == TweenId::Kind::Int) return b.number == number;
    return b.text.size() == Length() && std::memcmp(b.text.data(), digits, digitCount) == 0 &&
           std::memcmp(b.text.data() + digitCount, text.data(), text.size()) == 0;
}

uint32_t TweenEngine::Impl::FindBucket(const IdKey& key) const {
    if (key.kind == TweenId::Kind::None || idSlots.empty()) return kNone;
    const uint32_t mask = static_cast<uint32_t>(idSlots.size()) - 1;
    for (uint32_t pos = key.hash & mask;; pos = (pos + 1) & mask) {
        const IdSlot s = idSlots[pos];
        if (s.bucket == kNone) return kNone;
        // The hash sits in the slot, so a probe reads a bucket only when it is likely the one.
        if (s.hash == key.hash && key.Matches(buckets[s.bucket])) return s.bucket;
    }
}

uint32_t TweenEngine::Impl::NewBucket(const IdKey& key) {
    uint32_t b;
    if (!freeBuckets.empty()) {
        b = freeBuckets.back();
        freeBuckets.pop_back();
    } else {
        b = static_cast<uint32_t>(buckets.size());
        buckets.emplace_back();
    }
    Bucket& bucket = buckets[b];
    bucket.kind = key.kind;
    bucket.number = key.number;
    bucket.hash = key.hash;
    bucket.text.assign(key.digits, key.digitCount);
    bucket.text.append(key.text);
    bucket.head = bucket.tail = kNone;
    bucket.count = 0;
    IndexInsert(b);
    return b;
}

void TweenEngine::Impl::IndexInsert(uint32_t bucket) {
    if ((static_cast<size_t>(idSlotsUsed) + 1) * 2 > idSlots.size())
        Rehash(std::max<size_t>(16, idSlots.size() * 2));
    const uint32_t mask = static_cast<uint32_t>(idSlots.size()) - 1;
    const uint32_t hash = buckets[bucket].hash;
    uint32_t pos = hash & mask;
    while (idSlots[pos].bucket != kNone) pos = (pos + 1) & mask;
    idSlots[pos] = {bucket, hash};
    idSlotsUsed++;
}

void TweenEngine::Impl::IndexErase(uint32_t bucket) {
    const uint32_t mask = static_cast<uint32_t>(idSlots.size()) - 1;
    uint32_t hole = buckets[bucket].hash & mask;
    while (idSlots[hole].bucket != bucket) hole = (hole + 1) & mask;
    idSlots[hole] = IdSlot{};
    idSlotsUsed--;
    // Shift later entries of the probe run back so that no look-up stops at the hole early.
    for (uint32_t j = (hole + 1) & mask; idSlots[j].bucket != kNone; j = (j + 1) & mask) {
        const uint32_t ideal = idSlots[j].hash & mask;
        if (((j - ideal) & mask) >= ((j - hole) & mask)) {
            idSlots[hole] = idSlots[j];
            idSlots[j] = IdSlot{};
            hole = j;
        }
    }
}

void TweenEngine::Impl::Rehash(size_t size) {
    std::vector<IdSlot> old = std::move(idSlots);
    idSlots.assign(size, IdSlot{});
    idSlotsUsed = 0;
    for (const IdSlot& slot : old)
        if (slot.bucket != kNone) IndexInsert(slot.bucket);
}

void TweenEngine::Impl::SetId(uint32_t i, const TweenId& id) {
    Unlink(i);
    const IdKey key(id);
    if (key.kind == TweenId::Kind::None) return;
    uint32_t b = FindBucket(key);
    if (b == kNone) b = NewBucket(key);
    Bucket& bucket = buckets[b];
    ColdRecord& k = K(i);
    k.bucket = b;
    k.prevInId = bucket.tail;
    k.nextInId = kNone;
    if (bucket.tail != kNone)
        K(bucket.tail).nextInId = i;
    else
        bucket.head = i;
    bucket.tail = i;
    bucket.count++;
}

void TweenEngine::Impl::Unlink(uint32_t i) {
    ColdRecord& k = K(i);
    if (k.bucket == kNone) return;
    Bucket& bucket = buckets[k.bucket];
    if (k.prevInId != kNone)
        K(k.prevInId).nextInId = k.nextInId;
    else
        bucket.head = k.nextInId;
    if (k.nextInId != kNone)
        K(k.nextInId).prevInId = k.prevInId;
    else
        bucket.tail = k.prevInId;
    if (--bucket.count == 0) {
        IndexErase(k.bucket);
        freeBuckets.push_back(k.bucket);
    }
    k.bucket = k.prevInId = k.nextInId = kNone;
}

// ---- records ----

TweenEngine::Impl::Impl() : serial(nextSerial++) {
    LiveEngines().push_back(this);
    Reserve(kDefaultCapacity);
}

TweenEngine::Impl::~Impl() {
    auto& engines = LiveEngines();
    engines.erase(std::remove(engines.begin(), engines.end(), this), engines.end());
}

TweenEngine::Impl* TweenEngine::Impl::FromSerial(uint32_t s) {
    for (Impl* e : LiveEngines())
        if (e->serial == s) return e;
    return nullptr;
}

void TweenEngine::Impl::Grow(uint32_t records) {
    // New records go to the bottom of the free stack, so records already warm are reused first
    // and fresh ones are taken lowest index first.
    std::vector<uint32_t> fresh;
    while (RecordCount() < records) {
        const uint32_t first = RecordCount();
        chunks.push_back(std::make_unique<Chunk>());
        for (uint32_t k = kChunkSize; k-- > 0;) fresh.push_back(first + k);
    }
    freeRecords.insert(freeRecords.begin(), fresh.begin(), fresh.end());
}

void TweenEngine::Impl::Reserve(uint32_t records) {
    if (records <= capacity) return;
    capacity = records;
    Grow(records);
    freeRecords.reserve(RecordCount());
    active.reserve(static_cast<size_t>(records) * 2);
    deferred.reserve(records);
    scratch.reserve(records);
    buckets.reserve(records);
    freeBuckets.reserve(records);
    if (idSlots.size() < static_cast<size_t>(records) * 2) Rehash(NextPowerOfTwo(records * 2));
}

uint32_t TweenEngine::Impl::Create(Channel channel, Motion motion, float duration) {
    if (freeRecords.empty()) {
        if (!warnedGrowth) {
            warnedGrowth = true;
            Log::Debug("Tween: more than " + std::to_string(capacity) + " tweens alive; growing the pool");
        }
        Grow(RecordCount() + kChunkSize);
    }
    const uint32_t i = freeRecords.back();
    freeRecords.pop_back();
    Record& r = R(i);
    r.state = clockAhead ? State::Fresh : State::Running;
    r.channel = channel;
    r.ease = kDefaultEase;
    r.axis = -1;
    r.components = 0;
    r.flags = motion == Motion::Track ? kTrack : 0;
    r.loops = 1;
    r.duration = duration;
    r.elapsed = 0;
    r.from = r.to = TweenValue{};
    r.guard = nullptr;
    ColdRecord& k = K(i);
    k.delay = 0;
    k.target = nullptr;
    k.track = kNone;
    k.activePos = static_cast<uint32_t>(active.size());
    active.push_back(i);
    live++;
    return i;
}

tween_detail::Track& TweenEngine::Impl::NewTrack(uint32_t i) {
    uint32_t t;
    if (!freeTracks.empty()) {
        t = freeTracks.back();
        freeTracks.pop_back();
    } else {
        t = static_cast<uint32_t>(tracks.size());
        tracks.emplace_back();
    }
    K(i).track = t;
    Track& track = tracks[t];
    track.seed = nextSeed++;
    track.points.clear();
    track.lengths.clear();
    return track;
}

TweenEngine::Impl::Record* TweenEngine::Impl::Resolve(uint32_t i, uint32_t generation) {
    if (i >= RecordCount()) return nullptr;
    Record& r = R(i);
    if (K(i).generation != generation || !Live(r)) return nullptr;
    return &r;
}

void TweenEngine::Impl::SetDelay(uint32_t i, float seconds) {
    // The clock runs from minus the delay; a delay changed later moves it by the difference.
    ColdRecord& k = K(i);
    R(i).elapsed -= static_cast<double>(seconds) - static_cast<double>(k.delay);
    k.delay = seconds;
}

void TweenEngine::Impl::SetTarget(uint32_t i, const Object* target) {
    Record& r = R(i);
    ColdRecord& k = K(i);
    // A handle reads the object without changing it; the tween only checks that it lives.
    Ref<Object> ref(const_cast<Object*>(target));
    if (r.flags & kHasSubject) {
        // The guard holds the transform's owner: the target waits with the cold fields.
        k.target = ref;
        r.flags = static_cast<uint16_t>(target ? r.flags | kHasColdTarget : r.flags & ~kHasColdTarget);
        return;
    }
    r.guard = ref;
    r.flags = static_cast<uint16_t>(target ? r.flags | kGuarded : r.flags & ~kGuarded);
}

void TweenEngine::Impl::End(uint32_t i) {
    Record& r = R(i);
    Unlink(i);
    r.state = State::Dead;
    K(i).generation++;
    live--;
    Release(i);
}

void TweenEngine::Impl::Release(uint32_t i) {
    if (busy > 0)
        deferred.push_back(i);
    else
        FreeNow(i);
}

void TweenEngine::Impl::FreeNow(uint32_t i) {
    Record& r = R(i);
    ColdRecord& k = K(i);
    if (r.flags & kHasGetter) Getter(i).Reset();
    if (r.flags & kHasSetter) {
        Setter(i).Reset();
        WideSetter(i).Reset();
    }
    if (r.flags & kHasOnUpdate) OnUpdateOf(i).Reset();
    if (r.flags & kHasOnComplete) OnCompleteOf(i).Reset();
    r.flags = 0;
    if (k.track != kNone) {
        freeTracks.push_back(k.track);
        k.track = kNone;
    }
    active[k.activePos] = kNone;
    k.activePos = kNone;
    holes++;
    r.state = State::Free;
    freeRecords.push_back(i);
}

void TweenEngine::Impl::LeaveBusy() {
    if (--busy > 0) return;
    for (uint32_t i : deferred) FreeNow(i);
    deferred.clear();
    CompactIfSparse();
}

void TweenEngine::Impl::CompactIfSparse() {
    // Between updates the order only needs closing up when gaps far outnumber the tweens; the
    // next update closes them anyway.
    if (!updating && holes > 1024 && holes > 4 * static_cast<uint32_t>(live)) Compact();
}

void TweenEngine::Impl::Compact() {
    size_t out = 0;
    for (uint32_t i : active) {
        if (i == kNone) continue;
        K(i).activePos = static_cast<uint32_t>(out);
        active[out++] = i;
    }
    active.resize(out);
    holes = 0;
}

// An empty callback is no callback: the tween never calls through it.
void TweenEngine::Impl::SetSetter(uint32_t i, TweenValueSetter&& setter) {
    Record& r = R(i);
    Setter(i).Reset();
    WideSetter(i).Reset();
    r.flags &= static_cast<uint16_t>(~(kHasSetter | kWideSetter));
    if (!setter) return;
    r.flags |= kHasSetter;
    if (setter.MoveInto(Setter(i))) return;
    WideSetter(i) = std::move(setter);
    r.flags |= kWideSetter;
}

TweenValueSetter TweenEngine::Impl::TakeSetter(uint32_t i) {
    Record& r = R(i);
    TweenValueSetter out;
    if (r.flags & kWideSetter)
        out = std::move(WideSetter(i));
    else
        Setter(i).MoveInto(out);
    r.flags &= static_cast<uint16_t>(~(kHasSetter | kWideSetter));
    return out;
}
void TweenEngine::Impl::SetGetter(uint32_t i, TweenValueGetter&& getter) {
    R(i).flags = static_cast<uint16_t>(getter ? R(i).flags | kHasGetter : R(i).flags & ~kHasGetter);
    Getter(i) = std::move(getter);
}
void TweenEngine::Impl::SetOnUpdate(uint32_t i, TweenCallback&& callback) {
    R(i).flags = static_cast<uint16_t>(callback ? R(i).flags | kHasOnUpdate : R(i).flags & ~kHasOnUpdate);
    OnUpdateOf(i) = std::move(callback);
}
void TweenEngine::Impl::SetOnComplete(uint32_t i, TweenCallback&& callback) {
    R(i).flags = static_cast<uint16_t>(callback ? R(i).flags | kHasOnComplete : R(i).flags & ~kHasOnComplete);
    OnCompleteOf(i) = std::move(callback);
}

// ---- the update ----

[[gnu::always_inline]] inline bool TweenEngine::Impl::Alive(uint32_t i, const Record& r,
                                                            Transform*& transform) const {
    transform = nullptr;
    if (r.flags & kGuarded) {
        Object* o = r.guard.Get();
        if (!o) return false;
        if (r.flags & kHasSubject) transform = &static_cast<SceneObject*>(o)->GetTransform();
    }
    return !(r.flags & kHasColdTarget) || K(i).target.Get() != nullptr;
}

[[gnu::always_inline]] inline TweenValue TweenEngine::Impl::Read(uint32_t i, Record& r, Transform* t) {
    switch (r.channel) {
        case Channel::None:
            break;
        case Channel::LocalPosition:
            return TweenValue::From(t->GetLocalPosition());
        case Channel::Position:
            return TweenValue::From(t->GetPosition());
        case Channel::LocalScale:
            return TweenValue::From(t->GetLocalScale());
        case Channel::LocalEuler:
            return TweenValue::From(t->GetLocalEulerAngles());
        case Channel::Euler:
            return TweenValue::From(t->GetEulerAngles());
        case Channel::Custom:
            if (r.flags & kHasGetter) return Getter(i)();
            break;
    }
    return r.from;
}

[[gnu::always_inline]] inline void TweenEngine::Impl::Write(uint32_t i, Record& r, Transform* t,
                                                            const TweenValue& v) {
    switch (r.channel) {
        case Channel::None:
            break;
        case Channel::LocalPosition:
            t->SetLocalPosition(v.As<Vector3>());
            break;
        case Channel::Position:
            t->SetPosition(v.As<Vector3>());
            break;
        case Channel::LocalScale:
            t->SetLocalScale(v.As<Vector3>());
            break;
        case Channel::LocalEuler:
            t->SetLocalEulerAngles(v.As<Vector3>());
            break;
        case Channel::Euler:
            t->SetEulerAngles(v.As<Vector3>());
            break;
        case Channel::Custom:
            if (r.flags & kHasSetter) {
                if (r.flags & kWideSetter)
                    WideSetter(i)(v);
                else
                    Setter(i)(v);
            }
            break;
    }
}

// Reads the start values; false if tween code killed the tween meanwhile.
bool TweenEngine::Impl::Begin(uint32_t i, Record& r, Transform* t) {
    r.flags |= kStarted;
    if (r.flags & kTrack) {
        const TweenValue start = Read(i, r, t);
        if (!Live(r)) return false;
        tracks[K(i).track].Begin(start.As<Vector3>(), r.duration);
        return true;
    }
    if (!(r.flags & kFixedFrom)) {
        const TweenValue current = Read(i, r, t);
        if (!Live(r)) return false;
        if (r.axis >= 0)
            r.from.v[0] = current.v[r.axis];
        else
            r.from = current;
    }
    for (int c = 0; c < r.components; c++) {
        if (r.flags & kRelative) r.to.v[c] += r.from.v[c];
        // The start moves by whole turns instead of the end, so the tween ends on the very
        // angle it was given (10 stays 10, not 370) after turning the shortest way.
        else if (r.flags & kShortestRotation)
            r.from.v[c] = r.to.v[c] - math::DeltaAngle(r.from.v[c], r.to.v[c]);
    }
    return true;
}

// Writes the value at eased progress; false if tween code killed the tween meanwhile.
[[gnu::always_inline]] inline bool TweenEngine::Impl::Apply(uint32_t i, Record& r, Transform* t,
                                                            float eased) {
    if (r.channel == Channel::None) return true;
    TweenValue v;
    if (r.flags & kTrack) {
        v = TweenValue::From(tracks[K(i).track].Evaluate(eased));
    } else {
        // All four lanes (the unused ones are zero): one straight run the compiler can vectorise.
        for (int c = 0; c < 4; c++) v.v[c] = r.from.v[c] + (r.to.v[c] - r.from.v[c]) * eased;
        if (r.axis >= 0) {
            // One component: the others keep whatever they are now (another tween may move them).
            const float value = v.v[0];
            v = Read(i, r, t);
            if (!Live(r)) return false;
            v.v[r.axis] = value;
        }
    }
    Write(i, r, t, v);
    return Live(r);
}

namespace {

// Progress of the pass at the end of the last loop: 0 after an even number of yoyo passes.
float FinalProgress(const TweenEngine::Impl::Record& r) {
    if (r.loops < 0 || !(r.flags & kYoyo)) return 1;
    return (r.loops - 1) % 2 == 1 ? 0.0f : 1.0f;
}

}  // namespace

// Inlined into the update loop, which is where the time goes.
[[gnu::always_inline]] inline void TweenEngine::Impl::Step(uint32_t i, Record& r) {
    Transform* t;
    if (!Alive(i, r, t)) [[unlikely]] {
        End(i);  // its target is gone: no callbacks
        return;
    }
    if (r.elapsed < 0) return;  // still in its delay
    if (!(r.flags & kStarted) && !Begin(i, r, t)) [[unlikely]]
        return;

    bool done = false;
    float progress;
    if (r.duration <= 0) [[unlikely]] {
        done = r.loops >= 0;
        progress = FinalProgress(r);
    } else {
        // The end is decided on the double clock, as every other clock decides it; progress
        // within a pass needs only single precision.
        const double length = r.duration;
        if (r.loops < 0 && r.elapsed >= 2 * length) {
            // Endless loops drop whole yoyo pairs so the clock keeps its precision.
            r.elapsed -= std::floor(r.elapsed / (2 * length)) * 2 * length;
        }
        if (r.loops >= 0 && r.elapsed >= static_cast<double>(r.loops) * length) {
            done = true;
            progress = FinalProgress(r);
        } else if (r.elapsed < length) {
            progress = static_cast<float>(r.elapsed) / r.duration;  // the first pass: most tweens never loop
        } else {
            const double pass = r.elapsed < 2 * length ? 1.0 : std::floor(r.elapsed / length);
            progress = static_cast<float>(r.elapsed - pass * length) / r.duration;
            if ((r.flags & kYoyo) && (static_cast<int64_t>(pass) & 1)) progress = 1 - progress;
        }
    }
    if (!Apply(i, r, t, EvaluateEase(r.ease, progress))) [[unlikely]]
        return;
    if (r.flags & kHasOnUpdate) [[unlikely]] {
        OnUpdateOf(i)();
        if (!Live(r)) return;
    }
    if (done) [[unlikely]]
        Finish(i, r);
}

void TweenEngine::Impl::Finish(uint32_t i, Record& r) {
    // A delayed call is a tween of no channel whose setter is the call: it runs as the tween
    // ends, before the on-complete chained onto it.
    const bool call = r.channel == Channel::None && (r.flags & kHasSetter);
    if (!call && !(r.flags & kHasOnComplete)) {
        End(i);
        return;
    }
    // The callbacks leave the record first: they may start tweens that reuse it, and the id is
    // free by the time they run.
    TweenValueSetter callback;
    TweenCallback complete;
    if (call) callback = TakeSetter(i);
    if (r.flags & kHasOnComplete) complete = std::move(OnCompleteOf(i));
    r.flags &= static_cast<uint16_t>(~kHasOnComplete);
    const TweenValue last = r.to;
    End(i);
    if (callback) callback(last);
    if (complete) complete();
}

void TweenEngine::Impl::CompleteNow(uint32_t i) {
    Record& r = R(i);
    Transform* t;
    if (!Alive(i, r, t)) {
        End(i);
        return;
    }
    if (r.flags & kCompleting) return;
    r.flags |= kCompleting;
    if (!(r.flags & kStarted) && !Begin(i, r, t)) return;
    if (!Apply(i, r, t, EvaluateEase(r.ease, FinalProgress(r)))) return;
    if (r.flags & kHasOnUpdate) {
        OnUpdateOf(i)();
        if (!Live(r)) return;
    }
    Finish(i, r);
}

void TweenEngine::Impl::Update(float deltaTime, float unscaledDeltaTime) {
    if (updating) {
        Log::Warning("Tween: update requested from inside a tween callback; ignored");
        return;
    }
    updating = true;
    clockAhead = false;
    EnterBusy();
    // Tweens started during this pass are beyond `n`: their first step is the next update, which
    // gives them its time, as they count from this one. The pass also closes the gaps that ended
    // tweens left in the order, as it touches every record.
    const size_t n = active.size();
    size_t out = 0;
    for (size_t k = 0; k < n; k++) {
        const uint32_t i = active[k];
        if (i == kNone) continue;
        Record& r = R(i);
        if (out != k) {
            K(i).activePos = static_cast<uint32_t>(out);
            active[out] = i;
        }
        out++;
        if (r.state == State::Fresh)
            r.state = State::Running;
        else if (r.state == State::Running)
            r.elapsed += (r.flags & kIgnoreTimeScale) ? unscaledDeltaTime : deltaTime;
        else
            continue;
        Step(i, r);
    }
    for (size_t k = n; k < active.size(); k++) {
        const uint32_t i = active[k];
        K(i).activePos = static_cast<uint32_t>(out);
        active[out++] = i;
    }
    active.resize(out);
    holes = 0;
    updating = false;
    LeaveBusy();
}

// ---- kills ----

int TweenEngine::Impl::Kill(const TweenId& id, bool complete) {
    const uint32_t b = FindBucket(IdKey(id));
    if (b == kNone) return 0;
    if (!complete) {
        int n = 0;
        // Ending the last tween frees the bucket, so read the next one first.
        for (uint32_t i = buckets[b].head, next; i != kNone; i = next, n++) {
            next = K(i).nextInId;
            End(i);
        }
        if (busy == 0) CompactIfSparse();
        return n;
    }
    EnterBusy();
    const size_t first = scratch.size();
    for (uint32_t i = buckets[b].head; i != kNone; i = K(i).nextInId) scratch.push_back({i, K(i).generation});
    const size_t last = scratch.size();
    int n = 0;
    for (size_t k = first; k < last; k++) {
        const Handle h = scratch[k];
        if (!Resolve(h.index, h.generation)) continue;  // an earlier callback ended it
        CompleteNow(h.index);
        n++;
    }
    scratch.resize(first);
    LeaveBusy();
    return n;
}

void TweenEngine::Impl::KillOne(uint32_t i, bool complete) {
    if (!complete) {
        End(i);
        return;
    }
    EnterBusy();
    CompleteNow(i);
    LeaveBusy();
}

void TweenEngine::Impl::KillAll(bool complete) {
    EnterBusy();
    const size_t first = scratch.size();
    for (uint32_t i : active)
        if (i != kNone && Live(R(i))) scratch.push_back({i, K(i).generation});
    const size_t last = scratch.size();
    for (size_t k = first; k < last; k++) {
        const Handle h = scratch[k];
        if (!Resolve(h.index, h.generation)) continue;
        if (complete)
            CompleteNow(h.index);
        else
            End(h.index);
    }
    scratch.resize(first);
    LeaveBusy();
}

bool TweenEngine::Impl::IsTweening(const TweenId& id) const {
    return FindBucket(IdKey(id)) != kNone;
}

// ---- the public face ----

TweenEngine::TweenEngine() : impl(std::make_unique<Impl>()) {}
TweenEngine::~TweenEngine() = default;

void TweenEngine::BeginFrame() {
    impl->clockAhead = true;
}
void TweenEngine::Update(float deltaTime, float unscaledDeltaTime) {
    impl->Update(deltaTime, unscaledDeltaTime);
}
int TweenEngine::Kill(TweenId id, bool complete) {
    return impl->Kill(id, complete);
}
void TweenEngine::KillAll(bool complete) {
    impl->KillAll(complete);
}
bool TweenEngine::IsTweening(TweenId id) const {
    return impl->IsTweening(id);
}
int TweenEngine::ActiveCount() const {
    return impl->live;
}
int TweenEngine::Capacity() const {
    return static_cast<int>(impl->capacity);
}

void TweenEngine::SetCapacity(int tweens, int sequences) {
    const long long total = static_cast<long long>(std::max(0, tweens)) + std::max(0, sequences);
    impl->Reserve(static_cast<uint32_t>(std::min<long long>(total, 1 << 24)));
}

}  // namespace engine
