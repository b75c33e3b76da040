#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace testsupport {

// A behaviour that writes every lifecycle call it gets into a shared journal, as
// "<name>.<Callback>", so tests can compare whole call orders.
class Recorder : public engine::Behaviour {
public:
    std::vector<std::string>* journal = nullptr;
    std::string label;
    int order = 0;

    int ExecutionOrder() const override { return order; }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

    void Note(const std::string& what) {
        if (journal) journal->push_back(label + "." + what);
    }
};

inline Recorder& AddRecorder(engine::SceneObject& o, std::vector<std::string>& journal, std::string label,
                             int order = 0) {
    // Set the journal before Awake can run: add to an inactive holder is not needed, because
    // fields set after AddComponent miss Awake; so build it through a tiny subclass instead.
    struct Bound : Recorder {
        Bound(std::vector<std::string>* j, std::string l, int o) {
            journal = j;
            label = std::move(l);
            order = o;
        }
    };
    return o.AddComponent<Bound>(&journal, std::move(label), order);
}

}  // namespace testsupport
