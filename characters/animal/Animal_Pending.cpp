// The operations of Animal that its wants, care, sleep, statuses, accessories, evolution and
// production fill in. Until they come, each one does the least its callers rely on: a stop
// clears its flag and its timed call, the wants stay empty, and the rest does nothing. The
// enhance effects are whole already: the removal's reset gives them back.
#include "app/PoolExtensions.h"
#include "characters/animal/Animal.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "items/Item.h"
#include "world/FixedObject.h"

namespace game {

namespace {
void Stop(Animal& animal, bool& flag, std::string_view invocation) {
    flag = false;
    animal.CancelInvoke(invocation);
}
}  // namespace

// ---- wants, timers and the mind bubble ----

void Animal::SetWant(AnimalWantType want, bool /*forced*/) {
    currentWant = want;
}
int Animal::RandomWant() {
    return 0;
}
FoodData Animal::RandomFavFood() {
    return FoodData();
}
void Animal::StartWantSomethingTimer() {}
void Animal::StopWantSomethingTimer() {
    CancelInvoke("OnWantSomething");
}
void Animal::OnWantSomething() {}
void Animal::StartWantTimeOutTimer() {}
void Animal::StopWantTimeOutTimer() {
    CancelInvoke("OnWantTimeOut");
}
void Animal::OnWantTimeOut() {}
void Animal::StartWantExcreteTimeOutTimer() {}
void Animal::StopWantExcreteTimeOutTimer() {
    CancelInvoke("OnWantExcreteTimeOut");
}
void Animal::OnWantExcreteTimeOut() {}
void Animal::ResumeWantTimer() {}
void Animal::RefreshWantTimers() {}
void Animal::ResetWants() {
    SetWant(AnimalWantType::None, false);
}
void Animal::RefreshMind() {}
void Animal::RefreshMindIcon() {}
void Animal::OnMindClick() {}
void Animal::EnableForceHideMind() {
    isForceHideMind = true;
    RefreshMind();
}
void Animal::DisableForceHideMind() {
    isForceHideMind = false;
    RefreshMind();
}
void Animal::HideMindFor(float /*seconds*/) {}
void Animal::StopHideMind() {
    Stop(*this, isHideMind, "OnHideMindEnd");
}
void Animal::OnHideMindEnd() {
    StopHideMind();
}
void Animal::StartEatCooldown() {}
void Animal::StopEatCooldown() {
    Stop(*this, isEatCooldown, "OnEatCooldownEnd");
}
void Animal::StartBrushCooldown() {}
void Animal::StopBrushCooldown() {
    Stop(*this, isBrushCooldown, "OnBrushCooldownEnd");
}
void Animal::StartBrushTeethCooldown() {}
void Animal::StopBrushTeethCooldown() {
    Stop(*this, isBrushTeethCooldown, "OnBrushTeethCooldownEnd");
}
void Animal::StartRubSoapCooldown() {}
void Animal::StopRubSoapCooldown() {
    Stop(*this, isRubSoapCooldown, "OnRubSoapCooldownEnd");
}
void Animal::StartExcreteCooldown() {}
void Animal::StopExcreteCooldown() {
    Stop(*this, isExcreteCooldown, "OnExcreteCooldownEnd");
}

// ---- care and body points ----

void Animal::Eat(Item_Food* /*food*/) {}
void Animal::Brush() {}
void Animal::BrushTeeth() {}
void Animal::RubSoap() {}
void Animal::Excrete(bool /*forced*/) {}
bool Animal::IsNotOwnAccessory(Item* item) {
    return item && item != accessories.head.Get() && item != accessories.eye.Get() &&
           item != accessories.body.Get();
}
bool Animal::IsHateFood(Item_Food* /*food*/) {
    return false;
}
void Animal::OnHeadDetectorEnter(engine::Collider2D& /*collider*/) {}
void Animal::OnHeadDetectorExit(engine::Collider2D& /*collider*/) {}
void Animal::OnEyeDetectorEnter(engine::Collider2D& /*collider*/) {}
void Animal::OnEyeDetectorExit(engine::Collider2D& /*collider*/) {}
void Animal::OnMouthDetectorEnter(engine::Collider2D& /*collider*/) {}
void Animal::OnMouthDetectorExit(engine::Collider2D& /*collider*/) {}
void Animal::OnBodyDetectorEnter(engine::Collider2D& /*collider*/) {}
void Animal::OnBodyDetectorExit(engine::Collider2D& /*collider*/) {}
void Animal::ReleaseDetectedItems() {
    headDetectedItem = nullptr;
    eyeDetectedItem = nullptr;
    bodyDetectedItem = nullptr;
    mouthDetectedItem = nullptr;
}

// ---- sleep, bed, toilet and day/night ----

void Animal::LightSleep() {}
void Animal::DeepSleep() {}
void Animal::WakeUp() {}
void Animal::StartUseBed(Bed* bed) {
    isUsingBed = bed != nullptr;
}
void Animal::StopUseBed() {
    usingBed = nullptr;
    isUsingBed = false;
}
void Animal::StartUseToilet(Toilet* toilet) {
    isUsingToilet = toilet != nullptr;
}
void Animal::StopUseToilet() {
    usingToilet = nullptr;
    isUsingToilet = false;
}
void Animal::OnDay() {}
void Animal::OnNight() {}
void Animal::RefreshTimeCycle(bool /*animate*/) {}

// ---- statuses, cures, emotions and enhance effects ----

void Animal::SetBurnedStatus(bool on, float /*seconds*/) {
    isBurnedStatus = on;
}
void Animal::SetFrozenStatus(bool on, float /*seconds*/) {
    isFrozenStatus = on;
}
void Animal::SetPoisonedStatus(bool on) {
    isPoisonedStatus = on;
}
void Animal::SetSickStatus(bool on) {
    isSickStatus = on;
}
void Animal::Extinguish() {}
void Animal::Defrost() {}
void Animal::Detoxify() {}
void Animal::Heal() {}
void Animal::StartBurnedTimer(float /*seconds*/) {}
void Animal::StopBurnedTimer() {
    CancelInvoke("OnBurnedTimerEnd");
}
void Animal::OnBurnedTimerEnd() {}
void Animal::StartFrozenTimer(float /*seconds*/) {}
void Animal::StopFrozenTimer() {
    CancelInvoke("OnFrozenTimerEnd");
}
void Animal::OnFrozenTimerEnd() {}
void Animal::TryGetSick() {}
void Animal::EmotionDisplay(Emotion /*emotion*/, bool /*withEffect*/) {}

void Animal::AddEnhanceEffect(const std::string& key, engine::ParticleEffect* effect) {
    engine::Transform* axis = Axis();
    AddEnhanceEffect(key, effect, axis ? axis->GetPosition() : GetTransform().GetPosition());
}

void Animal::AddEnhanceEffect(const std::string& key, engine::ParticleEffect* effect,
                              engine::Vector3 position) {
    if (!effect || enhanceEffects.contains(key)) return;
    engine::Transform* parent = Axis();
    engine::ParticleEffect* copy =
        PoolExtensions::Spawn(effect, parent ? parent : &GetTransform(), position, engine::Quaternion{});
    if (!copy) return;
    const float s = data.enhanceEffectScale;
    copy->GetTransform().SetLocalScale({s, s, s});
    enhanceEffects.emplace(key, copy);
}

void Animal::RemoveEnhanceEffect(const std::string& key) {
    const auto it = enhanceEffects.find(key);
    if (it == enhanceEffects.end()) return;
    engine::ParticleEffect* effect = it->second.Get();
    enhanceEffects.erase(it);
    if (effect) PoolExtensions::Recycle(effect);
}

// ---- accessories and riders ----

void Animal::AddAccessoryToHead(Item* /*accessory*/, bool /*animate*/) {}
void Animal::AddAccessoryToEye(Item* /*accessory*/, bool /*animate*/) {}
void Animal::AddAccessoryToBody(Item* /*accessory*/, bool /*animate*/) {}
void Animal::RemoveAccessoryFromHead(bool /*animate*/) {}
void Animal::RemoveAccessoryFromEye(bool /*animate*/) {}
void Animal::RemoveAccessoryFromBody(bool /*animate*/) {}
void Animal::DropAccessoryFromHead(bool /*animate*/) {}
void Animal::DropAccessoryFromEye(bool /*animate*/) {}
void Animal::DropAccessoryFromBody(bool /*animate*/) {}
void Animal::OrganizeHeadWearAccessory(bool /*animate*/) {}
void Animal::OrganizeEyeWearAccessory(bool /*animate*/) {}
void Animal::OrganizeBodyWearAccessory(bool /*animate*/) {}
void Animal::FocusHeadWearAccessory() {}
void Animal::FocusEyeWearAccessory() {}
void Animal::FocusBodyWearAccessory() {}
void Animal::InitStarterAccessories() {}

// What the animal wears and carries goes into the world, each animated.
void Animal::ReleaseChildObjects() {
    DropAccessoryFromHead(true);
    DropAccessoryFromEye(true);
    DropAccessoryFromBody(true);
    DropHumanInChildSitSpot(true);
    DropAnimalInChildSitSpot(true);
    DropAnimalInChildClingSpot(true);
}

void Animal::CollectChildObject(bool /*onlySpecialItems*/, bool /*animate*/) {}
void Animal::DropHumanInChildSitSpot(bool /*animate*/) {}
void Animal::DropAnimalInChildSitSpot(bool /*animate*/) {}
void Animal::DropAnimalInChildClingSpot(bool /*animate*/) {}

// ---- evolution ----

void Animal::InitEvolution() {}
void Animal::EarnExp(int /*exp*/) {}
void Animal::Evolution(bool /*animate*/) {}
void Animal::RollbackEvolution(bool /*animate*/) {}
bool Animal::VerifyEvolutionStone(Item* /*stone*/) {
    return false;
}
bool Animal::VerifyRollbackStone(Item* /*stone*/) {
    return false;
}
void Animal::UseEvolutionStone(Item* /*stone*/, bool /*animate*/) {}
void Animal::UseRollbackStone(Item* /*stone*/, bool /*animate*/) {}

// ---- production ----

void Animal::Produce(AnimalProduceTrigger /*trigger*/, bool /*animate*/) {}
void Animal::StartProduceCooldown() {}
void Animal::StopProduceCooldown() {
    Stop(*this, isProduceCooldown, "OnProduceCooldownEnd");
}

}  // namespace game
