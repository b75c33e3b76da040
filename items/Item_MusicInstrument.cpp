/*
 * Switches an instrument between its state's normal loops and a looped tune, and stirs emotions in
 * nearby characters. RefreshMusicState decides between the two from the current holder, and is
 * called on a change of holder, on a change of mode and when the detectors are subscribed. The
 * isPlayingMusic flag is shared by all of this: it makes starting and stopping repeatable and
 * keeps the state's loops quiet during the tune. Clicks take a separate path, meeting the tune
 * only in TriggerDisplayEmotion.
 */
#include "items/Item_MusicInstrument.h"

#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "items/Item_Reveal.h"
#include "world/World.h"
#include "world/WorldGeometry.h"

namespace game {

namespace {

// A held instrument stirs the characters around it this long after its tune starts.
constexpr float kMusicEmotionDelay = 2;

// Serves reading and writing alike: BeginList may change size, and the vector is resized only when
// the visitor assigns. If BeginList refuses, the clips stay as they are.
void VisitClipList(engine::FieldVisitor& v, std::string_view name, std::vector<engine::AssetName>& clips) {
    size_t size = clips.size();
    if (!v.BeginList(name, size)) return;
    if (v.Assigns()) clips.resize(size);
    for (engine::AssetName& clip : clips) engine::VisitAsset(v, {}, clip, engine::AssetKind::AudioClip);
    v.EndList();
}

// One clip of the list, drawn at random; none from an empty list.
engine::AssetName RandomClip(const std::vector<engine::AssetName>& clips) {
    if (clips.empty()) return {};
    // Relies on the upper bound being excluded: for 3 clips, Range(0, 3) has to give 0, 1 or 2.
    return clips[static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int>(clips.size())))];
}

// The comparison is strict, so 0 percent never hits. At 50, a draw of 49.9 hits and one of 50 does
// not.
bool ChanceHits(float percent) {
    return engine::Random::Shared().Range(0.0f, 100.0f) < percent;
}

}  // namespace

void Item_MusicInstrument::ClickSettings::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "clickAnimationState", clickAnimationState);
    engine::Visit(v, "clickEffect", clickEffect);
    VisitClipList(v, "clickShotSounds", clickShotSounds);
    engine::Visit(v, "triggerEmotion", triggerEmotion);
}

void Item_MusicInstrument::PlayMusicSettings::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "playingMusicAnimationState", playingMusicAnimationState);
    engine::Visit(v, "playingMusicLoopEffect", playingMusicLoopEffect);
    VisitClipList(v, "playingMusicLoopSounds", playingMusicLoopSounds);
    engine::Visit(v, "triggerEmotion", triggerEmotion);
}

void Item_MusicInstrument::VisitFields(engine::FieldVisitor& v) {
    Item::VisitFields(v);
    engine::Visit(v, "clickSettings", clickSettings);
    engine::Visit(v, "playMusicSettings", playMusicSettings);
    engine::Visit(v, "triggerEmotionChance", triggerEmotionChance);
    engine::Visit(v, "triggerEmotionRadius", triggerEmotionRadius);
    engine::Visit(v, "emotion", emotion);
    engine::Visit(v, "playAnimateEmotion", playAnimateEmotion);
}

// ---- set-up ----

void Item_MusicInstrument::SetUpInstrument() {
    // Both Init and OnItemInit lead here, so the flag lets the work happen once, whichever comes
    // first.
    if (isSetUp) return;
    if (engine::Animator* a = anim.Get()) a->SetKeepAnimatorStateOnDisable(true);
    isSetUp = true;
}

void Item_MusicInstrument::OnItemInit() {
    SetUpInstrument();
}

void Item_MusicInstrument::Init() {
    Item::Init();
    SetUpInstrument();
}

// ---- when it plays ----

void Item_MusicInstrument::RefreshMusicState() {
    // An inactive instrument is neither started nor stopped; its playing flag stays as it was.
    if (!GetSceneObject().ActiveInHierarchy()) return;
    const Human* holder = HumanHoldParent();
    if (holder && World::IsInParent(holder->GetTransform()) && holder->IsInitHuman())
        StartPlayMusic();
    else
        StopPlayMusic();
}

void Item_MusicInstrument::SubscribeItemDetectors() {
    RefreshMusicState();
}

void Item_MusicInstrument::ModeChangedHook() {
    RefreshMusicState();
}

