#pragma once
#include <vector>

#include "engine/Registry.hpp"
#include "engine/Routine.hpp"

namespace dw {
class Engine;
}

// Templates read, checked and worked out before they are first wanted, so the
// first of each made in play is made as quickly as the later ones.
namespace template_prep {

// Prepares one now. A broken template is logged as a warning and false comes
// back; making it reports it again where it is made.
bool Prepare(dw::Engine& engine, const dw::Template& t);

// One of them a frame, from the next frame on (run it on a component, whose
// end stops it): for the frames before play, while the objective shows.
dw::Routine OneAFrame(dw::Engine& engine, std::vector<dw::Template> templates);

}  // namespace template_prep
