/*
 * Tracks lights in a shared list from attachment to teardown and picks the first active and
 * enabled one as main.
 */
#include "engine/render/Light2D.h"

#include "engine/render/LiveList.h"

namespace engine {

void Light2D::OnAttached() {
    LiveList<Light2D>::Of().Add(*this);
}
void Light2D::OnTeardown() {
    LiveList<Light2D>::Of().Remove(*this);
}

Light2D* Light2D::Main() {
    for (Light2D* l : LiveList<Light2D>::Of().Snapshot())
        if (l->IsActiveAndEnabled()) return l;
    return nullptr;
}

}  // namespace engine
