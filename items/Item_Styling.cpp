/*
 * Gives the styling tools their serialized fields and the busy show they share. A tool passes its
 * own effect and sound to StylingAnimate, which hands PlayBusyShow the isStyling flag to work on,
 * and IsDoingSomething reports the tool as busy from that flag or a running removal.
 */
#include "items/Item_Styling.h"

#include "characters/CharacterLook.h"
#include "engine/anim/Animator.h"
#include "items/BusyShow.h"

namespace game {

void StyleIdLists::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "adult", adult);
    engine::Visit(v, "child", child);
    engine::Visit(v, "baby", baby);
}

bool Item_StylingTool::IsDoingSomething() {
    return isStyling || isRemoving;
}

// Clears the flag at the end of a removal, so that a show cut short by it does not leave the tool
// reporting itself as styling.
void Item_StylingTool::OnItemRemoveEnd() {
    isStyling = false;
}

void Item_StylingTool::StylingAnimate(engine::ParticleEffect* effect, const engine::AssetName& sound) {
    PlayBusyShow(*this, &Item_StylingTool::isStyling, static_cast<bool>(stackSpot.stackItem), "shake_soft", effect,
                 sound, kStylingTime);
}

void Item_StylingTool::VisitTool(engine::FieldVisitor& v, std::string_view effectName,
                                 engine::Ref<engine::ParticleEffect>& effect, std::string_view soundName,
                                 engine::AssetName& sound) {
    Item_Tool::VisitFields(v);
    engine::Visit(v, effectName, effect);
    engine::VisitAsset(v, soundName, sound, engine::AssetKind::AudioClip);
}

// The part name is pasted into both members and keys: Hair gives the keys "stylingHairEffect" and
// "stylingHairShotSound". Renaming a member therefore changes the key its data is read by.
#define GAME_STYLING_TOOL_FIELDS(Class, list, part)                                                \
    void Class::VisitFields(engine::FieldVisitor& v) {                                             \
        VisitTool(v, "styling" #part "Effect", styling##part##Effect, "styling" #part "ShotSound", \
                  styling##part##ShotSound);                                                       \
        engine::Visit(v, #list, list);                                                             \
    }
GAME_STYLING_TOOL_FIELDS(Item_HairStylingTool, hairStyles, Hair)
GAME_STYLING_TOOL_FIELDS(Item_CheekStylingTool, cheekStyles, Cheek)
GAME_STYLING_TOOL_FIELDS(Item_MouthStylingTool, mouthStyles, Mouth)
#undef GAME_STYLING_TOOL_FIELDS

}  // namespace game
