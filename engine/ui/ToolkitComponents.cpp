/*
 * Ties the toolkit to the engine in two independent steps: one makes component types known to
 * ComponentRegistry by name, the other gives an engine the modules that drive those components
 * each frame. The registration takes no engine, while the modules are added to the one passed in.
 */
#include "engine/ui/ToolkitComponents.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteAttachPoint.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Visibility.h"
#include "engine/tween/TweenPath.h"
#include "engine/ui/DragItem.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollableArea.h"
#include "engine/ui/ToggleButton.h"
#include "engine/ui/TouchItem.h"
#include "engine/ui/TouchRouter.h"

namespace engine {

// The string and the template argument have to stay in step with the class: ToggleButton, for one,
// returns "ToggleButton" from TypeName(), and a different string here would break that match.
void RegisterToolkitComponents() {
    // Each name is also what the type's TypeName() returns.
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<Sprite>("Sprite");
    ComponentRegistry::Register<SortingGroup>("SortingGroup");
    ComponentRegistry::Register<SpriteAttachPoint>("SpriteAttachPoint");
    ComponentRegistry::Register<LineRenderer>("LineRenderer");
    ComponentRegistry::Register<Light2D>("Light2D");
    ComponentRegistry::Register<TextMesh>("TextMesh");
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<ParticleEffect>("ParticleEffect");
    ComponentRegistry::Register<TouchItem>("TouchItem");
    ComponentRegistry::Register<DragItem>("DragItem");
    ComponentRegistry::Register<ToggleButton>("ToggleButton");
    ComponentRegistry::Register<ScrollableArea>("ScrollableArea");
    ComponentRegistry::Register<ProgressBar>("ProgressBar");
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<AudioSource>("AudioSource");
    ComponentRegistry::Register<TweenPath>("TweenPath");
}

// Each module is looked up by its own type before it is added, so an engine that already has an
// InputModule keeps it and still gets the others. TouchRouter's mouse handling reads the
// InputModule and reports no pointer without one.
void AddToolkitModules(Engine& engine) {
    if (!engine.GetModule<InputModule>()) engine.AddModule<InputModule>();
    if (!engine.GetModule<TouchRouter>()) engine.AddModule<TouchRouter>();
    if (!engine.GetModule<VisibilityModule>()) engine.AddModule<VisibilityModule>();
    if (!engine.GetModule<AudioModule>()) engine.AddModule<AudioModule>();
}

}  // namespace engine
