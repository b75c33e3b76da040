#pragma once

// Names that resolve: every template that an object placed in a scene can bring into play (its
// poo, the foods it asks for, what it produces, transforms or mixes into, hatches, summons,
// reveals or evolves into), and what those bring in turn, has an entry in its template table
// and a template file; every sprite a template or scene names is in the sprite library.
// Configuration entries naming a template that does not exist and that nothing placed brings
// into play are listed once per file as a warning: content still to come.

#include <string>

namespace engine {
class SceneObject;
}

namespace validate {

// Registers the checks with engine::Validator.
void RegisterReachChecks();

}  // namespace validate
