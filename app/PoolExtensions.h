#pragma once

#include "app/PoolManager.h"

namespace game {

// The spawn and recycle helpers the whole game uses; they go through the pool manager.
struct PoolExtensions {
    static engine::SceneObject* Spawn(engine::SceneObject* template_, engine::Transform* parent,
                                      engine::Vector3 position, engine::Quaternion rotation) {
        return PoolManager::Spawn(template_, parent, position, rotation);
    }
    template <class T>
    static T* Spawn(T* template_, engine::Transform* parent, engine::Vector3 position,
                    engine::Quaternion rotation) {
        return PoolManager::Spawn(template_, parent, position, rotation);
    }
    static void Recycle(engine::SceneObject* copy) { PoolManager::Recycle(copy); }
    template <class T>
    static void Recycle(T* copy) {
        PoolManager::Recycle(copy);
    }
};

}  // namespace game
