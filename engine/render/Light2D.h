#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"

namespace engine {

// A 2D light: an intensity and a colour that the front end applies to what it draws.
class Light2D : public Behaviour {
public:
    Light2D() { IgnoreContacts(); }
    float GetIntensity() const { return intensity; }
    void SetIntensity(float i) { intensity = i; }
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }

    // The light the scene is drawn in: the first active and enabled light in attach order; null
    // when there is none (the scene is then drawn at full brightness).
    static Light2D* Main();

    void VisitFields(FieldVisitor& v) override {
        Behaviour::VisitFields(v);
        Visit(v, "intensity", intensity);
        Visit(v, "color", color);
    }
    std::string_view TypeName() const override { return "Light2D"; }

protected:
    void OnAttached() override;
    void OnTeardown() override;

private:
    float intensity = 1;
    Color color;
};

}  // namespace engine
