#pragma once

// The three styling tools: each carries the style ids it can give, per gender and age group,
// and plays a one-second busy animation when a human takes a style from it.

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "items/Item_Tool.h"

namespace engine {
class Animator;
class ParticleEffect;
}  // namespace engine

namespace game {

// The style ids of one gender, per age group: indexes into the human style list of that part
// and age group; 0 is "Default", which the human never takes from a tool.
struct StyleIdLists {
    std::vector<int> adult;
    std::vector<int> child;
    std::vector<int> baby;
    void VisitFields(engine::FieldVisitor& v);
};
struct HairStyleData : StyleIdLists {};
struct CheekStyleData : StyleIdLists {};
struct MouthStyleData : StyleIdLists {};

// What the three tools share: the busy animation ("shake_soft", the tool's effect and sound,
// busy for one second of unscaled time); `anim` is the tool's animator.
class Item_StylingTool : public Item_Tool {
public:
    // The hold before a human takes a style, and again before the style shows.
    static constexpr float kStylingDelay = 0.5f;
    static constexpr float kStylingTime = 1.0f;

    bool isStyling = false;

    bool IsDoingSomething() override;
    void OnItemRemoveEnd() override;

protected:
    void StylingAnimate(engine::ParticleEffect* effect, const engine::AssetName& sound);
    void VisitTool(engine::FieldVisitor& v, std::string_view effectName,
                   engine::Ref<engine::ParticleEffect>& effect, std::string_view soundName,
                   engine::AssetName& sound);
};

#define GAME_STYLING_TOOL_CLASS(Class, Record, list, List, part)                   \
    class Class : public Item_StylingTool {                                        \
    public:                                                                        \
        std::vector<Record> list;                                                  \
        engine::Ref<engine::ParticleEffect> styling##part##Effect;                 \
        engine::AssetName styling##part##ShotSound;                                \
        const std::vector<Record>& List() const { return list; }                   \
        virtual void Styling##part##Animate() {                                    \
            StylingAnimate(styling##part##Effect.Get(), styling##part##ShotSound); \
        }                                                                          \
        void VisitFields(engine::FieldVisitor& v) override;                        \
        std::string_view TypeName() const override { return #Class; }              \
    };
GAME_STYLING_TOOL_CLASS(Item_HairStylingTool, HairStyleData, hairStyles, HairStyles, Hair)
GAME_STYLING_TOOL_CLASS(Item_CheekStylingTool, CheekStyleData, cheekStyles, CheekStyles, Cheek)
GAME_STYLING_TOOL_CLASS(Item_MouthStylingTool, MouthStyleData, mouthStyles, MouthStyles, Mouth)
#undef GAME_STYLING_TOOL_CLASS

}  // namespace game