void Item_MusicInstrument::SetParent(Human* human, HumanHoldPoint point) {
    // The base goes first, so that the refresh below judges the new holder and not the previous
    // one.
    Item::SetParent(human, point);
    RefreshMusicState();
}

void Item_MusicInstrument::StartPlayMusic() {
    if (isPlayingMusic || isRemoving || isStackParent) return;
    // Set before the loops are stopped, so that ApplyLoopEffect and ApplyLoopSound already hold
    // the state's loops back.
    isPlayingMusic = true;
    StopAllLoopEffects();
    StopLoopSound();
    if (engine::Animator* a = anim.Get()) a->Play(playMusicSettings.playingMusicAnimationState);
    PlayEffect(playMusicSettings.playingMusicLoopEffect.Get(), true);
    PlaySound(RandomClip(playMusicSettings.playingMusicLoopSounds), true);
    if (!playMusicSettings.triggerEmotion) return;
    // The instrument may be gone after the delay, hence the reference. It may also have fallen
    // silent, which OnMusicEmotionDue checks: a tune stopped after 1 second, and not restarted,
    // stirs nobody at 2.
    engine::Tweens::DelayedCall(kMusicEmotionDelay,
                                [self = engine::Ref<Item_MusicInstrument>(this)] {
                                    if (Item_MusicInstrument* i = self.Get()) i->OnMusicEmotionDue();
                                })
        .SetId(MoveTweenId())
        .SetIgnoreTimeScale(true);
}

void Item_MusicInstrument::StopPlayMusic() {
    if (!isPlayingMusic) return;
    // Cleared before the state's loops are resumed below, because ApplyLoopEffect and
    // ApplyLoopSound do nothing while it is set.
    isPlayingMusic = false;
    if (engine::Animator* a = anim.Get()) a->Play("idle");
    StopEffect(playMusicSettings.playingMusicLoopEffect.Get(), false);
    StopSound();
    PlayCurrentLoopEffect();
    PlayCurrentLoopSound();
}

void Item_MusicInstrument::OnMusicEmotionDue() {
    if (isPlayingMusic) TriggerDisplayEmotion();
}

void Item_MusicInstrument::ApplyLoopEffect() {
    if (!isPlayingMusic) Item::ApplyLoopEffect();
}

void Item_MusicInstrument::ApplyLoopSound() {
    if (!isPlayingMusic) Item::ApplyLoopSound();
}

// ---- click ----

void Item_MusicInstrument::OnItemClick() {
    // The click animation, effect and emotion are limited to these three states.
    if (currentState != ItemState::Idle && currentState != ItemState::Keep && currentState != ItemState::Hang)
        return;
    if (engine::Animator* a = anim.Get()) a->Play(clickSettings.clickAnimationState);
    PlayEffect(clickSettings.clickEffect.Get(), false);
    if (clickSettings.triggerEmotion) TriggerDisplayEmotion();
}

engine::AssetName Item_MusicInstrument::GetClickSound() {
    // The instrument's own clips replace the base's click sound, which is used only when the list
    // is empty.
    if (!clickSettings.clickShotSounds.empty()) return RandomClip(clickSettings.clickShotSounds);
    return Item::GetClickSound();
}

// ---- the characters around ----

void Item_MusicInstrument::TriggerDisplayEmotion() {
    const engine::Vector3 at = GetTransform().GetPosition();
    const Human* holder = HumanHoldParent();
    // The distance is taken in the x and y plane; z plays no part.
    for (engine::Collider2D* c : WorldGeometry::SpecialObjectsAround({at.x, at.y}, triggerEmotionRadius)) {
        if (!c) continue;
        if (Human* human = item_reveal::TaggedOn<Human>(*c, "Human")) {
            // Without a holder no human reacts, so clicking an instrument nobody holds can stir
            // only animals. The holder is left out too. The chance is drawn last and separately
            // for each candidate: with a holder, two other humans and one animal in range, three
            // draws are made.
            if (holder && human != holder && ChanceHits(triggerEmotionChance))
                human->EmotionDisplay(emotion, playAnimateEmotion);
        } else if (Animal* animal = item_reveal::TaggedOn<Animal>(*c, "Animal")) {
            if (ChanceHits(triggerEmotionChance)) animal->EmotionDisplay(emotion, playAnimateEmotion);
        }
    }
}

}  // namespace game
