#pragma once

// The null-safe looks that dialogs give their parts: a picture, a text, an object shown or hidden
// and a button live or not. A part that is missing (not set in content, or gone) is left alone.

#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/TouchItem.h"

namespace game::looks {

inline void ShowSprite(const engine::Ref<engine::Sprite>& sprite, const std::string& name) {
    if (engine::Sprite* s = sprite.Get()) s->SetSprite(name);
}

inline void ShowText(const engine::Ref<engine::TextMesh>& text, std::string value) {
    if (engine::TextMesh* t = text.Get()) t->SetText(std::move(value));
}

inline void SetShown(const engine::Ref<engine::SceneObject>& o, bool shown) {
    if (engine::SceneObject* s = o.Get()) s->SetActive(shown);
}

inline void SetLive(const engine::Ref<engine::TouchItem>& item, bool live) {
    if (engine::TouchItem* t = item.Get()) t->SetEnabled(live);
}

}  // namespace game::looks
