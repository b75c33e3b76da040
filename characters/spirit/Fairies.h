#pragma once

#include <cstdint>

#include "characters/spirit/Spirit.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

namespace game {

// A fairy that levitates and does nothing else.
class Spirit_MysticFairy : public Spirit_Fairy {
public:
    bool isInitFairy = false;

    // Switches levitation on, once.
    virtual void InitFairy();
    void Init() override;
    void OnSpiritInit() override;

    std::string_view TypeName() const override { return "Spirit_MysticFairy"; }
};

// What the sky fairy and the lamp fairy share: they levitate and fly whenever they are free in
// the world (Normal mode, Idle, not touched, not being removed), in legs of a drawn direction,
// speed and length, inside bounds measured when the first leg starts: the area's length across,
// from the floor up to the top of the screen. A fairy near a bound slows down, one outside is put
// back. Each start of a flight starts one routine; a routine whose flight was stopped ends at its
// next step, so that a stop and a start within the first leg's delay never leave two running.
class FlyingFairy : public Spirit_Fairy {
public:
    // Drawn uniformly between x and y (both included).
    engine::Vector2 flyDelay{0.5f, 1};
    engine::Vector2 flyDuration{1, 2};

    bool isInitFairy = false;
    bool isFlying = false;
    engine::Vector3 flyDirection;
    float flyLegTimer = 0;

    virtual void InitFairy();
    virtual void RefreshFlight();
    virtual void StartFlight();
    virtual void StopFlight();
    // Whether the fairy may fly now.
    virtual bool IsFlightAllowed();

    void Init() override;
    void OnSpiritInit() override;
    void OnSpiritEnable() override;
    void OnSpiritDragStart() override;
    void OnSpiritTouchEnd() override;
    void OnSpiritStateChange(bool animate) override;
    void ModeChangedHook() override;
    void OnSpiritRemove() override;
    void OnSpiritDisable() override;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    static constexpr float kAreaPadding = 50;
    // The bounds of one flight (area space) and the extents the legs measure.
    struct FlightBounds {
        float minAreaX = 0;
        float maxAreaX = 0;
        float minAreaY = 0;
        float maxAreaY = 0;
        float leftExtents = 0;
        float rightExtents = 0;
        float bottomExtents = 0;
        float topExtents = 0;
    };
    FlightBounds bounds;

    engine::Routine FlyRoutine(uint64_t flight);
    // The area and screen bounds, then the extents.
    void MeasureBounds();
    virtual void MeasureExtents();
    virtual float TopOfFlight() const = 0;
    // A new leg from where the fairy is.
    virtual void StartLeg() = 0;
    // One physics step of the leg; false when the fairy has left for good.
    virtual bool FlyStep() = 0;
    // Faces the way the leg goes (templates that mirror on drag only), then measures again.
    void FaceLeg(float dx);
    // The slow-down near the low and high bound of one axis, moving by d.
    static float EdgeFactor(float low, float high, float minBound, float maxBound, float d);
    engine::Vector3 AreaPosition() const;
    void MoveTo(engine::Vector3 areaPosition);
    static float Draw(engine::Vector2 range);

private:
    // Moves on with every start, so that a stopped routine knows it is stale.
    uint64_t flightSerial = 0;
    bool IsCurrentFlight(uint64_t flight) const { return isFlying && flight == flightSerial; }
};

// Wanders in random straight legs inside the area and the screen.
class Spirit_SkyFairy : public FlyingFairy {
public:
    engine::Vector2 flySpeed{1, 5};
    float flyLegSpeed = 0;

    void StopFlight() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Spirit_SkyFairy"; }

protected:
    void MeasureExtents() override;
    float TopOfFlight() const override;
    void StartLeg() override;
    bool FlyStep() override;
};

// Climbs in side-to-side legs until it has left the top of the screen, where it removes itself.
// It leaves an idle spot one second after the spot took it, and removes itself when disabled.
class Spirit_LampFairy : public FlyingFairy {
public:
    engine::Vector2 flyLeftRightSpeed{1, 5};
    engine::Vector2 flyUpSpeed{1, 5};
    engine::Vector2 flyLegSpeed;

    void StopFlight() override;
    virtual void LeaveIdleSpotLater();
    void OnSpiritDisable() override;
    void OnSpiritParentChange() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Spirit_LampFairy"; }

protected:
    float TopOfFlight() const override;
    void StartLeg() override;
    bool FlyStep() override;
};

}  // namespace game
